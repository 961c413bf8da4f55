// Picture files other than JPEG, written to memory first, and the one way
// this program puts a file on disk: whole or not at all.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "indexed_bitmap.h"

namespace tdplot {

// A lossless PNG with the picture's 256 colours as its palette (stored,
// uncompressed deflate blocks: no compression library needed).
std::vector<std::uint8_t> EncodePng(const IndexedBitmap& picture);

// The raw palette indices as a binary PGM (P5, maxval 255), top row first.
std::vector<std::uint8_t> EncodePgm(const IndexedBitmap& picture);

// Writes data to a new file beside path and renames it into place, so a
// failed write never leaves a truncated file nor destroys the old one.
// Returns false with "Cannot create file <path>" in error.
bool WriteFileWhole(const std::string& path, std::span<const std::uint8_t> data, std::string& error);

}  // namespace tdplot
