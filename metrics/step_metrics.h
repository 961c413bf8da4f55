// The numbers an engineer reads first off a step response: final value,
// rise time, settling time, overshoot, undershoot and peak, of F itself
// (not of a picture), over all t >= 0.
//
// Definitions (those of the common stepinfo functions), y the step
// response, the inverse of F(s)/s without the impulses of an improper F:
// - FINAL: lim F(s) as s -> 0.  None when y does not settle: a pole at 0
//   (a ramp), in the right half-plane, or on the imaginary axis.
// - RISE: t90 - t10, the first times y reaches 10 % and 90 % of FINAL.
// - SETTLING: the last time |y - FINAL| > 2 % of |FINAL|, counted from
//   t = 0 (a delay counts).
// - OVERSHOOT: 100 max(0, (max y - FINAL) / FINAL); UNDERSHOOT:
//   100 max(0, -min y / FINAL).
// - PEAK: max |y|; PEAKTIME: the first time it is reached, infinite when
//   |y| only approaches it (a monotone rise to FINAL).
// A negative FINAL mirrors them: they are taken of -y and -FINAL.  With
// FINAL = 0 only PEAK and PEAKTIME are defined.
//
// Method (ours):
// 1. FINAL.  With a structure (accurate/structure.h), from its poles: the
//    step's proper parts (accurate/response_split.h) must have every pole
//    other than 0 in the left half-plane, and the Laurent series of F at 0,
//    summed over the terms with e^(-sT) expanded, must have no negative
//    power; its constant is FINAL.  Without one, F at s = 1e-10, 1e-20 and
//    1e-30 on the real axis must converge (growth is a pole at 0), a scan
//    of the positive real axis must find no pole there
//    (laplace/auto_span.h), and the response must lie within the 2 % band
//    of FINAL over the last decade of the scan below.
// 2. The response on a grid, with its slope y' (the impulse response
//    without impulses):
//    - with a structure, exactly, from the state-space form of each part
//      (accurate/state_space.h), from 0 to T_max + (40 + 2n) tau, T_max
//      the last delay, tau the slowest decay time and n the largest order:
//      after 0 and every delay, steps from 1/16 of the fastest time
//      constant doubling every 16 points, at most 1/250 of that horizon
//      and 1/16 of the period of any oscillation still alive (e^(Re p t)
//      above e^-40; coarser where the oscillations would take more than
//      500 000 points), the value from each side of every delay; between
//      the grid points, from the state at the point before;
//    - without, by the Euler algorithm (laplace/euler_inversion.h) after
//      the delay estimated from F (accurate/delay_estimate.h), at 10 times
//      a decade from 1e-10 s to 1e9 s after the delay.
// 3. Between two grid points where y' changes sign lies an extremum; it is
//    refined, as a zero of y', only where it can matter: where y at the two
//    points plus 2 h max|y'| (h the step) could reach a level, the band or
//    the largest value so far.  Between the points and refined extrema y is
//    taken as monotone, so every crossing of a level is bracketed once and
//    refined as a zero of y - level.  The refinement (bracketed_root.h)
//    stops at 4 eps |t| plus 1e-12 of the first step: far inside the 1e-7
//    relative the figures promise.
// 4. A value within 1e-9 of |FINAL| (the numerical path: 1e-8) counts as
//    FINAL: no overshoot, and the peak only approached, unless the response
//    has no decaying mode left after its last delay (a finite pulse's
//    step), where it is reached at the first grid time it is.
// The numerical path is checked: the fixed Talbot method
// (accurate/talbot_inversion.h) at every grid point against the Euler
// values; where they differ by more than 1e-3 of the largest |y| the
// response is not known (Unresolved).  That is also what shows poles off
// the real axis in the right half-plane or on the imaginary axis: the
// Euler algorithm's line Re s = 11.5 / t passes left of them at large t,
// where both methods invert another function, and they disagree earlier.
//
// Where it is weak:
// - A pole in the right half-plane or on the axis that a zero, or another
//   delayed term, cancels still counts: one period of a sine,
//   (1-Exp(-2*pi*s))/(s^2+1), settles, but has no final value here.
// - Poles are read to their accuracy (accurate/poles.h): a pole on the
//   imaginary axis counts as undamped within 1e-9 of its size.  An
//   oscillation that takes more than some 10^4 periods to decay (damping
//   ratio below about 1e-4) is more than the grid's 500 000 points can
//   follow at 6 a period: it has no metrics (LightlyDamped), rather than
//   wrong ones.
// - An extremum between two grid points is found only if y' changes sign
//   there: two of them within one step (an oscillation faster than the grid,
//   a wiggle shorter than the fastest time constant / 16) are missed, and
//   so is a crossing they hide.  The numerical path's grid, 10 points a
//   decade, resolves no oscillation faster than about a third of t.
// - The numerical path has no value in the first 2.5 % of the delay after
//   it (accurate/numerical_curve.h); a crossing there is NaN.  A response
//   still outside the band after 1e8 s does not settle.
#pragma once

#include <limits>

#include "accurate/structure.h"
#include "expr/complex.h"
#include "expr/transfer_function.h"

namespace tdplot {

// Why there is no final value.
enum class Unsettled {
  None,           // there is one
  PoleAtZero,     // F grows without bound at s = 0: a ramp or worse
  UnstablePole,   // a pole in the right half-plane: the response grows
  Undamped,       // a pole on the imaginary axis: an oscillation that lasts
  LightlyDamped,  // (structure) an oscillation that lasts too long to follow
  NotSettled,     // (numerical path) the response does not settle within 1e9 s
  Unresolved,     // (numerical path) the Euler and Talbot values disagree
  NoValue,        // F has no finite value near 0, or an invalid structure
};

struct StepMetrics {
  static constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

  double final = kNone;
  double rise = kNone;
  double settling = kNone;
  double overshoot = kNone;   // percent
  double undershoot = kNone;  // percent
  double peak = kNone;
  double peakTime = kNone;  // +infinity when only approached
  Unsettled reason = Unsettled::None;
  // The pole behind PoleAtZero, UnstablePole, Undamped or LightlyDamped
  // where the poles are known (a structure, or a real pole found on the
  // axis), else NaN; of a pair, the upper one.
  Complex pole{kNone, kNone};
  // The numerical path's check: the largest difference of the Euler and
  // Talbot values of y over the grid, relative to the largest |y|; 0 for a
  // structure, NaN when there is nothing to compare.
  double deviation = kNone;
};

// From a structure that passed its self-check (accurate/structure_check.h).
// No calls of F; allocates; any thread.
StepMetrics StepMetricsOf(const Structure& structure);

// From F itself, the numerical path.  Calls F with the floating-point traps
// live (some 16 000 times; a few hundred when F grows at 0 or has a real
// pole in the right half-plane); a point that faults has no value.  F may change whatever
// state it likes.  Not for use inside a trapped region.
StepMetrics StepMetricsOf(TransferFunction F);

}  // namespace tdplot
