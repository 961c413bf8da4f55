#include "session/plot_session.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "expr/evaluator.h"
#include "time_view/check_command.h"
#include "time_view/plot_area.h"
#include "texts/presets.h"
#include "tests/support/picture_support.h"

namespace tdplot {
namespace {

using testing_support::PlotPicture;

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// A copy byte for byte, so that two copies compare as memory.
EvaluatorState Copy(const EvaluatorState& state) {
  EvaluatorState copy;
  std::memcpy(&copy, &state, sizeof copy);
  return copy;
}

class PlotSessionTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetEvaluator(); }

  PlotPicture picture;
  PlotSession session{picture.store};
};

// The default view is the picture the Plot command alone draws, with the
// same samples, checks and messages, curve after curve.
TEST_F(PlotSessionTest, DefaultViewIsThePlotCommandBitForBit) {
  PlotPicture alone;
  for (const Preset& preset : CircuitPresets()) {
    double samples[kSampleCapacity];
    const PlotOutcome expected = PlotCommand(alone.rows(), preset.expression, samples);
    const CurveCheck expectedCheck = expected.kind == PlotOutcome::Drawn ? CheckPlot(samples) : CurveCheck{};
    const PlotReport report = session.Plot(preset.expression);
    EXPECT_EQ(report.outcome.kind, expected.kind) << preset.expression;
    EXPECT_EQ(report.outcome.message, expected.message) << preset.expression;
    ASSERT_EQ(report.samples.size(), static_cast<std::size_t>(kPlotSampleCount));
    for (int k = 0; k < kPlotSampleCount; ++k) {
      ASSERT_TRUE(SameBits(report.samples[static_cast<std::size_t>(k)], samples[k])) << preset.expression << " " << k;
    }
    EXPECT_EQ(report.check.verdict, expectedCheck.verdict) << preset.expression;
    EXPECT_TRUE(SameBits(report.check.deviation, expectedCheck.deviation)) << preset.expression;
    EXPECT_EQ(report.scale, PlotScale{});
  }
  EXPECT_EQ(PixelsOf(picture.store.Bitmaps[0]), PixelsOf(alone.store.Bitmaps[0]));
  // A refused plot leaves everything as it was, with the same message.
  double samples[kSampleCapacity];
  EXPECT_EQ(session.Plot("2/s").outcome.message, PlotCommand(alone.rows(), "2/s", samples).message);
  EXPECT_EQ(PixelsOf(picture.store.Bitmaps[0]), PixelsOf(alone.store.Bitmaps[0]));
}

// The step response of F divides by s with the evaluator's own division:
// its samples are those of the impulse response of the text (F)/s.
TEST_F(PlotSessionTest, StepResponseIsTheImpulseResponseOfFOverS) {
  ViewSettings step;
  step.response = Response::Step;
  for (const char* text : {"1/(s^3+2*s^2+2*s+1)", "1/(s*Cosh(Sqrt(s)))", "Exp(-s)/(s+1)", "(1-s)/(s+1)^2"}) {
    session.Clear();
    session.SetView(step);
    const PlotReport stepped = session.Plot(text);
    session.Clear();
    session.SetView({});
    const PlotReport divided = session.Plot("(" + std::string(text) + ")/s");
    ASSERT_EQ(stepped.samples.size(), divided.samples.size()) << text;
    for (std::size_t k = 0; k < stepped.samples.size(); ++k) {
      ASSERT_TRUE(SameBits(stepped.samples[k], divided.samples[k])) << text << " " << k;
    }
  }
}

// F(1000 s) has the response f(t / 1000) / 1000: at a thousandth of the span
// its samples are a thousand times those of F(s).  Each sample is a sum of
// terms up to |K_0| = 1.4e5 times |F|, which cancel to about 1, so "a few
// ulps" is of those terms: within 1e5 ulps of 1, times the factor 1000
// (the worst seen is 4.4e3).
TEST_F(PlotSessionTest, SamplesScaleWithTheSpan) {
  ViewSettings fast;
  fast.span = 10e-3;
  session.SetView(fast);
  const std::vector<double> millis = session.Plot("1/(1e-3*s+1)").samples;
  session.SetView({});
  const std::vector<double> seconds = session.Plot("1/(s+1)").samples;
  ASSERT_EQ(millis.size(), seconds.size());
  constexpr double kEpsilon = 2.220446049250313e-16;
  for (std::size_t k = 0; k < millis.size(); ++k) EXPECT_NEAR(millis[k], 1000 * seconds[k], 1000 * 1e5 * kEpsilon) << k;
}

