// The structure of a transfer function that the accurate method inverts
// exactly:
//     F(s) = sum over i of e^(-s T_i) N_i(s) / D_i(s),
// each delay T_i >= 0 a constant, N_i and D_i real polynomials.  The
// analysis of a typed expression hands one of these over; everything the
// accurate method does with it (the response, its impulses, poles, the
// Auto span) starts here.
#pragma once

#include <vector>

#include "accurate/polynomial.h"
#include "expr/complex.h"

namespace tdplot {

struct Term {
  double delay = 0.0;      // T >= 0, in seconds
  Polynomial numerator;    // N(s)
  Polynomial denominator;  // D(s), never the zero polynomial
};

struct Structure {
  std::vector<Term> terms;  // no terms: F = 0
};

// Every delay finite and >= 0, every coefficient finite, no zero
// denominator.  The functions below take only valid structures.
bool IsValid(const Structure& structure);

// F(s) from the structure, in the tool's complex arithmetic.
Complex EvaluateStructure(const Structure& structure, Complex s);

// The same F in a tidier form: terms with a zero numerator dropped, a
// power of s that divides both N and D cancelled, and the terms of equal
// delays (within a few ulps) added into one, in order of increasing delay.
// Two denominators of one delay are brought to the smaller one of the two
// when it divides the other exactly (to the rounding), else to their
// product.
Structure Tidied(const Structure& structure);

// The delays of a structure, increasing, each once.
std::vector<double> Delays(const Structure& structure);

}  // namespace tdplot
