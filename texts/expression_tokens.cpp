/*
 * Splits an expression text into tokens, each with its kind, its start and end offsets and whether
 * blanks came before it. ExpressionTokens scans left to right and skips blanks. It tries a number
 * first, then a name, then a one-character delimiter. Anything else becomes a one-character Other
 * token. NumberEnd reports the end of a number, or no number at all.
 */
#include "texts/expression_tokens.h"

namespace tdplot {
namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsDelimiter(char c) { return std::string_view("+-*/%^(),=").find(c) != std::string_view::npos; }

// The end of the number that starts at start, or start itself when the
// characters there make none (a "." without a digit).
std::size_t NumberEnd(std::string_view text, std::size_t start) {
  std::size_t p = start;
  // Past the end, at gives '\0', which matches no test, so the lookahead never leaves text and a
  // number at the very end simply stops.
  const auto at = [&text](std::size_t i) { return i < text.size() ? text[i] : '\0'; };
  while (IsDigit(at(p))) ++p;
  bool seenDigit = p != start;
  if (at(p) == '.') {
    const std::size_t fraction = ++p;
    while (IsDigit(at(p))) ++p;
    seenDigit = seenDigit || p != fraction;
  }
  // With no digit on either side of the point, as in a lone ".", no number exists, so the caller
  // makes "." an Other token. ".5" passes, because its fraction has a digit.
  if (!seenDigit) return start;
  // The exponent is taken whole even without digits, so "2e" and "2e+" are each one number.
  if (at(p) == 'e' || at(p) == 'E') {
    ++p;
    if (at(p) == '+' || at(p) == '-') ++p;
    while (IsDigit(at(p))) ++p;
  }
  return p;
}

}  // namespace

std::vector<ExpressionToken> ExpressionTokens(std::string_view text) {
  // The text is cut at its first zero byte; without one, find returns npos and substr keeps all of
  // it.
  text = text.substr(0, text.find('\0'));
  std::vector<ExpressionToken> tokens;
  std::size_t p = 0;
  bool blank = false;
  while (p < text.size()) {
    const char c = text[p];
    if (IsBlank(c)) {
      blank = true;
      ++p;
      continue;
    }
    ExpressionToken token;
    token.start = p;
    token.afterBlank = blank;
    // The default is a one-character token of kind Other, kept when no rule below matches.
    token.end = p + 1;
    // "2x" gives the number 2 and then the name x, while "x2" is a single name.
    if (const std::size_t end = NumberEnd(text, p); end != p) {
      token.kind = ExpressionToken::Number;
      token.end = end;
    } else if (IsLetter(c)) {
      token.kind = ExpressionToken::Name;
      while (token.end < text.size() && (IsLetter(text[token.end]) || IsDigit(text[token.end]))) ++token.end;
    } else if (IsDelimiter(c)) {
      token.kind = ExpressionToken::Delimiter;
    }
    tokens.push_back(token);
    p = token.end;
    // afterBlank is true only for the token that directly follows blanks.
    blank = false;
  }
  return tokens;
}

}  // namespace tdplot
