// A dead time read off F alone, for the numerical path.
//
// Method (ours): along the positive real axis, a delay e^(-sT) makes
// L(sigma) = -ln|F(sigma)| grow like T sigma, while everything else the
// numerical path meets grows more slowly:
//     L(sigma) ~ T sigma + a sqrt(sigma) + d ln(sigma) + c
//                + b / sqrt(sigma) + e / sigma + g / sigma^2 + ...
// (a rational part gives d ln sigma + c + e/sigma + ..., a diffusion line
// Cosh(Sqrt(s)) the square roots).  L is taken at sigma = 2^(j/2) from
// 2^-40 to 2^60, and on every seven neighbouring points (a factor 8) the
// seven terms above are fitted exactly, u = sigma / sigma_0 making it one
// fixed linear combination of the seven values.  T is the fitted slope
// where the last three fits agree within 1e-4 and the delay moves L by at
// least 1 across its fit; it is then rounded to three significant digits
// when that moves it by less than 1e-5 (typed delays are short decimals).
// A slope that does not settle, or settles at 0, is no delay.
//
// Where it is weak:
// - Terms the fit leaves out (sigma^(1/3), ln ln sigma) leave a slope that
//   drifts; it does not settle and no delay is found.
// - |F| must stay between 1e-280 and 1e280 over six points with the delay
//   already visible: a delay beyond 1e9 s or below 1e-12 s is not seen.
// - The estimate is good to about 1e-7 of T.  The shift needs no more:
//   inverting e^(sT') F(s) and shifting by T' gives f for any T' near T,
//   only the first 2.5 % of T after the jump, where the numerical path has
//   no value anyway, would see the difference.
#pragma once

#include "laplace/inverse_laplace.h"

namespace tdplot {

// T > 0, or 0 when F shows no delay.  Calls F 201 times on the real axis
// with the floating-point traps live, one point after another; a point
// that faults is dropped (expr/trapped_walk.h).  F may change whatever
// state it likes.  Not for use inside a trapped region.
double EstimateDelay(TransferFunction F);

}  // namespace tdplot
