/*
 * Builds a second curve for a Plot with EulerCurve at the scale's sample times, then compares the
 * Plot's samples with it at the scale's tolerance and clip.
 */
#include "time_view/check_command.h"

#include "expr/evaluator.h"

namespace tdplot {

SecondCurve SecondMethodCurve(const Expression& expression, EvaluatorState state, const PlotScale& scale) {
  Complex value;
  const ExpressionFunction F{&expression, &state, &value, nullptr};
  // kDrawnSegments + 1 points starting at one step and one step apart, the times of samples
  // 0..197.
  return EulerCurve(ResponseFunction(F, scale.response), kDrawnSegments + 1, scale.Step(), scale.Step());
}

SecondCurve SecondMethodCurve(const PlotScale& scale) {
  return SecondMethodCurve(CurrentExpressionTree(), ModuleEvaluatorState(), scale);
}

CurveCheck CompareAtScale(const double* samples, const SecondCurve& second, const PlotScale& scale) {
  return CompareCurves(samples, second, scale.Tolerance(), scale.Clip());
}

CurveCheck CheckPlot(const double (&samples)[kSampleCapacity], const PlotScale& scale) {
  return CompareAtScale(samples, SecondMethodCurve(scale), scale);
}

}  // namespace tdplot
