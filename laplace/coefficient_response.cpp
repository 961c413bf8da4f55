// Unit-step response of a rational transfer function given by coefficients.
//
// Method: N(s)/D(s) with D monic of degree a is written in the controllable
// canonical form: x_i is the i-th derivative of the w with D(d/dt) w = u,
// so x_i' = x_(i+1) and x_(a-1)' = u - sum den[i] x_i, and y = sum num[i] x_i.
// Over one sub-step of length h with the unit step as input, the state's
// Laplace transform is (sI - M)^-1 (x + e/s) (M the companion matrix, e the
// last unit vector).  The new state is that transform inverted at time h
// with the same five-pole formula as the sampler:
//     x(h) = -sum_j Re[ p_j (s_j I - M)^-1 (x + q_j e) ],
//     s_j = z_j / h,  p_j = K_j / h,  q_j = 1 / s_j.
// The companion structure turns (s_j I - M)^-1 into two short recurrences:
// Horner partial sums of den in powers of q_j (prepared once per call in
// HornerTable), then a back substitution from x_(a-1) down to x_0.  A
// sub-step costs about 2a complex products per pole and no division.
//
// Where it is weak:
// - Each sub-step carries the error of the inversion formula at t = h, and
//   those errors add up over the steps: h must be small against the
//   system's time constants and periods (sin t with h = 0.1 is good to
//   about 1e-10 after 51 samples), and stiff systems, whose fast poles
//   lie far out against 1/h, are not served well.
// - Only a strictly proper N/D (b <= a) and only the unit step as input;
//   the state starts at zero.
// - The degree is bounded by the 15 rows of HornerTable and is not checked,
//   nor are r >= 1 and h > 0 (otherwise the time never passes T).  A D(s_j)
//   of zero divides by zero; non-finite coefficients flow into the samples.
//
// The solver may run inside a trapped region that is left by a jump, so it
// keeps only plain values and fixed arrays on its frame.
#include "laplace/inverse_laplace.h"

#include <cassert>

namespace tdplot {

int CoefficientResponse(const double* den, const double* num, int a, int b, double T, double h, int r,
                        double* out) {
  if (a < 2 || b > a) return 1;
  // HornerTable has a row per coefficient: a larger degree would write
  // past it.
  assert(a <= kMaxDegree);

  double x[kMaxDegree + 1];
  double v[kMaxDegree + 1];
  for (int i = 0; i < a; ++i) {
    x[i] = 0.0;
    v[i] = 0.0;
  }

  // Everything that depends only on the coefficients and h, once per call.
  // Row k < a-1 of HornerTable ends up as den[0] q^k + den[1] q^(k-1) + ...
  // + den[k]; row a-1 as s^(a-1) / D(s).
  Complex s[kPoleCount];
  Complex p[kPoleCount];
  Complex q[kPoleCount];
  for (int j = 0; j < kPoleCount; ++j) {
    s[j] = InversionPoles[j] / h;
    p[j] = InversionResidues[j] / h;
    q[j] = 1.0 / s[j];
    HornerTable[0][j] = Complex(den[0], 0.0);
    for (int k = 1; k < a; ++k) HornerTable[k][j] = den[k] + HornerTable[k - 1][j] * q[j];
    HornerTable[a - 1][j] = 1.0 / (HornerTable[a - 1][j] + s[j]);
  }

  double t = 0.0;
  int n = 0;
  while (t <= T) {
    for (int step = 0; step < r; ++step) {
      for (int j = 0; j < kPoleCount; ++j) {
        // -1 is the unit-step input's share of x + q_j e.
        Complex c(-1.0, 0.0);
        for (int i = 0; i <= a - 2; ++i) c = c + HornerTable[i][j] * x[i];
        Complex w = (x[a - 1] - q[j] * c) * HornerTable[a - 1][j];
        v[a - 1] = v[a - 1] - RealOfProduct(p[j], w);
        for (int k = a - 2; k >= 0; --k) {
          w = (x[k] + w) * q[j];
          v[k] = v[k] - RealOfProduct(w, p[j]);
        }
      }
      for (int i = 0; i < a; ++i) {
        x[i] = v[i];
        v[i] = 0.0;
      }
    }

    double y = 0.0;
    for (int i = 0; i < b; ++i) y = num[i] * x[i] + y;
    out[n] = y;
    n = n + 1;
    // Accumulated, never recomputed from n: the sample count follows from
    // this rounding.  out[n] is the response at (n + 1) r h.
    t = r * h + t;
  }
  return 0;
}

}  // namespace tdplot
