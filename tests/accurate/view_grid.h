// The 399 sample times of a view of span S, t = (S/200)(k + 1) accumulated
// as the view walks them, and a few helpers the accurate tests share.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>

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

// (s - root)^power, or (s^2 + a s + b) and their products.
inline Polynomial PowerOf(const Polynomial& p, int power) {
  Polynomial product{1.0};
  for (int i = 0; i < power; ++i) {
    Polynomial next(product.size() + p.size() - 1, 0.0);
    for (std::size_t a = 0; a < product.size(); ++a) {
      for (std::size_t b = 0; b < p.size(); ++b) next[a + b] += product[a] * p[b];
    }
    product = next;
  }
  return product;
}

}  // namespace tdplot::testing_support
