// Helpers shared by the command and window tests: a cleared plot picture,
// the start-up picture as the graticule defines it, and a JPEG decoder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "time_view/plot_area.h"
#include "ximage3/ximage3_store.h"

namespace tdplot::testing_support {

// A store set up and cleared as the window does at start-up.
struct PlotPicture {
  XImage3Store store{1};
  PlotPicture();
  RowTable rows() { return store.RowTables[0].data(); }
  std::uint8_t at(int x, int y) { return store.RowTables[0][static_cast<std::size_t>(y)][x]; }
};

// The palette index the start-up picture holds at (x, y), row 0 at the bottom.
int StartupIndex(int x, int y);

// Pixels (x, y) whose index differs from the start-up picture.
struct Pixel {
  int x, y, index;
};
std::vector<Pixel> ChangesFromStartup(const IndexedBitmap& picture);

struct DecodedJpeg {
  int width = 0, height = 0, components = 0;
  bool progressive = false, jfif = false;
  std::vector<std::uint8_t> rgb;  // top row first
};
// Decodes with libjpeg; width 0 when the data is no JPEG.
DecodedJpeg DecodeJpeg(const std::vector<std::uint8_t>& data);

std::vector<std::uint8_t> ReadFile(const std::string& path);

}  // namespace tdplot::testing_support
