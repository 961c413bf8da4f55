// The check of a drawn curve: the Plot command's samples against a second,
// independent inversion of the same F(s) (laplace/curve_check.h).
#pragma once

#include "expr/evaluator_state.h"
#include "expr/expression.h"
#include "laplace/curve_check.h"
#include "time_view/plot_command.h"

namespace tdplot {

// The second method's curve for samples 0 .. kDrawnSegments of a curve at
// scale: the same response at the same times, with F evaluated against
// state, a copy of the caller's.  So it changes nothing the user can see,
// whatever the expression assigns; a fault or an evaluation error only
// leaves the curve without values (Unknown).
SecondCurve SecondMethodCurve(const Expression& expression, EvaluatorState state, const PlotScale& scale);
// The same for the latest plain Plot (SampleCurve, PlotCommand), whose
// expression is still in CurrentExpression, from the module state as that
// Plot left it.  The picture, CurrentExpression, the variables, "ans" and
// TransferValue stay as they are.
SecondCurve SecondMethodCurve(const PlotScale& scale);

// The samples against the second curve, to half a pixel of the scale.
CurveCheck CompareAtScale(const double* samples, const SecondCurve& second, const PlotScale& scale);

// Both, for the latest plain Plot.
CurveCheck CheckPlot(const double (&samples)[kSampleCapacity], const PlotScale& scale = {});

}  // namespace tdplot
