#include "commands/plot_report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "commands/plot_scale.h"

namespace tdplot {
namespace {

CurveCheck Checked(Verdict verdict, double deviation, double time) {
  CurveCheck check;
  check.verdict = verdict;
  check.deviation = deviation;
  check.time = time;
  return check;
}

TEST(PlotReport, VerdictTexts) {
  const struct {
    CurveCheck check;
    const char* text;
  } cases[] = {
      // "within" rounds up to one significant digit.
      {Checked(Verdict::Ok, 2.7e-4, 9.4), "Checked by a second method: agrees within 0.0003"},
      {Checked(Verdict::Ok, 3e-4, 9.4), "Checked by a second method: agrees within 0.0003"},
      {Checked(Verdict::Ok, 0.0041, 1), "Checked by a second method: agrees within 0.005"},
      {Checked(Verdict::Ok, 1.4e-12, 3), "Checked by a second method: agrees within 0.0001"},
      {Checked(Verdict::Inaccurate, 0.0400, 1.3),
       "May be off by up to 0.040 near t = 1.30 s: a second inversion method disagrees"},
      {Checked(Verdict::Unknown, std::nan(""), 0.05), "Accuracy unknown: the second method could not evaluate F(s)"},
  };
  for (const auto& c : cases) EXPECT_EQ(VerdictText(c.check), c.text);
}

TEST(PlotReport, OutOfRangeNamesValueAndTime) {
  EXPECT_EQ(OutOfRangeText(2.0, 0.05),
            "f(t) = 2 at t = 0.05 s: the response must stay within \u00b11.1 up to t = 6.25 s");
  EXPECT_EQ(OutOfRangeText(-1.2345, 3.1),
            "f(t) = -1.23 at t = 3.10 s: the response must stay within \u00b11.1 up to t = 6.25 s");
}

TEST(PlotReport, HintNamesTheFunctionThatDiffersOnlyInCase) {
  const struct {
    const char* text;
    int errorOffset;  // where the evaluator stopped on "Unrecognized function"
    const char* hint;
  } cases[] = {
      {"sin(1)", 2, "Function names are case-sensitive: did you mean Sin?"},
      {"1/(s*COSH (Sqrt(s)))", 9, "Function names are case-sensitive: did you mean Cosh?"},
      {"log10(s)", 4, "Function names are case-sensitive: did you mean Log10?"},
      {"Sine(1)", 3, ""},  // no function of that name in any case
      {"x(1)", 0, ""},
      {"sin(1)", 99, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(FunctionHintText(c.text, c.errorOffset), c.hint) << c.text;
}

TEST(PlotReport, ReadoutShowsTimeCurveAndCursor) {
  EXPECT_EQ(ReadoutText(39, 228, 0.5), "t = 1.000 s    f(t) = 0.5000    cursor at 1.00");
  EXPECT_EQ(ReadoutText(0, 0, std::nan("")), "t = 0.025 s    cursor at -1.28");
}

// Sample k at t = 0.05 (k + 1), joined by straight lines.
TEST(PlotScale, CurveValueBetweenSamples) {
  const PlotScale scale;
  const double samples[] = {0.0, 1.0, 3.0};
  EXPECT_EQ(scale.CurveValueAt(samples, 3, 0.05), 0.0);
  EXPECT_DOUBLE_EQ(scale.CurveValueAt(samples, 3, 0.075), 0.5);
  EXPECT_DOUBLE_EQ(scale.CurveValueAt(samples, 3, 0.125), 2.0);
  EXPECT_DOUBLE_EQ(scale.CurveValueAt(samples, 3, 0.15), 3.0);
  EXPECT_TRUE(std::isnan(scale.CurveValueAt(samples, 3, 0.025)));  // before the first sample
  EXPECT_TRUE(std::isnan(scale.CurveValueAt(samples, 3, 0.2)));
  EXPECT_TRUE(std::isnan(scale.CurveValueAt(nullptr, 0, 0.1)));
  // Column 2k + 1 is the time of sample k; row 128 is the value 0.
  EXPECT_DOUBLE_EQ(scale.TimeOfColumn(2 * 19 + 1), 1.0);
  EXPECT_DOUBLE_EQ(scale.ColumnOfTime(9.9), 395);
  EXPECT_DOUBLE_EQ(scale.ValueOfRow(228), 1.0);
  // Accumulated as the sampler does: 399 times up to 20, the 400th beyond.
  EXPECT_NEAR(scale.SampleTime(124), 6.25, 1e-12);
  EXPECT_LE(scale.SampleTime(398), 20.0);
  EXPECT_GT(scale.SampleTime(399), 20.0);
  // The sampler's end, 2S - S/400, lies between the 399th and 400th time.
  EXPECT_LE(scale.SampleTime(398), scale.End());
  EXPECT_GT(scale.SampleTime(399), scale.End());
}

}  // namespace
}  // namespace tdplot
