// Tick values, and the axes that label them as the views do.
#include "figure/figure_ticks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "time_view/plot_scale.h"
#include "figure/view_axes.h"

namespace tdplot {
namespace {

TEST(NiceTickValues, SmallestOneTwoFiveStepWithinTheCount) {
  struct Case {
    double low, high;
    int most;
    std::vector<double> values;
  };
  const Case cases[] = {
      // The amplitude labels of the default view (scale_text.h): -1 .. 1 by 0.5.
      {-1.28, 1.28, 5, {-1, -0.5, 0, 0.5, 1}},
      {-2, 2, 5, {-2, -1, 0, 1, 2}},             // the ends are ticks
      {0, 1, 5, {0, 0.5, 1}},                    // 0.2 would give six
      {0, 10, 11, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {-5e-7, 5e-7, 5, {-4e-7, -2e-7, 0, 2e-7, 4e-7}},
      {0.3, 0.9, 3, {0.4, 0.6, 0.8}},            // 0.2 x 2, 0.2 x 3 (0.6000000000000001), 0.2 x 4
      {1, 1, 5, {}},
      {2, 1, 5, {}},
      {0, INFINITY, 5, {}},
      {NAN, 1, 5, {}},
      {-1e308, 1e308, 5, {}},                    // a width beyond the doubles
      {1e20, 1e20 + 16384, 5, {}},               // steps of 5000 would not move a double
  };
  for (const Case& c : cases) {
    const std::vector<double> values = NiceTickValues(c.low, c.high, c.most);
    ASSERT_EQ(values.size(), c.values.size()) << c.low << " .. " << c.high;
    for (std::size_t k = 0; k < values.size(); ++k) {
      EXPECT_NEAR(values[k], c.values[k], 4 * std::numeric_limits<double>::epsilon() * std::fabs(c.values[k]))
          << c.low << " .. " << c.high;
      EXPECT_FALSE(std::signbit(values[k]) && values[k] == 0) << "-0 at " << c.low;
    }
  }
}

TEST(DecadeTicks, WholeDecadesAndTheValuesBetween) {
  EXPECT_EQ(DecadeExponents(-1, 2), (std::vector<int>{-1, 0, 1, 2}));
  EXPECT_EQ(DecadeExponents(-1.3, 1.7), (std::vector<int>{-1, 0, 1}));
  EXPECT_EQ(DecadeExponents(0.2, 0.8), std::vector<int>{});
  const std::vector<double> between = InDecadeValues(-1, 1);
  ASSERT_EQ(between.size(), 16u);  // 0.2 .. 0.9 and 2 .. 9: not the decades themselves
  EXPECT_DOUBLE_EQ(between.front(), 0.2);
  EXPECT_DOUBLE_EQ(between.back(), 9);
  // log10(3) = 0.477 lies inside 10^0.4 .. 10^0.5, log10(2) = 0.301 does not.
  EXPECT_EQ(InDecadeValues(0.4, 0.5), std::vector<double>{3});
  EXPECT_TRUE(InDecadeValues(-20, 20).empty());  // 40 decades: no room for them
  // Where adding one decade no longer changes the exponent: nothing, and
  // no endless loop.
  EXPECT_TRUE(DecadeExponents(1e17, 1e17 + 16).empty());
  EXPECT_TRUE(InDecadeValues(1e17, 1e17 + 16).empty());
}

// The time axis keeps the time view's labels (scale_text.h) and writes
// the unit of the span apart from the numbers.
TEST(ViewAxes, TimeAxisInTheUnitOfTheSpan) {
  struct Case {
    double span;
    std::vector<std::string> labels;
    std::string unit;
  };
  const Case cases[] = {
      {10, {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"}, "s"},
      {5e-3, {"0", "0.5", "1", "1.5", "2", "2.5", "3", "3.5", "4", "4.5", "5"}, "ms"},
      {2e-6, {"0", "0.2", "0.4", "0.6", "0.8", "1", "1.2", "1.4", "1.6", "1.8", "2"}, "\xC2\xB5s"},
      {2e4, {"0", "2", "4", "6", "8", "10", "12", "14", "16", "18", "20"}, "ks"},
  };
  for (const Case& c : cases) {
    const FigureAxis axis = TimeAxis(c.span);
    EXPECT_EQ(axis.unit, c.unit);
    EXPECT_EQ(axis.low, 0);
    EXPECT_EQ(axis.high, c.span);
    ASSERT_EQ(axis.ticks.size(), c.labels.size());
    for (std::size_t i = 0; i < c.labels.size(); ++i) {
      EXPECT_EQ(axis.ticks[i].label, c.labels[i]) << c.span;
      EXPECT_NEAR(axis.ticks[i].value, c.span * static_cast<double>(i) / 10, 4e-16 * c.span) << c.span;
    }
  }
}

TEST(ViewAxes, FrequencyAxesAsTheFrequencyView) {
  const FigureAxis hz = FrequencyAxis({-1.5, 2, FrequencyUnit::Hertz});
  EXPECT_TRUE(hz.logarithmic);
  EXPECT_EQ(hz.unit, "Hz");
  EXPECT_NEAR(hz.low, std::pow(10, -1.5), 1e-15);
  ASSERT_EQ(hz.ticks.size(), 4u);
  EXPECT_EQ(hz.ticks.front().label, "0.1");
  EXPECT_EQ(hz.ticks.back().label, "100");
  EXPECT_DOUBLE_EQ(hz.ticks.back().value, 100);
  // 10 x 2^2 dB a division, top 0 (frequency_axes.h): -160 .. 0.
  const FigureAxis db = MagnitudeAxis({0, 40});
  EXPECT_EQ(db.unit, "dB");
  EXPECT_EQ(db.low, -160);
  ASSERT_EQ(db.ticks.size(), 5u);
  EXPECT_EQ(db.ticks[1].label, "-120");
  EXPECT_EQ(db.ticks[1].value, -120);
  const FigureAxis degrees = PhaseAxis({90, 90});
  EXPECT_EQ(degrees.unit, "deg");
  EXPECT_EQ(degrees.ticks.front().label, "-270");
  EXPECT_EQ(degrees.ticks.back().label, "90");
}

}  // namespace
}  // namespace tdplot

namespace tdplot {
namespace {

// A session's curve keeps the sampler's times exactly (plot_scale.h), so
// that the figure puts each sample where the picture does.
TEST(ViewAxes, TimeCurveAtTheSamplersTimes) {
  PlotScale scale;
  scale.span = 5e-3;
  double samples[kPlotSampleCount];
  for (int k = 0; k < kPlotSampleCount; ++k) samples[k] = 0.01 * k;
  const FigureCurve curve = TimeFigureCurve("1/(s+1)", samples, scale, Verdict::Inaccurate);
  ASSERT_EQ(curve.panes.size(), 1u);
  ASSERT_EQ(curve.panes[0].size(), static_cast<std::size_t>(kPlotSampleCount));
  for (const int k : {0, 1, 197, 398}) {
    EXPECT_EQ(curve.panes[0][static_cast<std::size_t>(k)].x, scale.SampleTime(k)) << k;
    EXPECT_EQ(curve.panes[0][static_cast<std::size_t>(k)].y, samples[k]) << k;
  }
  EXPECT_EQ(curve.verdict, "inaccurate");
  EXPECT_EQ(TimeFigureCurve("", samples, scale, Verdict::Ok).verdict, "");
}

}  // namespace
}  // namespace tdplot
