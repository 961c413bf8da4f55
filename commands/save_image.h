// Save Image: the picture as a JPEG file at quality 90.
#pragma once

#include <string>

#include "ximage3/indexed_bitmap.h"

namespace tdplot {

// The name to write: the chosen path, with ".jpg" appended unless the text
// ".jpg" occurs anywhere in it (case-sensitive, not only as the ending).
std::string JpegFileName(const std::string& chosenPath);

// Compresses the picture and writes it whole to JpegFileName(chosenPath).
// Returns the error text ("Cannot create file <path>"), empty on success.
std::string SaveImageCommand(const IndexedBitmap& picture, const std::string& chosenPath);

}  // namespace tdplot
