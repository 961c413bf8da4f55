#include "texts/typing_hints.h"

#include <algorithm>
#include <cstddef>
#include <iterator>

#include "texts/expression_tokens.h"
#include "expr/evaluator.h"

namespace tdplot {
namespace {

// The variable that every Plot binds before it evaluates the text, so it is
// known even where the evaluator's table does not hold it (yet).
constexpr std::string_view kTransformVariable = "s";

// A parenthesised group longer than this is quoted as "(...)".
constexpr std::size_t kLongestQuotedGroup = 16;

struct Scan {
  std::string_view text;
  std::vector<ExpressionToken> tokens;
  const EvaluatorState& variables;  // the names known besides the functions

  std::string_view Text(std::size_t i) const { return text.substr(tokens[i].start, tokens[i].end - tokens[i].start); }
  bool Is(std::size_t i, char delimiter) const {
    return i < tokens.size() && tokens[i].kind == ExpressionToken::Delimiter && text[tokens[i].start] == delimiter;
  }
};

// "2exp(-s)" reads as the number "2e" (an exponent without digits is 0)
// and the name "xp", but what was meant is 2 times exp: a bare exponent
// letter right before a name joins that name again.
std::vector<ExpressionToken> AsMeant(std::string_view text, std::vector<ExpressionToken> tokens) {
  for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
    ExpressionToken& number = tokens[i];
    ExpressionToken& name = tokens[i + 1];
    const char last = text[number.end - 1];
    if (number.kind != ExpressionToken::Number || name.kind != ExpressionToken::Name || name.afterBlank ||
        (last != 'e' && last != 'E')) {
      continue;
    }
    --number.end;
    name.start = number.end;
  }
  return tokens;
}

// ---- Shapes: what one token of a pattern must be ----

using Shape = bool (*)(const Scan&, std::size_t);

bool IsNumber(const Scan& scan, std::size_t i) { return scan.tokens[i].kind == ExpressionToken::Number; }
bool IsName(const Scan& scan, std::size_t i) { return scan.tokens[i].kind == ExpressionToken::Name; }
bool IsOpen(const Scan& scan, std::size_t i) { return scan.Is(i, '('); }
bool IsClose(const Scan& scan, std::size_t i) { return scan.Is(i, ')'); }
bool IsComma(const Scan& scan, std::size_t i) { return scan.Is(i, ','); }

// Digits only: what a decimal comma follows.
bool IsWholeNumber(const Scan& scan, std::size_t i) {
  return IsNumber(scan, i) && scan.Text(i).find_first_not_of("0123456789") == std::string_view::npos;
}
// A number that starts with a digit: what a decimal comma precedes.
bool IsNumberFromDigit(const Scan& scan, std::size_t i) { return IsNumber(scan, i) && scan.Text(i)[0] != '.'; }

// An exponent sign without digits before a name ("2e-s") is no product
// that anyone meant: no hint quotes it.
bool IsProductNumber(const Scan& scan, std::size_t i) {
  return IsNumber(scan, i) && scan.text[scan.tokens[i].end - 1] != '+' && scan.text[scan.tokens[i].end - 1] != '-';
}

char LowerCase(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool EqualIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return LowerCase(x) == LowerCase(y); });
}

// The known name that the name token i stands for but for case, or "" when
// it is known as typed or not at all.  A name before "(" is a call, as the
// evaluator reads it, and names a function; any other names a value,
// except the target of an assignment.
std::string KnownInOtherCase(const Scan& scan, std::size_t i) {
  if (!IsName(scan, i) || scan.Is(i + 1, '=')) return {};
  const std::string_view name = scan.Text(i);
  const int length = static_cast<int>(name.size());
  if (scan.Is(i + 1, '(')) {
    const char* known = FunctionNameIgnoringCase(name.data(), length);
    return known != nullptr && name != known ? known : "";
  }
  const char* known = ValueNameIgnoringCase(scan.variables, name.data(), length);
  // The evaluator tells names apart by their first MaxNameLength characters.
  const bool exact = known != nullptr && name.substr(0, static_cast<std::size_t>(MaxNameLength)) == known;
  if (exact || name == kTransformVariable) return {};
  if (known != nullptr) return known;
  return EqualIgnoringCase(name, kTransformVariable) ? std::string(kTransformVariable) : "";
}

bool IsMiscasedCall(const Scan& scan, std::size_t i) {
  return scan.Is(i + 1, '(') && !KnownInOtherCase(scan, i).empty();
}
bool IsMiscasedValue(const Scan& scan, std::size_t i) {
  return !scan.Is(i + 1, '(') && !KnownInOtherCase(scan, i).empty();
}

// ---- Advice: what the user should have typed ----

