// Whether a typed F depends on s at all.  A text that does not ("0.5",
// "k=0.5", "Sin(1)") is a constant c, whose impulse response c delta(t)
// lies wholly at t = 0, before the first sample: the inversion then draws
// only its own rounding noise, which Auto amplitude or a short span would
// blow up into a curve.
//
// Method: F is evaluated at a few distinct, unrelated points of the right
// half-plane, each time from the user's variables and "ans" as they are,
// and is constant when every value is the same double.  A function of s
// that happens to take one value at all of them (a periodic one with a
// period that divides every difference of the points) passes for
// constant; a text that fails or faults at any point does not.
#pragma once

#include "expr/evaluator_state.h"
#include "expr/expression.h"
#include "options/view_settings.h"

namespace tdplot {

// Whether a view draws a constant F.  The default view draws it as it
// always has (its rounding noise, on the zero line), and a step response
// is the constant itself; the accurate method draws the exact response,
// zero after t = 0, and names the impulse; any other impulse view has
// nothing to draw.
bool DrawsConstantF(const ViewSettings& settings);

// Whether the parsed text gives one value wherever s lies, evaluated from
// the user's variables (each probe from a copy of them: nothing changes).
bool IndependentOfS(const Expression& expression, const EvaluatorState& variables);

}  // namespace tdplot
