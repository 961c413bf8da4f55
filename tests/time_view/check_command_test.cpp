#include "time_view/check_command.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "texts/presets.h"
#include "expr/evaluator.h"
#include "tests/support/picture_support.h"

namespace tdplot {
namespace {

using testing_support::PlotPicture;

class CheckCommandTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetEvaluator(); }

  // Plots text, which must be drawn, and checks the curve.
  CurveCheck PlotAndCheck(const std::string& text) {
    const PlotOutcome outcome = PlotCommand(picture.rows(), text, samples);
    EXPECT_EQ(outcome.kind, PlotOutcome::Drawn) << text << ": " << outcome.message;
    return CheckPlot(samples);
  }

  PlotPicture picture;
  double samples[kSampleCapacity] = {};
};

// The largest error of the drawn curve against the exact inverse, measured
// at the drawn samples (t = 0.05 .. 9.9): the five-pole method is within
// half a pixel (0.005) for the first ones and not for the others.  Where
// f is smooth the second method is far more accurate than that error, so
// the deviation it reports is the drawn curve's error to within 10%; for
// 1/s the drawn error (1.4e-12) lies below the second method's own, and
// beside the jump of the dead time the second method rings.
struct VerdictCase {
  const char* text;
  Verdict verdict;
  double error;  // the drawn curve's largest error, 0: not comparable
  double time;   // where it lies
};
const VerdictCase kVerdictCases[] = {
    {"1/(s^3+2*s^2+2*s+1)", Verdict::Ok, 7.9e-7, 9.3},
    {"1/(s^2+1)", Verdict::Ok, 9.1e-5, 9.4},
    {"1/s", Verdict::Ok, 0, 0},
    {"1/(s*Cosh(Sqrt(s)))", Verdict::Ok, 5.1e-4, 4.6},
    {kCircuitPresets[11].expression, Verdict::Inaccurate, 4.0e-2, 1.3},  // the Tapered RC Line
    {"Exp(-s)/(s+1)", Verdict::Inaccurate, 0, 0},                          // a dead time
    {"1/(s^2+0.1*s+1)", Verdict::Ok, 1.7e-4, 9.9},
    {"0.3/Sqrt(s+1)", Verdict::Inaccurate, 1.4e-2, 0.05},
    {"1/(s+1)^2", Verdict::Ok, 1.1e-6, 9.9},
};

TEST_F(CheckCommandTest, VerdictsOfTheKnownCurves) {
  for (const VerdictCase& c : kVerdictCases) {
    SCOPED_TRACE(c.text);
    const CurveCheck check = PlotAndCheck(c.text);
    EXPECT_EQ(check.verdict, c.verdict);
    EXPECT_EQ(check.disagreements.empty(), c.verdict == Verdict::Ok);
    if (c.error > 0) {
      EXPECT_NEAR(check.deviation, c.error, 0.1 * c.error);
      EXPECT_NEAR(check.time, c.time, 0.051);
    }
  }
}

TEST_F(CheckCommandTest, DeadTimeIsMarkedAroundItsJump) {
  const CurveCheck check = PlotAndCheck("Exp(-s)/(s+1)");
  ASSERT_FALSE(check.disagreements.empty());
  EXPECT_GT(check.deviation, 0.2);
  EXPECT_NEAR(check.time, 1.0, 0.2);
  EXPECT_LE(check.disagreements.front().from, 1.0);
  EXPECT_GE(check.disagreements.front().to, 1.0);
}

// The Plot draws; only the check's nodes, up to 1885i, make Exp(-I*s)
// overflow, and the check says it cannot tell.
TEST_F(CheckCommandTest, UnknownWhenFOverflowsOnlyAtTheChecksNodes) {
  const CurveCheck check = PlotAndCheck("1/(s+1)+1e-300*Exp(-I*s)");
  EXPECT_EQ(check.verdict, Verdict::Unknown);
  EXPECT_TRUE(std::isnan(check.deviation));
  EXPECT_TRUE(check.disagreements.empty());
}

// An evaluation that fails at one of the check's nodes only (here a
// division by an exact zero at its first node, s = 5 ln 10 / 0.05) gives
// Unknown too, without a message.
TEST_F(CheckCommandTest, UnknownWhenAnEvaluationFailsAtTheChecksNodes) {
  const CurveCheck check = PlotAndCheck("1/(s+1)+0/(s-230.25850929940455)");
  EXPECT_EQ(check.verdict, Verdict::Unknown);
  EXPECT_EQ(check.time, PlotScale{}.Step());
}

Complex Value(const char* name) {
  Complex value;
  int offset = 0;
  EXPECT_EQ(EvaluateExpression(name, value, offset), StatusOk) << name;
  return value;
}

// The expression counts its own evaluations in c and keeps its last s in
// p: after the check, both, "s", "ans" and the picture are what Plot left.
TEST_F(CheckCommandTest, LeavesTheStatePlotLeft) {
  Complex ignored;
  int offset = 0;
  ASSERT_EQ(EvaluateExpression("c=0", ignored, offset), StatusOk);
  const char* text = "(c=c+1)*0+(p=s)*0+1/(s+1)";
  ASSERT_EQ(PlotCommand(picture.rows(), text, samples).kind, PlotOutcome::Drawn);
  const EvaluatorState afterPlot = SaveEvaluatorState();
  const Complex transferValue = TransferValue;
  const std::vector<std::uint8_t> picturePixels(picture.rows()[0], picture.rows()[0] + 400 * 256);

  const CurveCheck check = CheckPlot(samples);
  EXPECT_EQ(check.verdict, Verdict::Ok);

  const EvaluatorState afterCheck = SaveEvaluatorState();
  EXPECT_EQ(std::memcmp(&afterPlot, &afterCheck, sizeof afterPlot), 0);
  EXPECT_EQ(TransferValue, transferValue);
  EXPECT_STREQ(CurrentExpression, text);
  EXPECT_EQ(std::vector<std::uint8_t>(picture.rows()[0], picture.rows()[0] + 400 * 256), picturePixels);
  EXPECT_EQ(Value("c"), Complex(1995, 0));  // 399 samples, 5 evaluations each
  EXPECT_EQ(Value("p"), Value("s"));
}

}  // namespace
}  // namespace tdplot
