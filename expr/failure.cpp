/*
 * Turns a failure into the user's message: a floating-point fault wins over the evaluator's
 * status, which gets a position unless the text was empty or no offset is known.
 */
#include "expr/failure.h"

#include "expr/evaluator.h"

namespace tdplot {

std::string EvaluationErrorText(int status, int errorOffset) {
  const std::string text = (status >= 0 && status < kStatusCount) ? StatusMessages[status] : "Unknown error";
  if (status == StatusEmptyExpression || errorOffset < 0) return text;
  // Offset 0 reads as position 1.
  return text + " at position " + std::to_string(errorOffset + 1);
}

std::string Failure::Text() const {
  if (fault != CommandFault::None) return FaultMessage(fault);
  if (status != StatusOk) return EvaluationErrorText(status, offset);
  return {};
}

}  // namespace tdplot
