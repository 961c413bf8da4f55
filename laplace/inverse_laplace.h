// Numerical inversion of the Laplace transform with the [8/10] Pade
// approximant of e^z, and a step-response solver built on the same poles.
#pragma once

#include "expr/complex.h"
#include "expr/transfer_function.h"

namespace tdplot {

// F(s) comes as a TransferFunction (a call and its context), with no
// status: whatever it returns is used.

// The approximant has ten poles in five conjugate pairs; the formulas use
// the upper one of each pair.
inline constexpr int kPoleCount = 5;

// The five upper-half-plane poles z_j of the approximant and twice its
// residues K_j there, in the order of increasing imaginary part.
extern const Complex InversionPoles[kPoleCount];
extern const Complex InversionResidues[kPoleCount];

// Writes f(t) for t = start, start + step, ... while t <= end into out[0..],
// t accumulated by addition.  Calls F five times per t, at z_0/t .. z_4/t.
// Preconditions (unchecked): start > 0, step > 0, out large enough.
// Allocates nothing and may run inside a trapped region (float_traps.h).
void SampleInverseLaplace(TransferFunction F, double* out, double start, double end, double step);

// CoefficientResponse's work table: row k, column j holds a value for
// coefficient k and pole j.  All zero at start-up; every call rewrites rows
// 0 .. a-1 before reading them and never reads the others, so no result
// depends on an earlier call.
inline constexpr int kMaxDegree = 15;  // the largest degree a of CoefficientResponse
extern Complex HornerTable[kMaxDegree][kPoleCount];

// Unit-step response of num(s)/den(s), den monic of degree a (den[a] = 1 is
// implied, never read), num with b coefficients.  Returns 1 without writing
// anything when a < 2 or b > a, else 0.  out[n] is the response at
// (n + 1) * r * h for every accumulated n * r * h <= T.
// Preconditions: a <= kMaxDegree (asserted), r >= 1, h > 0, out large
// enough (unchecked).
int CoefficientResponse(const double* den, const double* num, int a, int b, double T, double h, int r,
                        double* out);

}  // namespace tdplot
