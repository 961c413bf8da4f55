#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "ximage3/ximage3_store.h"

namespace tdplot {
namespace {

constexpr std::uint8_t kUntouched = 0xEE;

// Starts every case from a palette of kUntouched, so that any byte the read
// should not have reached shows.
class PaletteFile : public testing::Test {
 protected:
  void SetUp() override { Untouch(); }
  void Untouch() { std::fill(std::begin(palette), std::end(palette), kUntouched); }

  std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
    const std::string path = testing::TempDir() + name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return path;
  }

  std::uint8_t palette[1024];
};

// File byte i is i mod 251: no two positions within 251 of each other agree,
// so a byte read into the wrong place, or one past the 1024th, shows.
std::vector<std::uint8_t> Pattern(std::size_t size) {
  std::vector<std::uint8_t> bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i % 251);
  return bytes;
}

TEST_F(PaletteFile, ReadsTheFileBytesInOrderUpTo1024) {
  struct Case {
    std::size_t file_size, bytes_read;
  };
  const Case cases[] = {{10, 10}, {2000, 1024}, {1024, 1024}, {1023, 1023}, {0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file_size);
    Untouch();
    const std::string path = Write("palette_" + std::to_string(c.file_size) + ".pal", Pattern(c.file_size));
    ASSERT_TRUE(ReadPaletteFile(path.c_str(), palette));
    for (std::size_t i = 0; i < c.bytes_read; ++i) ASSERT_EQ(palette[i], i % 251) << "byte " << i;
    for (std::size_t i = c.bytes_read; i < 1024; ++i) ASSERT_EQ(palette[i], kUntouched) << "byte " << i;
  }
}

TEST_F(PaletteFile, LineEndAndEndOfFileBytesAreStoredAsTheyAre) {
  const std::vector<std::uint8_t> bytes = {0x0D, 0x0A, 0x1A, 0x00, 0x0A, 0x0D, 0x0D, 0x0A, 0x1A, 0xFF};
  const std::string path = Write("controls.pal", bytes);
  ASSERT_TRUE(ReadPaletteFile(path.c_str(), palette));
  for (std::size_t i = 0; i < bytes.size(); ++i) EXPECT_EQ(palette[i], bytes[i]) << "byte " << i;
  EXPECT_EQ(palette[bytes.size()], kUntouched);
}

TEST_F(PaletteFile, MissingFileChangesNothing) {
  const std::string path = testing::TempDir() + "no_such_dir/missing.pal";
  EXPECT_FALSE(ReadPaletteFile(path.c_str(), palette));
  for (std::uint8_t b : palette) ASSERT_EQ(b, kUntouched);
}

}  // namespace
}  // namespace tdplot
