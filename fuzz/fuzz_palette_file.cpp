// Fuzz target: ReadPaletteFile on files of arbitrary content and length.
//
// Each process owns one temporary file, rewritten with the input on every
// run and removed at exit.  The palette starts out filled with a marker;
// afterwards byte i must be input byte i for i < min(size, 1024) and the
// marker from there on: bytes come raw, in file order, at most 1024 of
// them, and a short file leaves the rest alone.  At start-up the two cases
// that read nothing are checked once: a missing file (false, palette
// unchanged) and a directory, which opens but reads no byte (true, palette
// unchanged).
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include <unistd.h>

#include "fuzz/fuzz_check.h"
#include "ximage3/ximage3_store.h"

namespace tdplot {
namespace {

constexpr std::uint8_t kMarker = 0x5C;

std::string g_path;

void RemoveFile() { std::remove(g_path.c_str()); }

// TMPDIR when set, else memory-backed /dev/shm: a file that is truncated
// and rewritten on every run makes ext4 flush it to the disk at each close,
// which costs the fuzzer nine tenths of its speed.
std::string TemporaryFolder() {
  const char* folder = std::getenv("TMPDIR");
  if (folder != nullptr && *folder != '\0') return folder;
  return access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
}

void CheckUnchanged(const std::uint8_t (&palette)[1024], const char* what) {
  for (std::size_t i = 0; i < sizeof palette; ++i) {
    FuzzRequire(palette[i] == kMarker, "%s: palette byte %zu became %d", what, i, palette[i]);
  }
}

void CheckReadsNothing() {
  std::uint8_t palette[1024];
  std::memset(palette, kMarker, sizeof palette);
  const std::string missing = g_path + ".missing";
  std::remove(missing.c_str());
  FuzzRequire(!ReadPaletteFile(missing.c_str(), palette), "a missing file was read");
  CheckUnchanged(palette, "missing file");
  const std::string folder = TemporaryFolder();
  FuzzRequire(ReadPaletteFile(folder.c_str(), palette), "a directory, which opens, was reported unreadable");
  CheckUnchanged(palette, "directory");
}

}  // namespace
}  // namespace tdplot

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  using namespace tdplot;
  std::string name = TemporaryFolder() + "/tdplot-fuzz-palette-XXXXXX";
  const int fd = mkstemp(name.data());
  FuzzRequire(fd >= 0, "cannot create a temporary file from %s", name.c_str());
  close(fd);
  g_path = name;
  std::atexit(RemoveFile);
  CheckReadsNothing();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tdplot;
  std::FILE* file = std::fopen(g_path.c_str(), "wb");
  FuzzRequire(file != nullptr, "cannot rewrite %s", g_path.c_str());
  FuzzRequire(size == 0 || std::fwrite(data, 1, size, file) == size, "short write to %s", g_path.c_str());
  FuzzRequire(std::fclose(file) == 0, "cannot close %s", g_path.c_str());

  std::uint8_t palette[1024];
  std::memset(palette, kMarker, sizeof palette);
  FuzzRequire(ReadPaletteFile(g_path.c_str(), palette), "an existing file of %zu bytes was not read", size);
  const std::size_t read = size < sizeof palette ? size : sizeof palette;
  for (std::size_t i = 0; i < sizeof palette; ++i) {
    const std::uint8_t expected = i < read ? data[i] : kMarker;
    FuzzRequire(palette[i] == expected, "file of %zu bytes: palette byte %zu is %d, expected %d", size, i,
                palette[i], expected);
  }
  return 0;
}
