#include "picture_files/file_write.h"
#include "picture_files/pgm_writer.h"
#include "picture_files/png_writer.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <signal.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "tests/support/picture_support.h"

namespace tdplot {
namespace {

using testing_support::PlotPicture;
using testing_support::ReadFile;

std::uint32_t BigEndian32(const std::vector<std::uint8_t>& d, std::size_t at) {
  return (std::uint32_t{d[at]} << 24) | (std::uint32_t{d[at + 1]} << 16) | (std::uint32_t{d[at + 2]} << 8) |
         d[at + 3];
}

// Walks the chunks, checks every length and CRC, and inflates the stored
// blocks of IDAT back into rows.
struct PngContents {
  std::uint32_t width = 0, height = 0;
  std::vector<std::uint8_t> palette, raw;
  bool crcsGood = true, ended = false;
};

std::uint32_t Crc(const std::uint8_t* p, std::size_t n) {
  std::uint32_t c = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < n; ++i) {
    c ^= p[i];
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
  }
  return c ^ 0xFFFFFFFFu;
}

PngContents ReadPng(const std::vector<std::uint8_t>& d) {
  PngContents png;
  std::size_t at = 8;
  std::vector<std::uint8_t> zlib;
  while (at + 12 <= d.size()) {
    const std::uint32_t length = BigEndian32(d, at);
    const std::string type(d.begin() + static_cast<long>(at) + 4, d.begin() + static_cast<long>(at) + 8);
    const std::uint8_t* data = d.data() + at + 8;
    png.crcsGood &= Crc(d.data() + at + 4, length + 4) == BigEndian32(d, at + 8 + length);
    if (type == "IHDR") {
      png.width = BigEndian32(d, at + 8);
      png.height = BigEndian32(d, at + 12);
    } else if (type == "PLTE") {
      png.palette.assign(data, data + length);
    } else if (type == "IDAT") {
      zlib.insert(zlib.end(), data, data + length);
    } else if (type == "IEND") {
      png.ended = true;
    }
    at += 12 + length;
  }
  for (std::size_t z = 2; z + 5 <= zlib.size();) {
    const bool last = zlib[z] & 1;
    const std::size_t n = zlib[z + 1] | (zlib[z + 2] << 8);
    png.raw.insert(png.raw.end(), zlib.begin() + static_cast<long>(z) + 5,
                   zlib.begin() + static_cast<long>(z + 5 + n));
    z += 5 + n;
    if (last) break;
  }
  return png;
}

TEST(ImageFiles, PngHoldsThePaletteAndEveryIndexTopRowFirst) {
  PlotPicture picture;
  picture.rows()[0][7] = 14;  // bottom row, column 7
  const auto png = ReadPng(EncodePng(picture.store.Bitmaps[0]));
  EXPECT_TRUE(png.crcsGood);
  EXPECT_TRUE(png.ended);
  EXPECT_EQ(png.width, 400u);
  EXPECT_EQ(png.height, 256u);
  ASSERT_EQ(png.palette.size(), 768u);
  EXPECT_EQ(png.palette[14 * 3 + 0], 255);
  EXPECT_EQ(png.palette[14 * 3 + 2], 0);
  ASSERT_EQ(png.raw.size(), 401u * 256u);
  const IndexedBitmap& bitmap = picture.store.Bitmaps[0];
  for (int line = 0; line < 256; ++line) {
    ASSERT_EQ(png.raw[line * 401u], 0) << "filter byte";
    ASSERT_EQ(0, std::memcmp(&png.raw[line * 401u + 1], bitmap.ScanLine(line), 400)) << line;
  }
  EXPECT_EQ(png.raw[255 * 401u + 1 + 7], 14);
}

TEST(ImageFiles, PgmIsTheRawIndicesTopRowFirst) {
  PlotPicture picture;
  picture.rows()[255][3] = 14;  // top row
  const auto pgm = EncodePgm(picture.store.Bitmaps[0]);
  const std::string header = "P5\n400 256\n255\n";
  ASSERT_EQ(pgm.size(), header.size() + 400 * 256);
  EXPECT_EQ(std::string(pgm.begin(), pgm.begin() + static_cast<long>(header.size())), header);
  EXPECT_EQ(pgm[header.size() + 3], 14);
  EXPECT_EQ(pgm[header.size() + (255 - 128) * 400 + 5], 10) << "the zero line, row 128 from the bottom";
}

class WriteFileWholeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = ::testing::TempDir() + "tdplot_write_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  std::string folder;
  const std::vector<std::uint8_t> data = {1, 2, 3, 4, 5};
};

TEST_F(WriteFileWholeTest, WritesANewFileAndReplacesAnOldOne) {
  std::string error;
  const std::string path = folder + "/a.bin";
  ASSERT_TRUE(WriteFileWhole(path, data, error)) << error;
  EXPECT_EQ(ReadFile(path), data);
  const std::vector<std::uint8_t> other = {9};
  ASSERT_TRUE(WriteFileWhole(path, other, error));
  EXPECT_EQ(ReadFile(path), other);
  // Nothing is left behind beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
}

TEST_F(WriteFileWholeTest, FailuresSayCannotCreateFileAndKeepTheOldFile) {
  std::string error;
  EXPECT_FALSE(WriteFileWhole(folder + "/missing/a.bin", data, error));
  EXPECT_EQ(error, "Cannot create file " + folder + "/missing/a.bin");
  EXPECT_FALSE(WriteFileWhole(folder, data, error)) << "a folder is not a file";

  // A write that fails half-way, as on a full disk (a file size limit
  // stands in for it, and holds for root too): the old file stays whole
  // and nothing is left beside it.
  const std::string old = folder + "/old.bin";
  ASSERT_TRUE(WriteFileWhole(old, data, error));
  const std::vector<std::uint8_t> big(64 * 1024, 7);
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  const auto previousHandler = signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool written = WriteFileWhole(old, big, error);
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, previousHandler);
  EXPECT_FALSE(written);
  EXPECT_EQ(error, "Cannot create file " + old);
  EXPECT_EQ(ReadFile(old), data);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
}

}  // namespace
}  // namespace tdplot
