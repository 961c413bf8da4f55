// Save Image: the picture as a JPEG file at quality 90.
#pragma once

#include <string>

#include "ximage3/indexed_bitmap.h"

namespace tdplot {

// The name to write: the chosen path, with ".jpg" appended unless the text
// ".jpg" occurs anywhere in it (case-sensitive, not only as the ending).
std::string JpegFileName(const std::string& chosenPath);

// Compresses the picture and writes it whole to JpegFileName(chosenPath).
// Returns the error text, empty on success: "Cannot create file <path>"
// when the file cannot be written, libjpeg's own message in the unlikely
// case that compressing fails.
std::string SaveImageCommand(const IndexedBitmap& picture, const std::string& chosenPath);

}  // namespace tdplot
