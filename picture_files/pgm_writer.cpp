/*
 * Builds a binary PGM in memory: the text header with width, height and maxval 255, then each scan
 * line's raw palette indices, top row first.
 */
#include "picture_files/pgm_writer.h"

#include <string>

namespace tdplot {

std::vector<std::uint8_t> EncodePgm(const IndexedBitmap& picture) {
  const std::string header =
      "P5\n" + std::to_string(picture.Width()) + " " + std::to_string(picture.Height()) + "\n255\n";
  std::vector<std::uint8_t> out(header.begin(), header.end());
  for (int y = 0; y < picture.Height(); ++y) {
    const std::uint8_t* line = picture.ScanLine(y);
    out.insert(out.end(), line, line + picture.Width());
  }
  return out;
}

}  // namespace tdplot
