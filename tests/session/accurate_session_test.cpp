#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

#include "expr/evaluator.h"
#include "session/plot_session.h"
#include "tests/support/accurate_cases.h"
#include "tests/support/picture_support.h"
#include "texts/structure_lines.h"

namespace tdplot {
namespace {

using testing_support::AccurateCase;
using testing_support::PlotPicture;

bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

ViewSettings Accurate(Response response, double span) {
  ViewSettings view;
  view.method = Method::Accurate;
  view.response = response;
  view.span = span;
  view.autoAmplitude = true;
  return view;
}

double Peak(const std::vector<double>& samples) {
  double peak = 0;
  for (const double v : samples) peak = std::isnan(v) ? peak : std::fmax(peak, std::fabs(v));
  return peak;
}

class AccurateSessionTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetEvaluator(); }

  PlotPicture picture;
  PlotSession session{picture.store};
};

// The known responses: exact for a structure, the numerical path's to its
// tolerance and with its verdict ok otherwise.
TEST_F(AccurateSessionTest, KnownResponses) {
  session.KeepAllSamples(true);
  for (const AccurateCase& c : testing_support::kAccurateCases) {
    const std::string name = c.texts.back();
    session.Clear();
    session.Variables() = EvaluatorState{};
    session.SetView(Accurate(c.response, c.seconds));
    PlotReport report;
    for (const char* text : c.texts) report = session.Plot(text);
    ASSERT_EQ(report.outcome.kind, PlotOutcome::Drawn) << name << ": " << report.outcome.message;
    const bool numerical = c.kind == StructureKind::Numerical;
    EXPECT_EQ(report.check.verdict, numerical ? Verdict::Ok : Verdict::Exact) << name;
    EXPECT_EQ(TrustedKind(*session.LatestStructure()), c.kind) << name;
    const double tolerance =
        (numerical ? testing_support::kNumericalTolerance : testing_support::kExactTolerance) * Peak(report.samples);
    const double step = report.sampledAt.Step();
    for (const auto& [t, f] : c.values) {
      const auto k = static_cast<std::size_t>(std::lround(t / step) - 1);
      ASSERT_LT(k, report.samples.size()) << name;
      EXPECT_NEAR(report.samples[k], f, tolerance) << name << " at t = " << t;
    }
  }
}

TEST_F(AccurateSessionTest, AutoSpanFromTheAccurateResponse) {
  for (const auto& c : testing_support::kAccurateSpanCases) {
    session.Clear();
    ViewSettings view = Accurate(c.response, 10);
    view.autoSpan = true;
    session.SetView(view);
    const PlotReport report = session.Plot(c.text);
    ASSERT_EQ(report.outcome.kind, PlotOutcome::Drawn) << c.text;
    EXPECT_GE(report.scale.span, c.low) << c.text;
    EXPECT_LE(report.scale.span, c.high) << c.text;
  }
}

// A Method change redraws every curve since Clear with the new method;
// back at five-pole the picture and the samples are the old ones, bit for
// bit.
TEST_F(AccurateSessionTest, MethodChangeRedrawsEveryCurve) {
  ViewSettings fivePole;
  fivePole.span = 50;
  session.SetView(fivePole);
  session.Plot("k=0.5");
  session.Plot("1/(s^2+k*s+1)");
  session.Plot("Exp(-Sqrt(s))");
  const PlotReport damped = session.Plot("Exp(-20*s)/(s^2+0.2*s+1)");
  EXPECT_EQ(damped.check.verdict, Verdict::Inaccurate);  // past the five-pole sampler's reach
  const std::vector<std::uint8_t> original = PixelsOf(picture.store.Bitmaps[0]);
  const std::vector<double> samples(session.Latest()->samples, session.Latest()->samples + kPlotSampleCount);

  ViewSettings accurate = fivePole;
  accurate.method = Method::Accurate;
  const ViewReport report = session.SetView(accurate);
  EXPECT_TRUE(report.leftOut.empty());
  EXPECT_EQ(session.Latest()->check.verdict, Verdict::Exact);
  EXPECT_NE(PixelsOf(picture.store.Bitmaps[0]), original);
  // The same picture as plotting everything anew with the accurate method.
  PlotPicture fresh;
  PlotSession again(fresh.store);
  again.SetView(accurate);
  for (const char* text : {"k=0.5", "1/(s^2+k*s+1)", "Exp(-Sqrt(s))", "Exp(-20*s)/(s^2+0.2*s+1)"}) again.Plot(text);
  EXPECT_EQ(PixelsOf(picture.store.Bitmaps[0]), PixelsOf(fresh.store.Bitmaps[0]));

  session.SetView(fivePole);
  EXPECT_EQ(PixelsOf(picture.store.Bitmaps[0]), original);
  for (int k = 0; k < kPlotSampleCount; ++k) {
    EXPECT_TRUE(SameBits(session.Latest()->samples[k], samples[static_cast<std::size_t>(k)])) << k;
  }
}

