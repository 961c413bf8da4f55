// A PNG decoder for the tests: libpng's own reader, with no transformation
// asked for, so palette pictures come back as their stored indices.  It
// checks what a viewer would (signature, chunk CRCs, the zlib stream) and
// shares nothing with the writer but the file.
#pragma once

#include <cstdint>
#include <vector>

namespace tdplot::testing_support {

struct DecodedPng {
  int width = 0, height = 0;  // width 0: libpng refused the data
  int bitDepth = 0, colourType = 0, interlace = 0;
  std::vector<std::uint8_t> palette;  // red, green, blue per entry
  bool transparency = false;          // a tRNS chunk
  std::vector<std::uint8_t> rows;     // width * height samples, top row first
};

DecodedPng DecodePng(const std::vector<std::uint8_t>& data);

}  // namespace tdplot::testing_support
