/*
 * Binds "s" in the caller's state, runs the program with the point passed along, and inside a
 * trapped region turns a failing status into an abort.
 */
#include "expr/expression_function.h"

#include "expr/expression_program.h"
#include "expr/float_traps.h"

namespace tdplot {

Complex ExpressionFunction::operator()(Complex s) const {
  StoreVariable(*state, "s", 1, s);
  int offset = 0;
  const int status = ExpressionProgram::Run(*expression, *state, *value, offset, &s);
  if (status != StatusOk && InsideTrappedRegion()) {
    if (failure != nullptr) *failure = {.status = status, .offset = offset};
    AbortTrapped();
  }
  return *value;
}

}  // namespace tdplot
