#include "time_view/plot_command.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "expr/evaluator.h"
#include "tests/support/picture_support.h"

namespace tdplot {
namespace {

using testing_support::ChangesFromStartup;
using testing_support::PlotPicture;
using testing_support::Pixel;

class PlotCommandTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetEvaluator(); }

  PlotOutcome Plot(const std::string& text) { return PlotCommand(picture.rows(), text, samples); }
  std::vector<Pixel> Curve() { return ChangesFromStartup(picture.store.Bitmaps[0]); }
  // Rows at which the curve covers pixels of the grid-free background too.
  std::pair<int, int> CurveRowRange() {
    int low = 1000, high = -1;
    for (int x = 0; x < 400; ++x) {
      for (int y = 0; y < 256; ++y) {
        if (picture.at(x, y) == kCurveIndex) {
          low = std::min(low, y);
          high = std::max(high, y);
        }
      }
    }
    return {low, high};
  }

  PlotPicture picture;
  double samples[kSampleCapacity] = {};
};

TEST_F(PlotCommandTest, StartupExpressionPlotsOnRows123To168) {
  const PlotOutcome outcome = Plot("1/(s^3+2*s^2+2*s+1)");
  ASSERT_EQ(outcome.kind, PlotOutcome::Drawn) << outcome.message;
  EXPECT_EQ(CurveRowRange(), std::make_pair(123, 168));
  // Sample k sits at column 2k+1; the last end point (column 395) is not drawn.
  for (const Pixel& p : Curve()) {
    EXPECT_GE(p.x, 1);
    EXPECT_LE(p.x, 394);
    EXPECT_EQ(p.index, kCurveIndex);
  }
  // Through the evaluator (every power via logarithms), the checked samples
  // stay within 2e-9 of the exact response
  // e^-t - e^(-t/2) (cos(sqrt3 t/2) - sin(sqrt3 t/2)/sqrt3).
  const PlotScale scale;
  double t = scale.Step();
  for (int k = 0; k < kCheckedSamples; ++k, t += scale.Step()) {
    const double w = std::sqrt(3.0) * t / 2;
    const double exact = std::exp(-t) - std::exp(-t / 2) * (std::cos(w) - std::sin(w) / std::sqrt(3.0));
    EXPECT_NEAR(samples[k], exact, 2e-9) << "t = " << t;
  }
}

TEST_F(PlotCommandTest, IntegratorLevelLiesOnRow227BecauseTheInversionIsAHairBelowOne) {
  ASSERT_EQ(Plot("1/s").kind, PlotOutcome::Drawn);
  EXPECT_EQ(CurveRowRange(), std::make_pair(227, 227));
  for (int k = 0; k < 198; ++k) EXPECT_LT(samples[k], 1.0) << k;
}

TEST_F(PlotCommandTest, SineSpansRows28To227) {
  ASSERT_EQ(Plot("1/(s^2+1)").kind, PlotOutcome::Drawn);
  EXPECT_EQ(CurveRowRange(), std::make_pair(28, 227));
}

TEST_F(PlotCommandTest, PlottingTwiceDrawsTheSamePixelsAndTwoCurvesPileUp) {
  Plot("1/(s^2+1)");
  const auto once = Curve();
  Plot("1/(s^2+1)");
  EXPECT_EQ(Curve().size(), once.size());
  Plot("1/s");
  EXPECT_GT(Curve().size(), once.size());
}

TEST_F(PlotCommandTest, AmplitudeOutOfRangeLeavesThePictureUntouched) {
  Plot("1/(s^2+1)");
  const auto before = Curve();
  const PlotOutcome outcome = Plot("2/s");
  EXPECT_EQ(outcome.kind, PlotOutcome::AmplitudeOutOfRange);
  EXPECT_EQ(outcome.message, "Amplitude out of range!");
  EXPECT_TRUE(outcome.sampled);
  EXPECT_EQ(Curve().size(), before.size());
}

TEST_F(PlotCommandTest, ExactlyTheLimitPassesTheCheck) {
  // 1.1/s samples a hair below 1.1 (the inversion of 1/s is a hair below 1).
  EXPECT_EQ(Plot("1.1/s").kind, PlotOutcome::Drawn);
  EXPECT_EQ(Plot("-1.1/s").kind, PlotOutcome::Drawn);
}

