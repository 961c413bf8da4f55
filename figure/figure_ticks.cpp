#include "figure/figure_ticks.h"

#include <cmath>

#include "laplace/nice_value.h"

namespace tdplot {
namespace {

constexpr double kSlack = 1e-9;
constexpr double kWidestMinorRange = 30;
// Beyond these a step of one no longer changes a double, and a loop over
// multiples or decades would not end; no axis a view makes comes near.
constexpr double kLargestMultiple = 1e15;
constexpr double kLargestExponent = 1000;

bool Usable(double low, double high, double limit) {
  return std::isfinite(low) && std::isfinite(high) && low < high && std::fabs(low) <= limit &&
         std::fabs(high) <= limit;
}

// Multiples k step with low <= k step <= high, by the slack.
std::vector<double> Multiples(double low, double high, double step) {
  std::vector<double> values;
  const double first = std::ceil(low / step - kSlack);
  const double last = std::floor(high / step + kSlack);
  if (!Usable(first, last + 1, kLargestMultiple)) return values;
  for (double k = first; k <= last; ++k) values.push_back(k * step + 0.0);  // + 0.0: no -0
  return values;
}

}  // namespace

std::vector<double> NiceTickValues(double low, double high, int most) {
  if (!(std::isfinite(low) && std::isfinite(high) && low < high) || most < 2) return {};
  const double width = high - low;
  if (!std::isfinite(width)) return {};
  // A step below width / (most + 1) puts more than `most` multiples into
  // the range, one of width / (most - 1) or more never does: the nice
  // steps between are at most two.
  double step = NiceAtOrAbove(width / (most + 1));
  for (int tries = 0; tries < 3; ++tries) {
    std::vector<double> values = Multiples(low, high, step);
    if (static_cast<int>(values.size()) <= most) return values;
    step = NiceAtOrAbove(step * 1.5);
  }
  return Multiples(low, high, step);
}

std::vector<int> DecadeExponents(double low, double high) {
  std::vector<int> exponents;
  if (!Usable(low, high, kLargestExponent)) return exponents;
  for (double d = std::ceil(low - kSlack); d <= high + kSlack; ++d) exponents.push_back(static_cast<int>(d));
  return exponents;
}

std::vector<double> InDecadeValues(double low, double high) {
  std::vector<double> values;
  if (!Usable(low, high, kLargestExponent) || high - low > kWidestMinorRange) return values;
  for (double d = std::floor(low); d <= high; ++d) {
    for (int m = 2; m <= 9; ++m) {
      const double exponent = d + std::log10(m);
      if (exponent > low + kSlack && exponent < high - kSlack) values.push_back(m * std::pow(10.0, d));
    }
  }
  return values;
}

}  // namespace tdplot
