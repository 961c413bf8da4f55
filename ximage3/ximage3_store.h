// The picture data of the image component, free of any toolkit: bitmaps
// with bottom-up row tables, their logical-palette records and the editable
// 256-colour Palette.  TXImage3 (the Qt widget) is this plus a screen; the
// headless command uses it as it is.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "indexed_bitmap.h"
#include "raster.h"

namespace tdplot {

// A logical-palette record: version 0x0300 and 256 at offsets 0 and 2
// (16-bit, little-endian), then 256 entries of red, green, blue, flags.
struct LogPalette {
  std::uint8_t bytes[1028];
};

class XImage3Store {
 public:
  explicit XImage3Store(int count = 3);

  // Width rounded up to a multiple of 8, height to an even number; rebuilds
  // the row table (entry r = scan line H-1-r).  Sizes whose pixel block
  // would not fit in memory arithmetic throw std::length_error.
  void ResizeBmp(int index, int width, int height);
  // Copies Palette (bytes 4k..4k+2 of entry k) into record and colour table
  // of bitmap index; byte 4k+3 is not used.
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

// Reads a palette file into palette: bytes in file order, at most 1024; a
// short file fills only what it holds.  Returns false (palette unchanged)
// when the file cannot be opened.
bool ReadPaletteFile(const char* path, std::uint8_t (&palette)[1024]);

}  // namespace tdplot
