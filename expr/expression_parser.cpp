// The parser: one short Parse* function per grammar rule, fed by a
// one-token look-ahead scanner, building the nodes of an Expression.
//
// It walks the text exactly as computing while parsing did, token for
// token, and puts a node where that computed a value: so the order of the
// nodes is the order of evaluation, and every offset a node keeps is the
// scanner's position at the moment the old walk would have checked that
// node.  The first syntax error ends the parse with an Error node in
// place; what comes after it would never be reached by any evaluation.
//
// Chains of one level ("a+b-c") are read in a loop; their binary nodes are
// written together after their operands, so that evaluation walks a chain
// in a loop too and recursion stays bounded by MaxNestingDepth however
// long the text.
#include <cstddef>
#include <cstring>

#include "expr/evaluator_tables.h"
#include "expr/expression.h"
#include "expr/number_literal.h"

namespace tdplot {
namespace {

enum TokenKindValue : int {
  TokenNone = 0,       // end of the text, or one character that starts nothing
  TokenName = 1,       // up to MaxNameLength of its letters and digits
  TokenDelimiter = 2,  // + - * / % ^ ( ) , =
  TokenNumber = 3,     // a number literal; empty for a "." that starts none
};

constexpr int TokenCapacity = 31;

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

// Only the space and the horizontal tab are blanks; a line break is not.
inline const char* SkipBlanks(const char* p) {
  while (ClassOf(p) == ClassBlank) ++p;
  return p;
}

const FunctionRecord* FindFunction(const char* name, int length) {
  for (const FunctionRecord* record = FunctionTable; record->argumentCount != 0; ++record) {
    if (std::strncmp(record->name, name, static_cast<std::size_t>(length)) == 0 && record->name[length] == '\0') {
      return record;
    }
  }
  return nullptr;
}

}  // namespace

class ExpressionParser {
 public:
  using Node = Expression::Node;

  explicit ExpressionParser(Expression& e) : e_(e) {}

  // The whole text.  An empty first token is an empty text or a "." that
  // starts no number; after a complete expression nothing may be left.
  void ParseText(const char* text) {
    e_.nodes_.clear();
    e_.operands_.clear();
    e_.names_.clear();
    pending_.clear();
    start_ = text;
    position_ = SkipBlanks(text);
    ScanToken();
    if (length_ == 0) {
      if (*position_ == '.') {
        e_.root_ = Fail(StatusSyntaxError, static_cast<int>(position_ - start_));
      } else {
        e_.root_ = Fail(StatusEmptyExpression, ScanOffset());  // -1 for ""
      }
      return;
    }
    int root = ParseAssignment();
    if (!stopped_ && (*position_ != '\0' || length_ != 0)) {
      const bool parenthesis = length_ == 1 && (token_[0] == '(' || token_[0] == ')');
      Node error = ErrorNode(parenthesis ? StatusUnbalancedParenthesis : StatusSyntaxError, ScanOffset());
      error.a = root;
      error.clearsSlot = true;
      root = Add(error);
    }
    e_.root_ = root;
  }

 private:
  // ---- Scanner ----

  // Tokens are a few characters long: a plain loop beats a memcpy call.
  void KeepTokenText(const char* start, std::ptrdiff_t length, int capacity) {
    const int kept = length < capacity ? static_cast<int>(length) : capacity;
    for (int i = 0; i < kept; ++i) token_[i] = start[i];
    token_[kept] = '\0';
    length_ = kept;
  }

  // Digits with at most one "." and at least one digit, then an optional
  // exponent.  A second "." ends the number.  A "." with no digit is no
  // number: the token stays empty and the position stays on the ".".
  // Returns the position after the token.
  const char* ScanNumber(const char* start) {
    kind_ = TokenNumber;
    const char* p = start;
    while (IsDigit(p)) ++p;
    bool seenDigit = p != start;
    if (*p == '.') {
      const char* fraction = ++p;
      while (IsDigit(p)) ++p;
      seenDigit = seenDigit || p != fraction;
    }
    if (!seenDigit) {
      token_[0] = '\0';
      length_ = 0;
      return start;
    }
    if (*p == 'e' || *p == 'E') {
      ++p;
      if (*p == '+' || *p == '-') ++p;
      while (IsDigit(p)) ++p;
    }
    numberStart_ = start;
    numberEnd_ = p;
    // A literal longer than the token is still read whole; the token keeps
    // its head only.
    KeepTokenText(start, p - start, TokenCapacity);
    return p;
  }

  // A letter and all letters and digits after it; names are told apart by
  // their first MaxNameLength characters only.
  const char* ScanName(const char* start) {
    kind_ = TokenName;
    const char* p = start + 1;
    while (IsNameChar(p)) ++p;
    KeepTokenText(start, p - start, MaxNameLength);
    return p;
  }

