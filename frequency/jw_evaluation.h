// F on the imaginary axis, one point at a time.
//
// Each evaluation runs in a trapped region of its own (float_traps.h), so
// a point whose evaluation faults, fails (an expression callback aborts its
// region on a non-zero status), or gives zero or a value that is not finite
// is *missing*: it is dropped, and nothing else is.
//
// The log-derivative probe at w is L(w) = ln(F(w(1+h)) / F(w)) / ln(1+h),
// h = 1e-6, with the principal logarithm: Re L is the slope of |F| in
// decades per decade, Im L the slope of the phase in radians per unit of
// ln w.  Method: a one-sided (forward) difference of ln F in ln w (e.g. J.
// Nocedal and S. Wright, Numerical Optimization, 2nd ed., 2006, section
// 8.1): its error is of order h |d2 ln F / d(ln w)2| plus rounding of
// order eps / h, about 1e-10 here.  It is weak where F changes by more
// than half a turn within a relative step of 1e-6 (next to a pole or zero
// on the axis, or a phase that turns faster than 1e6 radians a decade),
// where the principal logarithm folds the change back.
#pragma once

#include <complex>

#include "laplace/inverse_laplace.h"

namespace tdplot {

using JwComplex = std::complex<double>;

enum class JwKind { Missing, Zero, Present };

struct JwPoint {
  double w = 0;  // rad/s
  JwKind kind = JwKind::Missing;
  JwComplex F;            // when present
  bool hasSlope = false;  // L known (present, and so was F(w(1+h)))
  JwComplex L;

  bool Present() const { return kind == JwKind::Present; }
};

inline constexpr double kProbeStep = 1e-6;

// F(s) at any s: Present with its value, Zero, or Missing.
JwKind EvaluateF(TransferFunction F, Complex s, JwComplex& value, int& evaluations);
// F(jw) and its probe L(w): two evaluations.
JwPoint ProbeJw(TransferFunction F, double w, int& evaluations);
// F(jw) alone.
JwPoint ValueJw(TransferFunction F, double w, int& evaluations);
// F(jw) and L(w) at w[0..count) into points[0..count): 2 count evaluations
// in one trapped region for as long as none faults (a region costs two
// switches of the trap masks; a fault, a signal and a new region).
void ProbeMany(TransferFunction F, const double* w, int count, JwPoint* points, int& evaluations);

}  // namespace tdplot
