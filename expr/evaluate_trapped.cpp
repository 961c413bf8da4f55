#include "expr/evaluate_trapped.h"

#include "expr/evaluator.h"

namespace tdplot {

TrappedEvaluation EvaluateTrapped(const char* text) {
  TrappedEvaluation outcome;
  outcome.fault = RunTrapped([text, &outcome] {
    outcome.status = EvaluateExpression(text, outcome.result, outcome.errorOffset);
  });
  return outcome;
}

}  // namespace tdplot
