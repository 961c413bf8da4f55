// The frequency view's status-line texts and margin labels.
#include "texts/frequency_report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

namespace tdplot {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(FrequencyReport, ReadoutsSayWhatExists) {
  // Read against the expected text, the fields are DC, bandwidth, peak dB and its frequency, gain
  // margin and its frequency, then phase margin and its frequency.
  const FrequencyReadouts all{0, 0.999208823, 20.0109, 0.997496867, 9.5424, 1.41421356, 8.11, 1.4106736, 0};
  EXPECT_EQ(FrequencyReadoutsText(all, FrequencyUnit::RadPerSecond),
            "DC 0.00 dB, bandwidth 0.999 rad/s, peak 20.01 dB at 0.997 rad/s, GM 9.54 dB at 1.41 rad/s, "
            "PM 8.1\u00b0 at 1.41 rad/s");
  const FrequencyReadouts resonance{0, 1.55323454, std::numeric_limits<double>::infinity(), 1, kNaN, kNaN, 0, 1.414, 0};
  // Hertz divides each frequency by 2π, so 1.55323454 rad/s reads 0.247 Hz and 1 rad/s reads 0.159
  // Hz; an infinite peak is written as unbounded and a NaN gain margin is left out.
  EXPECT_EQ(FrequencyReadoutsText(resonance, FrequencyUnit::Hertz),
            "DC 0.00 dB, bandwidth 0.247 Hz, unbounded peak at 0.159 Hz, PM 0.0\u00b0 at 0.225 Hz");
  const FrequencyReadouts none{kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, 0};
  // With every readout NaN, a single phrase replaces the whole list.
  EXPECT_EQ(FrequencyReadoutsText(none, FrequencyUnit::RadPerSecond), "No DC level, peak or crossover");
}

TEST(FrequencyReport, DecadeLabels) {
  struct Case {
    double exponent;
    const char* text;
  };
  // One style: plain numbers and k from 0.1 to 10k, powers of ten beyond.
  constexpr Case kCases[] = {{-3, "1e-3"}, {-2, "1e-2"}, {-1, "0.1"}, {0, "1"},  {1, "10"},  {2, "100"},
                             {3, "1k"},    {4, "10k"},   {5, "1e5"},  {6, "1e6"}, {-12, "1e-12"}};
  for (const Case& c : kCases) EXPECT_EQ(DecadeText(c.exponent), c.text);
  const auto labels = DecadeLabels({-1, 3, FrequencyUnit::RadPerSecond});
  // Exponents -1 to 3 give one label per decade, five in all, with the first at column 0 and the
  // last at 399.
  ASSERT_EQ(labels.size(), 5u);
  EXPECT_EQ(labels[0].position, 0);
  EXPECT_EQ(labels[2].position, 200);  // floor(399 * 2/4 + 0.5)
  EXPECT_EQ(labels[4].position, 399);
  EXPECT_EQ(labels[4].text, "1k");
}

// dB labels at rows 128 + floor(127 k/4 + 0.5), degrees at floor(128 k/4 +
// 0.5), bottom first.
TEST(FrequencyReport, ScaleLabels) {
  const auto db = MagnitudeLabels({40, 20});
  ASSERT_EQ(db.size(), 5u);
  EXPECT_EQ(db[0].position, 128);
  EXPECT_EQ(db[0].text, "-40");
  // The middle label sits at row 128 + floor(127 * 2/4 + 0.5) = 128 + 64 = 192.
  EXPECT_EQ(db[2].position, 192);
  EXPECT_EQ(db[4].position, 255);
  EXPECT_EQ(db[4].text, "40");
  const auto deg = PhaseLabels({90, 90});
  EXPECT_EQ(deg[0].text, "-270");
  // floor(128 * 1/4 + 0.5) = 32.
  EXPECT_EQ(deg[1].position, 32);
  EXPECT_EQ(deg[4].position, 128);
}

TEST(FrequencyReport, MouseReadout) {
  auto columns = std::make_unique<FrequencyColumns>();
  columns->db[200] = -3.0103;
  columns->phase[200] = -45;
  const FrequencyRange range{-1, 1, FrequencyUnit::RadPerSecond};
  FrequencyAxes axes;
  axes.magnitude = {10, 10};
  axes.phase = {45, 45};
  // Column 200 of the range -1..1 is 10^(2 * 200/399 - 1), about 1.01 rad/s; row 255, the top,
  // reads the magnitude axis at 10 dB.
  EXPECT_EQ(FrequencyMouseText(200, 255, range, axes, columns.get()),
            "w = 1.01 rad/s: -3.01 dB, -45.0\u00b0  (cursor 10.00 dB)");
  // Row 64 reads the phase axis at -45°, and with no columns only w and the cursor are given.
  EXPECT_EQ(FrequencyMouseText(200, 64, range, axes, nullptr), "w = 1.01 rad/s  (cursor -45.0\u00b0)");
}

}  // namespace
}  // namespace tdplot
