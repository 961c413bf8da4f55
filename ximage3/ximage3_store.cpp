#include "ximage3/ximage3_store.h"

#include <cassert>
#include <cstddef>
#include <cstring>
#include <stdexcept>

namespace tdplot {
namespace {

constexpr std::uint16_t kLogPaletteVersion = 0x0300;
constexpr std::uint16_t kLogPaletteEntries = 256;
constexpr std::size_t kPlaceholderRows = 8;

// The record's 16-bit fields are little-endian whatever the host is.
void StoreLe16(std::uint8_t* at, std::uint16_t value) {
  const std::uint8_t bytes[2] = {static_cast<std::uint8_t>(value & 0xFF),
                                 static_cast<std::uint8_t>(value >> 8)};
  std::memcpy(at, bytes, sizeof bytes);
}

LogPalette BlackLogPalette() {
  LogPalette record{};
  StoreLe16(record.bytes + 0, kLogPaletteVersion);
  StoreLe16(record.bytes + 2, kLogPaletteEntries);
  return record;
}

// What making a palette object from the record and handing it to the
// bitmap amounts to: the record's colours become the bitmap's colour table.
void TakeColours(IndexedBitmap& bitmap, const LogPalette& record) {
  for (std::size_t k = 0; k < bitmap.colours.size(); ++k) {
    const std::uint8_t* entry = record.bytes + 4 + 4 * k;
    bitmap.colours[k] = RgbColour{entry[0], entry[1], entry[2]};
  }
}

int CheckedCount(int count) {
  if (count < 0) throw std::length_error("XImage3Store: negative bitmap count");
  return count;
}

}  // namespace

XImage3Store::XImage3Store(int count)
    : BitmapCount(CheckedCount(count)),
      Bitmaps(static_cast<std::size_t>(count)),
      LogPalettes(static_cast<std::size_t>(count), BlackLogPalette()),
      RowTables(static_cast<std::size_t>(count), std::vector<std::uint8_t*>(kPlaceholderRows, nullptr)) {
  for (std::size_t i = 0; i < Bitmaps.size(); ++i) TakeColours(Bitmaps[i], LogPalettes[i]);
}

void XImage3Store::ResizeBmp(int index, int width, int height) {
  assert(index >= 0 && index < BitmapCount);
  if (width < 0 || height < 0) throw std::length_error("ResizeBmp: negative size");
  // In 64 bits, since width + 7 or height + 1 may not fit in an int.
  const std::int64_t w = (static_cast<std::int64_t>(width) + 7) & ~std::int64_t{7};
  const std::int64_t h = (static_cast<std::int64_t>(height) + 1) & ~std::int64_t{1};
  constexpr auto kPointerBytes = static_cast<std::int64_t>(sizeof(std::uint8_t*));
  if (w > IndexedBitmap::kMaxBlockBytes || h * kPointerBytes > IndexedBitmap::kMaxBlockBytes)
    throw std::length_error("ResizeBmp: picture too large");

  // The new table first and SetSize next: whichever throws, the bitmap and
  // its old table still agree.
  std::vector<std::uint8_t*> rows(static_cast<std::size_t>(h));
  const auto at = static_cast<std::size_t>(index);
  IndexedBitmap& bitmap = Bitmaps[at];
  bitmap.SetSize(static_cast<int>(w), static_cast<int>(h));
  const int lines = bitmap.Height();
  for (int r = 0; r < lines; ++r) rows[static_cast<std::size_t>(r)] = bitmap.ScanLine(lines - 1 - r);
  RowTables[at].swap(rows);
}

void XImage3Store::AssignPalette(int index) {
  assert(index >= 0 && index < BitmapCount);
  const auto at = static_cast<std::size_t>(index);
  LogPalette& record = LogPalettes[at];
  for (std::size_t k = 0; k < 256; ++k) {
    std::uint8_t* entry = record.bytes + 4 + 4 * k;
    entry[0] = Palette[4 * k + 0];
    entry[1] = Palette[4 * k + 1];
    entry[2] = Palette[4 * k + 2];
    entry[3] = 0;
  }
  TakeColours(Bitmaps[at], record);
}

}  // namespace tdplot
