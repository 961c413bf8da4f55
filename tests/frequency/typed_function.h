// The typed expression as the commands evaluate it: s bound, the text
// evaluated, an evaluation that fails ending the trapped region it runs in.
#pragma once

#include "expr/evaluator.h"
#include "expr/float_traps.h"

namespace tdplot::testing_support {

inline const char* g_typedText = "";
inline double g_typedScale = 1;  // F(s * g_typedScale)

inline Complex TypedFunction(Complex s) {
  SetVariable("s", s * g_typedScale);
  Complex value;
  int offset = 0;
  if (EvaluateExpression(g_typedText, value, offset) != StatusOk && InsideTrappedRegion()) AbortTrapped();
  return value;
}

}  // namespace tdplot::testing_support
