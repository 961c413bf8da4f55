/*
 * Runs one evaluation under RunTrapped and reports it. Status starts at -1, so a fault that leaves
 * before the lambda stores a status keeps -1, and result and offset keep whatever was written
 * before the fault.
 */
#include "expr/evaluate_trapped.h"

#include "expr/evaluator.h"

namespace tdplot {

TrappedEvaluation EvaluateTrapped(const char* text) {
  TrappedEvaluation outcome;
  outcome.status = -1;
  outcome.fault = RunTrapped([text, &outcome] { outcome.status = EvaluateExpression(text, outcome.result, outcome.offset); });
  return outcome;
}

TrappedEvaluation EvaluateTrapped(const Expression& expression, EvaluatorState& state) {
  TrappedEvaluation outcome;
  outcome.status = -1;
  outcome.fault = RunTrapped(
      [&expression, &state, &outcome] { outcome.status = expression.Evaluate(state, outcome.result, outcome.offset); });
  return outcome;
}

}  // namespace tdplot
