// The evaluator's fixed tables: the named functions and the status texts.
// Internal to the evaluator; callers go through expression.h and
// evaluator.h.
#pragma once

#include "expr/complex.h"
#include "expr/evaluator_state.h"

namespace tdplot {

using Handler1 = Complex (*)(Complex);
using Handler2 = Complex (*)(Complex, Complex);
using Handler3 = Complex (*)(Complex, Complex, Complex);
using Handler4 = Complex (*)(Complex, Complex, Complex, Complex);

// A named function.  It fills the one handler slot that matches its
// argument count (1 to 4); the end record has an empty name and count 0.
struct FunctionRecord {
  char name[MaxNameLength + 1];
  int argumentCount;
  Handler1 handler1;
  Handler2 handler2;
  Handler3 handler3;
  Handler4 handler4;
};

inline constexpr int FunctionCount = 9;

// Searched in this order; then the end record.
extern const FunctionRecord FunctionTable[FunctionCount + 1];

}  // namespace tdplot