// The text of token i as an operand: a parenthesised group whole, from
// its "(" to its ")" and with the function name before a call's "(", when
// that is short (else "(...)", or "..." on the side where the group is not
// closed); a number or a name as it stands.
std::string Operand(const Scan& scan, std::size_t i) {
  const bool open = IsOpen(scan, i);
  if (!open && !IsClose(scan, i)) return std::string(scan.Text(i));
  int depth = 0;
  const std::ptrdiff_t step = open ? 1 : -1;
  for (auto j = static_cast<std::ptrdiff_t>(i); j >= 0 && static_cast<std::size_t>(j) < scan.tokens.size(); j += step) {
    const auto k = static_cast<std::size_t>(j);
    depth += scan.Is(k, '(') ? 1 : scan.Is(k, ')') ? -1 : 0;
    if (depth != 0) continue;
    std::size_t first = std::min(i, k);
    if (first > 0 && IsName(scan, first - 1)) --first;  // a call: Sin(s)
    const std::size_t from = scan.tokens[first].start;
    const std::size_t to = scan.tokens[std::max(i, k)].end;
    return to - from <= kLongestQuotedGroup ? std::string(scan.text.substr(from, to - from)) : "(...)";
  }
  return open ? "(..." : "...)";
}

using Advice = std::string (*)(const Scan&, std::size_t first);

std::string ProductAdvice(const Scan& scan, std::size_t first) {
  const std::string left = Operand(scan, first);
  const std::string right = Operand(scan, first + 1);
  return "Multiplication must be written: " + left + "*" + right + ", not " + left + right;
}

std::string DecimalAdvice(const Scan& scan, std::size_t first) {
  const std::string whole(scan.Text(first));
  const std::string fraction(scan.Text(first + 2));
  return "The decimal separator is a point: " + whole + "." + fraction + ", not " + whole + "," + fraction;
}

std::string ValueCaseAdvice(const Scan& scan, std::size_t first) {
  return "Names are case-sensitive: did you mean " + KnownInOtherCase(scan, first) + "?";
}

std::string FunctionCaseAdvice(const Scan& scan, std::size_t first) {
  return "Function names are case-sensitive: did you mean " + KnownInOtherCase(scan, first) + "?";
}

// ---- The mistakes ----

// Tokens that follow each other with no blank between, each of its shape.
// The hint names the first character of token `at`.  Patterns that share
// their advice are one kind of mistake.
struct MistakePattern {
  Shape shapes[3];  // unused ones are nullptr
  std::size_t at;
  Advice advice;
};

constexpr MistakePattern kMistakes[] = {
    {{IsProductNumber, IsName}, 1, ProductAdvice},                    // 2s
    {{IsProductNumber, IsOpen}, 1, ProductAdvice},                    // 2(s+1)
    {{IsClose, IsOpen}, 1, ProductAdvice},                            // (s+1)(s+2)
    {{IsClose, IsName}, 1, ProductAdvice},                            // (s+1)s
    {{IsClose, IsNumber}, 1, ProductAdvice},                          // (s+1)2
    {{IsWholeNumber, IsComma, IsNumberFromDigit}, 1, DecimalAdvice},  // 0,5
    {{IsMiscasedValue}, 0, ValueCaseAdvice},                          // S for s, pi for Pi
    {{IsMiscasedCall}, 0, FunctionCaseAdvice},                        // sqrt(s) for Sqrt(s)
};

bool Matches(const Scan& scan, const MistakePattern& pattern, std::size_t first) {
  for (std::size_t k = 0; k < std::size(pattern.shapes) && pattern.shapes[k] != nullptr; ++k) {
    const std::size_t i = first + k;
    if (i >= scan.tokens.size() || (k > 0 && scan.tokens[i].afterBlank) || !pattern.shapes[k](scan, i)) return false;
  }
  return true;
}

}  // namespace

std::vector<TypingHint> TypingHints(std::string_view text) { return TypingHints(text, ModuleEvaluatorState()); }

std::vector<TypingHint> TypingHints(std::string_view text, const EvaluatorState& variables) {
  const Scan scan{text, AsMeant(text, ExpressionTokens(text)), variables};
  std::vector<TypingHint> hints;
  std::vector<Advice> given;
  for (std::size_t first = 0; first < scan.tokens.size(); ++first) {
    for (const MistakePattern& pattern : kMistakes) {
      if (std::find(given.begin(), given.end(), pattern.advice) != given.end()) continue;
      if (!Matches(scan, pattern, first)) continue;
      given.push_back(pattern.advice);
      const int position = static_cast<int>(scan.tokens[first + pattern.at].start) + 1;
      hints.push_back({position, pattern.advice(scan, first) + " (position " + std::to_string(position) + ")"});
    }
  }
  std::stable_sort(hints.begin(), hints.end(),
                   [](const TypingHint& a, const TypingHint& b) { return a.position < b.position; });
  return hints;
}

}  // namespace tdplot
