// The check of a drawn curve: the Plot command's samples against a second,
// independent inversion of the same F(s) (laplace/curve_check.h).
#pragma once

#include "commands/plot_command.h"
#include "laplace/curve_check.h"

namespace tdplot {

// Checks samples 0 .. kDrawnSegments of the latest Plot, whose expression
// is still in CurrentExpression.  It changes nothing the user can see: the
// picture, CurrentExpression, the variables, "ans" and TransferValue are as
// Plot left them, whatever the expression assigns; a fault or an
// evaluation error during the check only makes the verdict Unknown.
CurveCheck CheckPlot(const double (&samples)[kSampleCapacity]);

}  // namespace tdplot
