// The picture as the bytes of a file, in any of the formats the programs
// write, through one call with one result: the bytes, or why there are
// none.  The format writers below it keep their own ways of failing (the
// JPEG writer returns its message, the PNG writer throws, the PGM writer
// cannot fail); this is the one place that turns them into one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ximage3/indexed_bitmap.h"

namespace tdplot {

enum class PictureFormat { Jpeg, Png, Pgm };

struct EncodedPicture {
  std::vector<std::uint8_t> bytes;  // the whole file; empty on failure
  std::string error;                // why not, empty on success

  bool Ok() const { return error.empty(); }
};

// JPEG as Save Image writes it (quality 90), PNG lossless with the palette,
// PGM the raw palette indices, the top row as displayed first.
EncodedPicture EncodePicture(const IndexedBitmap& picture, PictureFormat format);

// The format that a file name's ending names, case-insensitively: .jpg,
// .jpeg, .png, .pgm; nothing for any other.
std::optional<PictureFormat> PictureFormatOfPath(std::string_view path);
// The format a word names: "png", "jpeg" (or "jpg"), "pgm"; nothing for any
// other.
std::optional<PictureFormat> PictureFormatOfName(std::string_view name);

}  // namespace tdplot