  // The position is always on the token's first character here: the
  // blanks before it went with the token before it.
  void ScanToken() {
    const char* p = position_;
    switch (ClassOf(p)) {
      case ClassDelimiter:
        kind_ = TokenDelimiter;
        KeepTokenText(p, 1, 1);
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
        kind_ = TokenNone;
        KeepTokenText(p, 0, 0);
        break;
      default:  // any other byte, 0x80..0xFF included: one TokenNone character
        kind_ = TokenNone;
        KeepTokenText(p, 1, 1);
        ++p;
        break;
    }
    position_ = SkipBlanks(p);
  }

  // The last character scanned: of the current token or a blank after it.
  int ScanOffset() const { return static_cast<int>(position_ - start_) - 1; }

  // ---- Nodes ----

  int Add(const Node& node) {
    e_.nodes_.push_back(node);
    return static_cast<int>(e_.nodes_.size()) - 1;
  }

  static Node ErrorNode(int status, int offset) {
    Node n{.kind = NodeKind::Error};
    n.status = status;
    n.offset = offset;
    return n;
  }

  // A syntax error here: nothing after it is parsed.
  int Fail(int status, int offset) {
    stopped_ = true;
    return Add(ErrorNode(status, offset));
  }

  // The same after the operands from first on in pending_, each evaluated
  // into a temporary of its own.
  int FailAfter(int status, int offset, std::size_t first) {
    Node n = ErrorNode(status, offset);
    TakeOperands(n, first);
    stopped_ = true;
    return Add(n);
  }

  void TakeOperands(Node& n, std::size_t first) {
    n.list = static_cast<int>(e_.operands_.size());
    n.count = static_cast<std::uint8_t>(pending_.size() - first);
    for (std::size_t i = first; i < pending_.size(); ++i) e_.operands_.push_back(pending_[i].node);
    pending_.resize(first);
  }

  int AddName() {
    Expression::Name name{};
    std::memcpy(name.text, token_, static_cast<std::size_t>(length_) + 1);
    name.length = length_;
    e_.names_.push_back(name);
    return static_cast<int>(e_.names_.size()) - 1;
  }

  // The chain first (op right)... of pending_ from `first` on, as binary
  // nodes grouped to the left, written one after the other.
  int AddChain(int first, std::size_t from, NodeKind kind) {
    if (pending_.size() == from) return first;
    const int start = static_cast<int>(e_.nodes_.size());
    int left = first;
    for (std::size_t i = from; i < pending_.size(); ++i) {
      Node n{.kind = kind};
      n.op = pending_[i].op;
      n.a = left;
      n.b = pending_[i].node;
      n.chainStart = start;
      n.offset = pending_[i].offset;
      left = Add(n);
    }
    pending_.resize(from);
    return left;
  }

  // Every path by which the text can make the parser recurse passes
  // through one of these: parentheses, argument lists, exponents.
  bool EnterNesting() {
    if (depth_ >= MaxNestingDepth) return false;
    ++depth_;
    return true;
  }
  void LeaveNesting() { --depth_; }

  // ---- Grammar ----

  // assignment := name "=" [ sum ] | sum
  int ParseAssignment() {
    if (kind_ != TokenName || *position_ != '=') return ParseSum();
    const int name = AddName();
    ScanToken();  // the "="
    ScanToken();
    if (length_ == 0) {
      Node n{.kind = NodeKind::Removal};
      n.ref = name;
      return Add(n);
    }
    Node n{.kind = NodeKind::Assignment};
    n.a = ParseSum();
    n.ref = name;
    n.offset = ScanOffset();
    return Add(n);
  }

  // sum := product { ("+" | "-") product }
  int ParseSum() {
    const std::size_t from = pending_.size();
    const int first = ParseProduct();
    while (!stopped_ && (token_[0] == '+' || token_[0] == '-')) {
      const char op = token_[0];
      ScanToken();
      const int right = ParseProduct();
      pending_.push_back({op, right, ScanOffset()});
    }
    return AddChain(first, from, NodeKind::Binary);
  }

  // product := sign { ("*" | "/" | "%") sign }
  // A zero divisor is found after the divisor is read: its offset is the
  // scanner's position then.
  int ParseProduct() {
    const std::size_t from = pending_.size();
    const int first = ParseSign();
    while (!stopped_ && (token_[0] == '*' || token_[0] == '/' || token_[0] == '%')) {
      const char op = token_[0];
      ScanToken();
      const int right = ParseSign();
      pending_.push_back({op, right, ScanOffset()});
    }
    return AddChain(first, from, NodeKind::Binary);
  }

