// Palette files: 1024 bytes, no header, read raw.
#include <cstdio>
#include <cstring>

#include "ximage3/ximage3_store.h"

namespace tdplot {

bool ReadPaletteFile(const char* path, std::uint8_t (&palette)[1024]) {
  std::FILE* file = std::fopen(path, "rb");
  if (!file) return false;
  // Into a buffer first: only the bytes the file really gave reach palette.
  std::uint8_t buffer[sizeof palette];
  const std::size_t got = std::fread(buffer, 1, sizeof buffer, file);
  std::fclose(file);
  std::memcpy(palette, buffer, got);
  return true;
}

}  // namespace tdplot
