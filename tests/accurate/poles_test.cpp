#include "accurate/poles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/accurate/view_grid.h"

namespace tdplot {
namespace {

using testing_support::PowerOf;
using testing_support::Ratio;

struct PoleCase {
  const char* name;
  Structure structure;
  std::vector<Complex> poles;  // in the order PolesOf gives them
  std::vector<Complex> zeros;  // for one-term F
  double gain;
  double tolerance;  // on every pole and zero
};

// Poles and zeros in closed form; -5 +- i sqrt(975) for the second-order case.
std::vector<PoleCase> Cases() {
  return {
      {"1000/(s^2+10*s+1000)", {{Ratio({1000}, {1000, 10, 1})}}, {{-5, -31.2249899919}, {-5, 31.2249899919}}, {},
       1000, 1e-9},
      {"10*(0.5*s+1)/(s*(s+1)*(0.05*s+1))", {{Ratio({10, 5}, {0, 1, 1.05, 0.05})}}, {{-20, 0}, {-1, 0}, {0, 0}},
       {{-2, 0}}, 100, 1e-12},
      // A multiple root is found to about eps^(1/4) only.
      {"1/(s+1)^4", {{Ratio({1}, PowerOf({1, 1}, 4))}}, {{-1, 0}, {-1, 0}, {-1, 0}, {-1, 0}}, {}, 1, 1e-3},
      {"s^12: zeros only", {{Ratio(PowerOf({0, 1}, 12), {1})}}, {}, std::vector<Complex>(12, Complex(0, 0)), 1, 0},
      {"(s^2+1)/(s^2+2*s+2)/(s-3)", {{Ratio({1, 0, 1}, {-6, -4, -1, 1})}}, {{-1, -1}, {-1, 1}, {3, 0}},
       {{0, -1}, {0, 1}}, 1, 1e-12},
      {"1e6*(1e-3*s+1)/(1e-6*s^2+1e-3*s+1)", {{Ratio({1e6, 1e3}, {1, 1e-3, 1e-6})}},
       {{-500, -866.025403784}, {-500, 866.025403784}}, {{-1000, 0}}, 1e9, 1e-6},
  };
}

TEST(Poles, OfOneTermWithZerosAndGain) {
  for (const PoleCase& c : Cases()) {
    const PolesZerosGain found = PolesOf(c.structure);
    ASSERT_EQ(found.poles.size(), c.poles.size()) << c.name;
    for (std::size_t i = 0; i < c.poles.size(); ++i) {
      EXPECT_NEAR(found.poles[i].re, c.poles[i].re, c.tolerance) << c.name << " pole " << i;
      EXPECT_NEAR(found.poles[i].im, c.poles[i].im, c.tolerance) << c.name << " pole " << i;
    }
    EXPECT_TRUE(found.oneTerm) << c.name;
    ASSERT_EQ(found.zeros.size(), c.zeros.size()) << c.name;
    for (std::size_t i = 0; i < c.zeros.size(); ++i) {
      EXPECT_NEAR(found.zeros[i].re, c.zeros[i].re, c.tolerance) << c.name << " zero " << i;
      EXPECT_NEAR(found.zeros[i].im, c.zeros[i].im, c.tolerance) << c.name << " zero " << i;
    }
    EXPECT_DOUBLE_EQ(found.gain, c.gain) << c.name;
  }
}

// Conjugates are exact conjugates; pairs and repeated poles appear in full.
TEST(Poles, ConjugatePairsAreExactAndOrdered) {
  // (s^2+0.2*s+1)^3: a pair near -0.1 +- i, three times.
  const Structure f{{Ratio({1}, testing_support::PowerOf({1, 0.2, 1}, 3))}};
  const PolesZerosGain found = PolesOf(f);
  ASSERT_EQ(found.poles.size(), 6u);
  for (std::size_t i = 0; i + 1 < found.poles.size(); ++i) {
    const Complex a = found.poles[i], b = found.poles[i + 1];
    EXPECT_TRUE(a.re < b.re || (a.re == b.re && a.im <= b.im)) << i;
  }
  int upper = 0, lower = 0;
  for (const Complex p : found.poles) {
    EXPECT_NEAR(p.re, -0.1, 1e-4);
    EXPECT_NEAR(std::fabs(p.im), std::sqrt(0.99), 1e-4);
    (p.im > 0 ? upper : lower) += 1;
    const auto mate = std::find_if(found.poles.begin(), found.poles.end(),
                                   [p](Complex q) { return q.re == p.re && q.im == -p.im; });
    EXPECT_NE(mate, found.poles.end()) << p.re << " " << p.im;
  }
  EXPECT_EQ(upper, 3);
  EXPECT_EQ(lower, 3);
}

// (1 - Exp(-s)) / (s (s+1)): two terms over one denominator have its poles
// once; several terms have no zeros or gain of their own.
TEST(Poles, SharedDenominatorCountsOnce) {
  const Structure f{{Ratio({1}, {0, 1, 1}), Ratio({-1}, {0, 2, 2}, 1.0)}};
  const PolesZerosGain found = PolesOf(f);
  ASSERT_EQ(found.poles.size(), 2u);
  EXPECT_EQ(found.poles[0].re, -1.0);
  EXPECT_EQ(found.poles[1].re, 0.0);
  EXPECT_FALSE(found.oneTerm);
  EXPECT_TRUE(found.zeros.empty());
}

TEST(Poles, NoneForZeroOrPolynomial) {
  EXPECT_TRUE(PolesOf(Structure{}).poles.empty());
  EXPECT_TRUE(PolesOf(Structure{{Ratio({0}, {1, 1})}}).poles.empty());
  EXPECT_TRUE(PolesOf(Structure{{Ratio({2, 3}, {4})}}).poles.empty());
  // Forty repeated poles: all of them, spread on a ring around -1 (a
  // 40-fold root moves by eps^(1/40) of the coefficients) whose centre,
  // the trace of the matrix, stays at -1.
  const PolesZerosGain forty = PolesOf(Structure{{Ratio({1}, PowerOf({1, 1}, 40))}});
  ASSERT_EQ(forty.poles.size(), 40u);
  Complex sum;
  for (const Complex p : forty.poles) sum = sum + p;
  EXPECT_NEAR(sum.re / 40, -1, 1e-9);
  EXPECT_NEAR(sum.im, 0, 1e-9);
}

// The status line's "poles -1.57 +- 31.4i": the slowest first, one member
// of a pair.
TEST(Poles, DominantOnesFirst) {
  // (s+20)(s^2+3.14*s+987)(s^2+2*s+5): pairs at -1.57 +- 31.4i and -1 +- 2i.
  const Polynomial d = Multiply(Multiply({20, 1}, {987, 3.14, 1}), {5, 2, 1});
  const std::vector<Complex> dominant = DominantPoles(PolesOf({{Ratio({1}, d)}}).poles, 2);
  ASSERT_EQ(dominant.size(), 2u);
  EXPECT_NEAR(dominant[0].re, -1, 1e-12);
  EXPECT_NEAR(dominant[0].im, 2, 1e-12);
  EXPECT_NEAR(dominant[1].re, -1.57, 1e-12);
  EXPECT_NEAR(dominant[1].im, std::sqrt(987 - 1.57 * 1.57), 1e-11);
  EXPECT_EQ(DominantPoles(PolesOf({{Ratio({1}, d)}}).poles, 5).size(), 3u);
}

}  // namespace
}  // namespace tdplot
