// One evaluation run as a command: with the floating-point traps live, so
// that a fault ends it with its kind instead of a value.
#pragma once

#include "expr/complex.h"
#include "expr/float_traps.h"

namespace tdplot {

struct TrappedEvaluation {
  CommandFault fault = CommandFault::None;
  int status = -1;       // the evaluator's status when no fault ended it
  int errorOffset = 0;   // written by the evaluator on a failing status
  Complex result;
};

TrappedEvaluation EvaluateTrapped(const char* text);

}  // namespace tdplot
