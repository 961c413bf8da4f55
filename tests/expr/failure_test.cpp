#include "expr/failure.h"

#include <gtest/gtest.h>

#include "expr/expression.h"

namespace tdplot {
namespace {

// The text of a failure is the fault's message when a fault ended the run,
// else the evaluator's message with the position counted from 1.
TEST(Failure, TextIsTheFaultsOrTheStatussMessage) {
  const struct {
    Failure failure;
    bool failed;
    const char* text;
  } cases[] = {
      {{}, false, ""},
      {{.status = StatusUnknownVariable, .offset = 0}, true, "Unknown variable at position 1"},
      {{.status = StatusUnbalancedParenthesis, .offset = 11}, true, "Unbalanced parenthesis at position 12"},
      {{.status = StatusEmptyExpression, .offset = 2}, true, "Empty expression"},  // no position for a blank text
      {{.status = StatusSyntaxError, .offset = -1}, true, "Syntax error"},
      {{.status = 12, .offset = 3}, true, "Unknown error at position 4"},
      {{.fault = CommandFault::Overflow}, true, "Floating point overflow"},
      {{.fault = CommandFault::DivideByZero}, true, "Floating point division by zero"},
      {{.status = -1, .fault = CommandFault::InvalidOperation}, true, "Invalid floating point operation"},
      {{.fault = CommandFault::Aborted}, true, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.failure.Failed(), c.failed) << c.text;
    EXPECT_EQ(c.failure.Text(), c.text);
  }
}

}  // namespace
}  // namespace tdplot
