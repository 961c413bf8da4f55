// The one way this program puts a file on disk: whole or not at all.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace tdplot {

// Writes data to a new file beside path and renames it into place, so a
// failed write never leaves a truncated file nor destroys the old one.
// Writes through a symbolic link to its target, and never over something
// that is not a plain file or that may not be written.  Returns false with
// "Cannot create file <path>" in error and, if reason is given, the
// system's words for what went wrong ("Permission denied", "No such file
// or directory") in *reason.
bool WriteFileWhole(const std::string& path, std::span<const std::uint8_t> data, std::string& error,
                    std::string* reason = nullptr);

}  // namespace tdplot
