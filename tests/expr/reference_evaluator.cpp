// A test-only copy of the evaluator as it was before expressions were
// parsed into trees: a recursive-descent parser that computes while it
// parses, over module-level tables of its own.  The tree (expr/expression.h)
// must give, on every text, what this gives: the differential tests run
// both side by side.  Kept as it was; only its tables are its own.
#include "tests/expr/reference_evaluator.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <limits>
#include <system_error>

#include "expr/expression.h"
#include "expr/float_traps.h"

namespace tdplot::reference {
namespace {

using Handler1 = Complex (*)(Complex);

struct FunctionRecord {
  char name[MaxNameLength + 1];
  int argumentCount;
  Handler1 handler1;
};

constexpr int AnsRecord = 0;

VariableRecord VariableTable[MaxVariables] = {};

VariableRecord ConstantTable[] = {
    {"ans", {0.0, 0.0}},
    {"Pi", {3.141592653589793, 0.0}},
    {"E", {2.718281828459045, 0.0}},
    {"I", {0.0, 1.0}},
    {"", {0.0, 0.0}},
};

const FunctionRecord FunctionTable[] = {
    {"Sin", 1, &tdplot::sin},   {"Cos", 1, &tdplot::cos},     {"Tan", 1, &tdplot::tan},
    {"Sinh", 1, &tdplot::sinh}, {"Cosh", 1, &tdplot::cosh},   {"Log", 1, &tdplot::log},
    {"Log10", 1, &tdplot::log10}, {"Exp", 1, &tdplot::exp}, {"Sqrt", 1, &tdplot::sqrt},
    {"", 0, nullptr},
};


enum TokenKindValue : int {
  TokenNone = 0,       // end of the text, or one character that starts nothing
  TokenName = 1,       // up to MaxNameLength of its letters and digits
  TokenDelimiter = 2,  // + - * / % ^ ( ) , =
  TokenNumber = 3,     // a number literal; empty for a "." that starts none
};

constexpr int TokenCapacity = 31;

// ---- Scanner state: belongs to the evaluation under way ----

const char* TextStart = nullptr;
// First character not yet scanned; always past the current token and the
// blanks after it.
const char* ScanPosition = nullptr;
char TokenText[TokenCapacity + 1] = {};
int TokenLength = 0;  // characters held in TokenText
int TokenKind = TokenNone;
// The whole span of the current number literal.  TokenText keeps at most
// its first 31 characters, but the value is read from the whole span.
const char* NumberStart = nullptr;
const char* NumberEnd = nullptr;
// Open parentheses, argument lists and exponents around the current point.
int NestingDepth = 0;

// ---- Character classes ----

enum CharClass : unsigned char {
  ClassOther = 0,  // starts a one-character TokenNone (bytes >= 0x80 too)
  ClassEnd,
  ClassBlank,
  ClassDelimiter,
  ClassDigit,
  ClassDot,
  ClassLetter,
};

struct CharClassTable {
  unsigned char of[256];
};

constexpr CharClassTable MakeCharClasses() {
  CharClassTable t{};
  t.of[0] = ClassEnd;
  t.of[static_cast<unsigned char>(' ')] = ClassBlank;
  t.of[static_cast<unsigned char>('\t')] = ClassBlank;
  for (const char c : {'+', '-', '*', '/', '%', '^', '(', ')', ',', '='}) {
    t.of[static_cast<unsigned char>(c)] = ClassDelimiter;
  }
  for (int c = '0'; c <= '9'; ++c) t.of[c] = ClassDigit;
  t.of[static_cast<unsigned char>('.')] = ClassDot;
  for (int c = 'a'; c <= 'z'; ++c) t.of[c] = ClassLetter;
  for (int c = 'A'; c <= 'Z'; ++c) t.of[c] = ClassLetter;
  return t;
}

constexpr CharClassTable CharClasses = MakeCharClasses();

inline unsigned char ClassOf(const char* p) { return CharClasses.of[static_cast<unsigned char>(*p)]; }
inline bool IsDigit(const char* p) { return ClassOf(p) == ClassDigit; }
inline bool IsNameChar(const char* p) {
  const unsigned char c = ClassOf(p);
  return c == ClassLetter || c == ClassDigit;
}

// ---- Scanner ----

// Only the space and the horizontal tab are blanks; a line break is not.
inline const char* SkipBlanks(const char* p) {
  while (ClassOf(p) == ClassBlank) ++p;
  return p;
}

// Tokens are a few characters long: a plain loop beats a memcpy call.  The
// length is kept in a local while copying: a store through a char pointer
// may alias any global, so the compiler would reload TokenLength at each
// character otherwise.
void KeepTokenText(const char* start, std::ptrdiff_t length, int capacity) {
  const int kept = length < capacity ? static_cast<int>(length) : capacity;
  for (int i = 0; i < kept; ++i) TokenText[i] = start[i];
  TokenText[kept] = '\0';
  TokenLength = kept;
}

// Digits with at most one "." and at least one digit, then an optional
// exponent: "e" or "E", one optional sign, and whatever digits follow (none
// means exponent 0, so "2e" is 2).  A second "." ends the number.  A "."
// with no digit is no number: the token stays empty and the position stays
// on the ".".  Returns the position after the token.
const char* ScanNumber(const char* start) {
  TokenKind = TokenNumber;
  const char* p = start;
  while (IsDigit(p)) ++p;
  bool seenDigit = p != start;
  if (*p == '.') {
    const char* fraction = ++p;
    while (IsDigit(p)) ++p;
    seenDigit = seenDigit || p != fraction;
  }
  if (!seenDigit) {
    TokenText[0] = '\0';
    TokenLength = 0;
    return start;
  }
  if (*p == 'e' || *p == 'E') {
    ++p;
    if (*p == '+' || *p == '-') ++p;
    while (IsDigit(p)) ++p;
  }
  NumberStart = start;
  NumberEnd = p;
  // A literal longer than TokenText is still read whole; TokenText keeps
  // its head only.
  KeepTokenText(start, p - start, TokenCapacity);
  return p;
}

// A letter and all letters and digits after it; names are told apart by
// their first MaxNameLength characters only.
const char* ScanName(const char* start) {
  TokenKind = TokenName;
  const char* p = start + 1;
  while (IsNameChar(p)) ++p;
  KeepTokenText(start, p - start, MaxNameLength);
  return p;
}

// The blanks before a token were skipped with the token before it (and at
// the start of the text by EvaluateExpression), so the position is always
// on the token's first character here.  The position is worked on in a
// local and stored once, for the aliasing reason given above.
void ScanToken() {
  const char* p = ScanPosition;
  switch (ClassOf(p)) {
    case ClassDelimiter:
      TokenKind = TokenDelimiter;
      TokenText[0] = *p;
      TokenText[1] = '\0';
      TokenLength = 1;
      ++p;
      break;
    case ClassDigit:
    case ClassDot:
      p = ScanNumber(p);
      break;
    case ClassLetter:
      p = ScanName(p);
      break;
    case ClassEnd:
      TokenKind = TokenNone;
      TokenText[0] = '\0';
      TokenLength = 0;
      break;
    default:  // any other byte, 0x80..0xFF included: one TokenNone character
      TokenKind = TokenNone;
      KeepTokenText(p, 1, 1);
      ++p;
      break;
  }
  ScanPosition = SkipBlanks(p);
}

int ScanOffset() { return static_cast<int>(ScanPosition - TextStart) - 1; }

// ---- Number values ----

// std::from_chars reports a literal beyond the range of double without a
// value.  Rounded to double, such a decimal is +infinity when it is too
// large and 0 when it is too small; nothing else is reported.  The two
// cases lie over 600 decades apart, so the order of magnitude of the first
// non-zero digit (its place plus the exponent) tells them apart.
double BeyondRangeValue(const char* p, const char* end) {
  long long integerDigits = 0;  // mantissa digits before the "."
  long long digitIndex = 0;
  long long firstNonZero = -1;
  bool seenDot = false;
  for (; p < end && *p != 'e' && *p != 'E'; ++p) {
    if (*p == '.') {
      seenDot = true;
      continue;
    }
    if (*p != '0' && firstNonZero < 0) firstNonZero = digitIndex;
    ++digitIndex;
    if (!seenDot) ++integerDigits;
  }
  if (firstNonZero < 0) return 0.0;
  long long exponent = 0;
  bool negative = false;
  if (p < end) ++p;  // the "e"
  if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
  // Saturate: any exponent this large already decides the case.
  for (; p < end && exponent < 1000000000; ++p) exponent = exponent * 10 + (*p - '0');
  const long long order = integerDigits - firstNonZero - 1 + (negative ? -exponent : exponent);
  return order >= 0 ? std::numeric_limits<double>::infinity() : 0.0;
}

constexpr double PowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                  1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int MaxExactPower = 22;   // 10^22 is the largest exact power of ten
constexpr int MaxExactDigits = 15;  // 10^15 < 2^53

// Clinger's fast path, for the short literals that texts are made of
// ("3.236", "1e-3"): with at most 15 significant digits the digits form an
// exact integer m < 2^53, and 10^k is exact for k <= 22, so m * 10^k or
// m / 10^k is one correctly rounded operation that can neither overflow
// nor divide by zero.  Returns false for anything longer or farther out.
//
// p is the start of a literal that ScanNumber has delimited; every part
// that the scanner took is in it, and the character after it is no digit,
// so the walk needs no end bound.
bool ReadShortNumber(const char* p, double& value) {
  unsigned long long mantissa = 0;
  int digits = 0;
  int fractionDigits = 0;
  while (*p == '0') ++p;  // leading zeros are not significant
  for (; IsDigit(p); ++p) {
    if (++digits > MaxExactDigits) return false;
    mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
  }
  if (*p == '.') {
    ++p;
    if (mantissa == 0) {
      for (; *p == '0'; ++p) {
        if (++fractionDigits > MaxExactPower) return false;
      }
    }
    for (; IsDigit(p); ++p, ++fractionDigits) {
      if (++digits > MaxExactDigits) return false;
      mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
    }
  }
  int exponent = 0;
  if (*p == 'e' || *p == 'E') {
    ++p;
    const bool negative = *p == '-';
    if (*p == '+' || *p == '-') ++p;
    for (; IsDigit(p); ++p) {
      exponent = exponent * 10 + (*p - '0');
      if (exponent > 1000) return false;
    }
    if (negative) exponent = -exponent;
  }
  const int power = exponent - fractionDigits;
  if (power < -MaxExactPower || power > MaxExactPower) return false;
  const double m = static_cast<double>(mantissa);
  value = power < 0 ? m / PowersOfTen[-power] : m * PowersOfTen[power];
  return true;
}

// The decimal value of the current number rounded to double; an empty
// literal reads as 0.  Beyond the fast path, std::from_chars (correctly
// rounded) converts the whole span; it runs with the traps masked so that
// it can never fault, whatever the library does inside.
double NumberValue() {
  if (TokenLength == 0) return 0.0;
  double value = 0.0;
  if (ReadShortNumber(NumberStart, value)) return value;
  const unsigned saved = MaskFloatTraps();
  const std::from_chars_result read = std::from_chars(NumberStart, NumberEnd, value);
  RestoreFloatTraps(saved);
  if (read.ec == std::errc::result_out_of_range) value = BeyondRangeValue(NumberStart, NumberEnd);
  return value;
}

// ---- Tables ----

// recordName holds at most MaxNameLength characters and a terminator, and
// 1 <= length <= MaxNameLength, so no read leaves the record: the loop
// stops at the record's terminator at the latest, which differs from every
// character of a name.  Names are short, so a plain loop beats memcmp.
inline bool NameIs(const char* recordName, const char* name, int length) {
  for (int i = 0; i < length; ++i) {
    if (recordName[i] != name[i]) return false;
  }
  return recordName[length] == '\0';
}

// A user variable hides a constant of the same name.
int FindValue(const char* name, int length, Complex& value) {
  for (const VariableRecord& record : VariableTable) {
    if (NameIs(record.name, name, length)) {
      value = record.value;
      return 1;
    }
  }
  for (const VariableRecord* record = ConstantTable; record->name[0] != '\0'; ++record) {
    if (NameIs(record->name, name, length)) {
      value = record->value;
      return 1;
    }
  }
  return 0;
}

const FunctionRecord* FindFunction(const char* name, int length) {
  for (const FunctionRecord* record = FunctionTable; record->argumentCount != 0; ++record) {
    if (NameIs(record->name, name, length)) return record;
  }
  return nullptr;
}

// An empty name would match the free records, which hold no variable.
int RemoveNamed(const char* name, int length) {
  if (length == 0 || length > MaxNameLength) return 0;
  for (VariableRecord& record : VariableTable) {
    if (NameIs(record.name, name, length)) {
      record = VariableRecord{};
      return 1;
    }
  }
  return 0;
}

// Keeps the first MaxNameLength characters of the name.  The effect is
// that of removing the old record of that name and then filling the free
// record with the lowest index, done in one pass: the sampler stores "s"
// before every evaluation, and that record is nearly always the first one
// with no free record before it, so its value is simply overwritten.  An
// empty name cannot be stored: it is what marks a record as free.
int StoreNamed(const char* name, int length, Complex value) {
  if (length == 0) return 0;
  const int kept = length < MaxNameLength ? length : MaxNameLength;
  VariableRecord* firstFree = nullptr;
  for (VariableRecord& record : VariableTable) {
    if (record.name[0] == '\0') {
      if (firstFree == nullptr) firstFree = &record;
    } else if (NameIs(record.name, name, kept)) {
      if (firstFree == nullptr) {
        record.value = value;
        return 1;
      }
      record = VariableRecord{};
      break;
    }
  }
  if (firstFree == nullptr) return 0;
  std::memcpy(firstFree->name, name, static_cast<size_t>(kept));
  firstFree->name[kept] = '\0';
  firstFree->value = value;
  return 1;
}

// ---- Parser ----

// Every path by which the text can make the parser recurse passes through
// one of these: parentheses, argument lists, exponents.
bool EnterNesting() {
  if (NestingDepth >= MaxNestingDepth) return false;
  ++NestingDepth;
  return true;
}
void LeaveNesting() { --NestingDepth; }

Complex CallHandler(const FunctionRecord& function, const Complex* argument) { return function.handler1(argument[0]); }

int ParseSum(Complex& slot);
int ParseSign(Complex& slot);

// assignment := name "=" [ sum ] | sum
// With nothing after the "=", the name is removed and the slot untouched.
// The value of an assignment is the value assigned, left in the slot.
int ParseAssignment(Complex& slot) {
  if (TokenKind != TokenName || *ScanPosition != '=') return ParseSum(slot);
  char name[MaxNameLength + 1];
  const int length = TokenLength;
  std::memcpy(name, TokenText, static_cast<size_t>(length) + 1);
  ScanToken();  // the "="
  ScanToken();
  if (TokenLength == 0) {
    RemoveNamed(name, length);
    return StatusOk;
  }
  const int status = ParseSum(slot);
  if (status != StatusOk) return status;
  return StoreNamed(name, length, slot) ? StatusOk : StatusTooManyVariables;
}

// call := name "(" assignment { "," assignment } ")"
// The function is looked up before its arguments are read; failures inside
// the arguments win over a wrong argument count.
int ParseCall(Complex& slot) {
  const FunctionRecord* function = FindFunction(TokenText, TokenLength);
  if (function == nullptr) return StatusUnknownFunction;
  ScanToken();  // the "("
  if (!EnterNesting()) return StatusSyntaxError;
  Complex argument[MaxArguments];
  int count = 0;
  int status = StatusOk;
  do {
    ScanToken();
    if (TokenText[0] == ')' || TokenText[0] == ',') {
      status = StatusMissingArgument;
      break;
    }
    status = ParseAssignment(argument[count]);
    if (status != StatusOk) break;
    ++count;
  } while (count < MaxArguments && TokenText[0] == ',');
  LeaveNesting();
  if (status != StatusOk) return status;
  if (TokenText[0] != ')') return StatusUnbalancedParenthesis;  // also a seventh argument
  ScanToken();
  if (function->argumentCount != count) return StatusWrongArgumentCount;
  slot = CallHandler(*function, argument);
  return StatusOk;
}

// parenthesised := "(" assignment ")"
int ParseParenthesised(Complex& slot) {
  if (!EnterNesting()) return StatusSyntaxError;
  ScanToken();
  const int status = TokenText[0] == ')' ? StatusMissingArgument : ParseAssignment(slot);
  LeaveNesting();
  if (status != StatusOk) return status;
  if (TokenText[0] != ')') return StatusUnbalancedParenthesis;
  ScanToken();
  return StatusOk;
}

// primary := parenthesised | number | name | call
// A name followed by "(" (blanks allowed between) is always a call.
int ParsePrimary(Complex& slot) {
  if (TokenText[0] == '(') return ParseParenthesised(slot);
  if (TokenKind == TokenNumber) {
    slot = Complex(NumberValue(), 0.0);
    ScanToken();
    return StatusOk;
  }
  if (TokenKind == TokenName) {
    if (*ScanPosition == '(') return ParseCall(slot);
    if (!FindValue(TokenText, TokenLength, slot)) return StatusUnknownVariable;
    ScanToken();
    return StatusOk;
  }
  return StatusSyntaxError;
}

// power := primary { "^" sign }
// The exponent is parsed by ParseSign, which comes back here, so a chain
// of "^" is used up inside the exponent and groups to the right.
int ParsePower(Complex& slot) {
  int status = ParsePrimary(slot);
  if (status != StatusOk) return status;
  while (TokenText[0] == '^') {
    if (!EnterNesting()) return StatusSyntaxError;
    ScanToken();
    Complex exponent;
    status = ParseSign(exponent);
    LeaveNesting();
    if (status != StatusOk) return status;
    slot = pow(slot, exponent);
  }
  return StatusOk;
}

// sign := [ "+" | "-" ] power
// One sign at most, binding more loosely than "^": -2^2 is -4.  Negation
// flips both parts, so -4 has the imaginary part -0.
int ParseSign(Complex& slot) {
  const char sign = TokenText[0];
  if (sign == '+' || sign == '-') ScanToken();
  const int status = ParsePower(slot);
  if (status != StatusOk) return status;
  if (sign == '-') slot = -slot;
  return StatusOk;
}

// product := sign { ("*" | "/" | "%") sign }
// A divisor that is exactly 0+0i (either zero sign) fails with the slot
// still holding the dividend; any other divisor goes to the formula.
int ParseProduct(Complex& slot) {
  int status = ParseSign(slot);
  if (status != StatusOk) return status;
  for (char op = TokenText[0]; op == '*' || op == '/' || op == '%'; op = TokenText[0]) {
    ScanToken();
    Complex operand;
    status = ParseSign(operand);
    if (status != StatusOk) return status;
    if (op == '*') {
      slot = slot * operand;
    } else if (operand.re == 0.0 && operand.im == 0.0) {
      return StatusDivideByZero;
    } else {
      slot = op == '/' ? slot / operand : fmod(slot, operand);
    }
  }
  return StatusOk;
}

// sum := product { ("+" | "-") product }
int ParseSum(Complex& slot) {
  int status = ParseProduct(slot);
  if (status != StatusOk) return status;
  for (char op = TokenText[0]; op == '+' || op == '-'; op = TokenText[0]) {
    ScanToken();
    Complex operand;
    status = ParseProduct(operand);
    if (status != StatusOk) return status;
    slot = op == '+' ? slot + operand : slot - operand;
  }
  return StatusOk;
}

}  // namespace

int EvaluateExpression(const char* text, Complex& result, int& errorOffset) {
  result = Complex();
  TextStart = text;
  ScanPosition = text;
  NestingDepth = 0;
  ScanPosition = SkipBlanks(ScanPosition);
  ScanToken();
  if (TokenLength == 0) {
    if (*ScanPosition == '.') {  // a leading "." that starts no number
      errorOffset = static_cast<int>(ScanPosition - TextStart);
      return StatusSyntaxError;
    }
    errorOffset = ScanOffset();  // empty or blank: -1 for ""
    return StatusEmptyExpression;
  }
  const int status = ParseAssignment(result);
  if (status != StatusOk) {
    errorOffset = ScanOffset();
    return status;
  }
  if (*ScanPosition != '\0' || TokenLength != 0) {  // something left over
    errorOffset = ScanOffset();
    result = Complex();
    const bool parenthesis = TokenLength == 1 && (TokenText[0] == '(' || TokenText[0] == ')');
    return parenthesis ? StatusUnbalancedParenthesis : StatusSyntaxError;
  }
  ConstantTable[AnsRecord].value = result;
  return StatusOk;
}

int SetVariable(const char* name, Complex value) {
  return StoreNamed(name, static_cast<int>(std::strlen(name)), value);
}

EvaluatorState SaveState() {
  EvaluatorState state;
  std::memcpy(state.variables, VariableTable, sizeof VariableTable);
  state.ans = ConstantTable[AnsRecord].value;
  return state;
}

void RestoreState(const EvaluatorState& state) {
  std::memcpy(VariableTable, state.variables, sizeof VariableTable);
  ConstantTable[AnsRecord].value = state.ans;
}

}  // namespace tdplot::reference
