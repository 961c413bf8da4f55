// The check of a drawn curve: the Plot command's samples against a second,
// independent inversion of the same F(s) (laplace/curve_check.h).
#pragma once

#include "time_view/plot_command.h"
#include "laplace/curve_check.h"

namespace tdplot {

// The second method's curve for samples 0 .. kDrawnSegments of the latest
// Plot at scale, whose expression is still in CurrentExpression: the same
// response at the same times.  It changes nothing the user can see: the
// picture, CurrentExpression, the variables, "ans" and TransferValue are as
// Plot left them, whatever the expression assigns; a fault or an
// evaluation error only leaves the curve without values (Unknown).
SecondCurve SecondMethodCurve(const PlotScale& scale);

// The samples against the second curve, to half a pixel of the scale.
CurveCheck CompareAtScale(const double* samples, const SecondCurve& second, const PlotScale& scale);

// Both, for the latest Plot.
CurveCheck CheckPlot(const double (&samples)[kSampleCapacity], const PlotScale& scale = {});

}  // namespace tdplot
