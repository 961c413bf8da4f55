// Hints after a text that the evaluator rejected: the typing mistakes that
// a newcomer makes most, each with the position where it sits, counted from
// 1 as the evaluator's messages count.  They look at the shape of the text
// only, so they are given only for the mistakes that have an unmistakable
// shape: a product without its "*" (2s, 2(s+1), (s+1)(s+2), (s+1)s,
// (s+1)2, and 2exp, which the evaluator reads as the number 2e and the
// name xp), a decimal comma between digits (0,5), and a name that is
// unknown as typed but known in another case (S for s, sqrt for Sqrt).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "expr/evaluator_state.h"

namespace tdplot {

struct TypingHint {
  int position = 0;  // 1-based: where the "*" belongs, the comma, the name
  std::string text;  // the advice, ending with "(position N)"
};

// At most one hint of each kind, the first in the text, in the order of
// their positions; none for a text without such a shape.  Names are looked
// up among the given variables (a session's) and the constants, and "s" is
// always known: every Plot binds it.
std::vector<TypingHint> TypingHints(std::string_view text, const EvaluatorState& variables);
// The same with the module state's variables (evaluator.h).
std::vector<TypingHint> TypingHints(std::string_view text);

}  // namespace tdplot
