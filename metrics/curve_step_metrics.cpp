/*
 * Routes a curve to the exact step metrics of its structure when trusted, otherwise to numerical
 * metrics sampled from its evaluated expression.
 */
#include "metrics/curve_step_metrics.h"

#include "expr/expression_function.h"

namespace tdplot {

StepMetrics CurveStepMetrics(const Expression& expression, const EvaluatorState& before,
                             const CurveStructure& structure) {
  if (structure.Trusted()) return StepMetricsOf(structure.analysis.structure);
  // Evaluation runs against this copy, so whatever it assigns never reaches the caller's before.
  EvaluatorState copy = before;
  Complex value;
  const ExpressionFunction F{&expression, &copy, &value, nullptr};
  return StepMetricsOf(FunctionOf(F));
}

}  // namespace tdplot
