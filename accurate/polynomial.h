// Real polynomials, stored as their coefficients in ascending order: p[k]
// multiplies s^k.  The plain arithmetic the structure of a transfer
// function needs, and nothing that finds roots (poles.h does that).
#pragma once

#include <vector>

#include "expr/complex.h"

namespace tdplot {

using Polynomial = std::vector<double>;

// The degree, exact zeros at the top not counted; -1 for the zero
// polynomial (no coefficients, or only zeros).
int Degree(const Polynomial& p);

// p without the exact zeros at the top: {} for the zero polynomial.
Polynomial Trimmed(Polynomial p);

// How many times s divides p: the number of exact zeros at the bottom
// (0 for the zero polynomial).
int PowerOfS(const Polynomial& p);

// p / s^k for a k no larger than PowerOfS(p), and p * s^k.
Polynomial DividedByPowerOfS(const Polynomial& p, int k);
Polynomial TimesPowerOfS(const Polynomial& p, int k);

// p(s) by Horner's rule, in the tool's complex arithmetic.
Complex EvaluatePolynomial(const Polynomial& p, Complex s);

Polynomial Add(const Polynomial& a, const Polynomial& b);
Polynomial Multiply(const Polynomial& a, const Polynomial& b);
Polynomial Scaled(Polynomial p, double factor);

// numerator = quotient * denominator + remainder with deg remainder <
// deg denominator, by long division from the top.  The denominator must
// not be the zero polynomial.
struct PolynomialDivision {
  Polynomial quotient;   // trimmed
  Polynomial remainder;  // trimmed
};
PolynomialDivision Divide(const Polynomial& numerator, const Polynomial& denominator);

}  // namespace tdplot
