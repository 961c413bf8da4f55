#include "texts/plot_report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "time_view/plot_scale.h"
#include "session/plot_session.h"
#include "expr/evaluator.h"
#include "tests/support/picture_support.h"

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

// The text is evaluated as a Plot evaluates it (s bound), and the report
// reads the variables it left.
TEST(PlotReport, AssignmentTextSaysWhatTheTextStoredAndRemoved) {
  const struct {
    const char* text;
    const char* said;
  } cases[] = {
      {"k=0.5", "k = 0.5 stored"},
      {"k = -2/3", "k = -0.666667 stored"},
      {"z=1+2*I", "z = 1+2i stored"},
      {"z=s-2*I", "z = 1-2i stored"},
      {"k=", "k removed"},
      {"(a=2)*(b=3)+(a=4)", "a = 4 stored, b = 3 stored"},
      {"Sqrt(r=4)/s", "r = 4 stored"},
      {"abcdefghijklmnopqrstuvwxyz=2", "abcdefghijklmnopqrst = 2 stored"},  // names keep 20 characters
      {"1/(s+1)", ""},
      {"s*(1/(s+1))", ""},
  };
  for (const auto& c : cases) {
    ResetEvaluator();
    SetVariable("k", Complex(1, 0));
    SetVariable("s", Complex(1, 0));
    Complex value;
    int offset = 0;
    ASSERT_EQ(EvaluateExpression(c.text, value, offset), StatusOk) << c.text;
    EXPECT_EQ(AssignmentText(c.text, SaveEvaluatorState()), c.said) << c.text;
  }
  ResetEvaluator();
}

// What follows a failed Plot's message: the typing hints of a rejected
// text, the sample that left the range; nothing after a fault or a refused
// length, whose message says it all.
TEST(PlotReport, PlotFailureHintsFollowTheKindOfFailure) {
  const struct {
    std::string text;
    std::vector<std::string> hints;
  } cases[] = {
      {"1/(s+0,5)", {"The decimal separator is a point: 0.5, not 0,5 (position 7)"}},
      {"1/(S+2s)",
       {"Names are case-sensitive: did you mean s? (position 4)",
        "Multiplication must be written: 2*s, not 2s (position 7)"}},
      {"2/s", {OutOfRangeText(2.0, 0.05)}},
      {"1/(s+1)", {}},
      {"1/1e-200", {}},
      {"Exp(1000)+2s", {}},                  // a fault before the evaluator's verdict
      {"2(s+1)" + std::string(114, ' '), {}},  // 120 characters: refused unread
  };
  for (const auto& c : cases) {
    ResetEvaluator();
    testing_support::PlotPicture picture;
    PlotSession session(picture.store);
    const PlotReport report = session.Plot(c.text);
    EXPECT_EQ(PlotFailureHints(c.text, report, session.Variables()), c.hints) << c.text;
  }
  ResetEvaluator();
}

TEST(PlotReport, ReadoutShowsTimeCurveAndCursor) {
  EXPECT_EQ(ReadoutText(39, 228, 0.5), "t = 1.000 s    f(t) = 0.5000    cursor at 1.00");
  EXPECT_EQ(ReadoutText(0, 0, std::nan("")), "t = 0.025 s    cursor at -1.28");
  PlotScale step;
  step.response = Response::Step;
  EXPECT_EQ(ReadoutText(39, 228, 0.5, step), "t = 1.000 s    step = 0.5000    cursor at 1.00");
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
