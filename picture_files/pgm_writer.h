// The picture's raw palette indices as a binary PGM.
#pragma once

#include <cstdint>
#include <vector>

#include "ximage3/indexed_bitmap.h"

namespace tdplot {

// P5, maxval 255, the top row as displayed first.
std::vector<std::uint8_t> EncodePgm(const IndexedBitmap& picture);

}  // namespace tdplot
