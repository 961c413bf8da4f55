// The picture as a lossless PNG with its 256 colours as the palette.
#pragma once

#include <cstdint>
#include <vector>

#include "ximage3/indexed_bitmap.h"

namespace tdplot {

// Stored (uncompressed) deflate blocks: no compression library needed.
std::vector<std::uint8_t> EncodePng(const IndexedBitmap& picture);

}  // namespace tdplot
