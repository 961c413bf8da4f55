#include "laplace/nice_value.h"

#include <cmath>

namespace tdplot {
namespace {

constexpr double kMantissas[] = {1.0, 2.0, 5.0};
// A relative slack of a few ulps: products such as 10 * 1e-3 land a hair
// off the decimal they stand for.
constexpr double kSlack = 1e-12;

// m x 10^e as the double nearest to that decimal: powers of ten up to
// 10^22 are exact, so one multiplication or division rounds once.
double Scaled(double m, int e) {
  const double power = std::pow(10.0, std::abs(e));
  return e >= 0 ? m * power : m / power;
}

}  // namespace

double NiceAtOrAbove(double x) {
  for (int e = static_cast<int>(std::floor(std::log10(x))) - 1;; ++e) {
    for (const double m : kMantissas) {
      if (Scaled(m, e) >= x * (1 - kSlack)) return Scaled(m, e);
    }
  }
}

double NiceAtOrBelow(double x) {
  double best = 0;
  for (int e = static_cast<int>(std::floor(std::log10(x))) - 1;; ++e) {
    for (const double m : kMantissas) {
      if (Scaled(m, e) > x * (1 + kSlack)) return best;
      best = Scaled(m, e);
    }
  }
}

}  // namespace tdplot
