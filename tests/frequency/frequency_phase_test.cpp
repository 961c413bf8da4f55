// The continuous phase and the Auto range beyond the published cases: the
// anchor's branch, independence from the range shown, dropped points,
// the budget, and the range moving with the frequency scale.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "frequency/auto_range.h"
#include "frequency/frequency_columns.h"
#include "tests/frequency/typed_function.h"
#include "tests/support/frequency_cases.h"

namespace tdplot {
namespace {

using namespace testing_support;

std::unique_ptr<FrequencyScan> Scan(const char* text, double scale = 1) {
  ResetEvaluator();
  g_typedText = text;
  g_typedScale = scale;
  auto scan = std::make_unique<FrequencyScan>();
  *scan = ScanJw(TypedFunction);
  return scan;
}

// The phase starts on the branch of the low-frequency slope (exact:
// -90 degrees per power of 1/s, -45 for 1/Sqrt(s)).
TEST(ContinuousPhase, AnchorFollowsTheLowFrequencySlope) {
  struct Case {
    const char* text;
    double deg;
  };
  constexpr Case kCases[] = {
      {"1/s^3", -270}, {"1/s^2", -180}, {"s", 90}, {"1/Sqrt(s)", -45}, {"-1/s^3", -90},
      {"1/(s^2*(s+1))", -180 - 45}, {"s^2/(s+1)^2", 180 - 90},
  };
  for (const Case& c : kCases) {
    const auto scan = Scan(c.text);
    EXPECT_NEAR(ValueAtFrequency(TypedFunction, *scan, 1).phase, c.deg, 1e-6) << c.text;
  }
}

// The phase at a frequency does not depend on the range shown: column 0 of
// [1, 100] and column 399 of [0.01, 1] are both w = 1.
TEST(ContinuousPhase, SameWhateverTheRange) {
  for (const char* text : {"Exp(-s)/(s+1)", "1/(s*Cosh(Sqrt(s)))", "1/(s^2+1)", "(s-1)/(s+1)^3"}) {
    const auto scan = Scan(text);
    auto high = std::make_unique<FrequencyColumns>();
    auto low = std::make_unique<FrequencyColumns>();
    ComputeColumns(TypedFunction, *scan, {0, 2, FrequencyUnit::RadPerSecond}, *high);
    ComputeColumns(TypedFunction, *scan, {-2, 0, FrequencyUnit::RadPerSecond}, *low);
    EXPECT_NEAR(high->phase[0], low->phase[399], 1e-9) << text;
    EXPECT_NEAR(high->phase[0], ValueAtFrequency(TypedFunction, *scan, 1).phase, 1e-9) << text;
  }
}

// A column whose evaluation fails (1/0 at w = 1 exactly) is dropped alone;
// the phase beyond it has passed the pole (-180).
TEST(ContinuousPhase, DroppedPointOnAPole) {
  const auto scan = Scan("1/(s*s+1)");
  auto columns = std::make_unique<FrequencyColumns>();
  ComputeColumns(TypedFunction, *scan, {0, 1, FrequencyUnit::RadPerSecond}, *columns);
  EXPECT_TRUE(std::isnan(columns->db[0]));
  EXPECT_TRUE(std::isnan(columns->phase[0]));
  for (int x = 1; x < kFrequencyColumns; ++x) {
    ASSERT_TRUE(std::isfinite(columns->db[x])) << x;
    ASSERT_NEAR(columns->phase[x], -180, 1e-6) << x;
  }
}

// Exp(-s)/(s+1) turns -w - atan w radians (exact); at 1e4 rad/s the walk
// fits the budget, at 1e6 it does not and the phase is unresolved.
TEST(ContinuousPhase, DeadTimeWithinTheBudget) {
  const auto scan = Scan("Exp(-s)/(s+1)");
  const double exact = -(1e4 + std::atan(1e4)) * 180 / std::numbers::pi;
  EXPECT_NEAR(ValueAtFrequency(TypedFunction, *scan, 1e4).phase, exact, 0.1);
  EXPECT_TRUE(std::isnan(ValueAtFrequency(TypedFunction, *scan, 1e6).phase));
}

// F(s 10^-k) has every feature k decades higher: so has its Auto range,
// and its values there are F's (the scan's grid maps onto itself).
TEST(AutoRange, MovesWithTheFrequencyScale) {
  for (const int k : {-3, -1, 2, 4}) {
    for (const FrequencyCase& fc : kFrequencyCases) {
      const auto plain = Scan(fc.text);
      const AutoRange base = ChooseAutoRange(TypedFunction, *plain, FrequencyUnit::RadPerSecond);
      const double scale = std::pow(10.0, -k);
      const auto scaled = Scan(fc.text, scale);
      const AutoRange moved = ChooseAutoRange(TypedFunction, *scaled, FrequencyUnit::RadPerSecond);
      EXPECT_EQ(moved.low, base.low + k) << fc.text << " k=" << k;
      EXPECT_EQ(moved.high, base.high + k) << fc.text << " k=" << k;
      const FrequencyPoint& p = fc.points[1];
      const FrequencyValue v = ValueAtFrequency(TypedFunction, *scaled, p.w / scale);
      EXPECT_NEAR(v.db, p.db, kDbTolerance) << fc.text << " k=" << k;
      EXPECT_NEAR(v.phase, p.deg, kDegreeTolerance) << fc.text << " k=" << k;
    }
  }
}

// No feature: the default decades; Hz snaps in Hz (a pole at 2 pi 1e3
// rad/s is a feature at 1 kHz).
TEST(AutoRange, DefaultAndHertz) {
  for (const char* text : {"2", "1/s", "1/Sqrt(s)", "1/s^3"}) {
    const auto scan = Scan(text);
    const AutoRange r = ChooseAutoRange(TypedFunction, *scan, FrequencyUnit::RadPerSecond);
    EXPECT_EQ(r.low, -1) << text;
    EXPECT_EQ(r.high, 1) << text;
  }
  const auto scan = Scan("1/(s/(2*Pi*1000)+1)");
  const AutoRange hz = ChooseAutoRange(TypedFunction, *scan, FrequencyUnit::Hertz);
  EXPECT_EQ(hz.low, 2);
  EXPECT_EQ(hz.high, 4);
}

}  // namespace
}  // namespace tdplot
