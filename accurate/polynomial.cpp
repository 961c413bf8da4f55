/*
 * Implements the polynomial arithmetic on ascending coefficient vectors. Every function that
 * builds a polynomial trims it, so its back() is the leading coefficient and Degree equals size
 * minus one. Divide works from the top coefficient down and clears each removed coefficient
 * explicitly.
 */
#include "accurate/polynomial.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace tdplot {

int Degree(const Polynomial& p) {
  // Scans from the top for the first non-zero coefficient: {1, 2, 0} has degree 1, and {0, 0} has
  // degree -1.
  for (std::size_t k = p.size(); k > 0; --k) {
    if (p[k - 1] != 0) return static_cast<int>(k) - 1;
  }
  return -1;
}

Polynomial Trimmed(Polynomial p) {
  p.resize(static_cast<std::size_t>(Degree(p) + 1));
  return p;
}

int PowerOfS(const Polynomial& p) {
  if (Degree(p) < 0) return 0;
  int k = 0;
  while (p[static_cast<std::size_t>(k)] == 0) ++k;
  return k;
}

Polynomial DividedByPowerOfS(const Polynomial& p, int k) {
  // The drop is capped at the size, so a k that is too large gives the zero polynomial instead of
  // reading past the end.
  const auto drop = std::min(static_cast<std::size_t>(k), p.size());
  return Trimmed(Polynomial(p.begin() + static_cast<std::ptrdiff_t>(drop), p.end()));
}

Polynomial TimesPowerOfS(const Polynomial& p, int k) {
  // The zero polynomial stays {} rather than turning into k zeros.
  if (Degree(p) < 0) return {};
  Polynomial shifted(static_cast<std::size_t>(k), 0.0);
  shifted.insert(shifted.end(), p.begin(), p.end());
  return Trimmed(std::move(shifted));
}

Complex EvaluatePolynomial(const Polynomial& p, Complex s) {
  Complex value;
  // Horner's rule from the top: {1, 2, 3} gives (3 s + 2) s + 1.
  for (std::size_t k = p.size(); k > 0; --k) value = value * s + p[k - 1];
  return value;
}

Polynomial Add(const Polynomial& a, const Polynomial& b) {
  Polynomial sum(std::max(a.size(), b.size()), 0.0);
  for (std::size_t k = 0; k < a.size(); ++k) sum[k] += a[k];
  for (std::size_t k = 0; k < b.size(); ++k) sum[k] += b[k];
  return Trimmed(std::move(sum));
}

Polynomial Multiply(const Polynomial& a, const Polynomial& b) {
  // This guard keeps empty factors away from the size computed below, where a.size() + b.size() -
  // 1 could wrap around.
  if (Degree(a) < 0 || Degree(b) < 0) return {};
  Polynomial product(a.size() + b.size() - 1, 0.0);
  for (std::size_t i = 0; i < a.size(); ++i) {
    for (std::size_t j = 0; j < b.size(); ++j) product[i + j] += a[i] * b[j];
  }
  return Trimmed(std::move(product));
}

Polynomial Scaled(Polynomial p, double factor) {
  for (double& c : p) c *= factor;
  return Trimmed(std::move(p));
}

PolynomialDivision Divide(const Polynomial& numerator, const Polynomial& denominator) {
  const int n = Degree(numerator);
  const int d = Degree(denominator);
  PolynomialDivision division;
  division.remainder = Trimmed(numerator);
  // A numerator of lower degree, the zero polynomial included, is all remainder with an empty
  // quotient.
  if (n < d) return division;
  const auto du = static_cast<std::size_t>(d);
  const double lead = denominator[du];
  division.quotient.assign(static_cast<std::size_t>(n - d + 1), 0.0);
  Polynomial& r = division.remainder;
  // Each step removes the top remaining power. For (s^2 + 3s + 2) / (s + 1), q = 1 takes factor 1
  // and leaves 2s + 2, then q = 0 takes factor 2 and leaves 0, so the quotient is s + 2.
  for (std::size_t k = static_cast<std::size_t>(n - d) + 1; k > 0; --k) {
    const std::size_t q = k - 1;  // the power of s this step removes: s^(q + d)
    const double factor = r[q + du] / lead;
    division.quotient[q] = factor;
    // The loop stops below du because the top coefficient is set to 0 directly on the next line.
    for (std::size_t j = 0; j < du; ++j) r[q + j] -= factor * denominator[j];
    r[q + du] = 0.0;  // removed exactly, whatever the rounding of the others
  }
  division.quotient = Trimmed(std::move(division.quotient));
  division.remainder = Trimmed(std::move(r));
  return division;
}

}  // namespace tdplot
