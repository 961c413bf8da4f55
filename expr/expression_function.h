// F(s) given by a parsed expression: each call binds the user variable "s"
// to the point in a state and evaluates the expression against that state.
// The state is the caller's: a Plot's evaluations change the user's
// variables as the text's assignments say, while a check or a scan runs
// against a copy of its own and leaves the user's alone.
#pragma once

#include "expr/complex.h"
#include "expr/evaluator_state.h"
#include "expr/expression.h"
#include "expr/failure.h"
#include "expr/transfer_function.h"

namespace tdplot {

// Everything is pointed to, not owned: the pointees must outlive the calls.
struct ExpressionFunction {
  const Expression* expression = nullptr;
  EvaluatorState* state = nullptr;
  Complex* value = nullptr;     // where each evaluation leaves its value
  Failure* failure = nullptr;   // where a failing status is noted, or nullptr

  // Binds s, evaluates into *value and returns it.  Inside a trapped region
  // (float_traps.h) a failing status is noted in *failure and ends the
  // region with CommandFault::Aborted; elsewhere the value is whatever the
  // evaluation left.
  Complex operator()(Complex s) const;
};

}  // namespace tdplot