// Variables assigned before a curve hold when the curve is drawn again at
// another view, and what the user finds afterwards is what the Plot left.
TEST_F(PlotSessionTest, EvaluatorStateKeptAcrossRedrawsAndScans) {
  ASSERT_EQ(session.Plot("k=0.5").outcome.kind, PlotOutcome::Drawn);
  ASSERT_EQ(session.Plot("k/(s+1)").outcome.kind, PlotOutcome::Drawn);
  const std::vector<double> before(session.Latest()->samples, session.Latest()->samples + kPlotSampleCount);
  StoreVariable(session.Variables(), "k", 1, Complex(7, 0));  // the user changes k afterwards
  const EvaluatorState state = Copy(session.Variables());
  const EvaluatorState module = SaveEvaluatorState();
  ViewSettings autoView;
  autoView.autoSpan = true;
  autoView.autoAmplitude = true;
  session.SetView(autoView);  // scans and samples every curve again
  // k/(s+1) is drawn with k = 0.5 at its own span ...
  EXPECT_EQ(session.Scale().span, 10);
  EXPECT_EQ(session.Scale().fullScale, 0.5);
  EXPECT_NEAR(session.Latest()->samples[0], 0.5 * std::exp(-0.05), 1e-9);
  // ... and the variables and "ans" are the user's, the module's untouched.
  const EvaluatorState after = Copy(session.Variables());
  EXPECT_EQ(std::memcmp(&after, &state, sizeof state), 0);
  const EvaluatorState moduleAfter = SaveEvaluatorState();
  EXPECT_EQ(std::memcmp(&moduleAfter, &module, sizeof module), 0);
  EXPECT_EQ(session.Latest()->text, "k/(s+1)");
  session.SetView({});
  for (std::size_t k = 0; k < before.size(); ++k) EXPECT_TRUE(SameBits(session.Latest()->samples[k], before[k])) << k;
}

// Only a Plot's own sampling reaches the user's variables: its Auto span,
// its check, the frequency view and later redraws all evaluate against
// copies.  The text counts its evaluations in c and keeps its last s in p.
TEST(PlotSessionState, SideEvaluationsLeaveTheUsersVariablesAlone) {
  XImage3Store both(2);
  SetUpPlotArea(both);
  SetUpSecondPicture(both, 1);
  PlotSession session(both, 1);
  session.Clear();
  ViewSettings autoView;
  autoView.autoSpan = true;
  autoView.autoAmplitude = true;
  session.SetView(autoView);
  StoreVariable(session.Variables(), "c", 1, Complex(0, 0));
  const PlotReport report = session.Plot("(c=c+1)*0+(p=s)*0+1/(s+1)");
  ASSERT_EQ(report.outcome.kind, PlotOutcome::Drawn);
  ASSERT_TRUE(report.frequency.drawn);
  EXPECT_EQ(report.check.verdict, Verdict::Ok);
  Complex c, p, s;
  ASSERT_TRUE(FindValue(session.Variables(), "c", 1, c));
  ASSERT_TRUE(FindValue(session.Variables(), "p", 1, p));
  ASSERT_TRUE(FindValue(session.Variables(), "s", 1, s));
  EXPECT_EQ(c, Complex(1995, 0));  // 399 samples, 5 evaluations each
  EXPECT_EQ(p, s);
  const EvaluatorState afterPlot = Copy(session.Variables());
  ViewSettings typed;
  typed.span = 2;
  session.SetView(typed);  // samples and checks the curve again, from its own variables
  const EvaluatorState afterRedraw = Copy(session.Variables());
  EXPECT_EQ(std::memcmp(&afterRedraw, &afterPlot, sizeof afterPlot), 0);
}

