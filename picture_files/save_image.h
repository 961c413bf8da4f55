// Save Image: the picture as a JPEG file at quality 90.
#pragma once

#include <cstddef>
#include <string>

#include "ximage3/indexed_bitmap.h"

namespace tdplot {

// The name to write: the chosen path, with ".jpg" appended unless the text
// ".jpg" occurs anywhere in it (case-sensitive, not only as the ending).
std::string JpegFileName(const std::string& chosenPath);

struct SavedImage {
  std::string path;   // JpegFileName of the chosen path
  std::string error;  // empty on success
  // On a failed write, the system's reason ("Permission denied"); empty
  // when compressing failed.
  std::string reason;
  std::size_t bytes = 0;  // the size of the file written
};

// Compresses the picture and writes it whole to JpegFileName(chosenPath).
// The error is "Cannot create file <path>" when the file cannot be written,
// libjpeg's own message in the unlikely case that compressing fails.
SavedImage SaveImage(const IndexedBitmap& picture, const std::string& chosenPath);

// SaveImage's error text alone, empty on success.
std::string SaveImageCommand(const IndexedBitmap& picture, const std::string& chosenPath);

// The status line after a save: "Saved a.jpg (400 x 256 JPEG, 12 KB)", the
// path as written; after a failed write, "Not saved: Permission denied";
// "" when there is nothing to add to the error box.
std::string SavedImageText(const SavedImage& saved, const IndexedBitmap& picture);

}  // namespace tdplot