  // sign := [ "+" | "-" ] power
  int ParseSign() {
    const char sign = token_[0];
    if (sign == '+' || sign == '-') ScanToken();
    const int operand = ParsePower();
    if (sign != '-') return operand;
    Node n{.kind = NodeKind::Negate};
    n.a = operand;
    return Add(n);
  }

  // power := primary { "^" sign }
  // The exponent is parsed by ParseSign, which comes back here, so a chain
  // of "^" is used up inside the exponent and groups to the right.
  int ParsePower() {
    const std::size_t from = pending_.size();
    const int first = ParsePrimary();
    while (!stopped_ && token_[0] == '^') {
      if (!EnterNesting()) {
        pending_.push_back({'^', Fail(StatusSyntaxError, ScanOffset()), 0});
        break;
      }
      ScanToken();
      const int right = ParseSign();
      LeaveNesting();
      pending_.push_back({'^', right, 0});
    }
    return AddChain(first, from, NodeKind::Power);
  }

  // primary := "(" assignment ")" | number | name | call
  // A name followed by "(" (blanks allowed between) is always a call.
  int ParsePrimary() {
    if (token_[0] == '(') return ParseParenthesised();
    if (kind_ == TokenNumber) {
      Node n{.kind = NodeKind::Number};
      n.value = length_ == 0 ? 0.0 : NumberLiteralValue(numberStart_, numberEnd_);
      ScanToken();
      return Add(n);
    }
    if (kind_ == TokenName) {
      if (*position_ == '(') return ParseCall();
      Node n{.kind = NodeKind::Variable};
      n.ref = AddName();
      n.offset = ScanOffset();
      ScanToken();
      return Add(n);
    }
    return Fail(StatusSyntaxError, ScanOffset());
  }

  // parenthesised := "(" assignment ")"
  // Without its ")" the value inside is still computed into the slot.
  int ParseParenthesised() {
    if (!EnterNesting()) return Fail(StatusSyntaxError, ScanOffset());
    ScanToken();
    if (token_[0] == ')') return Fail(StatusMissingArgument, ScanOffset());
    const int inner = ParseAssignment();
    LeaveNesting();
    if (stopped_) return inner;
    if (token_[0] != ')') {
      Node error = ErrorNode(StatusUnbalancedParenthesis, ScanOffset());
      error.a = inner;
      stopped_ = true;
      return Add(error);
    }
    ScanToken();
    return inner;
  }

  // call := name "(" assignment { "," assignment } ")"
  // The function is looked up before its arguments are read; failures
  // inside the arguments win over a wrong argument count.
  int ParseCall() {
    const FunctionRecord* function = FindFunction(token_, length_);
    if (function == nullptr) return Fail(StatusUnknownFunction, ScanOffset());
    ScanToken();  // the "("
    if (!EnterNesting()) return Fail(StatusSyntaxError, ScanOffset());
    const std::size_t from = pending_.size();
    int count = 0;
    do {
      ScanToken();
      if (token_[0] == ')' || token_[0] == ',') return FailAfter(StatusMissingArgument, ScanOffset(), from);
      pending_.push_back({0, ParseAssignment(), 0});
      if (stopped_) break;
      ++count;
    } while (count < MaxArguments && token_[0] == ',');
    LeaveNesting();
    Node n{.kind = NodeKind::Call};
    n.ref = static_cast<int>(function - FunctionTable);
    if (!stopped_ && token_[0] != ')') {  // also a seventh argument
      return FailAfter(StatusUnbalancedParenthesis, ScanOffset(), from);
    }
    if (!stopped_) {
      ScanToken();
      if (function->argumentCount != count) return FailAfter(StatusWrongArgumentCount, ScanOffset(), from);
    }
    TakeOperands(n, from);
    return Add(n);
  }

  Expression& e_;
  // Scanner state: the text, the first character not yet scanned (always
  // past the current token and the blanks after it), the current token.
  const char* start_ = nullptr;
  const char* position_ = nullptr;
  char token_[TokenCapacity + 1] = {};
  int length_ = 0;
  int kind_ = TokenNone;
  // The whole span of the current number literal.
  const char* numberStart_ = nullptr;
  const char* numberEnd_ = nullptr;
  int depth_ = 0;
  // Set by the first syntax error: every level returns what it has.
  bool stopped_ = false;
  // Operands read but not yet placed in a node, innermost level last.
  std::vector<Expression::Pending>& pending_ = e_.pending_;
};

void Expression::Parse(const char* text) {
  ExpressionParser(*this).ParseText(text);
  Compile();
}

}  // namespace tdplot
