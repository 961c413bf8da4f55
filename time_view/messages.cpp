/*
 * Composes the too-long refusal text and the full-stop rule for error boxes.
 */
#include "time_view/messages.h"

#include "time_view/plot_command.h"
#include "expr/evaluator.h"

namespace tdplot {

std::string ExpressionTooLongText(std::size_t length) {
  return "The expression has " + std::to_string(length) + " characters; at most " +
         std::to_string(kExpressionCapacity - 1) + " fit";
}

std::string WithFullStop(std::string text) {
  // Unsigned cast, so bytes above 127 sort after '.' and get a stop.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  return text;
}

}  // namespace tdplot
