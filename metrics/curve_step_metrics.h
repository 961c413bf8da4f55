// The step metrics of a typed F, as a curve of the plot session has it: its
// parsed text, the variables before its Plot and its structure
// (structure/structure_analysis.h).  From the accurate method whichever
// method draws the picture and whichever response it shows: they are
// numbers about F, not about the picture.
#pragma once

#include "expr/evaluator_state.h"
#include "expr/expression.h"
#include "metrics/step_metrics.h"
#include "structure/structure_analysis.h"

namespace tdplot {

// The exact path when the structure is trusted, else the numerical path on
// F evaluated against a copy of before (the caller's variables are left
// alone).  Runs the floating-point traps: not for use inside a trapped
// region.
StepMetrics CurveStepMetrics(const Expression& expression, const EvaluatorState& before,
                             const CurveStructure& structure);

}  // namespace tdplot
