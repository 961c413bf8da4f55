#include "laplace/curve_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tdplot {
namespace {

constexpr int kCount = 198;  // the drawn samples of a plot
constexpr double kStart = 0.05;
constexpr double kStep = 0.05;
// Half a pixel and the clip of the default picture: 100 rows a unit, +-1.28.
constexpr double kTolerance = 0.005;
constexpr double kClip = 1.28;

Complex Lag(Complex s) { return 1.0 / (s + 1.0); }
Complex TwoOverS(Complex s) { return 2.0 / s; }
// Overflows under the traps at every node: 1e308 * 10.
Complex Overflowing(Complex s) { return Complex(1e308, 0) * Complex(10, 0) + s; }
Complex InfiniteFarUp(Complex s) { return s.im > 1000 ? Complex(std::numeric_limits<double>::infinity(), 0) : Lag(s); }

// The samples as the sampler's times give them: t accumulated by addition.
struct Curve {
  double samples[kCount];
  double times[kCount];
  explicit Curve(double (*f)(double)) {
    double t = kStart;
    for (int k = 0; k < kCount; ++k) {
      times[k] = t;
      samples[k] = f(t);
      t = t + kStep;
    }
  }
};

double Decay(double t) { return std::exp(-t); }

TEST(CurveCheck, AgreeingCurveIsOk) {
  const Curve exact(Decay);
  const CurveCheck check = CheckCurve(Lag, exact.samples, kCount, kStart, kStep, kTolerance, kClip);
  EXPECT_EQ(check.verdict, Verdict::Ok);
  EXPECT_LT(check.deviation, 1e-9);
  EXPECT_TRUE(check.disagreements.empty());
}

TEST(CurveCheck, DisagreementsAreRunsOfSamplesBeyondHalfAPixel) {
  Curve bent(Decay);
  for (int k = 40; k <= 45; ++k) bent.samples[k] += 0.006;
  bent.samples[43] += 0.01;  // the largest: 0.016 at sample 43
  bent.samples[100] -= 0.0051;
  bent.samples[120] += 0.0049;  // within half a pixel: no mark
  const CurveCheck check = CheckCurve(Lag, bent.samples, kCount, kStart, kStep, kTolerance, kClip);
  EXPECT_EQ(check.verdict, Verdict::Inaccurate);
  EXPECT_NEAR(check.deviation, 0.016, 1e-9);
  EXPECT_EQ(check.time, bent.times[43]);
  ASSERT_EQ(check.disagreements.size(), 2u);
  EXPECT_EQ(check.disagreements[0].from, bent.times[40]);
  EXPECT_EQ(check.disagreements[0].to, bent.times[45]);
  EXPECT_EQ(check.disagreements[1].from, bent.times[100]);
  EXPECT_EQ(check.disagreements[1].to, bent.times[100]);
}

// The picture shows neither curve beyond +-1.28: 2.5 and 2 look the same.
TEST(CurveCheck, CurvesAreComparedAsThePictureClipsThem) {
  Curve above([](double) { return 2.5; });
  above.samples[7] = std::nan("");  // not drawn, not compared
  const CurveCheck check = CheckCurve(TwoOverS, above.samples, kCount, kStart, kStep, kTolerance, kClip);
  EXPECT_EQ(check.verdict, Verdict::Ok);
  EXPECT_EQ(check.deviation, 0.0);
}

// At another amplitude the same two curves are compared again without
// evaluating F: a coarser picture (4 units high, half a pixel 0.0156) lets
// the 0.016 bend through, a clip of 3 tells 2.5 from 2.
TEST(CurveCheck, ComparesAtAnyToleranceAndClip) {
  Curve bent(Decay);
  bent.samples[43] += 0.016;
  const SecondCurve second = EulerCurve(Lag, kCount, kStart, kStep);
  EXPECT_EQ(CompareCurves(bent.samples, second, kTolerance, kClip).verdict, Verdict::Inaccurate);
  EXPECT_EQ(CompareCurves(bent.samples, second, 0.0165, 4).verdict, Verdict::Ok);
  const Curve above([](double) { return 2.5; });
  const CurveCheck wider = CheckCurve(TwoOverS, above.samples, kCount, kStart, kStep, kTolerance, 3);
  EXPECT_EQ(wider.verdict, Verdict::Inaccurate);
  EXPECT_NEAR(wider.deviation, 0.5, 1e-9);
}

TEST(CurveCheck, FaultOrNonFiniteValueIsUnknownWithTheTime) {
  const Curve exact(Decay);
  const CurveCheck fault = CheckCurve(Overflowing, exact.samples, kCount, kStart, kStep, kTolerance, kClip);
  EXPECT_EQ(fault.verdict, Verdict::Unknown);
  EXPECT_TRUE(std::isnan(fault.deviation));
  EXPECT_EQ(fault.time, kStart);
  // Infinite only at the nodes above 1000i, which the early samples reach
  // (30 pi / t > 1000 for t < 0.094).
  const CurveCheck infinite = CheckCurve(InfiniteFarUp, exact.samples, kCount, kStart, kStep, kTolerance, kClip);
  EXPECT_EQ(infinite.verdict, Verdict::Unknown);
  EXPECT_EQ(infinite.time, kStart);
  EXPECT_TRUE(infinite.disagreements.empty());
  // From t = 0.1 on the nodes stay below 1000i.
  const CurveCheck later = CheckCurve(InfiniteFarUp, exact.samples + 1, kCount - 1, exact.times[1], kStep, kTolerance, kClip);
  EXPECT_EQ(later.verdict, Verdict::Ok);
}

}  // namespace
}  // namespace tdplot
