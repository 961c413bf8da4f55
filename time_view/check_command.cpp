#include "time_view/check_command.h"

#include "session/evaluation_scope.h"

namespace tdplot {

SecondCurve SecondMethodCurve(const PlotScale& scale) {
  // The check evaluates the expression some 6 000 times at other points:
  // every variable it assigns, "s" and "ans" would keep the values of the
  // check's last point.
  const EvaluationScope scope;
  return EulerCurve(ResponseFunction(scale.response), kDrawnSegments + 1, scale.Step(), scale.Step());
}

CurveCheck CompareAtScale(const double* samples, const SecondCurve& second, const PlotScale& scale) {
  return CompareCurves(samples, second, scale.Tolerance(), scale.Clip());
}

CurveCheck CheckPlot(const double (&samples)[kSampleCapacity], const PlotScale& scale) {
  return CompareAtScale(samples, SecondMethodCurve(scale), scale);
}

}  // namespace tdplot
