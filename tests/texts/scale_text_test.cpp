/*
 * These tests cover the texts a PlotScale yields for times, values, span names and axis labels.
 * Scale sets only the span and the full scale, and Texts reduces labels to their strings so that
 * whole label lists compare at once. Time labels carry a column as their position and amplitude
 * labels a row, both checked against the picture's 400 columns and 256 rows.
 */
#include "texts/scale_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tdplot {
namespace {

// Every field other than span and fullScale keeps its PlotScale default.
PlotScale Scale(double span, double fullScale) {
  PlotScale scale;
  scale.span = span;
  scale.fullScale = fullScale;
  return scale;
}

std::vector<std::string> Texts(const std::vector<AxisLabel>& labels) {
  std::vector<std::string> texts;
  for (const AxisLabel& label : labels) texts.push_back(label.text);
  return texts;
}

// The default scale reads as it always did; other spans take the unit of
// their size and keep the same number of significant places.
TEST(ScaleText, TimesAndValues) {
  // The unit follows the span: 10e-3 gives ms, 0.5 gives ms (130.0 ms), 1000 gives ks (0.130 ks)
  // and 5e-8 gives ns.
  EXPECT_EQ(TimeText(1.3, 10, 2), "1.30 s");
  EXPECT_EQ(TimeText(0.025, 10, 3), "0.025 s");
  EXPECT_EQ(TimeText(1.3e-3, 10e-3, 2), "1.30 ms");
  // A thousandth of the span, as 0.01 s is of 10 s.
  EXPECT_EQ(TimeText(1.3e-3, 5e-3, 2), "1.300 ms");
  EXPECT_EQ(TimeText(0.13, 0.5, 2), "130.0 ms");
  EXPECT_EQ(TimeText(130, 1000, 2), "0.130 ks");
  EXPECT_EQ(TimeText(2e-8, 5e-8, 2), "20.00 ns");
  EXPECT_EQ(TimeText(20e-6, 20e-6, 2), "20.00 \xC2\xB5s");
  // Full scales of 1.28 and 1 give the same text. A full scale of 0.01 adds decimals, so 0.0004
  // keeps two significant places.
  EXPECT_EQ(ValueText(0.04, 1.28, 3), "0.040");
  EXPECT_EQ(ValueText(0.04, 1, 3), "0.040");
  EXPECT_EQ(ValueText(0.0004, 0.01, 3), "0.00040");
  EXPECT_EQ(ValueText(40, 100, 3), "40.0");
  // Trailing zeros are dropped, and exponents carry no plus sign or leading zero.
  EXPECT_EQ(SpanName(0.005), "5 ms");
  EXPECT_EQ(SpanName(2.5), "2.5 s");
  EXPECT_EQ(SpanName(1e9), "1 Gs");
  EXPECT_EQ(CompactNumber(5e-5), "5e-5");
  EXPECT_EQ(CompactNumber(-2e6), "-2e6");
  EXPECT_EQ(CompactNumber(0.5), "0.5");
}

TEST(ScaleText, DefaultLabels) {
  const PlotScale scale;
  const std::vector<AxisLabel> times = TimeLabels(scale);
  EXPECT_EQ(Texts(times), (std::vector<std::string>{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10 s"}));
  // Column c shows t = (c + 1) · 10 / 400, so column 39 is 40 · 10 / 400 = 1 s.
  EXPECT_EQ(times[1].position, 39);  // the column of t = 1 s
  const std::vector<AxisLabel> values = AmplitudeLabels(scale);
  EXPECT_EQ(Texts(values), (std::vector<std::string>{"1", "0.5", "0", "-0.5", "-1"}));
  // 1.28 spans 128 rows, so one unit is 100 rows: +1 sits at 128 + 100 = 228 and -1 at 28.
  EXPECT_EQ(values.front().position, 228);
  EXPECT_EQ(values.back().position, 28);
}

TEST(ScaleText, LabelsAtOtherScales) {
  EXPECT_EQ(Texts(TimeLabels(Scale(5e-3, 1))),
            (std::vector<std::string>{"0", "0.5", "1", "1.5", "2", "2.5", "3", "3.5", "4", "4.5", "5 ms"}));
  EXPECT_EQ(Texts(TimeLabels(Scale(2e-6, 1))).back(), "2 \xC2\xB5s");
  // At full scale 1 a unit is 128 rows, so +1 would fall on row 256, past the last row 255. -1 is
  // left out with it.
  EXPECT_EQ(Texts(AmplitudeLabels(Scale(10, 1))), (std::vector<std::string>{"0.5", "0", "-0.5"}));
  EXPECT_EQ(Texts(AmplitudeLabels(Scale(10, 5))), (std::vector<std::string>{"4", "2", "0", "-2", "-4"}));
  EXPECT_EQ(Texts(AmplitudeLabels(Scale(10, 2e-5))), (std::vector<std::string>{"1e-5", "0", "-1e-5"}));
  // Every label lies on a row of the picture.
  for (const double a : {1e-12, 3.7e-3, 1.0, 1.28, 2.0, 5.0, 77.0, 1e12}) {
    for (const AxisLabel& label : AmplitudeLabels(Scale(10, a))) {
      EXPECT_GE(label.position, 0) << a;
      EXPECT_LE(label.position, 255) << a;
    }
  }
}

}  // namespace
}  // namespace tdplot
