// JPEG compression of an indexed picture through libjpeg: the pixels are
// expanded to red, green and blue through the colour table and written as a
// baseline JFIF file with libjpeg's defaults and the given quality.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "ximage3/indexed_bitmap.h"

namespace tdplot {

inline constexpr int kJpegQuality = 90;

// Compresses into memory.  Returns false with libjpeg's message in error.
bool EncodeJpeg(const IndexedBitmap& picture, int quality, std::vector<std::uint8_t>& out, std::string& error);

}  // namespace tdplot
