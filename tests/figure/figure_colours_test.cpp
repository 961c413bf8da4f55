#include "figure/figure_colours.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <tuple>

namespace tdplot {
namespace {

std::tuple<int, int, int> Key(Rgb c) { return {c.red, c.green, c.blue}; }

// Okabe and Ito (2008), the published 0..255 values.
const Rgb kPublished[] = {{0, 0, 0},     {230, 159, 0}, {86, 180, 233}, {0, 158, 115},
                          {240, 228, 66}, {0, 114, 178}, {213, 94, 0},   {204, 121, 167}};

TEST(FigureColours, TheEightOfOkabeAndItoWithBlackOnlyOnWhite) {
  std::set<std::tuple<int, int, int>> published;
  for (const Rgb c : kPublished) published.insert(Key(c));
  std::set<std::tuple<int, int, int>> onWhite, onBlack;
  for (const Rgb c : CurveColours(FigureBackground::White)) onWhite.insert(Key(c));
  for (const Rgb c : CurveColours(FigureBackground::Black)) onBlack.insert(Key(c));
  EXPECT_EQ(onWhite, published);
  // On black the black curve turns white; the seven others stay as published.
  std::set<std::tuple<int, int, int>> expected = published;
  expected.erase({0, 0, 0});
  expected.insert({255, 255, 255});
  EXPECT_EQ(onBlack, expected);
  // The first curve is the one with the most contrast to the background.
  EXPECT_EQ(CurveColours(FigureBackground::White)[0], (Rgb{0, 0, 0}));
  EXPECT_EQ(CurveColours(FigureBackground::Black)[0], (Rgb{255, 255, 255}));
}

// Without colour the eight curves still differ, in black and grey alone.
TEST(FigureColours, MonochromeStylesDifferAndUseNoHue) {
  for (const FigureBackground background : {FigureBackground::White, FigureBackground::Black}) {
    std::set<std::pair<std::tuple<int, int, int>, Dash>> styles;
    for (int k = 0; k < kCurveStyles; ++k) {
      const CurveLook look = CurveLookOf(k, false, background);
      EXPECT_TRUE(look.colour.red == look.colour.green && look.colour.green == look.colour.blue) << k;
      EXPECT_NE(look.colour, ThemeOf(background).background) << k;
      styles.insert({Key(look.colour), look.dash});
    }
    EXPECT_EQ(styles.size(), static_cast<std::size_t>(kCurveStyles));
    // They repeat after the eighth; in colour every curve is solid.
    EXPECT_EQ(CurveLookOf(kCurveStyles + 3, false, background).dash, CurveLookOf(3, false, background).dash);
    EXPECT_EQ(CurveLookOf(3, true, background).dash, Dash::Solid);
  }
}

}  // namespace
}  // namespace tdplot
