#include "laplace/euler_inversion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <limits>

namespace tdplot {
namespace {

constexpr double kEps = std::numeric_limits<double>::epsilon();

// The weights from their definition (Abate and Whitt 2006, the Euler
// algorithm, M = 15): eta_k = (-1)^k 10^5 xi_k, where xi_(2M-j) sums
// 2^-M C(M, i) over i <= j.  Each is an integer multiple of 10^5 / 2^15.
TEST(EulerInversion, WeightsAreExactFromTheirDefinition) {
  EXPECT_EQ(EulerWeights[0], 50000.0);
  EXPECT_EQ(EulerWeights[16], 99996.9482421875);  // 10^5 (2^15 - 1) / 2^15
  EXPECT_EQ(EulerWeights[30], 3.0517578125);      // 10^5 / 2^15
  for (std::size_t k = 1; k <= kEulerM; ++k) EXPECT_EQ(EulerWeights[k], k % 2 == 0 ? 1e5 : -1e5) << k;
  double binomialSum = 0;  // sum of C(15, i) for i <= j
  double binomial = 1;
  for (int j = 0; j < kEulerM; ++j) {
    if (j > 0) binomial = binomial * (kEulerM - j + 1) / j;
    binomialSum += binomial;
    const auto k = static_cast<std::size_t>(2 * kEulerM - j);
    EXPECT_EQ(EulerWeights[k], (k % 2 == 0 ? 1 : -1) * 1e5 * binomialSum / 32768) << k;
  }
}

// 5 ln 10 = 11.51292546497022842009; the constant is the double nearest
// to it, which the library's log may miss by an ulp.
TEST(EulerInversion, NodeRealPartIsFiveLnTen) {
  EXPECT_NEAR(kEulerA, kEulerM * std::log(10.0) / 3, kEulerA * kEps);
}

Complex Lag(Complex s) { return 1.0 / (s + 1.0); }
Complex Oscillator(Complex s) { return 1.0 / (s * s + 1.0); }
Complex Step(Complex s) { return 1.0 / s; }
Complex DoubleLag(Complex s) { return 1.0 / ((s + 1.0) * (s + 1.0)); }

// Exact inverses from the table of transforms: e^-t, sin t, 1, t e^-t.
// The method gives about 0.6 M = 9 significant digits (sin 20 misses by
// 8e-9); the alternating weights of size 1e5 cost the rest of the 16.
TEST(EulerInversion, SmoothInversesToEightDigits) {
  const struct {
    const char* name;
    TransferFunction F;
    double (*exact)(double);
  } cases[] = {
      {"1/(s+1)", Lag, [](double t) { return std::exp(-t); }},
      {"1/(s^2+1)", Oscillator, [](double t) { return std::sin(t); }},
      {"1/s", Step, [](double) { return 1.0; }},
      {"1/(s+1)^2", DoubleLag, [](double t) { return t * std::exp(-t); }},
  };
  for (const auto& c : cases) {
    for (double t : {0.05, 0.5, 1.0, 3.3, 9.9, 20.0}) {
      EXPECT_NEAR(EulerInverse(c.F, t), c.exact(t), 1e-8) << c.name << " at t = " << t;
    }
  }
}

// Nodes beta_k / t, k = 0 .. 30, in order.
int g_calls = 0;
Complex g_nodes[kEulerTerms];
Complex Recording(Complex s) {
  if (g_calls < kEulerTerms) g_nodes[g_calls] = s;
  ++g_calls;
  return 1.0 / s;
}

TEST(EulerInversion, EvaluatesTheThirtyOneNodesInOrder) {
  g_calls = 0;
  EulerInverse(Recording, 0.5);
  ASSERT_EQ(g_calls, kEulerTerms);
  for (int k = 0; k < kEulerTerms; ++k) {
    EXPECT_EQ(g_nodes[k].re, kEulerA / 0.5) << k;
    EXPECT_NEAR(g_nodes[k].im, 3.141592653589793 * k / 0.5, 1e-12) << k;
  }
}

// Finite near the real axis, infinite far up it: past Im s = 1000.
Complex InfiniteFarUp(Complex s) { return s.im > 1000 ? Complex(std::numeric_limits<double>::infinity(), 0) : Lag(s); }
Complex NaNFarUp(Complex s) { return s.im > 1000 ? Complex(0, std::nan("")) : Lag(s); }

TEST(EulerInversion, ANonFiniteValueOfFGivesNoValue) {
  EXPECT_TRUE(std::isnan(EulerInverse(InfiniteFarUp, 0.05)));
  EXPECT_TRUE(std::isnan(EulerInverse(NaNFarUp, 0.05)));
  EXPECT_NEAR(EulerInverse(InfiniteFarUp, 1.0), std::exp(-1.0), 1e-9);  // nodes stay below 95i
}

}  // namespace
}  // namespace tdplot
