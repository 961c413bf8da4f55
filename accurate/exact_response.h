// The exact response of a structured F at the times of a view: what the
// accurate method draws for a structure.  Each term's proper part
// (response_split.h) is inverted exactly (state_space.h, method and weak
// points there) and shifted by its delay:
//     f(t) = sum over terms of g_i(t - T_i), for t >= T_i,
// the value from the right at t = T_i itself, 0 before.  The impulses of
// the polynomial parts have no value at any time: ResponseImpulses names
// them.  Runs outside trapped regions (it allocates); faults cannot occur
// there, so an overflow shows as an infinity or NaN in the samples.
#pragma once

#include "accurate/structure.h"
#include "laplace/response.h"

namespace tdplot {

// out[k] = f(t_k) for the times t = start, start + step, ... of
// WalkTimeGrid (accumulated), count of them.  From the first time at or
// after a delay on, a term's state moves on by steps of `step`: its times
// differ from the accumulated ones by a few ulps, far below what the
// rounding of f notices.  An invalid structure (structure.h) gives NaN.
void ExactCurve(const Structure& structure, Response response, double start, double step, int count, double* out);

// The same at increasing times of one's choosing: steps[k] is the time from
// point k-1 to point k, as the caller built the times (steps[0] is not
// read).  Equal steps share one exponential, so a grid of few distinct
// steps is cheap.  times[k] >= delay starts a term.
void ExactResponseAt(const Structure& structure, Response response, const double* times, const double* steps, int count,
                     double* out);

}  // namespace tdplot
