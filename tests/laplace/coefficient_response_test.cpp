#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "laplace/inverse_laplace.h"

namespace tdplot {
namespace {

constexpr int kArray = 100;  // what the Run2 command passes
constexpr double kSentinel = -7777.0;

void FillSentinel(double* out, int count) {
  for (int i = 0; i < count; ++i) out[i] = kSentinel;
}

// The Run2 command's system: s/(s^2+1), step response sin t.
const double kRun2Den[] = {1.0, 0.0};
const double kRun2Num[] = {0.0, 1.0};

// 1/(s^2+3s+2) = 1/((s+1)(s+2)).
const double kLagDen[] = {2.0, 3.0};
const double kLagNum[] = {1.0};

// (s+1)(s^2+s+1) = s^3+2s^2+2s+1, with N = s^2 so that b = a = 3.
const double kCubicDen[] = {1.0, 2.0, 2.0};
const double kCubicNum[] = {0.0, 0.0, 1.0};

// Exact step responses, by partial fractions of N(s)/(s D(s)).
double Sine(double t) { return std::sin(t); }
double TwoLags(double t) { return 0.5 - std::exp(-t) + std::exp(-2.0 * t) / 2.0; }
double CubicWithSquareNumerator(double t) {
  const double w = std::sqrt(3.0) / 2.0;
  return -std::exp(-t) + std::exp(-t / 2.0) * (std::cos(w * t) + std::sin(w * t) / std::sqrt(3.0));
}

struct StatusCase {
  int a;
  int b;
  int status;
};

// a < 2 or b > a is refused before anything is written; b = a is a
// numerator of degree a - 1 and is accepted.
const StatusCase kStatusCases[] = {
    {1, 1, 1}, {0, 0, 1}, {-1, 0, 1}, {2, 3, 1}, {3, 4, 1},
    {2, 2, 0}, {3, 3, 0}, {2, 1, 0},  {2, 0, 0},
};

TEST(CoefficientResponseArguments, StatusTable) {
  const double den[3] = {1.0, 2.0, 2.0};
  const double num[4] = {1.0, 1.0, 1.0, 1.0};
  for (const StatusCase& c : kStatusCases) {
    double out[kArray];
    FillSentinel(out, kArray);
    EXPECT_EQ(CoefficientResponse(den, num, c.a, c.b, 1.0, 0.1, 1, out), c.status)
        << "a = " << c.a << ", b = " << c.b;
    if (c.status == 1) {
      for (double value : out) ASSERT_EQ(value, kSentinel) << "a = " << c.a << ", b = " << c.b;
    } else {
      EXPECT_NE(out[0], kSentinel) << "a = " << c.a << ", b = " << c.b;
    }
  }
}

TEST(CoefficientResponseArguments, EmptyNumeratorGivesZeroSamples) {
  for (int b : {0, -1}) {
    double out[kArray];
    FillSentinel(out, kArray);
    ASSERT_EQ(CoefficientResponse(kRun2Den, kRun2Num, 2, b, 10.0, 0.1, 2, out), 0);
    for (int n = 0; n < 51; ++n) {
      EXPECT_EQ(out[n], 0.0) << "b = " << b << ", sample " << n;
      EXPECT_FALSE(std::signbit(out[n])) << "b = " << b << ", sample " << n;
    }
    EXPECT_EQ(out[51], kSentinel) << "b = " << b;
  }
}

TEST(CoefficientResponseArguments, NegativeEndTimeWritesNothing) {
  double out[kArray];
  FillSentinel(out, kArray);
  EXPECT_EQ(CoefficientResponse(kRun2Den, kRun2Num, 2, 2, -0.5, 0.1, 2, out), 0);
  for (double value : out) EXPECT_EQ(value, kSentinel);
}

// T = 0 still passes the loop test once (t = 0 <= 0) and gives the
// response after the first r sub-steps, the same bits as a longer run's
// first sample.
TEST(CoefficientResponseArguments, ZeroEndTimeGivesTheResponseAtRTimesH) {
  double single[kArray];
  double full[kArray];
  FillSentinel(single, kArray);
  ASSERT_EQ(CoefficientResponse(kRun2Den, kRun2Num, 2, 2, 0.0, 0.1, 2, single), 0);
  ASSERT_EQ(CoefficientResponse(kRun2Den, kRun2Num, 2, 2, 10.0, 0.1, 2, full), 0);
  EXPECT_NEAR(single[0], std::sin(0.2), 2e-10);  // exact: sin(r h)
  EXPECT_EQ(std::memcmp(&single[0], &full[0], sizeof(double)), 0);
  EXPECT_EQ(single[1], kSentinel);
}

struct ResponseCase {
  const char* name;
  const double* den;
  const double* num;
  int a;
  int b;
  double T;
  double h;
  int r;
  int samples;  // from the accumulated time values 0, rh, 2rh, ... <= T
  double (*exact)(double t);
  double tolerance;
};

// The Run2 call: 51 samples, since the 51st time value accumulates to just
// below 10.0.  1/(s^2+3s+2): 20 samples, the 21st time value lies just above
// 2.0.  The third-order case drives every row of the recurrences and a full
// numerator (b = a); its bound is the measured error (1.6e-11) with room.
const ResponseCase kResponseCases[] = {
    {"Run2, s/(s^2+1)", kRun2Den, kRun2Num, 2, 2, 10.0, 0.1, 2, 51, Sine, 2e-10},
    {"1/(s^2+3s+2)", kLagDen, kLagNum, 2, 1, 2.0, 0.1, 1, 20, TwoLags, 1e-11},
    {"s^2/(s^3+2s^2+2s+1)", kCubicDen, kCubicNum, 3, 3, 10.0, 0.1, 1, 101, CubicWithSquareNumerator, 3e-11},
};

TEST(CoefficientResponseAccuracy, StepResponsesMatchTheirClosedForms) {
  for (const ResponseCase& c : kResponseCases) {
    double out[kArray + 10];
    FillSentinel(out, kArray + 10);
    ASSERT_EQ(CoefficientResponse(c.den, c.num, c.a, c.b, c.T, c.h, c.r, out), 0) << c.name;
    EXPECT_NE(out[c.samples - 1], kSentinel) << c.name;
    EXPECT_EQ(out[c.samples], kSentinel) << c.name;
    for (int n = 0; n < c.samples; ++n) {
      const double t = (n + 1) * c.r * c.h;  // sample n is the response at (n+1) r h
      ASSERT_NEAR(out[n], c.exact(t), c.tolerance) << c.name << ", sample " << n;
    }
  }
}

TEST(CoefficientResponseAccuracy, Run2SampleFourIsSineOneToNineDigits) {
  double out[kArray];
  ASSERT_EQ(CoefficientResponse(kRun2Den, kRun2Num, 2, 2, 10.0, 0.1, 2, out), 0);
  EXPECT_NEAR(out[4], std::sin(1.0), 0.5e-9);  // exact: sin 1, t = 5 * 0.2
}

// Each call rewrites the HornerTable rows it reads and never reads the
// others: garbage left in the table, or the rows of an earlier call of
// higher degree, change no bit of the result.
TEST(CoefficientResponseAccuracy, ResultsDoNotDependOnEarlierCalls) {
  double fresh[kArray];
  double repeated[kArray];
  double afterGarbage[kArray];
  double afterHigherDegree[kArray];
  FillSentinel(fresh, kArray);
  FillSentinel(repeated, kArray);
  FillSentinel(afterGarbage, kArray);
  FillSentinel(afterHigherDegree, kArray);

  ASSERT_EQ(CoefficientResponse(kRun2Den, kRun2Num, 2, 2, 10.0, 0.1, 2, fresh), 0);
  ASSERT_EQ(CoefficientResponse(kRun2Den, kRun2Num, 2, 2, 10.0, 0.1, 2, repeated), 0);
  EXPECT_EQ(std::memcmp(fresh, repeated, sizeof fresh), 0);

  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (auto& row : HornerTable)
    for (Complex& entry : row) entry = Complex(nan, nan);
  ASSERT_EQ(CoefficientResponse(kRun2Den, kRun2Num, 2, 2, 10.0, 0.1, 2, afterGarbage), 0);
  EXPECT_EQ(std::memcmp(fresh, afterGarbage, sizeof fresh), 0);

  // A fifth-order Butterworth denominator fills rows 0 .. 4.
  const double butterworth5[] = {1.0, 3.236068, 5.236068, 5.236068, 3.236068};
  const double one[] = {1.0};
  double scratch[kArray];
  ASSERT_EQ(CoefficientResponse(butterworth5, one, 5, 1, 10.0, 0.1, 2, scratch), 0);
  ASSERT_EQ(CoefficientResponse(kRun2Den, kRun2Num, 2, 2, 10.0, 0.1, 2, afterHigherDegree), 0);
  EXPECT_EQ(std::memcmp(fresh, afterHigherDegree, sizeof fresh), 0);
}

}  // namespace
}  // namespace tdplot
