#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "laplace/inverse_laplace.h"

namespace tdplot {
namespace {

// A callback that keeps a record of its calls in the object it is given
// as its context.
constexpr int kRecordCapacity = 2000;
struct Record {
  int calls = 0;
  Complex arguments[kRecordCapacity];
};

struct CountingReciprocal {
  Record* record;
  Complex operator()(Complex s) const {
    if (record->calls < kRecordCapacity) record->arguments[record->calls] = s;
    ++record->calls;
    return 1.0 / s;
  }
};

Complex Reciprocal(Complex s) { return 1.0 / s; }
Complex FirstOrderLag(Complex s) { return 1.0 / (s + 1.0); }
Complex Oscillator(Complex s) { return 1.0 / (s * s + 1.0); }
// The window's start-up text, 1/(s^3+2s^2+2s+1) = 1/((s+1)(s^2+s+1)).
Complex ThirdOrderLowPass(Complex s) { return 1.0 / (s * s * s + 2.0 * s * s + 2.0 * s + 1.0); }

// Exact inverses (table of transforms: 1/s -> 1, 1/(s+1) -> e^-t,
// 1/(s^2+1) -> sin t; the third order by partial fractions over the roots
// -1 and -1/2 +- i sqrt(3)/2).
double Unit(double) { return 1.0; }
double Decay(double t) { return std::exp(-t); }
double Sine(double t) { return std::sin(t); }
double ThirdOrderImpulse(double t) {
  const double w = std::sqrt(3.0) / 2.0;
  return std::exp(-t) - std::exp(-t / 2.0) * (std::cos(w * t) - std::sin(w * t) / std::sqrt(3.0));
}

// The Plot command's grid and array.
constexpr double kStart = 0.05;
constexpr double kEnd = 20.0;
constexpr double kStep = 0.05;
constexpr int kPlotSamples = 399;
constexpr int kPlotArray = 500;
constexpr double kSentinel = -7777.0;

void FillSentinel(double* out, int count) {
  for (int i = 0; i < count; ++i) out[i] = kSentinel;
}

TEST(SampleInverseLaplaceGrid, StartAfterEndWritesNothingAndNeverCallsBack) {
  double out[4];
  FillSentinel(out, 4);
  Record record;
  const CountingReciprocal F{&record};
  SampleInverseLaplace(FunctionOf(F), out, 2.0, 1.0, 0.1);
  EXPECT_EQ(record.calls, 0);
  for (double value : out) EXPECT_EQ(value, kSentinel);
}

TEST(SampleInverseLaplaceGrid, StartEqualToEndGivesOneSampleAfterFiveCalls) {
  double out[4];
  FillSentinel(out, 4);
  Record record;
  const CountingReciprocal F{&record};
  SampleInverseLaplace(FunctionOf(F), out, 1.0, 1.0, 0.1);
  EXPECT_EQ(record.calls, 5);
  EXPECT_NEAR(out[0], 1.0, 3e-12);  // exact: inverse of 1/s is 1
  EXPECT_EQ(out[1], kSentinel);
}

// The 400th accumulated grid value lies about 1.5e-13 above 20.0, so the
// Plot grid has 399 samples and five calls for each.
TEST(SampleInverseLaplaceGrid, PlotGridGives399Samples) {
  double out[kPlotArray];
  FillSentinel(out, kPlotArray);
  Record record;
  const CountingReciprocal F{&record};
  SampleInverseLaplace(FunctionOf(F), out, kStart, kEnd, kStep);
  EXPECT_EQ(record.calls, 5 * kPlotSamples);
  EXPECT_NE(out[kPlotSamples - 1], kSentinel);
  EXPECT_EQ(out[kPlotSamples], kSentinel);
}

// Each sample's five arguments are the poles in table order, each divided
// by the same accumulated t.  Accumulated, not start + i * step: the two
// differ in the last bits at many points of this grid.
TEST(SampleInverseLaplaceGrid, CallsBackAtThePolesScaledByTheAccumulatedTime) {
  double out[kPlotArray];
  Record record;
  const CountingReciprocal F{&record};
  SampleInverseLaplace(FunctionOf(F), out, kStart, kEnd, kStep);
  ASSERT_EQ(record.calls, 5 * kPlotSamples);
  double t = kStart;
  for (int i = 0; i < kPlotSamples; ++i, t += kStep) {
    for (int j = 0; j < 5; ++j) {
      const Complex expected = InversionPoles[j] / t;
      const Complex got = record.arguments[5 * i + j];
      ASSERT_EQ(got.re, expected.re) << "sample " << i << " pole " << j;
      ASSERT_EQ(got.im, expected.im) << "sample " << i << " pole " << j;
    }
  }
}

struct AccuracyCase {
  const char* name;
  TransferFunction F;
  double (*exact)(double t);
  int lastSample;  // sample i belongs to t ~ 0.05 (i + 1)
  double tolerance;
};

// Accuracy of the five-pole formula on the Plot grid against closed-form
// inverses; the error grows with t for decaying and oscillating inverses.
const AccuracyCase kAccuracyCases[] = {
    {"1/s, whole grid", Reciprocal, Unit, 398, 3e-12},
    {"1/(s+1) up to t = 9.9", FirstOrderLag, Decay, 197, 1e-7},
    {"1/(s+1), whole grid", FirstOrderLag, Decay, 398, 4e-5},
    {"1/(s^2+1) up to t = 9.9", Oscillator, Sine, 197, 1e-4},
    {"third order up to t = 6.25", ThirdOrderLowPass, ThirdOrderImpulse, 124, 2e-9},
    {"third order up to t = 9.9", ThirdOrderLowPass, ThirdOrderImpulse, 197, 1e-6},
};

TEST(SampleInverseLaplaceAccuracy, KnownPairsStayWithinTheirBounds) {
  for (const AccuracyCase& c : kAccuracyCases) {
    double out[kPlotArray];
    SampleInverseLaplace(c.F, out, kStart, kEnd, kStep);
    double t = kStart;
    double worst = 0.0;
    int worstAt = 0;
    for (int i = 0; i <= c.lastSample; ++i, t += kStep) {
      const double error = std::fabs(out[i] - c.exact(t));
      if (error > worst) {
        worst = error;
        worstAt = i;
      }
    }
    EXPECT_LE(worst, c.tolerance) << c.name << ", worst at sample " << worstAt;
  }
}

TEST(SampleInverseLaplaceAccuracy, DecayAtSample19IsInverseETo10Digits) {
  double out[kPlotArray];
  SampleInverseLaplace(FirstOrderLag, out, kStart, kEnd, kStep);
  const double exact = std::exp(-1.0);  // exact: e^-1, t = 20 * 0.05
  EXPECT_NEAR(out[19], exact, 0.5e-10);
}

TEST(SampleInverseLaplaceAccuracy, RepeatedCallsAreBitIdentical) {
  double first[kPlotArray];
  double second[kPlotArray];
  FillSentinel(first, kPlotArray);
  FillSentinel(second, kPlotArray);
  SampleInverseLaplace(ThirdOrderLowPass, first, kStart, kEnd, kStep);
  SampleInverseLaplace(ThirdOrderLowPass, second, kStart, kEnd, kStep);
  EXPECT_EQ(std::memcmp(first, second, sizeof first), 0);
}

}  // namespace
}  // namespace tdplot
