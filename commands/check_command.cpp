#include "commands/check_command.h"

#include "expr/evaluator.h"

namespace tdplot {

CurveCheck CheckPlot(const double (&samples)[kSampleCapacity]) {
  // The check evaluates the expression some 6 000 times at other points:
  // every variable it assigns, "s" and "ans" would keep the values of the
  // check's last point.
  const EvaluatorState state = SaveEvaluatorState();
  const Complex transferValue = TransferValue;
  CurveCheck check = CheckCurve(ExpressionTransferFunction, samples, kDrawnSegments + 1, kPlotStart, kPlotStep);
  TransferValue = transferValue;
  RestoreEvaluatorState(state);
  return check;
}

}  // namespace tdplot
