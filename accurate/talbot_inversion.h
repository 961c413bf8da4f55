// A second high-accuracy numerical inversion of the Laplace transform,
// independent of the Euler algorithm: the fixed Talbot method.
//
// Method: J. Abate and P. P. Valko, "Multi-precision Laplace transform
// inversion", Int. J. Numer. Meth. Engng 60, 2004, section 3: the Bromwich
// contour deformed into Talbot's path s(theta) = r theta (cot theta + i),
// -pi < theta < pi, with r = 2M / (5t), and the integral taken by the
// trapezoidal rule in theta with M points:
//     f(t) ~ (r/M) [ 1/2 e^(rt) F(r)
//            + sum_{k=1}^{M-1} Re( e^(t s_k) F(s_k) (1 + i sigma_k) ) ],
//     theta_k = k pi / M,  s_k = s(theta_k),
//     sigma_k = theta_k + (theta_k cot theta_k - 1) cot theta_k.
// With z_k = t s_k, e^(t s_k) = e^(z_k) does not depend on t, so the sum
// folds into fixed nodes z_k and weights w_k:
//     f(t) ~ (1/t) sum_k Re( w_k F(z_k / t) ).
// M = 16 gives about ten significant digits in double for smooth f.  The
// last nodes reach far into the left half-plane with weights below 1e-11
// of the largest (e^-24 and less): they are left out, so 13 evaluations of
// F per time, and the contour's left end stays at Re s = -15.1/t.
//
// Where it is weak:
// - The contour runs through the left half-plane: a factor e^(-sT) (a
//   delay) grows there like e^(15 T/t) and the method fails, which is why
//   the numerical path takes the delay out first (numerical_curve.h).
// - Singularities must lie inside the contour, which hugs the negative real
//   axis: poles far up the imaginary axis (a square wave 1/(1+e^-s)) are
//   missed, and the result is wrong without warning; the comparison with
//   the Euler algorithm then shows it.
// - Like the Euler algorithm it uses only Re F, assuming F(conj s) =
//   conj F(s).
#pragma once

#include "laplace/inverse_laplace.h"

namespace tdplot {

inline constexpr int kTalbotM = 16;
inline constexpr int kTalbotNodes = 13;  // k = 0 .. 12 of the 16

// f(t) for t > 0; NaN when F gives a value that is not finite at a node.
// Allocates nothing and may run inside a trapped region (float_traps.h).
double TalbotInverse(TransferFunction F, double t);

// The leftmost real part of the nodes, times t: -15.1.
double TalbotLeftReach();

}  // namespace tdplot
