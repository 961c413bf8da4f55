#include "picture_files/save_image.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "time_view/plot_command.h"
#include "tests/support/picture_support.h"
#include "tests/support/scratch_folder.h"

namespace tdplot {
namespace {

using testing_support::DecodeJpeg;
using testing_support::PlotPicture;
using testing_support::ReadFile;

TEST(JpegFileName, AppendsJpgOnlyWhenTheTextJpgOccursNowhere) {
  struct Case {
    const char* chosen;
    const char* written;
  } const cases[] = {
      {"/tmp/plot", "/tmp/plot.jpg"},
      {"/tmp/plot.jpg", "/tmp/plot.jpg"},
      {"/tmp/plot.JPG", "/tmp/plot.JPG.jpg"},         // the test is case-sensitive
      {"/tmp/plot.jpg.bak", "/tmp/plot.jpg.bak"},     // anywhere, not only at the end
      {"/tmp/a.jpg.d/plot", "/tmp/a.jpg.d/plot"},     // even in a folder name
      {"/tmp/plot.jpeg", "/tmp/plot.jpeg.jpg"},
  };
  for (const Case& c : cases) EXPECT_EQ(JpegFileName(c.chosen), c.written) << c.chosen;
}

class SaveImageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = testing_support::ScratchFolder("tdplot_save");
  }
  void TearDown() override { std::filesystem::remove_all(folder); }
  std::string folder;
  PlotPicture picture;
};

TEST_F(SaveImageTest, WritesABaselineJfifColourJpegCloseToThePalette) {
  double samples[kSampleCapacity];
  ASSERT_EQ(PlotCommand(picture.rows(), "1/(s^2+1)", samples).kind, PlotOutcome::Drawn);
  ASSERT_EQ(SaveImageCommand(picture.store.Bitmaps[0], folder + "/plot"), "");
  const auto jpeg = DecodeJpeg(ReadFile(folder + "/plot.jpg"));
  ASSERT_EQ(jpeg.width, 400);
  ASSERT_EQ(jpeg.height, 256);
  EXPECT_EQ(jpeg.components, 3);
  EXPECT_TRUE(jpeg.jfif);
  EXPECT_FALSE(jpeg.progressive);
  // Centre of a black cell, and the middle of the zero line (green), top row first.
  const auto rgb = [&](int x, int y) {
    const auto at = static_cast<std::size_t>(((255 - y) * 400 + x) * 3);
    return std::array<int, 3>{jpeg.rgb[at], jpeg.rgb[at + 1], jpeg.rgb[at + 2]};
  };
  for (int c : rgb(300, 210)) EXPECT_LT(c, 24);
  // A one-pixel line shares its chroma with its neighbours (4:2:0
  // subsampling), so red and blue bleed in, but it stays clearly green.
  const auto line = rgb(300, 128);
  EXPECT_LT(line[0], 128);
  EXPECT_GT(line[1], 170);
  EXPECT_LT(line[2], 128);
}

TEST_F(SaveImageTest, ReplacesAnExistingFileWithoutAsking) {
  const std::string path = folder + "/twice.jpg";
  ASSERT_EQ(SaveImageCommand(picture.store.Bitmaps[0], path), "");
  const auto first = ReadFile(path);
  double samples[kSampleCapacity];
  PlotCommand(picture.rows(), "1/s", samples);
  ASSERT_EQ(SaveImageCommand(picture.store.Bitmaps[0], path), "");
  EXPECT_NE(ReadFile(path), first);
}

TEST_F(SaveImageTest, AFileThatCannotBeCreatedIsReportedByName) {
  const std::string path = folder + "/no/such/folder/plot.jpg";
  EXPECT_EQ(SaveImageCommand(picture.store.Bitmaps[0], path), "Cannot create file " + path);
  EXPECT_FALSE(std::filesystem::exists(path));
}

// The status line's words: the path as written, its size in whole
// kilobytes rounded up, or why the system refused the file.
TEST_F(SaveImageTest, SavedImageTextNamesTheFileAndItsSizeOrTheReason) {
  const SavedImage saved = SaveImage(picture.store.Bitmaps[0], folder + "/plot");
  ASSERT_EQ(saved.error, "");
  const std::size_t size = std::filesystem::file_size(folder + "/plot.jpg");
  EXPECT_EQ(saved.bytes, size);
  const std::size_t kilobytes = size / 1024 + 1;  // a JPEG is never a whole number of kilobytes
  EXPECT_EQ(SavedImageText(saved, picture.store.Bitmaps[0]),
            "Saved " + folder + "/plot.jpg (400 x 256 JPEG, " + std::to_string(kilobytes) + " KB)");

  std::filesystem::create_directories(folder + "/taken.jpg");
  const struct {
    std::string chosen;
    const char* said;
  } failures[] = {
      {folder + "/no/such/folder/plot.jpg", "Not saved: No such file or directory"},
      {folder + "/taken.jpg", "Not saved: Is a directory"},
  };
  for (const auto& f : failures) {
    const SavedImage failed = SaveImage(picture.store.Bitmaps[0], f.chosen);
    EXPECT_EQ(failed.error, "Cannot create file " + JpegFileName(f.chosen)) << f.chosen;
    EXPECT_EQ(SavedImageText(failed, picture.store.Bitmaps[0]), f.said) << f.chosen;
  }
}

TEST_F(SaveImageTest, PathsLongerThan119CharactersAreSavedWhole) {
  const std::string deep = folder + "/" + std::string(100, 'd') + "/" + std::string(100, 'e');
  std::filesystem::create_directories(deep);
  const std::string path = deep + "/plot.jpg";
  ASSERT_GT(path.size(), 200u);
  EXPECT_EQ(SaveImageCommand(picture.store.Bitmaps[0], path), "");
  EXPECT_EQ(DecodeJpeg(ReadFile(path)).width, 400);
}

}  // namespace
}  // namespace tdplot
