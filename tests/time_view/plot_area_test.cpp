/*
 * Checks the plot area's start-up picture, a 400 by 256 indexed bitmap of graticule only, its
 * colour table and palette file name, and that Clear after curves restores that picture exactly.
 * ChangesFromStartup compares each pixel with StartupIndex, so an empty result means the bitmap is
 * the start-up picture.
 */
#include "time_view/plot_area.h"

#include <gtest/gtest.h>

#include <cstddef>

#include "time_view/plot_command.h"
#include "tests/support/picture_support.h"

namespace tdplot {
namespace {

using testing_support::ChangesFromStartup;
using testing_support::PlotPicture;
using testing_support::StartupIndex;

TEST(PlotArea, StartupPictureIsTheGraticuleEverywhere) {
  PlotPicture picture;
  const IndexedBitmap& bitmap = picture.store.Bitmaps[0];
  ASSERT_EQ(bitmap.Width(), 400);
  ASSERT_EQ(bitmap.Height(), 256);
  EXPECT_TRUE(ChangesFromStartup(bitmap).empty());
  // Spot checks of the helper itself against the grid lines it encodes.
  EXPECT_EQ(StartupIndex(200, 10), kFineGridIndex);
  // Column 201 holds fine grid up to row 159; from row 160 it is background.
  EXPECT_EQ(StartupIndex(201, 159), kFineGridIndex);
  EXPECT_EQ(StartupIndex(201, 160), kBackgroundIndex);
  EXPECT_EQ(StartupIndex(5, 128), kFrameIndex);
}

TEST(PlotArea, ColourTableHoldsTheFourColoursAndBlackElsewhere) {
  PlotPicture picture;
  const auto& colours = picture.store.Bitmaps[0].colours;
  EXPECT_EQ(colours[0], (RgbColour{0, 0, 0}));
  EXPECT_EQ(colours[2], (RgbColour{0, 128, 0}));
  EXPECT_EQ(colours[10], (RgbColour{0, 255, 0}));
  EXPECT_EQ(colours[14], (RgbColour{255, 255, 0}));
  // Neighbours of the four used indices, and the last index 255, are checked as black.
  for (std::size_t i : {1u, 3u, 9u, 11u, 13u, 15u, 255u}) EXPECT_EQ(colours[i], (RgbColour{0, 0, 0})) << i;
  EXPECT_EQ(picture.store.PaletteFileName, "allcolr.pal");
}

TEST(PlotArea, ClearAfterCurvesRestoresTheStartupPictureExactly) {
  PlotPicture picture;
  double samples[kSampleCapacity];
  PlotCommand(picture.rows(), "1/(s^2+1)", samples);
  PlotCommand(picture.rows(), "1/(s^3+2*s^2+2*s+1)", samples);
  // Without this check, plots that drew nothing would let the Clear test pass trivially.
  ASSERT_FALSE(ChangesFromStartup(picture.store.Bitmaps[0]).empty());
  ClearCommand(picture.rows());
  EXPECT_TRUE(ChangesFromStartup(picture.store.Bitmaps[0]).empty());
}

}  // namespace
}  // namespace tdplot
