// The picture as a lossless PNG through libpng: 8 bits per pixel, the
// picture's 256 colours as the palette, the top row first.
#pragma once

#include <cstdint>
#include <vector>

#include "ximage3/indexed_bitmap.h"

namespace tdplot {

// Compresses into memory at zlib's best level.  Throws std::bad_alloc when
// memory runs out, and std::runtime_error with libpng's message when libpng
// refuses the picture (one without pixels: a PNG cannot be empty).
std::vector<std::uint8_t> EncodePng(const IndexedBitmap& picture);

}  // namespace tdplot