// A redraw at a new view is Clear and every curve and Run2 again: back at
// the old view it is the old picture, pixel for pixel.
TEST_F(PlotSessionTest, RedrawAtAnotherViewAndBack) {
  session.Plot(kStartupExpression);
  session.Run2();
  session.Plot("1/(s^2+1)");
  const std::vector<std::uint8_t> original = PixelsOf(picture.store.Bitmaps[0]);
  ViewSettings other;
  other.span = 2.5;
  other.response = Response::Step;
  const ViewReport report = session.SetView(other);
  EXPECT_TRUE(report.leftOut.empty());
  EXPECT_EQ(report.scale.span, 2.5);
  EXPECT_NE(PixelsOf(picture.store.Bitmaps[0]), original);
  session.SetView({});
  EXPECT_EQ(PixelsOf(picture.store.Bitmaps[0]), original);
  session.Clear();
  EXPECT_TRUE(testing_support::ChangesFromStartup(picture.store.Bitmaps[0]).empty());
  EXPECT_EQ(session.Latest(), nullptr);
}

// Auto fits every curve since Clear: the largest of their spans, one
// amplitude for all their drawn samples.
TEST_F(PlotSessionTest, AutoFitsEveryCurveSinceClear) {
  ViewSettings autoView;
  autoView.autoSpan = true;
  autoView.autoAmplitude = true;
  session.SetView(autoView);
  const PlotReport first = session.Plot("1/(1e-3*s+1)");
  EXPECT_EQ(first.scale.span, 0.01);
  EXPECT_EQ(first.scale.fullScale, 1000);  // the impulse starts at 1000
  // At the slower curve's span the fast one has decayed by its first
  // sample (t = 5 ms): the slow one's 20 e^-0.05 = 19.02 sets the amplitude.
  const PlotReport second = session.Plot("2/(0.1*s+1)");
  EXPECT_EQ(second.scale.span, 1);
  EXPECT_EQ(second.scale.fullScale, 20);
  EXPECT_TRUE(second.leftOut.empty());
  EXPECT_EQ(session.CurveCount(), 2);
}

// A curve that fits a fixed amplitude at its own span but not at a later,
// longer one is left out of the picture, and the report says which.
TEST_F(PlotSessionTest, CurveThatNoLongerFitsIsLeftOut) {
  ViewSettings autoSpan;
  autoSpan.autoSpan = true;
  session.SetView(autoSpan);
  ASSERT_EQ(session.Plot("0.01/s^2").scale.span, 10);  // a ramp: no span of its own
  const PlotReport slow = session.Plot("1/(100*s+1)");
  EXPECT_EQ(slow.outcome.kind, PlotOutcome::Drawn);
  EXPECT_EQ(slow.scale.span, 1000);
  ASSERT_EQ(slow.leftOut.size(), 1u);
  EXPECT_EQ(slow.leftOut[0].text, "0.01/s^2");  // 6.25 at t = 625 s
  EXPECT_EQ(slow.leftOut[0].message, "Amplitude out of range!");
  // Back at 10 s it is drawn again.
  EXPECT_TRUE(session.SetView({}).leftOut.empty());
}

// Under Auto amplitude a NaN or infinite sample is only left out; a curve
// beyond 1e300 has no amplitude at all.
TEST_F(PlotSessionTest, AutoAmplitudeLeavesOutWhatIsNotFinite) {
  ViewSettings autoAmplitude;
  autoAmplitude.autoAmplitude = true;
  session.SetView(autoAmplitude);
  // 0 times the NaN of Sin(inf) is a quiet NaN at every point.
  const PlotReport nan = session.Plot("1/s+0*Sin(1e999*s)");
  EXPECT_EQ(nan.outcome.kind, PlotOutcome::Drawn);
  EXPECT_EQ(nan.nonFiniteSamples, kDrawnSegments + 1);
  EXPECT_EQ(nan.scale.fullScale, 1);
  EXPECT_TRUE(testing_support::ChangesFromStartup(picture.store.Bitmaps[0]).empty());
  const PlotReport huge = session.Plot("1e301/(s+1)");
  EXPECT_EQ(huge.outcome.kind, PlotOutcome::AmplitudeOutOfRange);
  EXPECT_EQ(huge.outcome.message, "Amplitude out of range!");
  EXPECT_FALSE(huge.autoAmplitudeFits);
  // At the fixed amplitude the same NaN faults, as it always did.
  session.SetView({});
  EXPECT_EQ(session.Plot("1/s+0*Sin(1e999*s)").outcome.message, "Invalid floating point operation");
}

