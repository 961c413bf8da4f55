/*
 * Tests the picture writers: EncodePng for an indexed bitmap and its 256-colour palette,
 * EncodeRgbPng for cairo RGB24 rows, EncodePgm for raw indices, and WriteFileWhole for putting
 * bytes into a file. The PNG outputs are read back with libpng through DecodePng and compared
 * pixel by pixel. The start-up picture's rows() count up from the bottom, while the files hold the
 * top row first. The WriteFileWhole tests run in a scratch folder that is removed after each test,
 * and force a failing write with a file size limit to show that an older file stays whole.
 */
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
#include <stdexcept>
#include <string>

#include "tests/picture_files/png_reader.h"
#include "tests/support/picture_support.h"
#include "tests/support/scratch_folder.h"

namespace tdplot {
namespace {

using testing_support::DecodePng;
using testing_support::DecodedPng;
using testing_support::PlotPicture;
using testing_support::ReadFile;
using testing_support::StartupIndex;

// A picture of the given size whose 256 palette colours all differ and
// whose indices differ from row to row and from column to column.
IndexedBitmap PatternPicture(int width, int height) {
  IndexedBitmap picture;
  picture.SetSize(width, height);
  // The first channel equals k, so no two palette entries are equal and an entry written in the
  // wrong place would be caught.
  for (int k = 0; k < 256; ++k) {
    picture.colours[static_cast<std::size_t>(k)] = {static_cast<std::uint8_t>(k), static_cast<std::uint8_t>(255 - k),
                                                     static_cast<std::uint8_t>(k * 7)};
  }
  for (int line = 0; line < height; ++line) {
    // The cast takes x*31 + line*17 modulo 256; since 31 and 17 are odd, one step along a row or
    // down a column always changes the index.
    for (int x = 0; x < width; ++x) picture.ScanLine(line)[x] = static_cast<std::uint8_t>(x * 31 + line * 17);
  }
  return picture;
}

constexpr int kPngPaletteColourType = 3;

TEST(ImageFiles, PngIsAnEightBitPaletteImageOfEveryIndexTopRowFirst) {
  // Widths that are no multiple of 4 leave padding at the end of each scan
  // line, which must not reach the file.
  const struct {
    int width, height;
  } sizes[] = {{400, 256}, {13, 5}, {1, 1}};
  for (const auto& size : sizes) {
    SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
    const IndexedBitmap picture = PatternPicture(size.width, size.height);
    const DecodedPng png = DecodePng(EncodePng(picture));
    ASSERT_EQ(png.width, size.width) << "libpng refused the file";
    ASSERT_EQ(png.height, size.height);
    EXPECT_EQ(png.bitDepth, 8);
    EXPECT_EQ(png.colourType, kPngPaletteColourType);
    EXPECT_EQ(png.interlace, 0);
    EXPECT_FALSE(png.transparency);
    // The palette is 3 bytes (R, G, B) for each of the 256 entries.
    ASSERT_EQ(png.palette.size(), 256u * 3);
    for (std::size_t k = 0; k < 256; ++k) {
      const RgbColour& c = picture.colours[k];
      ASSERT_EQ((RgbColour{png.palette[3 * k], png.palette[3 * k + 1], png.palette[3 * k + 2]}), c) << k;
    }
    const auto width = static_cast<std::size_t>(size.width);
    // Decoded rows carry no padding, so 13 x 5 gives exactly 65 bytes.
    ASSERT_EQ(png.rows.size(), width * static_cast<std::size_t>(size.height));
    for (int line = 0; line < size.height; ++line) {
      ASSERT_EQ(0, std::memcmp(&png.rows[static_cast<std::size_t>(line) * width], picture.ScanLine(line), width))
          << "scan line " << line;
    }
  }
}

TEST(ImageFiles, StartUpPngIsCompressedAndHoldsTheStartUpPicture) {
  PlotPicture picture;
  picture.rows()[0][7] = 14;  // bottom row, column 7: the graticule alone is symmetric
  const auto file = EncodePng(picture.store.Bitmaps[0]);
  // A stored, uncompressed stream of 400 × 256 indices would be over 100 KiB, so 10 KiB can only
  // be met with compression.
  EXPECT_LT(file.size(), 10u * 1024) << "the zlib stream is compressed, not stored";
  const DecodedPng png = DecodePng(file);
  ASSERT_EQ(png.width, 400) << "libpng refused the file";
  ASSERT_EQ(png.height, 256);
  int wrong = 0;
  for (int y = 0; y < 256; ++y) {
    for (int x = 0; x < 400; ++x) {
      const int expected = x == 7 && y == 0 ? 14 : StartupIndex(x, y);
      // File row 0 is the picture's top, so bottom-based row y sits at file row 255 - y; the set
      // pixel (7, 0) is file byte 255*400 + 7.
      wrong += png.rows[static_cast<std::size_t>((255 - y) * 400 + x)] != expected;
    }
  }
  EXPECT_EQ(wrong, 0) << "pixels that differ from the start-up picture";
  ASSERT_EQ(png.palette.size(), 256u * 3);
  const auto entry = [&](std::size_t k) {
    return RgbColour{png.palette[3 * k], png.palette[3 * k + 1], png.palette[3 * k + 2]};
  };
  // Index 14, the value set at column 7, must read back as (255, 255, 0).
  EXPECT_EQ(entry(0), (RgbColour{0, 0, 0}));
  EXPECT_EQ(entry(2), (RgbColour{0, 128, 0}));
  EXPECT_EQ(entry(10), (RgbColour{0, 255, 0}));
  EXPECT_EQ(entry(14), (RgbColour{255, 255, 0}));
}

constexpr int kPngRgbColourType = 2;

// cairo's RGB24 rows: 0xXXRRGGBB words, the top byte unused, rows padded
// to a stride beyond the width.
TEST(ImageFiles, RgbPngHoldsEveryPixelsColourTopRowFirst) {
  const int width = 13, height = 7;
  // The stride is 12 bytes wider than the 4 × 13 = 52 bytes of pixels, and neither the 0xEE fill
  // in that padding nor the 0xA5 top byte may reach the file.
  const std::ptrdiff_t stride = 4 * width + 12;
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(stride * height), 0xEE);
  const auto colour = [](int x, int y) {
    return std::uint32_t{0xA5000000u} | static_cast<std::uint32_t>(x * 19) << 16 |
           static_cast<std::uint32_t>(y * 37) << 8 | static_cast<std::uint32_t>(x * y);
  };
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint32_t word = colour(x, y);
      // memcpy stores each word in host byte order, which is how cairo's RGB24 rows hold them.
      std::memcpy(&pixels[static_cast<std::size_t>(stride * y + 4 * x)], &word, sizeof word);
    }
  }
  const DecodedPng png = DecodePng(EncodeRgbPng(pixels.data(), width, height, stride));
  ASSERT_EQ(png.width, width) << "libpng refused the file";
  ASSERT_EQ(png.height, height);
  EXPECT_EQ(png.bitDepth, 8);
  EXPECT_EQ(png.colourType, kPngRgbColourType);
  EXPECT_TRUE(png.palette.empty());
  ASSERT_EQ(png.rows.size(), static_cast<std::size_t>(3 * width * height));
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::size_t at = static_cast<std::size_t>(3 * (y * width + x));
      const std::uint32_t word = colour(x, y);
      // Each pixel becomes the three bytes R, G, B taken from bits 16-23, 8-15 and 0-7; every
      // channel stays below 256 here, with at most 12*19 = 228, 6*37 = 222 and 12*6 = 72.
      EXPECT_EQ(png.rows[at], (word >> 16) & 0xFF) << x << ", " << y;
      EXPECT_EQ(png.rows[at + 1], (word >> 8) & 0xFF) << x << ", " << y;
      EXPECT_EQ(png.rows[at + 2], word & 0xFF) << x << ", " << y;
    }
  }
  // A picture with zero width and height is refused with a throw, not written as an empty file.
  EXPECT_THROW(EncodeRgbPng(pixels.data(), 0, 0, stride), std::runtime_error);
}

