#include "accurate/exact_response.h"

#include <gtest/gtest.h>

#include <cmath>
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

}  // namespace
}  // namespace tdplot
