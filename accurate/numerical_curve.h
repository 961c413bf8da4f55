// The numerical path of the accurate method, for an F without structure:
// the curve from the Euler algorithm (laplace/euler_inversion.h) and its
// verdict from a comparison with the fixed Talbot method
// (talbot_inversion.h), both after taking out a delay found in F
// (delay_estimate.h):
//     G(s) = e^(sT) F(s),  f(t) = g(t - T) for t > T, 0 before.
// Neither method copes with the jump a delay puts into f, and Talbot's
// contour cannot pass the growth of e^(-sT) in the left half-plane; G has
// neither.  Right after the delay both need F where e^(-sT) under- or
// overflows, so the samples of the first 2.5 % of T after it have no value
// (NaN: not drawn, not compared).
//
// Where it is weak: where the two methods agree the curve is right to
// about 1e-9 of its peak; where F has a jump or kink the delay estimate does
// not catch, or singularities far up the imaginary axis, they disagree and
// the verdict says so.  Both use only Re F (F(conj s) = conj F(s)).
#pragma once

#include <limits>

#include "expr/float_traps.h"
#include "laplace/curve_check.h"
#include "laplace/inverse_laplace.h"

namespace tdplot {

// The share of the delay after it without a value.
inline constexpr double kNoValueAfterDelay = 0.025;

struct NumericalCurve {
  double delay = 0.0;  // T, 0 when F shows none
  int missing = 0;     // samples without a value (NaN)
  // The first sample whose evaluation faulted or aborted its trapped
  // region, and how; None when none did.  After an abort (an evaluation
  // error, which every later sample would repeat) the walk stops and the
  // remaining samples have no value.
  CommandFault firstFault = CommandFault::None;
  double firstFaultTime = std::numeric_limits<double>::quiet_NaN();
};

// f at t = start, start + step, ... (WalkTimeGrid's times, count of them)
// into out[0 .. count-1], F the transform of the response shown (F, or
// F/s for a step).  Runs the Euler algorithm with the traps live; a sample
// whose evaluation faults has no value.  F is called 31 times per sample
// and may change whatever state it likes.  Not for use inside a trapped
// region.
NumericalCurve EulerCurveAfterDelay(TransferFunction F, double delay, double start, double step, int count,
                                    double* out);

// The fixed Talbot method at the times of samples[0 .. count-1], count <=
// kMaxCheckedSamples, where a sample has a value (elsewhere nothing is
// compared, and the second curve holds a 0 there so that CompareCurves
// skips it).  Stops at the first fault: the second curve has failed there.
SecondCurve TalbotCurve(TransferFunction F, double delay, const double* samples, int count, double start, double step);

struct NumericalResponse {
  NumericalCurve curve;
  CurveCheck check;  // Ok, Inaccurate or Unknown, as the five-pole check's
};

// All of it: the delay, the curve of count samples and the check of the
// first `compared` of them (at most kMaxCheckedSamples) within tolerance,
// both clipped to +-clip.
NumericalResponse ComputeNumericalResponse(TransferFunction F, double start, double step, int count, int compared,
                                           double tolerance, double clip, double* out);

}  // namespace tdplot
