// Why an evaluation, or a command that evaluates, gave no value: the
// evaluator's status and the offset where it stopped, or the
// floating-point fault that ended it (float_traps.h).
#pragma once

#include <string>

#include "expr/float_traps.h"

namespace tdplot {

struct Failure {
  int status = 0;  // the evaluator's status (StatusOk: none)
  int offset = 0;  // where the evaluation stopped, for a failing status
  CommandFault fault = CommandFault::None;

  bool Failed() const { return fault != CommandFault::None || status != 0; }
  // What the user reads: the fault's message, else the status message with
  // its position (EvaluationErrorText), else "".
  std::string Text() const;
};

// "<status message> at position N", N counted from 1 at the character where
// the evaluation stopped; an empty text has no position to show.
std::string EvaluationErrorText(int status, int errorOffset);

}  // namespace tdplot
