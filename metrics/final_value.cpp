#include "metrics/final_value.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <vector>

#include "expr/float_traps.h"

namespace tdplot {
namespace {

// Terms of the Laurent series at 0 that cancel to this share of their
// parts cancel exactly: 1/s - Exp(-s)/s has no pole at 0.
constexpr double kCancelled = 1e-9;

// Where F is taken on the real axis for its limit at 0, and how the values
// must agree.
constexpr double kNear0[] = {1e-10, 1e-20, 1e-30};
constexpr double kAgreement = 1e-6;
constexpr double kContraction = 1e-3;
constexpr double kZero = 1e-9;  // of the values: the limit is 0

// The coefficients of s^-m .. s^0 of e^(-sT) N(s) / (s^m D0(s)), D0(0) != 0:
// the power series of N / D0 to order m, by long division from the bottom,
// times that of e^(-sT).
std::vector<double> LaurentAt0(const Term& term, int m) {
  const Polynomial d0 = DividedByPowerOfS(term.denominator, m);
  const auto size = static_cast<std::size_t>(m + 1);
  auto at = [](const Polynomial& p, std::size_t k) { return k < p.size() ? p[k] : 0.0; };
  std::vector<double> series(size);
  for (std::size_t j = 0; j < size; ++j) {
    double c = at(term.numerator, j);
    for (std::size_t i = 1; i <= j; ++i) c -= at(d0, i) * series[j - i];
    series[j] = c / d0[0];
  }
  std::vector<double> delay(size, 1.0);  // (-T)^k / k!
  for (std::size_t k = 1; k < size; ++k) delay[k] = delay[k - 1] * -term.delay / static_cast<double>(k);
  std::vector<double> product(size);
  for (std::size_t j = 0; j < size; ++j) {
    for (std::size_t i = 0; i <= j; ++i) product[j] += series[i] * delay[j - i];
  }
  return product;
}

FinalValue Unsettling(Unsettled reason, Complex pole) {
  FinalValue none;
  none.reason = reason;
  none.pole = pole;
  return none;
}

}  // namespace

FinalValue FinalValueOf(const Structure& structure) {
  if (!IsValid(structure)) return Unsettling(Unsettled::NoValue, {StepMetrics::kNone, StepMetrics::kNone});
  return FinalValueOf(structure, StepPartsOf(structure));
}

FinalValue FinalValueOf(const Structure& structure, const std::vector<StepPart>& parts) {
  if (!IsValid(structure)) return Unsettling(Unsettled::NoValue, {StepMetrics::kNone, StepMetrics::kNone});
  // Poles other than 0 of the step's proper parts: the rightmost decides.
  bool found = false;
  Complex rightmost;
  for (const StepPart& part : parts) {
    for (const Complex p : part.poles) {
      if ((p.re != 0 || p.im != 0) && (!found || p.re > rightmost.re)) {
        rightmost = Complex(p.re, std::fabs(p.im));
        found = true;
      }
    }
  }
  const double size = std::hypot(rightmost.re, rightmost.im);
  if (found && rightmost.re > kImaginaryAxis * size) return Unsettling(Unsettled::UnstablePole, rightmost);

  // The Laurent series of F at 0, term by term.
  const Structure tidy = Tidied(structure);
  int order = 0;
  for (const Term& term : tidy.terms) order = std::max(order, PowerOfS(term.denominator));
  std::vector<double> sum(static_cast<std::size_t>(order + 1)), magnitude(sum.size());  // s^-order .. s^0
  for (const Term& term : tidy.terms) {
    const int m = PowerOfS(term.denominator);
    const std::vector<double> series = LaurentAt0(term, m);
    for (std::size_t j = 0; j < series.size(); ++j) {
      const std::size_t at = static_cast<std::size_t>(order - m) + j;
      sum[at] += series[j];
      magnitude[at] += std::fabs(series[j]);
    }
  }
  for (std::size_t j = 0; j + 1 < sum.size(); ++j) {
    if (std::fabs(sum[j]) > kCancelled * magnitude[j]) return Unsettling(Unsettled::PoleAtZero, {0.0, 0.0});
  }
  if (found && rightmost.re >= -kImaginaryAxis * size) return Unsettling(Unsettled::Undamped, rightmost);
  FinalValue final;
  final.value = sum.back();
  return final;
}

FinalValue FinalValueNear0(TransferFunction F) {
  double value[std::size(kNear0)] = {};
  for (std::size_t i = 0; i < std::size(kNear0); ++i) {
    Complex f;
    const CommandFault fault = RunTrapped([&f, F, i] { f = F(Complex(kNear0[i], 0.0)); });
    // An overflow or a division by zero as s -> 0 is a pole there.
    if (fault == CommandFault::Overflow || fault == CommandFault::DivideByZero) {
      return Unsettling(Unsettled::PoleAtZero, {0.0, 0.0});
    }
    if (fault != CommandFault::None || !std::isfinite(f.re)) {
      return Unsettling(Unsettled::NoValue, {StepMetrics::kNone, StepMetrics::kNone});
    }
    value[i] = f.re;
  }
  const double first = value[1] - value[0], second = value[2] - value[1];
  const double size = std::max({std::fabs(value[0]), std::fabs(value[1]), std::fabs(value[2])});
  // Settled to the digits that count, or converging so fast (Sqrt(s) -> 0)
  // that what remains is below a thousandth of the last change.
  if (std::fabs(second) <= kAgreement * size || std::fabs(second) <= kContraction * std::fabs(first)) {
    FinalValue final;
    final.value = std::fabs(value[2]) <= kZero * size ? 0.0 : value[2];
    return final;
  }
  if (std::fabs(value[2]) > std::fabs(value[1])) return Unsettling(Unsettled::PoleAtZero, {0.0, 0.0});
  return Unsettling(Unsettled::NoValue, {StepMetrics::kNone, StepMetrics::kNone});
}

}  // namespace tdplot
