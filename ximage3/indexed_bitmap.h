// An 8-bit indexed bitmap: one block of pixel memory in scan lines of
// stride bytes (the width rounded up to 4), scan line 0 the top row, and a
// 256-entry colour table.  It owns its memory.
//
// The block is bottom-up, as in a device-independent bitmap: the bottom
// scan line (Height()-1) comes first and the top one last, so a table of
// rows counted from the bottom climbs through memory at +stride.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace tdplot {

struct RgbColour {
  std::uint8_t red = 0, green = 0, blue = 0;
  friend bool operator==(const RgbColour&, const RgbColour&) = default;
};

class IndexedBitmap {
 public:
  // No block the picture code allocates may exceed this many bytes, so that
  // every offset into it fits in an int and in 32-bit unsigned arithmetic.
  static constexpr std::int64_t kMaxBlockBytes = INT32_MAX;

  int Width() const { return width_; }
  int Height() const { return height_; }
  int Stride() const { return stride_; }

  // New size; pixels become 0.  A negative size, or a pixel block beyond
  // kMaxBlockBytes, throws std::length_error and leaves the bitmap as it
  // was; so does a failed allocation (std::bad_alloc).
  void SetSize(int width, int height);

  // Column 0 of scan line line, 0 <= line < Height().
  std::uint8_t* ScanLine(int line) { return pixels_.data() + Offset(line); }
  const std::uint8_t* ScanLine(int line) const { return pixels_.data() + Offset(line); }

  std::array<RgbColour, 256> colours{};

 private:
  std::ptrdiff_t Offset(int line) const {
    return static_cast<std::ptrdiff_t>(height_ - 1 - line) * stride_;
  }

  int width_ = 0, height_ = 0, stride_ = 0;
  std::vector<std::uint8_t> pixels_;
};

// The pixels row by row, scan line 0 first, without the padding at the end
// of each row: two pictures are the same exactly when these are.
inline std::vector<std::uint8_t> PixelsOf(const IndexedBitmap& bitmap) {
  std::vector<std::uint8_t> pixels;
  for (int line = 0; line < bitmap.Height(); ++line) {
    pixels.insert(pixels.end(), bitmap.ScanLine(line), bitmap.ScanLine(line) + bitmap.Width());
  }
  return pixels;
}

}  // namespace tdplot
