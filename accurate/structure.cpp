/*
 * Checks, evaluates and tidies the sum-of-delayed-ratios structure. Tidied drops zero numerators,
 * cancels shared powers of s, and sorts the terms by delay with a stable sort. It then merges runs
 * of near-equal delays through Sum, which uses a denominator that divides the other when
 * ExactQuotient finds one, and otherwise uses the product. A final pass removes terms that
 * cancelled to zero.
 */
#include "accurate/structure.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

namespace tdplot {
namespace {

bool AllFinite(const Polynomial& p) {
  return std::all_of(p.begin(), p.end(), [](double c) { return std::isfinite(c); });
}

double LargestMagnitude(const Polynomial& p) {
  double largest = 0.0;
  for (const double c : p) largest = std::max(largest, std::fabs(c));
  return largest;
}

// Delays that differ by a few ulps name the same delay: 0.1 + 0.2 and 0.3.
bool SameDelay(double a, double b) {
  // The tolerance is relative to the larger delay, so two zero delays also count as the same.
  return std::fabs(a - b) <= 4 * std::numeric_limits<double>::epsilon() * std::max(a, b);
}

// N / D with the power of s they share cancelled.
Term WithoutCommonPowerOfS(Term term) {
  // s / (s^2 + s) becomes 1 / (s + 1): the shared power is 1, and both sides are divided by s.
  const int common = std::min(PowerOfS(term.numerator), PowerOfS(term.denominator));
  term.numerator = DividedByPowerOfS(term.numerator, common);
  term.denominator = DividedByPowerOfS(term.denominator, common);
  return term;
}

// The quotient when divisor divides p to the rounding, else empty.
Polynomial ExactQuotient(const Polynomial& p, const Polynomial& divisor) {
  const PolynomialDivision division = Divide(p, divisor);
  // A remainder above 1e-12 of p's largest coefficient means there is no exact division. An empty
  // result signals this to Sum.
  if (LargestMagnitude(division.remainder) > 1e-12 * LargestMagnitude(p)) return {};
  return division.quotient;
}

// a + b for two terms of the same delay.
Term Sum(const Term& a, const Term& b) {
  // For 1/(s+1) + 1/((s+1)(s+2)), the quotient is s + 2, and the sum is (s + 3) / ((s+1)(s+2))
  // rather than a product of degree 3.
  if (Degree(a.denominator) <= Degree(b.denominator)) {
    if (const Polynomial q = ExactQuotient(b.denominator, a.denominator); !q.empty()) {
      return {a.delay, Add(Multiply(a.numerator, q), b.numerator), b.denominator};
    }
  } else if (const Polynomial q = ExactQuotient(a.denominator, b.denominator); !q.empty()) {
    return {a.delay, Add(a.numerator, Multiply(b.numerator, q)), a.denominator};
  }
  // When neither denominator divides the other, the sum uses the product. The merged term keeps
  // the first term's delay.
  return {a.delay, Add(Multiply(a.numerator, b.denominator), Multiply(b.numerator, a.denominator)),
          Multiply(a.denominator, b.denominator)};
}

}  // namespace

bool IsValid(const Structure& structure) {
  return std::all_of(structure.terms.begin(), structure.terms.end(), [](const Term& t) {
    // Degree >= 0 rejects a denominator that is empty or all zeros.
    return std::isfinite(t.delay) && t.delay >= 0 && AllFinite(t.numerator) && AllFinite(t.denominator) &&
           Degree(t.denominator) >= 0;
  });
}

Complex EvaluateStructure(const Structure& structure, Complex s) {
  Complex sum;
  for (const Term& term : structure.terms) {
    Complex value = EvaluatePolynomial(term.numerator, s) / EvaluatePolynomial(term.denominator, s);
    // A zero delay skips the exponential, so an undelayed term is evaluated without that factor.
    if (term.delay != 0) value = exp(-s * term.delay) * value;
    sum = sum + value;
  }
  return sum;
}

Structure Tidied(const Structure& structure) {
  std::vector<Term> terms;
  for (const Term& term : structure.terms) {
    if (Degree(term.numerator) >= 0)
      terms.push_back(WithoutCommonPowerOfS({term.delay, Trimmed(term.numerator), Trimmed(term.denominator)}));
  }
  // Stable sorting keeps the input order among equal delays, so merged sums are built in the order
  // given.
  std::stable_sort(terms.begin(), terms.end(), [](const Term& a, const Term& b) { return a.delay < b.delay; });
  Structure tidy;
  for (const Term& term : terms) {
    // The comparison is with the merged term's delay, which is the first delay of its run.
    if (!tidy.terms.empty() && SameDelay(tidy.terms.back().delay, term.delay)) {
      tidy.terms.back() = WithoutCommonPowerOfS(Sum(tidy.terms.back(), term));
    } else {
      tidy.terms.push_back(term);
    }
  }
  // A sum may cancel to nothing: 1/s - 1/s.
  std::erase_if(tidy.terms, [](const Term& t) { return Degree(t.numerator) < 0; });
  return tidy;
}

std::vector<double> Delays(const Structure& structure) {
  std::vector<double> delays;
  for (const Term& term : structure.terms) delays.push_back(term.delay);
  std::sort(delays.begin(), delays.end());
  // std::unique removes only exactly equal delays; this is not the SameDelay tolerance.
  delays.erase(std::unique(delays.begin(), delays.end()), delays.end());
  return delays;
}

}  // namespace tdplot
