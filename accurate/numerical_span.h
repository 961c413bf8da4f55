// Auto span of the accurate method for an F without structure, from the
// values of the numerical path's curve.
//
// Method (ours; the settling rule of exact_span.h): a real pole a > 0 found
// on the positive real axis (laplace/auto_span.h) gives the five-pole
// rule's 10/a at once.  Otherwise the delay T of F (delay_estimate.h) is
// taken out, and the Euler algorithm (of order M = 9, some five digits:
// enough for a 2 % band) gives the rest of the response g at t = 10^(k/5) s
// from 1e-10 to 1e9 s (96 times, 19 evaluations each, walked from the
// longest time down so that faults at large |s| end the walk early).
// - g a power law over the whole scan (constant log-log slope: 1/Sqrt(s),
//   1/s^2) has no time scale: the plain 10 s.
// - g still growing at the far end (larger than ever, by 1.5 over the last
//   decade): today's five-pole rule decides (laplace/auto_span.h), which
//   gives at most 10/a for a real pole a > 0.
// - Otherwise the final value is g at the far end, and T2 = T + the first
//   scan time from which g stays within 2 % of its largest magnitude of
//   it; the span is the nice value at or above 1.5 T2.  The largest
//   magnitude is taken over the two decades before that time, as the
//   five-pole rule does, so that a response singular at its start
//   (1/Sqrt(s+1), e^-t / sqrt(pi t)) is judged by its body.  A response
//   that settles only in the last decade of the scan does not settle.
//
// Where it is weak: the scan has five points a decade, so T2 is found to
// within a factor 1.6 (the span still lies within 1.5 .. 6 T2); an
// oscillation slower to decay than the scan resolves is judged by the
// samples the scan happens to hit.
#pragma once

#include "laplace/auto_span.h"
#include "laplace/inverse_laplace.h"
#include "laplace/response.h"

namespace tdplot {

// F itself, with the response shown.  Calls F with the floating-point
// traps live (about 2 200 times; a point that faults is dropped); F may
// change whatever state it likes.  Not for use inside a trapped region.
AutoSpanChoice ChooseNumericalSpan(TransferFunction F, Response response);

}  // namespace tdplot
