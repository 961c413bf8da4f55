// A node of a parsed expression written back as text, to name the part of
// a typed F that has no structure ("Sqrt(s)", "Exp(s)", "s^0.5").
//
// The tree keeps no spans of the typed text, so the text is rebuilt: names
// as they are, literals as the shortest text that reads back to the same
// double ("0.5", "1e6"), operators without blanks, and parentheses only
// where the grammar needs them (so "(s+1)^2" stays, "((s))" becomes "s").
// An Error node is written as its message ("Syntax error").  Long texts
// are cut to about kNodeTextLength characters with "..." at the end.
#pragma once

#include <string>

#include "expr/expression.h"

namespace tdplot {

inline constexpr std::size_t kNodeTextLength = 60;

std::string NodeText(ExpressionNode node);

}  // namespace tdplot
