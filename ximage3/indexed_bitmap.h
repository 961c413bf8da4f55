// An 8-bit indexed bitmap: one block of pixel memory in scan lines of
// stride bytes (the width rounded up to 4), scan line 0 the top row, and a
// 256-entry colour table.  It owns its memory.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace tdplot {

struct RgbColour {
  std::uint8_t red = 0, green = 0, blue = 0;
  friend bool operator==(const RgbColour&, const RgbColour&) = default;
};

class IndexedBitmap {
 public:
  int Width() const { return width_; }
  int Height() const { return height_; }
  int Stride() const { return stride_; }

  // New size; pixels become 0.  Negative sizes and pixel blocks beyond
  // what the address arithmetic can hold throw std::length_error.
  void SetSize(int width, int height);

  std::uint8_t* ScanLine(int line) { return pixels_.data() + static_cast<std::size_t>(line) * stride_; }
  const std::uint8_t* ScanLine(int line) const {
    return pixels_.data() + static_cast<std::size_t>(line) * stride_;
  }

  std::array<RgbColour, 256> colours{};

 private:
  int width_ = 0, height_ = 0, stride_ = 0;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace tdplot
