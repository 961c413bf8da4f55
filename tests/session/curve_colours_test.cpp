// Colour Curves: each curve since Clear in a palette index of its own, in
// both pictures, with the curve colours in those entries only while it is
// on; off again, both pictures and their palettes are as before, bit for
// bit.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "expr/evaluator.h"
#include "figure/figure_colours.h"
#include "session/plot_session.h"
#include "tests/support/picture_support.h"
#include "time_view/plot_area.h"

namespace tdplot {
namespace {

struct TwoViews {
  TwoViews() {
    SetUpPlotArea(store);
    SetUpSecondPicture(store, 1);
    session.Clear();
  }
  XImage3Store store{2};
  PlotSession session{store, 1};
};

std::set<int> IndicesOf(const IndexedBitmap& picture) {
  std::set<int> indices;
  for (const std::uint8_t p : PixelsOf(picture)) indices.insert(p);
  return indices;
}

// The picture with every curve index made the one yellow.
std::vector<std::uint8_t> AllYellow(const IndexedBitmap& picture) {
  std::vector<std::uint8_t> pixels = PixelsOf(picture);
  for (std::uint8_t& p : pixels) {
    if (p >= kFirstCurveColourIndex && p < kFirstCurveColourIndex + kCurveColourCount) p = kCurveIndex;
  }
  return pixels;
}

TEST(CurveColours, EachCurveItsOwnIndexInBothViewsAndBackAgain) {
  ResetEvaluator();
  TwoViews views;
  // Two curves, and a failed Plot between them that takes no colour.
  for (const char* text : {"1/(s+1)", "1/s^0.5*", "1/(s^2+s+1)"}) views.session.Plot(text);
  ASSERT_EQ(views.session.CurveCount(), 2);
  EXPECT_EQ(views.session.Curve(1).text, "1/(s^2+s+1)");
  EXPECT_TRUE(views.session.Curve(0).shown);
  const std::vector<std::uint8_t> plain[2] = {PixelsOf(views.store.Bitmaps[0]), PixelsOf(views.store.Bitmaps[1])};
  const IndexedBitmap plainPalette = views.store.Bitmaps[0];
  const std::set<int> yellow{kBackgroundIndex, kFineGridIndex, kFrameIndex, kCurveIndex};
  EXPECT_EQ(IndicesOf(views.store.Bitmaps[0]), yellow);

  ViewSettings colour;
  colour.colourCurves = true;
  views.session.SetView(colour);
  EXPECT_EQ(views.session.CurveIndexOf(1), kFirstCurveColourIndex + 1);
  for (int b = 0; b < 2; ++b) {
    const IndexedBitmap& picture = views.store.Bitmaps[static_cast<std::size_t>(b)];
    const std::set<int> told{kBackgroundIndex, kFineGridIndex, kFrameIndex, kFirstCurveColourIndex,
                             kFirstCurveColourIndex + 1};
    EXPECT_EQ(IndicesOf(picture), told) << b;
    // The same lines, the later over the earlier, as in yellow.
    EXPECT_EQ(AllYellow(picture), plain[b]) << b;
    for (int k = 0; k < kCurveColourCount; ++k) {
      const Rgb want = CurveColours(FigureBackground::Black)[static_cast<std::size_t>(k)];
      EXPECT_EQ(picture.colours[static_cast<std::size_t>(CurveColourIndex(k))], (RgbColour{want.red, want.green, want.blue}))
          << k;
    }
    for (const int index : yellow) {
      EXPECT_EQ(picture.colours[static_cast<std::size_t>(index)], plainPalette.colours[static_cast<std::size_t>(index)]);
    }
  }
  // The next Plot takes the next colour.
  views.session.Plot("0.5/(s+2)");
  EXPECT_TRUE(IndicesOf(views.store.Bitmaps[0]).contains(kFirstCurveColourIndex + 2));

  views.session.Clear();
  for (const char* text : {"1/(s+1)", "1/(s^2+s+1)"}) views.session.Plot(text);
  views.session.SetView(ViewSettings{});
  for (int b = 0; b < 2; ++b) {
    EXPECT_EQ(PixelsOf(views.store.Bitmaps[static_cast<std::size_t>(b)]), plain[b]) << b;
    EXPECT_EQ(views.store.Bitmaps[static_cast<std::size_t>(b)].colours, plainPalette.colours) << b;
  }
}

}  // namespace
}  // namespace tdplot