TEST_F(PlotCommandTest, ALateRiseIsDrawnAboveTheCheckedRange) {
  // A step of 1.2 delayed to t = 7: after the checked stretch (t <= 6.25).
  const PlotOutcome outcome = Plot("1.2/s*Exp(0-7*s)");
  ASSERT_EQ(outcome.kind, PlotOutcome::Drawn) << outcome.message;
  EXPECT_GT(CurveRowRange().second, 238);
}

TEST_F(PlotCommandTest, LateSamplesOutsideThePictureAreClippedToIt) {
  // A step of 5 delayed to t = 7 reaches row 628: far above the picture.
  const PlotOutcome outcome = Plot("5/s*Exp(0-7*s)");
  ASSERT_EQ(outcome.kind, PlotOutcome::Drawn) << outcome.message;
  // The rising segment is drawn up to the top row, inside the picture.
  EXPECT_EQ(CurveRowRange().second, 255);
  for (const Pixel& p : Curve()) EXPECT_LE(p.x, 394);
}

TEST(SampleRow, TruncatesTowardZeroSaturatesAndRejectsNaN) {
  struct Case {
    double v;
    bool ok;
    std::int64_t row;
  } const cases[] = {
      {0.0, true, 128},         {0.999999999999, true, 227}, {1.0, true, 228},
      {-1.285, true, 0},        {-1.29, true, -1},           {-1.2951, true, -1},
      {1e300, true, 2147483647}, {-1e300, true, -2147483648LL}, {INFINITY, true, 2147483647},
      {NAN, false, 0},
  };
  for (const Case& c : cases) {
    std::int64_t row = 0;
    EXPECT_EQ(PlotScale{}.SampleRow(c.v, row), c.ok) << c.v;
    if (c.ok) {
      EXPECT_EQ(row, c.row) << c.v;
    }
  }
}

// Failures are reported with their text and leave the picture unchanged.
TEST_F(PlotCommandTest, FailuresAreReportedAndDrawNothing) {
  struct Case {
    const char* text;
    const char* message;
  } const cases[] = {
      {"", "Empty expression"},
      {"   ", "Empty expression"},
      {"q", "Unknown variable at position 1"},
      {"1/(s+", "Syntax error at position 5"},
      {"1/(s-s)", "Divide by zero at position 7"},
      {"Foo(s)", "Unrecognized function at position 3"},
      {"1/1e-200", "Floating point division by zero"},
      {"Exp(1000)", "Invalid floating point operation"},
      {"1e200*1e200", "Floating point overflow"},
      {"Cos(1e999)", "Invalid floating point operation"},  // a NaN meets the range check
  };
  for (const Case& c : cases) {
    const PlotOutcome outcome = Plot(c.text);
    EXPECT_EQ(outcome.kind, PlotOutcome::Failed) << c.text;
    EXPECT_EQ(outcome.message, c.message) << c.text;
    EXPECT_FALSE(outcome.sampled) << c.text;
    EXPECT_TRUE(Curve().empty()) << c.text;
  }
  // After the faults the next plot works as usual.
  EXPECT_EQ(Plot("1/s").kind, PlotOutcome::Drawn);
}

TEST_F(PlotCommandTest, TextLongerThan119CharactersIsRefusedWhole) {
  const std::string fits = "1/s" + std::string(116, ' ');
  EXPECT_EQ(Plot(fits).kind, PlotOutcome::Drawn);
  EXPECT_EQ(std::string(CurrentExpression), fits);
  const std::string tooLong = "1/s" + std::string(117, ' ');
  const PlotOutcome outcome = Plot(tooLong);
  EXPECT_EQ(outcome.kind, PlotOutcome::Failed);
  EXPECT_EQ(outcome.message, "The expression has 120 characters; at most 119 fit");
  EXPECT_EQ(std::string(CurrentExpression), fits);
}

TEST_F(PlotCommandTest, VariablesPersistFromOnePlotToTheNext) {
  ASSERT_EQ(Plot("(k=0.5)/s").kind, PlotOutcome::Drawn);
  ASSERT_EQ(Plot("k/(s+1)").kind, PlotOutcome::Drawn) << "k was assigned by the previous plot";
}

}  // namespace
}  // namespace tdplot
