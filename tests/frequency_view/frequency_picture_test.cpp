// The frequency picture: graticule, ladders and where a curve lands.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "frequency_view/frequency_picture.h"
#include "tests/frequency/typed_function.h"
#include "ximage3/ximage3_store.h"

namespace tdplot {
namespace {

using namespace testing_support;

struct Picture {
  XImage3Store store{1};
  Picture() { store.ResizeBmp(0, 400, 256); }
  RowTable Rows() const { return store.RowTables[0].data(); }
  int At(int x, int y) const { return store.RowTables[0][static_cast<std::size_t>(y)][x]; }
};

// Ladders: the smallest 10 x 2^n dB and 45 x 2^n degree division with an
// eighth of a division above the top value and the bottom value inside.
TEST(FrequencyAxes, LadderTable) {
  struct Case {
    double base, lowest, highest;
    double top, division;
  };
  constexpr Case kCases[] = {
      {10, 0, 0, 10, 10},          {10, -60, 20.01, 40, 40},     {10, -30, 9.996, 20, 20},
      {10, -3.01, -0.001, 10, 10}, {10, -120, -40, 0, 40},     {45, -180, 0, 90, 90},
      {45, -90, -90, -45, 45},     {45, -657.2, -11.4, 360, 360},  {45, 0.0, 90, 135, 45},
  };
  for (const Case& c : kCases) {
    Extremes e;
    e.Hold(c.lowest);
    e.Hold(c.highest);
    const LadderScale s = ChooseLadder(c.base, e, c.base == 10 ? 0.01 : 0.1);
    EXPECT_EQ(s.top, c.top) << c.lowest << ".." << c.highest;
    if (s.top == 0) {
      EXPECT_FALSE(std::signbit(s.top)) << "a top of -0 prints as \"-0\"";
    }
    EXPECT_EQ(s.division, c.division) << c.lowest << ".." << c.highest;
  }
}

// Decade lines at floor(399 d / D + 0.5); fine rows as the time view's;
// frame and row 128 in index 10.
TEST(FrequencyPicture, Graticule) {
  Picture p;
  ClearFrequencyPicture(p.Rows(), {-1, 3, FrequencyUnit::RadPerSecond});
  for (const int x : {100, 200, 299}) EXPECT_EQ(p.At(x, 10), 2) << x;
  for (const int x : {99, 101, 199, 201, 298, 300}) EXPECT_EQ(p.At(x, 10), 0) << x;
  for (const int y : {32, 64, 96, 159, 191, 223}) EXPECT_EQ(p.At(50, y), 2) << y;
  for (const int y : {0, 128, 255}) EXPECT_EQ(p.At(50, y), 10) << y;
  for (const int x : {0, 399}) EXPECT_EQ(p.At(x, 50), 10) << x;
  EXPECT_EQ(p.At(100, 128), 10);
}

// A constant F = 1: 0 dB at row 128 + floor(127 * 30/40 + 0.5) = 223 and
// 0 degrees at floor(128 * 135/180 + 0.5) = 96, columns 0..398 (DrawLine
// leaves each segment's end to the next one).
TEST(FrequencyPicture, FlatCurveRows) {
  ResetEvaluator();
  g_typedText = "1+0*s";
  g_typedScale = 1;
  auto scan = std::make_unique<FrequencyScan>(ScanJw(TypedFunction));
  auto columns = std::make_unique<FrequencyColumns>();
  const FrequencyRange range{-1, 1, FrequencyUnit::RadPerSecond};
  ComputeColumns(TypedFunction, *scan, range, *columns);
  const FrequencyAxes axes = ChooseAxes(MagnitudeExtremes(*columns), PhaseExtremes(*columns));
  Picture p;
  ClearFrequencyPicture(p.Rows(), range);
  DrawFrequencyCurve(p.Rows(), axes, *columns);
  for (int x = 1; x < 399; ++x) {
    ASSERT_EQ(p.At(x, 223), 14) << x;
    ASSERT_EQ(p.At(x, 96), 14) << x;
  }
  EXPECT_EQ(p.At(399, 223), 10);
  EXPECT_EQ(p.At(200, 222), 2);  // the decade line, untouched off the curve
}

// Nothing outside its pane: a magnitude that leaves the scale is cut at
// row 128, and the phase pane keeps its own rows.
TEST(FrequencyPicture, CurvesStayInTheirPanes) {
  auto columns = std::make_unique<FrequencyColumns>();
  for (int x = 0; x < kFrequencyColumns; ++x) {
    columns->db[x] = x < 200 ? 0 : -1000;  // a step far below the scale
    columns->phase[x] = std::nan("");
  }
  FrequencyAxes axes;
  axes.magnitude = {10, 10};
  axes.phase = {45, 45};
  Picture p;
  ClearFrequencyPicture(p.Rows(), {-1, 1, FrequencyUnit::RadPerSecond});
  DrawFrequencyCurve(p.Rows(), axes, *columns);
  for (int y = 0; y < 128; ++y) EXPECT_NE(p.At(199, y), 14) << y;
  EXPECT_EQ(p.At(199, 128 + 95), 14);
}

}  // namespace
}  // namespace tdplot
