// Pictures as lossless PNG files through libpng, the top row first: the
// palette picture with 8 bits per pixel and its 256 colours as the
// palette, and a true-colour picture (a report figure) as 8-bit RGB.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "ximage3/indexed_bitmap.h"

namespace tdplot {

// Compresses into memory at zlib's best level.  Throws std::bad_alloc when
// memory runs out, and std::runtime_error with libpng's message when libpng
// refuses the picture (one without pixels: a PNG cannot be empty).
std::vector<std::uint8_t> EncodePng(const IndexedBitmap& picture);

// height rows of width pixels, each pixel a 32-bit 0xXXRRGGBB word in the
// machine's byte order (cairo's RGB24, Qt's Format_RGB32), rows stride
// bytes apart, compressed for speed rather than size.  Throws as EncodePng.
std::vector<std::uint8_t> EncodeRgbPng(const std::uint8_t* pixels, int width, int height, std::ptrdiff_t stride);

}  // namespace tdplot
