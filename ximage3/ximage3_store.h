// The picture data of the image component, free of any toolkit: bitmaps
// with bottom-up row tables, their logical-palette records and the editable
// 256-colour Palette.  TXImage3 (the Qt widget) is this plus a screen; the
// headless command uses it as it is.
//
// Palette entry k is bytes 4k..4k+3: red, green, blue, reserved.  The colours
// reach a bitmap only through AssignPalette.  Bitmap indexes are the
// caller's to keep within 0..BitmapCount-1; only an assert checks them, in
// builds with assertions on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ximage3/indexed_bitmap.h"
#include "ximage3/raster.h"

namespace tdplot {

// A logical-palette record: version 0x0300 and 256 at offsets 0 and 2
// (16-bit, little-endian), then 256 entries of red, green, blue, flags.
struct LogPalette {
  std::uint8_t bytes[1028];
};

class XImage3Store {
 public:
  // count bitmaps, each empty with a black colour table and an 8-entry
  // placeholder row table of null pointers.  A negative count throws
  // std::length_error.
  explicit XImage3Store(int count = 3);

  // The row tables point into the bitmaps, so a copy would share pixels
  // with its source.  A move keeps every pixel block where it is.
  XImage3Store(const XImage3Store&) = delete;
  XImage3Store& operator=(const XImage3Store&) = delete;
  XImage3Store(XImage3Store&&) = default;

  // Width rounded up to a multiple of 8, height to an even number; rebuilds
  // the row table (entry r = scan line H-1-r, so entry 0 is the bottom row
  // and the lowest address, entry r+1 = entry r + stride).  Row pointers
  // taken before are invalid afterwards.  A negative size, or one whose
  // pixel block or row table would exceed IndexedBitmap::kMaxBlockBytes,
  // throws std::length_error and changes nothing.
  void ResizeBmp(int index, int width, int height);
  // Copies Palette (bytes 4k..4k+2 of entry k) into record and colour table
  // of bitmap index, flags 0; byte 4k+3 is not used.  The pixels and their
  // memory stay where they are.
  void AssignPalette(int index);

  const std::int32_t BitmapCount;
  std::string PaletteFileName;
  std::vector<IndexedBitmap> Bitmaps;
  std::vector<LogPalette> LogPalettes;
  // RowTables[i].data() is the RowTable of bitmap i; 8 null placeholder
  // entries until its first ResizeBmp.
  std::vector<std::vector<std::uint8_t*>> RowTables;
  std::uint8_t Palette[1024] = {};
};

// Reads a palette file (no header: 256 records of red, green, blue,
// reserved) into palette, byte for byte in file order and without any
// translation of line ends or end-of-file bytes.  At most 1024 bytes are
// read; a short file fills only what it holds and the rest of palette keeps
// its values.  Returns false, palette unchanged, when the file cannot be
// opened; a short, empty or unreadable file is not an error.
bool ReadPaletteFile(const char* path, std::uint8_t (&palette)[1024]);

}  // namespace tdplot
