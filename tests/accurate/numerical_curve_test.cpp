#include "accurate/numerical_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "accurate/delay_estimate.h"
#include "accurate/talbot_inversion.h"
#include "tests/accurate/view_grid.h"

namespace tdplot {
namespace {

using testing_support::kViewSamples;
using testing_support::Peak;
using testing_support::ViewGrid;

constexpr long double kPi = 3.14159265358979323846264338327950288L;
constexpr int kDrawn = 198;
// Half a pixel and the clip of the default picture: 100 rows a unit, +-1.28.
constexpr double kTolerance = 0.005;
constexpr double kClip = 1.28;

Complex ExpMinusSqrt(Complex s) { return exp(-sqrt(s)); }
Complex UniformRcLine(Complex s) { return 1.0 / (s * cosh(sqrt(s))); }
Complex HalfOrderLag(Complex s) { return 1.0 / sqrt(s + 1.0); }
Complex DelayedExpMinusSqrt(Complex s) { return exp(-s) * exp(-sqrt(s)); }
Complex DelayedHalfIntegral(Complex s) { return exp(-0.5 * s) / sqrt(s); }
Complex TaperedRcLine(Complex s) {
  const Complex r = sqrt(s + 0.5);
  return 4.0 / (s * (std::exp(-0.5) * (cosh(r) + sinh(r) / (2.0 * r)) + 5.0));
}

// Inverse transforms in closed form (Abramowitz and Stegun 29.3.82, 29.3.5
// shifted; the RC line's residue series at s = -((2n+1) pi / 2)^2).
long double ExpMinusSqrtInverse(long double t) { return std::exp(-1 / (4 * t)) / (2 * std::sqrt(kPi) * std::pow(t, 1.5L)); }
long double UniformRcLineInverse(long double t) {
  long double sum = 0;
  for (int n = 0; n < 400; ++n) {
    const long double m = 2 * n + 1;
    sum += (n % 2 == 0 ? 1 : -1) / m * std::exp(-m * m * kPi * kPi * t / 4);
  }
  return 1 - 4 / kPi * sum;
}
long double HalfOrderLagInverse(long double t) { return std::exp(-t) / std::sqrt(kPi * t); }

using Exact = long double (*)(long double);

struct NumericalCase {
  const char* name;
  TransferFunction F;
  double span;
  Exact exact;
  double delay;  // the one F has
  double at[3];  // f at S/4, 0.9 S and 1.9 S to ten digits (50-digit numerical inversion, closed forms)
};

const NumericalCase kCases[] = {
    {"Exp(-Sqrt(s))", ExpMinusSqrt, 5, ExpMinusSqrtInverse, 0, {0.1652612952, 0.02795431316, 0.009383845698}},
    {"1/(s*Cosh(Sqrt(s)))", UniformRcLine, 2, UniformRcLineInverse, 0, {0.6292225702, 0.9850007864, 0.9998921274}},
    {"1/Sqrt(s+1)", HalfOrderLag, 10, HalfOrderLagInverse, 0, {0.02928996512, 2.320884199e-05, 7.251921712e-10}},
    {"Exp(-s)*Exp(-Sqrt(s))", DelayedExpMinusSqrt, 5,
     [](long double t) { return t <= 1 ? 0 : ExpMinusSqrtInverse(t - 1); }, 1, {0.8302149948, 0.04011178299, 0.01105333448}},
    {"Exp(-0.5*s)/Sqrt(s)", DelayedHalfIntegral, 5,
     [](long double t) { return t <= 0.5L ? 0 : 1 / std::sqrt(kPi * (t - 0.5L)); }, 0.5,
     {0.6514700159, 0.2820947918, 0.1880631945}},
};

// The curve within 1e-5 of its peak at every sample with a value, against
// the closed form; the tabled values to their ten digits; few samples
// without a value (only right after a delay); the verdict Ok.
TEST(NumericalCurve, SmoothTransformsAgreeAndAreRight) {
  for (const NumericalCase& c : kCases) {
    const ViewGrid grid(c.span);
    double f[kViewSamples];
    const NumericalResponse r =
        ComputeNumericalResponse(c.F, grid.step, grid.step, kViewSamples, kDrawn, kTolerance, kClip, f);
    EXPECT_EQ(r.curve.delay, c.delay) << c.name;
    EXPECT_EQ(r.curve.firstFault, CommandFault::None) << c.name;
    EXPECT_LE(r.curve.missing, c.delay > 0 ? 2 : 0) << c.name;
    EXPECT_EQ(r.check.verdict, Verdict::Ok) << c.name;
    EXPECT_LT(r.check.deviation, 1e-8) << c.name;
    const double peak = Peak(f, kViewSamples);
    for (int k = 0; k < kViewSamples; ++k) {
      if (std::isnan(f[k])) continue;
      const double t = grid.times[static_cast<std::size_t>(k)];
      EXPECT_NEAR(f[k], static_cast<double>(c.exact(t)), 1e-5 * peak) << c.name << " at t = " << t;
    }
    const double times[3] = {c.span / 4, 0.9 * c.span, 1.9 * c.span};
    for (int i = 0; i < 3; ++i) {
      EXPECT_NEAR(f[grid.SampleAt(times[i])], c.at[i], 1e-9 * std::max(peak, std::fabs(c.at[i])))
          << c.name << " at t = " << times[i];
    }
  }
}

// The Talbot method alone, on the same closed forms.
TEST(TalbotInverse, TenDigitsOnSmoothTransforms) {
  for (const NumericalCase& c : kCases) {
    if (c.delay > 0) continue;
    for (const double t : {0.01 * c.span, 0.3 * c.span, c.span, 1.9 * c.span}) {
      const double exact = static_cast<double>(c.exact(t));
      EXPECT_NEAR(TalbotInverse(c.F, t), exact, 1e-9 * std::max(1.0, std::fabs(exact))) << c.name << " at " << t;
    }
  }
}

struct DelayCase {
  const char* name;
  TransferFunction F;
  double delay;
};

Complex SlowLagAfterTwo(Complex s) { return exp(-2.0 * s) / (10.0 * s + 1.0); }
Complex TinyDelay(Complex s) { return exp(-1e-6 * s) / (s + 1.0); }
Complex LongDelay(Complex s) { return exp(-1e5 * s) / (s + 1e-5); }
Complex DelayedRcLine(Complex s) { return exp(-0.5 * s) / cosh(sqrt(s)); }
Complex DelayedResonances(Complex s) {
  const Complex q = s * s + s + 1.0;
  return exp(-0.7 * s) / (q * q * q);
}
Complex Lag(Complex s) { return 1.0 / (s + 1.0); }
Complex Quadratic(Complex s) { return s * s + 1.0; }
Complex Zero(Complex) { return Complex(0, 0); }

// The slope of -ln|F| along the real axis, settled to a positive constant,
// is the delay; rounded to the typed value.
TEST(EstimateDelay, FindsDeadTimesAndOnlyThem) {
  const DelayCase cases[] = {
      {"Exp(-2*s)/(10*s+1)", SlowLagAfterTwo, 2},
      {"Exp(-1e-6*s)/(s+1)", TinyDelay, 1e-6},
      {"Exp(-1e5*s)/(s+1e-5)", LongDelay, 1e5},
      {"Exp(-0.5*s)/Cosh(Sqrt(s))", DelayedRcLine, 0.5},
      {"Exp(-s)*Exp(-Sqrt(s))", DelayedExpMinusSqrt, 1},
      {"Exp(-0.7*s)/(s^2+s+1)^3", DelayedResonances, 0.7},
      {"Exp(-Sqrt(s))", ExpMinusSqrt, 0},
      {"1/(s*Cosh(Sqrt(s)))", UniformRcLine, 0},
      {"tapered RC line", TaperedRcLine, 0},
      {"1/Sqrt(s+1)", HalfOrderLag, 0},
      {"1/(s+1)", Lag, 0},
      {"s^2+1", Quadratic, 0},
      {"0", Zero, 0},
  };
  for (const DelayCase& c : cases) EXPECT_EQ(EstimateDelay(c.F), c.delay) << c.name;
}

// A square wave (poles all up the imaginary axis, jumps the delay estimate
// cannot take out): the two methods disagree.  Shown over 20 s; over 5 s
// the first samples' Talbot nodes reach Re s = -600, where e^-s makes the
// complex division overflow: a fault, so Unknown.
Complex SquareWave(Complex s) { return 1.0 / (s * (1.0 + exp(-s))); }
// Fine on the right half-plane, an overflow deep in the left one, where
// only the Talbot contour goes.
Complex OverflowsOnTheLeft(Complex s) {
  if (s.re < -5) {
    volatile double big = 1e308;
    return Complex(big * 10, 0);
  }
  return Lag(s);
}
// Overflows far out, where the first samples' Euler nodes lie.
Complex OverflowsFarOut(Complex s) {
  if (abs(s) > 2000) {
    volatile double big = 1e308;
    return Complex(big * 10, 0);
  }
  return Lag(s);
}
Complex Aborts(Complex) { AbortTrapped(); }

TEST(NumericalCurve, VerdictsAndFaults) {
  const ViewGrid grid(5);
  double f[kViewSamples];
  const auto run = [&](TransferFunction F) {
    return ComputeNumericalResponse(F, grid.step, grid.step, kViewSamples, kDrawn, kTolerance, kClip, f);
  };
  EXPECT_EQ(run(SquareWave).check.verdict, Verdict::Unknown);
  const ViewGrid longer(20);
  EXPECT_EQ(ComputeNumericalResponse(SquareWave, longer.step, longer.step, kViewSamples, kDrawn, kTolerance, kClip, f)
                .check.verdict,
            Verdict::Inaccurate);

  const NumericalResponse left = run(OverflowsOnTheLeft);
  EXPECT_EQ(left.check.verdict, Verdict::Unknown);
  EXPECT_EQ(left.check.time, grid.step);
  EXPECT_EQ(left.curve.missing, 0);

  // Euler's nodes reach |s| = 94/t: the samples before t = 0.047 fault and
  // have no value; the rest is drawn, checked and right.
  const NumericalResponse far = run(OverflowsFarOut);
  EXPECT_EQ(far.curve.firstFault, CommandFault::Overflow);
  EXPECT_EQ(far.curve.firstFaultTime, grid.step);
  EXPECT_EQ(far.curve.missing, 1);
  EXPECT_TRUE(std::isnan(f[0]));
  EXPECT_NEAR(f[1], std::exp(-grid.times[1]), 1e-9);
  EXPECT_EQ(far.check.verdict, Verdict::Ok);

  const NumericalResponse aborted = run(Aborts);
  EXPECT_EQ(aborted.curve.firstFault, CommandFault::Aborted);
  EXPECT_EQ(aborted.curve.missing, kViewSamples);
}

}  // namespace
}  // namespace tdplot
