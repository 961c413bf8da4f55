// The evaluator's module-level tables, all in one place.  Everything here is
// constant-initialised, so the tables are ready before any code runs.
#include "expr/evaluator_tables.h"

#include <iterator>

#include "expr/evaluator.h"

namespace tdplot {

// Sized by its texts, so a missing or extra one fails the build below.
const char* const StatusMessages[] = {
    "OK",                          // StatusOk
    "Syntax error",                // StatusSyntaxError
    "Unbalanced parenthesis",      // StatusUnbalancedParenthesis
    "Divide by zero",              // StatusDivideByZero
    "Unknown variable",            // StatusUnknownVariable
    "Maximum variables exceeded",  // StatusTooManyVariables
    "Unrecognized function",       // StatusUnknownFunction
    "Wrong number of arguments",   // StatusWrongArgumentCount
    "Missing argument",            // StatusMissingArgument
    "Empty expression",            // StatusEmptyExpression
};
static_assert(std::size(StatusMessages) == kStatusCount, "one message per status");

const FunctionRecord FunctionTable[FunctionCount + 1] = {
    {"Sin", 1, &tdplot::sin, nullptr, nullptr, nullptr},
    {"Cos", 1, &tdplot::cos, nullptr, nullptr, nullptr},
    {"Tan", 1, &tdplot::tan, nullptr, nullptr, nullptr},
    {"Sinh", 1, &tdplot::sinh, nullptr, nullptr, nullptr},
    {"Cosh", 1, &tdplot::cosh, nullptr, nullptr, nullptr},
    {"Log", 1, &tdplot::log, nullptr, nullptr, nullptr},
    {"Log10", 1, &tdplot::log10, nullptr, nullptr, nullptr},
    {"Exp", 1, &tdplot::exp, nullptr, nullptr, nullptr},
    {"Sqrt", 1, &tdplot::sqrt, nullptr, nullptr, nullptr},
    {"", 0, nullptr, nullptr, nullptr, nullptr},
};

}  // namespace tdplot