TEST(ImageFiles, PngRefusesAPictureWithoutPixels) {
  const IndexedBitmap empty;
  EXPECT_THROW(EncodePng(empty), std::runtime_error);
}

TEST(ImageFiles, PgmIsTheRawIndicesTopRowFirst) {
  PlotPicture picture;
  picture.rows()[255][3] = 14;  // top row
  const auto pgm = EncodePgm(picture.store.Bitmaps[0]);
  const std::string header = "P5\n400 256\n255\n";
  // The header "P5\n400 256\n255\n" is 15 bytes, and one byte per pixel follows, 102400 in all.
  ASSERT_EQ(pgm.size(), header.size() + 400 * 256);
  EXPECT_EQ(std::string(pgm.begin(), pgm.begin() + static_cast<long>(header.size())), header);
  // rows()[255] is the top row, so it comes first in the file, and its column 3 is byte header +
  // 3.
  EXPECT_EQ(pgm[header.size() + 3], 14);
  EXPECT_EQ(pgm[header.size() + (255 - 128) * 400 + 5], 10) << "the zero line, row 128 from the bottom";
}

class WriteFileWholeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test gets a fresh folder, and TearDown removes it with everything in it.
    folder = testing_support::ScratchFolder("tdplot_write");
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
  // A missing parent folder makes the write fail, and the error names the full path.
  EXPECT_FALSE(WriteFileWhole(folder + "/missing/a.bin", data, error));
  EXPECT_EQ(error, "Cannot create file " + folder + "/missing/a.bin");
  EXPECT_FALSE(WriteFileWhole(folder, data, error)) << "a folder is not a file";

  // A write that fails half-way, as on a full disk (a file size limit
  // stands in for it, and holds for root too): the old file stays whole
  // and nothing is left beside it.
  const std::string old = folder + "/old.bin";
  ASSERT_TRUE(WriteFileWhole(old, data, error));
  // 64 KiB is far past the 4096-byte file size limit set below.
  const std::vector<std::uint8_t> big(64 * 1024, 7);
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Writing past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process; ignoring it makes
  // the write fail with an error instead.
  const auto previousHandler = signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  small.rlim_cur = 4096;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const bool written = WriteFileWhole(old, big, error);
  // The limit and the handler are put back right after the write, before any check runs.
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, previousHandler);
  EXPECT_FALSE(written);
  EXPECT_EQ(error, "Cannot create file " + old);
  // The old file still holds its five bytes, so the failed write never replaced it.
  EXPECT_EQ(ReadFile(old), data);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
}

}  // namespace
}  // namespace tdplot
