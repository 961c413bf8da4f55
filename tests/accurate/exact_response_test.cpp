#include "accurate/exact_response.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include "accurate/response_split.h"
#include "tests/accurate/view_grid.h"

namespace tdplot {
namespace {

using testing_support::kViewSamples;
using testing_support::Peak;
using testing_support::PowerOf;
using testing_support::Ratio;
using testing_support::ViewGrid;

using Exact = long double (*)(long double t);

// Closed forms of K / (s^2 + a s + b) with complex poles -a/2 +- i w
// (inverse Laplace tables, e.g. Abramowitz and Stegun 29.3.9-10).
long double SecondOrderImpulse(long double K, long double a, long double b, long double t) {
  const long double w = std::sqrt(b - a * a / 4);
  return K / w * std::exp(-a * t / 2) * std::sin(w * t);
}
long double SecondOrderStep(long double K, long double a, long double b, long double t) {
  const long double w = std::sqrt(b - a * a / 4);
  return K / b * (1 - std::exp(-a * t / 2) * (std::cos(w * t) + a / (2 * w) * std::sin(w * t)));
}
long double Delayed(long double t, long double delay, long double value) { return t < delay ? 0 : value; }

struct ExactCase {
  const char* name;  // the F the structure stands for, and its response
  Structure structure;
  Response response;
  double span;
  Exact exact;     // the response without its impulses, in closed form
  double at[3];    // f at S/4, 0.9 S and 1.9 S, to ten digits, from 50-digit residues
};

std::vector<ExactCase> Cases() {
  using R = Response;
  return {
      {"987/(s^2+3.14*s+987) step", {{Ratio({987}, {987, 3.14, 1})}}, R::Step, 5,
       [](long double t) { return SecondOrderStep(987, 3.14L, 987, t); }, {0.9861967052, 1.000834226, 1.000000305}},
      {"1000/(s^2+10*s+1000) impulse", {{Ratio({1000}, {1000, 10, 1})}}, R::Impulse, 2,
       [](long double t) { return SecondOrderImpulse(1000, 10, 1000, t); },
       {0.2505882143, -0.001331757633, -1.190634819e-07}},
      {"1/(s^2+0.02*s+1) impulse", {{Ratio({1}, {1, 0.02, 1})}}, R::Impulse, 200,
       [](long double t) { return SecondOrderImpulse(1, 0.02L, 1, t); },
       {-0.1606091652, -0.1315405202, 0.003381069472}},
      {"1/(s+1)^4 step", {{Ratio({1}, PowerOf({1, 1}, 4))}}, R::Step, 20,
       [](long double t) { return 1 - std::exp(-t) * (1 + t + t * t / 2 + t * t * t / 6); },
       {0.7349740847, 0.9999824398, 1}},
      {"(1-s)/(s+1)^2 step", {{Ratio({1, -1}, {1, 2, 1})}}, R::Step, 10,
       [](long double t) { return 1 - std::exp(-t) - 2 * t * std::exp(-t); }, {0.5074900083, 0.9976552137, 0.9999997815}},
      {"Exp(-s)/(s+1) impulse", {{Ratio({1}, {1, 1}, 1)}}, R::Impulse, 5,
       [](long double t) { return Delayed(t, 1, std::exp(-(t - 1))); }, {0.7788007831, 0.03019738342, 0.000203468369}},
      {"(1-Exp(-2*s))/s impulse", {{Ratio({1}, {0, 1}), Ratio({-1}, {0, 1}, 2)}}, R::Impulse, 5,
       [](long double t) { return Delayed(t, 0, 1) - Delayed(t, 2, 1); }, {1, 0, 0}},
      {"(s+2)^2/s step", {{Ratio({4, 4, 1}, {0, 1})}}, R::Step, 5, [](long double t) { return 4 + 4 * t; }, {9, 22, 42}},
      {"Exp(-0.5*s)/(s^2+s+1) step", {{Ratio({1}, {1, 1, 1}, 0.5)}}, R::Step, 20,
       [](long double t) { return Delayed(t, 0.5L, SecondOrderStep(1, 1, 1, t - 0.5L)); },
       {1.118446051, 1.000086867, 0.9999999929}},
      {"0.5/(s^2+0.5*s+1) impulse", {{Ratio({0.5}, {1, 0.5, 1})}}, R::Impulse, 50,
       [](long double t) { return SecondOrderImpulse(0.5L, 0.5L, 1, t); },
       {-0.01013969778, -2.685037604e-06, -1.924765523e-11}},
      {"1e6/(s^2+1000*s+1e6) step", {{Ratio({1e6}, {1e6, 1000, 1})}}, R::Step, 0.01,
       [](long double t) { return SecondOrderStep(1e6L, 1000, 1e6L, t); }, {1.02335958, 0.9929342635, 1.000084293}},
  };
}

// Within 1e-8 of the peak at every sample of the view, against the closed
// form; a sample within 1e-9 S of a delay's jump is not compared.
void ExpectMatches(const Structure& structure, Response response, double span, Exact exact, double relative,
                   const std::string& name) {
  const ViewGrid grid(span);
  double f[kViewSamples];
  ExactCurve(structure, response, grid.step, grid.step, kViewSamples, f);
  const double peak = Peak(f, kViewSamples);
  double largest = 0;
  int worst = 0;
  for (int k = 0; k < kViewSamples; ++k) {
    const double t = grid.times[static_cast<std::size_t>(k)];
    bool nearJump = false;
    for (const double delay : Delays(structure)) nearJump = nearJump || std::fabs(t - delay) <= 1e-9 * span;
    if (nearJump) continue;
    const double error = std::fabs(f[k] - static_cast<double>(exact(t)));
    if (!(error <= largest)) {
      largest = error;
      worst = k;
    }
  }
  EXPECT_LE(largest, relative * peak) << name << ": worst at t = " << grid.times[static_cast<std::size_t>(worst)];
}

TEST(ExactCurve, MatchesClosedFormsAndTabledValues) {
  for (const ExactCase& c : Cases()) {
    ExpectMatches(c.structure, c.response, c.span, c.exact, 1e-8, c.name);
    const ViewGrid grid(c.span);
    double f[kViewSamples];
    ExactCurve(c.structure, c.response, grid.step, grid.step, kViewSamples, f);
    const double times[3] = {c.span / 4, 0.9 * c.span, 1.9 * c.span};
    for (int i = 0; i < 3; ++i) {
      // The tabled values have ten significant digits.
      EXPECT_NEAR(f[grid.SampleAt(times[i])], c.at[i], 6e-10 * std::max(1.0, std::fabs(c.at[i])) + 1e-19)
          << c.name << " at t = " << times[i];
    }
  }
}

// t^(n-1) e^-t / (n-1)!, the inverse of 1/(s+1)^n.
long double Repeated(long double t, int n) {
  return std::pow(t, static_cast<long double>(n - 1)) * std::exp(-t) / std::tgamma(static_cast<long double>(n));
}

// Repeated poles are where residues fail; the exponential does not mind.
// 1/(s+1)^n within 1e-8 up to order 12 (and well beyond: 1e-6 at 40, the
// depth at which the companion matrix starts to cost digits), and
// 1/(s+1)^6 + 1/(s+3)^6 brought over one denominator of order 12.
TEST(ExactCurve, RepeatedPolesUpToOrderForty) {
  static int n = 0;  // the order the closed form below is for
  const Exact repeated = [](long double t) { return Repeated(t, n); };
  for (n = 1; n <= 40; ++n) {
    const Structure f{{Ratio({1}, PowerOf({1, 1}, n))}};
    ExpectMatches(f, Response::Impulse, n <= 12 ? 10 : n, repeated, n <= 12 ? 1e-8 : 1e-6,
                  "1/(s+1)^" + std::to_string(n));
  }
  const Structure two = Tidied({{Ratio({1}, PowerOf({1, 1}, 6)), Ratio({1}, PowerOf({3, 1}, 6))}});
  ASSERT_EQ(two.terms.size(), 1u);
  ASSERT_EQ(Degree(two.terms[0].denominator), 12);
  ExpectMatches(two, Response::Impulse, 10, [](long double t) { return Repeated(t, 6) + Repeated(3 * t, 6) / 243; },
                1e-8, "1/(s+1)^6 + 1/(s+3)^6");
}

// Butterworth filters of order n, poles e^(i pi (2k+n-1)/(2n)), against
// their residues in long double (distinct, well separated poles, so the
// residue sum keeps its digits): within 1e-8 to order 12, 1e-6 to 20.
TEST(ExactCurve, ButterworthUpToOrderTwenty) {
  static std::vector<std::complex<long double>> poles;
  const Exact fromResidues = [](long double t) {
    std::complex<long double> sum = 0;
    for (std::size_t k = 0; k < poles.size(); ++k) {
      std::complex<long double> product = 1;
      for (std::size_t j = 0; j < poles.size(); ++j) product *= j == k ? 1 : poles[k] - poles[j];
      sum += std::exp(poles[k] * t) / product;
    }
    return sum.real();
  };
  for (const int n : {2, 5, 8, 12, 16, 20}) {
    poles.clear();
    Polynomial denominator{1};
    for (int k = 1; k <= n; ++k) {
      const long double angle = 3.14159265358979323846264338327950288L * (2 * k + n - 1) / (2 * n);
      poles.emplace_back(std::cos(angle), std::sin(angle));
      if (2 * k <= n) {  // the pair of the upper pole k, as s^2 + 2 sin(.) s + 1; a real pole -1 for odd n
        denominator = Multiply(denominator, {1, static_cast<double>(-2 * std::cos(angle)), 1});
      }
    }
    if (n % 2 == 1) denominator = Multiply(denominator, {1, 1});
    ExpectMatches({{Ratio({1}, denominator)}}, Response::Impulse, 20, fromResidues, n <= 12 ? 1e-8 : 1e-6,
                  "Butterworth " + std::to_string(n));
  }
}

// A system and its copy k times faster, coefficients from 1e-300 to 1e300:
// F(s/k) has the response k f(k t), at the span S/k.
TEST(ExactCurve, HugeAndTinyCoefficientsScaleWithTime) {
  static long double k = 1;
  for (const long double scale : {1e-150L, 1e-40L, 1e-3L, 1e3L, 1e40L, 1e150L}) {
    k = scale;
    const double w = static_cast<double>(1 / k);
    const Structure f{{Ratio({1}, {1, 1.4142 * w, w * w})}};  // 1/((s/k)^2 + 1.4142 s/k + 1)
    ExpectMatches(f, Response::Impulse, static_cast<double>(10 / k),
                  [](long double t) { return k * SecondOrderImpulse(1, 1.4142L, 1, k * t); }, 1e-8,
                  "k = " + std::to_string(static_cast<double>(k)));
    ExpectMatches(f, Response::Step, static_cast<double>(10 / k),
                  [](long double t) { return SecondOrderStep(1, 1.4142L, 1, k * t); }, 1e-8,
                  "step, k = " + std::to_string(static_cast<double>(k)));
  }
}

// A pole that its zero cancels leaves no trace: (s+1)/((s+1)(s+2)) is
// 1/(s+2); F = 0 and a pure polynomial draw a flat zero.
TEST(ExactCurve, CancellingPolesZeroAndPolynomials) {
  ExpectMatches({{Ratio({1, 1}, {2, 3, 1})}}, Response::Impulse, 5, [](long double t) { return std::exp(-2 * t); },
                1e-8, "(s+1)/((s+1)(s+2))");
  for (const Structure& flat : {Structure{}, Structure{{Ratio({0}, {1, 1})}}, Structure{{Ratio(PowerOf({0, 1}, 12), {1})}},
                                Structure{{Ratio({1, 2, 3}, {5}, 1.5)}}}) {
    for (const Response r : {Response::Impulse, Response::Step}) {
      double f[kViewSamples];
      ExactCurve(flat, r, 0.05, 0.05, kViewSamples, f);
      for (int k = 0; k < kViewSamples; k += 7) EXPECT_EQ(f[k], r == Response::Step && flat.terms.size() == 1 &&
                                                                        flat.terms[0].delay == 1.5 && k >= 29
                                                                    ? 0.2
                                                                    : 0.0);
    }
  }
}

// Whatever the coefficients, a curve comes back: numbers, infinities or
// NaN, never a crash or a hang.
TEST(ExactCurve, NonsenseCoefficientsEndInTime) {
  const Structure cases[] = {
      {{Ratio({1}, {1e-300, 0, 1e300})}},
      {{Ratio({1e308}, {1e-308, 1e308, 1e-308, 1e308})}},
      {{Ratio({1}, {-1e10, 1})}},  // e^(1e10 t): overflows at once
      {{Ratio({1}, PowerOf({1, 1e-3}, 60))}},
      {{Ratio({1}, {1, std::nan(""), 1})}},
      {{Ratio({1}, {1, 1}, -1)}},
      {{Ratio({1}, {})}},
  };
  for (const Structure& f : cases) {
    double out[kViewSamples];
    ExactCurve(f, Response::Step, 0.05, 0.05, kViewSamples, out);
  }
  SUCCEED();
}

struct ImpulseCase {
  const char* name;
  Structure structure;
  Response response;
  std::vector<Impulse> impulses;
};

// The polynomial part of the response shown, by long division: for the
// step, the constant of F's polynomial part is a step (drawn) and its s^k
// coefficient an impulse delta^(k-1).
TEST(ResponseImpulses, NamesThePolynomialPart) {
  const ImpulseCase cases[] = {
      {"(s+2)^2/s step", {{Ratio({4, 4, 1}, {0, 1})}}, Response::Step, {{1, 0, 0}}},
      {"(s+2)^2/s impulse", {{Ratio({4, 4, 1}, {0, 1})}}, Response::Impulse, {{4, 0, 0}, {1, 1, 0}}},
      {"s^12 impulse", {{Ratio(PowerOf({0, 1}, 12), {1})}}, Response::Impulse, {{1, 12, 0}}},
      {"s^12 step", {{Ratio(PowerOf({0, 1}, 12), {1})}}, Response::Step, {{1, 11, 0}}},
      {"Exp(-2*s)*(3*s+1)/(s+1) impulse", {{Ratio({1, 3}, {1, 1}, 2)}}, Response::Impulse, {{3, 0, 2}}},
      {"Exp(-2*s)*(3*s+1)/(s+1) step", {{Ratio({1, 3}, {1, 1}, 2)}}, Response::Step, {}},
      {"(2*s^2+1)/(s^2+1) - Exp(-s)*s step",
       {{Ratio({1, 0, 2}, {1, 0, 1}), Ratio({0, -1}, {1}, 1)}}, Response::Step, {{-1, 0, 1}}},
      {"0", {}, Response::Impulse, {}},
  };
  for (const ImpulseCase& c : cases) EXPECT_EQ(ResponseImpulses(c.structure, c.response), c.impulses) << c.name;
}

}  // namespace
}  // namespace tdplot
