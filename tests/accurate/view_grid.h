// The 399 sample times of a view of span S, t = (S/200)(k + 1) accumulated
// as the view walks them, and a few helpers the accurate tests share.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>

#include "accurate/polynomial.h"
#include "accurate/structure.h"
#include "laplace/time_grid.h"

namespace tdplot::testing_support {

inline constexpr int kViewSamples = 399;

struct ViewGrid {
  double span, step, end;
  std::array<double, kViewSamples> times{};

  explicit ViewGrid(double s) : span(s), step(s / 200), end(2 * s - s / 400) {
    WalkTimeGrid(step, end, step, kViewSamples, [this](int k, double t) { times[static_cast<std::size_t>(k)] = t; });
  }
  // The sample at t = (S/200)(k + 1) nearest to time.
  int SampleAt(double time) const { return static_cast<int>(std::lround(time / step)) - 1; }
};

// The largest |v| over the samples.
inline double Peak(const double* values, int count) {
  double peak = 0;
  for (int k = 0; k < count; ++k) peak = std::max(peak, std::fabs(values[k]));
  return peak;
}

// A term with no delay.
inline Term Ratio(Polynomial numerator, Polynomial denominator, double delay = 0.0) {
  return {delay, std::move(numerator), std::move(denominator)};
}

// p^power: (s + 1)^4 is PowerOf({1, 1}, 4).
inline Polynomial PowerOf(const Polynomial& p, int power) {
  Polynomial product{1.0};
  for (int i = 0; i < power; ++i) product = Multiply(product, p);
  return product;
}

}  // namespace tdplot::testing_support
