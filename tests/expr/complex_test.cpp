#include "expr/complex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tdplot {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kEps = std::numeric_limits<double>::epsilon();

// Exact comparison that also tells -0 from +0.
void ExpectSame(double expected, double actual, const char* what) {
  EXPECT_EQ(expected, actual) << what;
  EXPECT_EQ(std::signbit(expected), std::signbit(actual)) << what << " sign";
}

void ExpectSame(Complex expected, Complex actual) {
  ExpectSame(expected.re, actual.re, "re");
  ExpectSame(expected.im, actual.im, "im");
}

// The sign of a zero imaginary part picks the side of the cut along the
// negative real axis.
TEST(ComplexTest, SignedZeroPicksTheSideOfTheCut) {
  struct Row {
    const char* name;
    Complex (*f)(Complex);
    Complex z;
    double im;  // exact imaginary part of f(z)
  };
  const Row rows[] = {
      {"sqrt(-4-0i)", &sqrt, {-4, -0.0}, -2},
      {"sqrt(-4+0i)", &sqrt, {-4, 0.0}, 2},
      {"log(-1-0i)", &log, {-1, -0.0}, -kPi},
      {"log(-1+0i)", &log, {-1, 0.0}, kPi},
      {"log10(-1-0i)", &log10, {-1, -0.0}, -kPi * std::log10(std::exp(1.0))},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(r.im, r.f(r.z).im);
  }
  // The real part of sqrt(-4) is 2cos(pi/2): next to zero, not zero.
  EXPECT_NEAR(0.0, sqrt(Complex(-4, -0.0)).re, kEps);
}

TEST(ComplexTest, ArgOfZeroIsZeroWhateverTheZeroSigns) {
  ExpectSame(0.0, arg(Complex(0.0, 0.0)), "arg(0+0i)");
  ExpectSame(0.0, arg(Complex(-0.0, -0.0)), "arg(-0-0i)");
  EXPECT_EQ(-kPi, arg(Complex(-4, -0.0)));
  EXPECT_EQ(kPi, arg(Complex(-4, 0.0)));
  ExpectSame({-kInf, 0.0}, log(Complex(0, 0)));
  ExpectSame({0.0, 0.0}, sqrt(Complex(0, 0)));
}

TEST(ComplexTest, PowerOfZero) {
  ExpectSame({1, 0}, pow(Complex(0, 0), Complex(0, 0)));
  ExpectSame({1, 0}, pow(Complex(-0.0, -0.0), Complex(-0.0, 0)));  // negative zeros are zero
  ExpectSame({0, 0}, pow(Complex(0, 0), Complex(-1, 0)));
  ExpectSame({0, 0}, pow(Complex(0, 0), Complex(0, 1)));
}

TEST(ComplexTest, PowerGoesThroughLogarithmsForEveryExponent) {
  const Complex eight = pow(Complex(2, 0), Complex(3, 0));
  EXPECT_NEAR(8.0, eight.re, 8 * 4 * kEps);
  EXPECT_EQ(0.0, eight.im);
  const Complex minusOne = pow(Complex(0, 1), Complex(2, 0));  // exact: i^2 = -1
  EXPECT_NEAR(-1.0, minusOne.re, 2 * kEps);
  EXPECT_NEAR(0.0, minusOne.im, 2 * kEps);
  // Principal root: (-8)^(1/3) = 1 + i*sqrt(3).
  const Complex root = pow(Complex(-8, 0), Complex(1.0 / 3.0, 0));
  EXPECT_NEAR(1.0, root.re, 8 * kEps);
  EXPECT_NEAR(std::sqrt(3.0), root.im, 8 * kEps);
}

// -(4+0i) and (0+0i)-(4+0i) compare equal, but only negation flips the
// zero's sign, and the cut sees it.
TEST(ComplexTest, NegationAndSubtractionDifferInTheZeroSign) {
  const Complex negated = -Complex(4, 0);
  const Complex subtracted = Complex(0, 0) - Complex(4, 0);
  ExpectSame({-4, -0.0}, negated);
  ExpectSame({-4, 0.0}, subtracted);
  EXPECT_TRUE(negated == subtracted);
  EXPECT_EQ(-2.0, sqrt(negated).im);
  EXPECT_EQ(2.0, sqrt(subtracted).im);
}

TEST(ComplexTest, MixedOperationsKeepTheirZeroSigns) {
  ExpectSame({-4, -0.0}, 0.0 - Complex(4, 0));  // d - z negates the imaginary part
  ExpectSame({0.5, -0.0}, 1.0 / Complex(2, 0));  // d / z: -d*y/D with y = +0
  ExpectSame({0.5, 0.0}, Complex(1, 0) / Complex(2, 0));  // a / b: (0*2 - 1*0)/4
  ExpectSame({0.0, -2.0}, 2.0 / Complex(0, 1));
  ExpectSame({5, -0.0}, Complex(2, -0.0) + 3.0);
  EXPECT_TRUE(Complex(1, -0.0) == 1.0);
}

TEST(ComplexTest, DivisionIsTheUnscaledTextbookFormula) {
  // exact: (1+2i)/(3+4i) = (11 + 2i)/25
  ExpectSame({11.0 / 25.0, 2.0 / 25.0}, Complex(1, 2) / Complex(3, 4));
  ExpectSame({0.5, 1.5}, Complex(1, 3) / 2.0);
  // No scaling: the squared norm of 1e200 overflows (traps off here), where
  // a scaled division would give 1.
  const Complex big = Complex(1e200, 0) / Complex(1e200, 0);
  EXPECT_TRUE(std::isnan(big.re));
}

TEST(ComplexTest, ElementaryFunctionsAtKnownPoints) {
  ExpectSame({1, 0}, exp(Complex(0, 0)));
  ExpectSame({0, std::sinh(1.0)}, sin(Complex(0, 1)));  // exact: sin(i) = i sinh 1
  ExpectSame({std::cosh(1.0), -0.0}, cos(Complex(0, 1)));  // exact: cos(i) = cosh 1
  ExpectSame({std::sinh(1.0), 0}, sinh(Complex(1, 0)));
  ExpectSame({std::cos(1.0), 0}, cosh(Complex(0, 1)));  // exact: cosh(i) = cos 1
  const Complex t = tan(Complex(0, 1));  // exact: i tanh 1
  EXPECT_EQ(0.0, t.re);
  EXPECT_NEAR(std::tanh(1.0), t.im, 2 * kEps);
  const Complex minusOne = exp(Complex(0, kPi));  // exact: e^(i pi) = -1
  EXPECT_EQ(-1.0, minusOne.re);
  EXPECT_NEAR(0.0, minusOne.im, 2 * kEps);
  const Complex two = log10(Complex(100, 0));
  EXPECT_NEAR(2.0, two.re, 2 * 4 * kEps);
  EXPECT_EQ(0.0, two.im);
  EXPECT_EQ(5.0, abs(Complex(3, 4)));
  EXPECT_EQ(25.0, norm(Complex(3, 4)));
}

}  // namespace
}  // namespace tdplot
