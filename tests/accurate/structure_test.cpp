/*
 * Tests for the Structure helpers. EvaluateStructure is checked against a closed form for a sum of
 * delayed ratios. Tidied must give the same F in fewer terms, sorted by strictly rising delay, and
 * ExpectSameF compares the tidied and the original at fixed probes. IsValid and Delays are checked
 * on small structures.
 */
#include "accurate/structure.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/accurate/view_grid.h"

namespace tdplot {
namespace {

using testing_support::Ratio;

// Four points off both axes, with moduli from about 0.76 to 27, and clear of the poles the cases
// use.
constexpr Complex kProbes[] = {{0.3, 0.7}, {2, -1}, {-0.4, 3}, {10, 25}};

void ExpectSameF(const Structure& a, const Structure& b, const char* name) {
  for (const Complex s : kProbes) {
    const Complex fa = EvaluateStructure(a, s), fb = EvaluateStructure(b, s);
    // A relative bound: the two values may differ by 1e-14 of |fa|.
    EXPECT_NEAR(abs(fa - fb), 0, 1e-14 * abs(fa)) << name << " at " << s.re << "+" << s.im << "i";
  }
}

// (1 - Exp(-2*s))/s at s = 1 + 2i, in closed form.
TEST(Structure, EvaluatesTheSumOfDelayedRatios) {
  // The second term, -1/s with delay 2, adds -e^(-2s)/s.
  const Structure f{{Ratio({1}, {0, 1}), Ratio({-1}, {0, 1}, 2)}};
  const Complex s(1, 2);
  // At s = 1 + 2i, -2s is -2 - 4i.
  const Complex expected = (1.0 - exp(Complex(-2, -4))) / s;
  const Complex value = EvaluateStructure(f, s);
  EXPECT_NEAR(value.re, expected.re, 1e-15);
  EXPECT_NEAR(value.im, expected.im, 1e-15);
}

struct TidyCase {
  const char* name;
  Structure structure;
  // Expected number of terms left by Tidied.
  std::size_t terms;          // after tidying
  int denominatorDegree;      // of the first term
};

// The same F in fewer terms: equal delays (to a few ulps) added, over the
// smaller denominator when one divides the other, a shared power of s
// cancelled, zero terms dropped.
TEST(Structure, TidiedKeepsFInFewerTerms) {
  // For example, 2s + 2 divides s^2 + 3s + 2 = (s+1)(s+2), so the third case becomes one term over
  // the degree-2 denominator. In s/(s(s+1)) the shared s cancels, leaving degree 1. 0.1 + 0.2
  // differs from 0.3 in the last bit, yet both terms merge.
  const TidyCase cases[] = {
      {"Exp(-s)/(s+1) + Exp(-s)/(s+2)", {{Ratio({1}, {1, 1}, 1), Ratio({1}, {2, 1}, 1)}}, 1, 2},
      {"1/(s+1) + 2/(s+1)^2", {{Ratio({1}, {1, 1}), Ratio({2}, {1, 2, 1})}}, 1, 2},
      {"3/(s^2+3*s+2) + 1/(2*s+2)", {{Ratio({3}, {2, 3, 1}), Ratio({1}, {2, 2})}}, 1, 2},
      {"s/(s*(s+1))", {{Ratio({0, 1}, {0, 1, 1})}}, 1, 1},
      {"Exp(-0.3*s)/s + Exp(-(0.1+0.2)*s)/s", {{Ratio({1}, {0, 1}, 0.3), Ratio({1}, {0, 1}, 0.1 + 0.2)}}, 1, 1},
      {"1/(s+1) + Exp(-s)/(s+1)", {{Ratio({1}, {1, 1}, 1), Ratio({1}, {1, 1})}}, 2, 1},
  };
  for (const TidyCase& c : cases) {
    const Structure tidy = Tidied(c.structure);
    ASSERT_EQ(tidy.terms.size(), c.terms) << c.name;
    EXPECT_EQ(Degree(tidy.terms[0].denominator), c.denominatorDegree) << c.name;
    // Strictly rising delays mean no two tidied terms share a delay.
    for (std::size_t i = 1; i < tidy.terms.size(); ++i) EXPECT_LT(tidy.terms[i - 1].delay, tidy.terms[i].delay);
    ExpectSameF(tidy, c.structure, c.name);
  }
  // Two terms that cancel exactly leave no term at all.
  EXPECT_TRUE(Tidied({{Ratio({1}, {0, 1}), Ratio({-1}, {0, 1})}}).terms.empty());
  // An all-zero numerator is dropped as a zero term.
  EXPECT_TRUE(Tidied({{Ratio({0, 0}, {1, 1})}}).terms.empty());
}

TEST(Structure, ValidityAndDelays) {
  // The empty structure, F = 0, is valid.
  EXPECT_TRUE(IsValid({}));
  EXPECT_TRUE(IsValid({{Ratio({1}, {1, 1}, 2)}}));
  // Each invalid case has one fault: an all-zero denominator, a negative delay, an infinite
  // coefficient, or a NaN.
  EXPECT_FALSE(IsValid({{Ratio({1}, {0, 0})}}));
  EXPECT_FALSE(IsValid({{Ratio({1}, {1, 1}, -1)}}));
  EXPECT_FALSE(IsValid({{Ratio({1}, {1, HUGE_VAL})}}));
  EXPECT_FALSE(IsValid({{Ratio({std::nan("")}, {1})}}));
  // Delays of {2, 0, 2} come back distinct and ascending as {0, 2}.
  const std::vector<double> delays = Delays({{Ratio({1}, {1}, 2), Ratio({1}, {1}), Ratio({1}, {2}, 2)}});
  EXPECT_EQ(delays, (std::vector<double>{0, 2}));
}

}  // namespace
}  // namespace tdplot
