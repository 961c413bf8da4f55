// What the window's refresh costs besides the toolkit: every pixel through
// the colour table into 32-bit screen colours.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "ximage3/indexed_bitmap.h"

namespace tdplot::bench {

inline void ExpandToScreen(const IndexedBitmap& picture, std::vector<std::uint32_t>& screen) {
  std::uint32_t lookup[256];
  for (std::size_t i = 0; i < 256; ++i) {
    const RgbColour& c = picture.colours[i];
    lookup[i] = 0xFF000000u | (std::uint32_t{c.red} << 16) | (std::uint32_t{c.green} << 8) | c.blue;
  }
  std::uint32_t* out = screen.data();
  for (int y = 0; y < picture.Height(); ++y) {
    const std::uint8_t* line = picture.ScanLine(y);
    for (int x = 0; x < picture.Width(); ++x) *out++ = lookup[line[x]];
  }
}

}  // namespace tdplot::bench