// Away from Auto, the report names a curve's own span when it lies a decade
// or more from the span shown, and says when Auto amplitude would fit.
TEST_F(PlotSessionTest, HintsForSpanAndAmplitude) {
  const struct {
    const char* text;
    double suggested;  // NaN: no hint
  } cases[] = {
      {kStartupExpression, std::nan("")},  // its own span is 20 s
      {"1/(s*(1e-3*s+1))", 0.01},
      {"100/(100*s+1)", 1000},
  };
  for (const auto& c : cases) {
    const PlotReport report = session.Plot(c.text);
    ASSERT_EQ(report.outcome.kind, PlotOutcome::Drawn) << c.text;
    if (std::isnan(c.suggested)) {
      EXPECT_TRUE(std::isnan(report.suggestedSpan)) << c.text << ": " << report.suggestedSpan;
    } else {
      EXPECT_EQ(report.suggestedSpan, c.suggested) << c.text;
    }
  }
  const PlotReport tall = session.Plot("2/s");
  EXPECT_EQ(tall.outcome.kind, PlotOutcome::AmplitudeOutOfRange);
  EXPECT_TRUE(tall.autoAmplitudeFits);
}

// A constant F away from the default view: evaluated for its assignments,
// nothing drawn, no Auto choice moved; drawn at the default view, it is
// left out of any other and comes back with the default.
TEST_F(PlotSessionTest, ConstantsOutsideTheDefaultView) {
  ViewSettings autoAmplitude;
  autoAmplitude.autoAmplitude = true;
  session.SetView(autoAmplitude);
  session.Plot("1/(s+1)");
  const std::vector<std::uint8_t> before = PixelsOf(picture.store.Bitmaps[0]);
  const PlotScale scale = session.Scale();
  const PlotReport report = session.Plot("k=0.5");
  EXPECT_EQ(report.outcome.kind, PlotOutcome::NothingToDraw);
  EXPECT_EQ(report.outcome.message, "a constant F is an impulse at t = 0: nothing to draw");
  EXPECT_FALSE(report.outcome.sampled);
  EXPECT_TRUE(report.samples.empty());
  EXPECT_EQ(session.CurveCount(), 1);
  EXPECT_TRUE(session.Scale() == scale);
  EXPECT_EQ(PixelsOf(picture.store.Bitmaps[0]), before);
  Complex k;
  ASSERT_TRUE(FindValue(session.Variables(), "k", 1, k));  // its assignment holds
  EXPECT_EQ(k, 0.5);

  session.SetView(ViewSettings{});
  session.Clear();
  EXPECT_EQ(session.Plot("0.5").outcome.kind, PlotOutcome::Drawn);
  const std::vector<std::uint8_t> drawn = PixelsOf(picture.store.Bitmaps[0]);
  const ViewReport away = session.SetView(autoAmplitude);
  ASSERT_EQ(away.leftOut.size(), 1u);
  EXPECT_EQ(away.leftOut[0].text, "0.5");
  EXPECT_EQ(session.Latest(), nullptr);
  session.SetView(ViewSettings{});
  EXPECT_EQ(PixelsOf(picture.store.Bitmaps[0]), drawn);
  // A step response is the constant itself.
  ViewSettings step = autoAmplitude;
  step.response = Response::Step;
  session.SetView(step);
  EXPECT_EQ(session.Scale().fullScale, 1);  // holds 0.5
}

}  // namespace
}  // namespace tdplot
