// Palette files: 1024 bytes, no header, read raw.
#include <cstring>
#include <fstream>

#include "ximage3/ximage3_store.h"

namespace tdplot {

bool ReadPaletteFile(const char* path, std::uint8_t (&palette)[1024]) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  // Into a buffer first: only the bytes the file really gave reach palette.
  char buffer[sizeof palette];
  file.read(buffer, sizeof buffer);
  const auto got = static_cast<std::size_t>(file.gcount());
  std::memcpy(palette, buffer, got);
  return true;
}

}  // namespace tdplot
