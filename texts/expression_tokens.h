// The tokens of an expression text, read as the evaluator's scanner reads
// them, for the texts that explain a text to its user (typing hints, what a
// Plot assigned).  The evaluator computes while it scans and keeps no
// tokens, so they are read here once more, by the same rules: a number is
// digits with at most one "." and at least one digit, then an optional
// exponent ("e" or "E", one optional sign, any digits: "2e3" is one number,
// and so is "2e"); a name is a letter and the letters and digits after it;
// + - * / % ^ ( ) , = are one character each; a blank is a space or a tab;
// any other character, a "." that starts no number among them, is a token
// of its own.  The text ends at its first zero byte, as the evaluator's does.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace tdplot {

struct ExpressionToken {
  enum Kind { Number, Name, Delimiter, Other };
  Kind kind = Other;
  std::size_t start = 0;    // offset of the first character
  std::size_t end = 0;      // offset after the last one
  bool afterBlank = false;  // blanks stand right before it
};

std::vector<ExpressionToken> ExpressionTokens(std::string_view text);

}  // namespace tdplot
