// Numerical inversion of the Laplace transform by a rational approximation
// of e^z.
//
// Method: in the inversion integral f(t) = (1/2 pi i) Int F(s) e^(st) ds,
// substitute z = st and replace e^z by its [8/10] Pade approximant
// (numerator degree 8, denominator degree 10).  Closing the contour and
// taking residues turns the integral into a finite sum over the ten poles
// of the approximant, which are five complex-conjugate pairs.  For an F that
// is real on the real axis each pair contributes twice the real part of one
// member, so
//     f(t) ~ -(1/t) * sum_j Re[ K_j * F(z_j / t) ],   j = 0..4,
// with z_j the upper poles and K_j twice the residues (inversion_tables.cpp).
// Five evaluations of F per time value, no quadrature, no step control.
//
// Where it is weak:
// - The approximant matches e^z only near the origin, so the error grows
//   with t for inverses that decay or oscillate: 1/(s+1) is good to 1e-7 up
//   to t = 10 but only 4e-5 at t = 20, and 1/(s^2+1) (sin t) is off by
//   almost 1 near t = 20.  Smooth, slowly varying f (steps, ramps) come out
//   best; 1/s comes out within 3e-12 of 1.
// - The conjugate-pair shortcut assumes F(conj s) = conj F(s): an F that is
//   not real on the real axis gives a wrong f without any warning.
// - Jumps and kinks in f (delays, e^-sT, square waves) are smeared and ring:
//   a rational approximation cannot represent them.
// - Nothing is checked: t must be positive (t is a divisor), and a NaN or an
//   infinity from F lands in the sample unless the floating-point traps end
//   the command first.
//
// The sampler may run inside a trapped region that is left by a jump, so it
// keeps only plain values on its frame and allocates nothing.
#include <limits>

#include "laplace/inverse_laplace.h"
#include "laplace/time_grid.h"

namespace tdplot {

void SampleInverseLaplace(TransferFunction F, double* out, double start, double end, double step) {
  WalkTimeGrid(start, end, step, std::numeric_limits<int>::max(), [F, out](int i, double t) {
    double sum = 0.0;
    for (int j = 0; j < kPoleCount; ++j) {
      const Complex w = InversionPoles[j] / t;
      const Complex v = F(w);
      sum = sum - RealOfProduct(v, InversionResidues[j]);
    }
    out[i] = sum / t;
  });
}

}  // namespace tdplot
