// One evaluation run as a command: with the floating-point traps live, so
// that a fault ends it with its kind instead of a value.
#pragma once

#include "expr/complex.h"
#include "expr/evaluator_state.h"
#include "expr/expression.h"
#include "expr/failure.h"

namespace tdplot {

// How it ended (status -1 when a fault ended it: no status came back) and
// the result, which after a failure or a fault holds what the evaluation
// had computed.
struct TrappedEvaluation : Failure {
  Complex result;
};

// The text against the module state (evaluator.h).
TrappedEvaluation EvaluateTrapped(const char* text);
// A parsed expression against a state.
TrappedEvaluation EvaluateTrapped(const Expression& expression, EvaluatorState& state);

}  // namespace tdplot
