// The Euler algorithm for the numerical inversion of the Laplace transform.
//
// Method: J. Abate and W. Whitt, "A unified framework for numerically
// inverting Laplace transforms", INFORMS Journal on Computing 18(4), 2006,
// the Euler algorithm with M = 15.  The Bromwich integral along
// Re s = A / t is approximated by the trapezoidal rule with step pi / t,
// which turns it into an alternating series in Re F((A + i pi k) / t); the
// series is summed by Euler summation, a binomial average of its last
// partial sums.  Both steps fold into 2M + 1 = 31 fixed weights eta_k
// (euler_inversion.h):
//     f(t) ~ (1/t) * sum_{k=0}^{2M} eta_k * Re F(beta_k / t),
//     beta_k = M ln(10) / 3 + i pi k.
// With double arithmetic it gives about 0.6 M, some nine, significant
// digits for smooth f.  It shares nothing with the five-pole sampler but F
// itself: other nodes, other weights, another approximation, so where both
// agree the curve can be trusted, and where they differ at least one is
// wrong.
//
// Where it is weak:
// - Jumps and kinks in f (a dead time e^-sT, a square wave): the
//   trapezoidal rule's error turns into ringing beside the jump, 0.05 to
//   0.1 in amplitude.  A disagreement there says the curve is doubtful, not
//   by how much each method is off.
// - Its nodes go far up the imaginary axis: |Im s| reaches 2M pi / t, about
//   94 / t (1885 at t = 0.05), some six times farther than the sampler's.
//   An F that grows along the imaginary axis (Exp(-I*s), or a huge
//   polynomial) may overflow there while the sampler's nodes are fine; the
//   method then has no value.
// - The weights alternate in sign and reach 1e5, so about five digits of
//   the values of F cancel: errors of F of relative size e show up as about
//   1e5 * e * max|F| in f.
// - Like the sampler it takes only Re F, which assumes F(conj s) =
//   conj F(s), true for every F real on the real axis.
//
// Runs inside a trapped region: plain values only, nothing allocated.
#include "laplace/euler_inversion.h"

#include <cmath>

#include "expr/complex.h"

namespace tdplot {

double EulerInverse(TransferFunction F, double t) {
  constexpr double kPi = 3.141592653589793;
  double sum = 0.0;
  for (int k = 0; k < kEulerTerms; ++k) {
    const Complex v = F(Complex(kEulerA, kPi * k) / t);
    if (!std::isfinite(v.re) || !std::isfinite(v.im)) return std::nan("");
    sum = sum + EulerWeights[static_cast<std::size_t>(k)] * v.re;
  }
  return sum / t;
}

}  // namespace tdplot