// Plot's range check of a fixed amplitude holds the accurate curve too;
// samples without a value (right after a delay the numerical path found)
// are left out of it, not a fault.
// Without a samples file the numerical path computes only what the picture
// shows; the exact response costs nothing more and has every sample.
TEST_F(AccurateSessionTest, SamplesPastThePictureOnlyWhenAskedFor) {
  session.SetView(Accurate(Response::Impulse, 2));
  const std::vector<double> shown = session.Plot("1/(s*Cosh(Sqrt(s)))").samples;
  ASSERT_EQ(shown.size(), static_cast<std::size_t>(kPlotSampleCount));
  EXPECT_FALSE(std::isnan(shown[kPictureSamples - 1]));
  EXPECT_TRUE(std::isnan(shown[kPictureSamples]));
  EXPECT_FALSE(std::isnan(session.Plot("1/(s+1)").samples[kPlotSampleCount - 1]));
  PlotPicture other;
  PlotSession all(other.store);
  all.KeepAllSamples(true);
  all.SetView(Accurate(Response::Impulse, 2));
  const std::vector<double> every = all.Plot("1/(s*Cosh(Sqrt(s)))").samples;
  for (std::size_t k = 0; k < kPictureSamples; ++k) EXPECT_TRUE(SameBits(every[k], shown[k])) << k;
  // The RC line's response settles to 1, less (4/pi) e^(-pi^2 t/4) = 6.8e-5
  // at t = 3.99 s.
  EXPECT_NEAR(every.back(), 1 - 4 / std::numbers::pi * std::exp(-std::numbers::pi * std::numbers::pi * 3.99 / 4), 1e-8);
}

TEST_F(AccurateSessionTest, FixedAmplitudeRangeCheck) {
  ViewSettings view = Accurate(Response::Step, 5);
  view.autoAmplitude = false;
  session.SetView(view);
  const PlotReport overshoot = session.Plot("987/(s^2+3.14*s+987)");  // peaks at 1.85
  EXPECT_EQ(overshoot.outcome.kind, PlotOutcome::AmplitudeOutOfRange);
  EXPECT_TRUE(overshoot.autoAmplitudeFits);
  view.response = Response::Impulse;
  view.span = 2;
  session.SetView(view);
  const PlotReport gap = session.Plot("Exp(-s)*Exp(-Sqrt(s))");  // peaks at 0.92 after 1 s
  ASSERT_EQ(gap.outcome.kind, PlotOutcome::Drawn) << gap.outcome.message;
  EXPECT_TRUE(std::isnan(gap.samples[100]));  // t = 1.01 s, just after the delay
  EXPECT_EQ(gap.check.verdict, Verdict::Ok);
}

// An accurate Plot leaves the user's variables as a five-pole Plot of the
// same text leaves them, byte for byte: the text's assignments, "s" and
// "ans" from the sampler's last point, or those of its first point when
// the text fails there.  Its analysis and its samples evaluate only
// copies.  (A text that reads a variable before it assigns it,
// "(s+c)*(c=2)", is evaluated twice where the five-pole Plot evaluates it
// 1995 times: its "ans" differs.)
TEST_F(AccurateSessionTest, VariablesAsAFivePolePlotLeavesThem) {
  for (const char* text : {"k=0.5", "(a=2)/(s+a)", "1/(s*Cosh(Sqrt(s)))", "b=Exp(-s)/(s+1)", "q/(s+1)"}) {
    for (const Response response : {Response::Impulse, Response::Step}) {
      PlotPicture other;
      PlotSession fivePole(other.store);
      ViewSettings view = Accurate(response, 10);
      session.SetView(view);
      view.method = Method::FivePole;
      fivePole.SetView(view);
      session.Variables() = EvaluatorState{};
      StoreVariable(session.Variables(), "c", 1, 1.0);
      fivePole.Variables() = session.Variables();
      const PlotReport accurate = session.Plot(text);
      const PlotReport classic = fivePole.Plot(text);
      // A constant F has nothing for the five-pole method to draw at this
      // view; the accurate method draws its exact response.
      if (classic.outcome.kind != PlotOutcome::NothingToDraw) {
        EXPECT_EQ(accurate.outcome.kind, classic.outcome.kind) << text;
        EXPECT_EQ(accurate.outcome.message, classic.outcome.message) << text;
      } else {
        EXPECT_EQ(accurate.outcome.kind, PlotOutcome::Drawn) << text;
      }
      EXPECT_EQ(std::memcmp(&session.Variables(), &fivePole.Variables(), sizeof(EvaluatorState)), 0) << text;
    }
  }
}

}  // namespace
}  // namespace tdplot
