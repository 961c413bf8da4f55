// Bit-for-bit comparisons of the evaluator's state, for the fuzz targets'
// "left as it found it" checks: a NaN must equal itself, and -0 must not
// equal 0.
#pragma once

#include <cstring>

#include "expr/complex.h"
#include "expr/evaluator.h"

namespace tdplot {

inline bool SameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
inline bool SameBits(Complex a, Complex b) { return SameBits(a.re, b.re) && SameBits(a.im, b.im); }

// The variables (names up to their end, values) and "ans".
inline bool SameState(const EvaluatorState& a, const EvaluatorState& b) {
  for (int i = 0; i < MaxVariables; ++i) {
    const VariableRecord& x = a.variables[i];
    const VariableRecord& y = b.variables[i];
    if (std::strncmp(x.name, y.name, sizeof x.name) != 0 || !SameBits(x.value, y.value)) return false;
  }
  return SameBits(a.ans, b.ans);
}

}  // namespace tdplot
