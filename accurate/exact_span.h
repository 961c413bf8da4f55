// Auto span of the accurate method for a structured F: chosen from the
// exact response, so that it shows the settling of any system, lightly
// damped ones included.
//
// Method (ours, on the usual settling-time definition, e.g. K. Ogata,
// Modern Control Engineering, 5th ed., 2010, section 5-3):
// 1. The response's proper parts (response_split.h; impulses ignored) and
//    their poles.  A pole with a positive real part a: the response grows,
//    and the span is the nice value at or below 10 / max a, as the
//    five-pole rule has it (laplace/auto_span.h).
// 2. A pole at 0 of order m >= 2 (a ramp, 1/s^k) is judged by the
//    (m-1)-th derivative of the response, which settles if anything does
//    (1/(s(s+1)) steps into a ramp whose slope settles).
// 3. The final value: the sum over terms of the residues at a simple pole
//    at 0, exactly, from the coefficients.
// 4. The response on a grid to a horizon of T_max + (40 + 2n) tau, tau the
//    slowest decay time of the poles and n the largest order (t^(n-1) e^(-t/tau)
//    is down to 2 % well before), with at least twenty periods of any
//    undamped oscillation: after 0 and every delay, steps that start at
//    1/8 of the fastest time constant and double every 16 points up to
//    1/4000 of the horizon, and finer where a slowly decaying oscillation
//    needs 12 points a period (at most 50 000 points in all).  Equal steps
//    share one matrix exponential (exact_response.h).
// 5. T2 is the last grid time at which the response is more than 2 % of its
//    largest magnitude away from the final value (the next grid time, to
//    err on the long side); the span is the nice value at or above 1.5 T2,
//    which lies between 1.5 T2 and 3.75 T2.  A response still outside the
//    band in the last tenth of the horizon does not settle: an undamped
//    oscillation gets two and a half periods of its slowest pole (nice
//    value at or below), anything else, and a response that never leaves
//    the band (a constant, a bare step), the plain 10 s.
//
// Where it is weak:
// - A pole that a zero cancels only to the rounding still counts: an
//   unstable one makes the response look growing; a slow stable one
//   stretches the horizon, not the answer.
// - Poles are read to their accuracy (poles.h): a multiple pole on the
//   imaginary axis may come out slightly unstable and take the growth rule.
// - A grid point per 1/4000 of the horizon resolves any settling whose
//   last excursion is longer than that; a brief last excursion between two
//   points of the coarse part can be missed.
#pragma once

#include "accurate/structure.h"
#include "laplace/auto_span.h"
#include "laplace/response.h"

namespace tdplot {

// The span for the response of a valid structure (an invalid one gets the
// plain 10 s).  Runs outside trapped regions; evaluations counts no calls
// of F (there are none) and stays 0.
AutoSpanChoice ChooseExactSpan(const Structure& structure, Response response);

}  // namespace tdplot
