// The parsed expression against the evaluator that computed while it
// parsed (reference_evaluator.h): on every text the same status, offset,
// result bits (the partial result of a failure or a fault included), fault,
// variables and "ans".  First a table of the texts where parsing ahead
// could change what happens, then random texts; then the state as a value
// and the read-only view of the tree.
#include "expr/expression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "expr/evaluator.h"
#include "expr/float_traps.h"
#include "tests/expr/reference_evaluator.h"

namespace tdplot {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr int kUntouched = -77;  // errorOffset is written only on failure

// Bit for bit, zero signs included; but any NaN equals any NaN.  When both
// operands of a commutative step are NaNs, the one that comes out is the
// one the compiler happened to put first, in the old code as in the new
// (the special-value test of the arithmetic compares NaNs so too).
bool SameBits(double a, double b) { return (std::isnan(a) && std::isnan(b)) || std::memcmp(&a, &b, sizeof a) == 0; }
bool SameBits(Complex a, Complex b) { return SameBits(a.re, b.re) && SameBits(a.im, b.im); }

bool SameState(const EvaluatorState& a, const EvaluatorState& b) {
  for (int i = 0; i < MaxVariables; ++i) {
    if (std::strncmp(a.variables[i].name, b.variables[i].name, sizeof a.variables[i].name) != 0 ||
        !SameBits(a.variables[i].value, b.variables[i].value)) {
      return false;
    }
  }
  return SameBits(a.ans, b.ans);
}

struct Outcome {
  CommandFault fault = CommandFault::None;
  int status = -1;
  int offset = kUntouched;
  Complex result{-99.0, -99.0};
  EvaluatorState after{};
};

// The tree: parsed before the trapped region, evaluated in it.
Outcome RunTree(const char* text, const EvaluatorState& before) {
  Outcome o;
  o.after = before;
  const Expression expression(text);
  o.fault = RunTrapped([&o, &expression] { o.status = expression.Evaluate(o.after, o.result, o.offset); });
  return o;
}

Outcome RunReference(const char* text, const EvaluatorState& before) {
  Outcome o;
  reference::RestoreState(before);
  o.fault = RunTrapped([&o, text] { o.status = reference::EvaluateExpression(text, o.result, o.offset); });
  o.after = reference::SaveState();
  return o;
}

// Both, from the same state; the tree's outcome when they agree.
Outcome ExpectSameAsReference(const std::string& text, const EvaluatorState& before) {
  SCOPED_TRACE("text: \"" + text + "\"");
  const Outcome tree = RunTree(text.c_str(), before);
  const Outcome old = RunReference(text.c_str(), before);
  EXPECT_EQ(tree.fault, old.fault);
  EXPECT_EQ(tree.status, old.status);
  EXPECT_EQ(tree.offset, old.offset);
  // After a fault the result holds what the old code had stored when the
  // trap hit, which follows how an optimising compiler orders its stores:
  // an unoptimised build stores in another order, so it compares only the
  // results that no fault cut short.
  bool compared = true;
#ifndef __OPTIMIZE__
  compared = old.fault == CommandFault::None;
#endif
  if (compared) {
    EXPECT_TRUE(SameBits(tree.result, old.result))
        << "tree " << tree.result.re << " " << tree.result.im << ", reference " << old.result.re << " " << old.result.im;
  }
  EXPECT_TRUE(SameState(tree.after, old.after)) << "variables or ans differ";
  return tree;
}

EvaluatorState StateWith(std::initializer_list<std::pair<const char*, Complex>> variables) {
  EvaluatorState state{};
  for (const auto& [name, value] : variables) {
    EXPECT_TRUE(StoreVariable(state, name, static_cast<int>(std::strlen(name)), value));
  }
  return state;
}

// Variables v0 .. v(count-1), each holding its number.
EvaluatorState StateWithNumbered(int count) {
  EvaluatorState state{};
  char name[16];
  for (int i = 0; i < count; ++i) {
    std::snprintf(name, sizeof name, "v%d", i);
    StoreVariable(state, name, static_cast<int>(std::strlen(name)), Complex(i, 0));
  }
  return state;
}

enum class Start { Fresh, WithS, Full, OneFree };

EvaluatorState StateFor(Start start) {
  switch (start) {
    case Start::Fresh:
      return {};
    case Start::WithS:
      return StateWith({{"s", Complex(1, 0)}, {"x", Complex(2, 0)}});
    case Start::Full:
      return StateWithNumbered(MaxVariables);
    case Start::OneFree:
      return StateWithNumbered(MaxVariables - 1);
  }
  return {};
}

struct Case {
  Start start;
  const char* text;
  int status;
  int offset;  // kUntouched on success and after a fault
  CommandFault fault = CommandFault::None;
};

// Where an error lies after a value that evaluation must still compute, or
// after one that fails first; the values were read off the reference.
TEST(ExpressionTest, TrickyTextsAsTheReference) {
  const Case cases[] = {
      // Which of two failures is reported: the first the walk meets.
      {Start::Fresh, "q+1/0", StatusUnknownVariable, 0},
      {Start::Fresh, "1/0+q", StatusDivideByZero, 3},
      {Start::Fresh, "q+)", StatusUnknownVariable, 0},
      {Start::Fresh, "1/0 2", StatusDivideByZero, 4},
      {Start::Fresh, "q 1", StatusUnknownVariable, 1},
      {Start::Fresh, "(1+q", StatusUnknownVariable, 3},
      {Start::Fresh, "Sin(q,1)", StatusUnknownVariable, 4},
      {Start::Fresh, "Sin(1,2,q)", StatusUnknownVariable, 8},
      {Start::Fresh, "Foo(q)", StatusUnknownFunction, 2},
      {Start::Fresh, "2^q^#", StatusUnknownVariable, 2},
      {Start::WithS, "1/(s-s)+#", StatusDivideByZero, 7},
      {Start::WithS, "(1/(s-1))(2)", StatusDivideByZero, 8},
      // Partial results: the running value of the outer levels.
      {Start::Fresh, "1+2+q", StatusUnknownVariable, 4},
      {Start::Fresh, "1+(2", StatusUnbalancedParenthesis, 3},
      {Start::Fresh, "(1+2)*(3+q)", StatusUnknownVariable, 9},
      {Start::Fresh, "2*-(3+q)", StatusUnknownVariable, 6},
      {Start::Fresh, "2^(3+q)", StatusUnknownVariable, 5},
      {Start::Fresh, "(7", StatusUnbalancedParenthesis, 1},
      {Start::Fresh, "7)", StatusUnbalancedParenthesis, 1},
      {Start::Fresh, "7 7", StatusSyntaxError, 2},
      {Start::Fresh, "Sin(1", StatusUnbalancedParenthesis, 4},
      {Start::Fresh, "3+Sin(1,2)", StatusWrongArgumentCount, 9},
      {Start::Fresh, "3+Sin(1,,2)", StatusMissingArgument, 8},
      {Start::Fresh, "3*(", StatusSyntaxError, 2},
      {Start::Fresh, "3*()", StatusMissingArgument, 3},
      {Start::Fresh, "1+2*(3+q)", StatusUnknownVariable, 7},  // the 2 waits unseen, the 1 is in the result
      {Start::WithS, "1+2/(s-s)*q", StatusDivideByZero, 9},
      {Start::Fresh, "1+2^(1e308*10)", -1, kUntouched, CommandFault::Overflow},
      // Assignments and removals mid-text stay whatever comes after them.
      {Start::Fresh, "(x=5)+q", StatusUnknownVariable, 6},
      {Start::Fresh, "x=5+q", StatusUnknownVariable, 4},
      {Start::Fresh, "(x=5)+(x=)+x", StatusSyntaxError, 9},  // only the end of a text or of an argument list removes
      {Start::Fresh, "Sin(x=1,q)", StatusUnknownVariable, 8},
      {Start::Fresh, "Sin(x=1,2)", StatusWrongArgumentCount, 9},
      {Start::Fresh, "Sin(1,,(x=2))", StatusMissingArgument, 6},
      {Start::Fresh, "Foo(x=1)", StatusUnknownFunction, 2},
      {Start::Fresh, "(x=2) 3", StatusSyntaxError, 6},
      {Start::Fresh, "(x=2)+(y=x*x)+y", StatusOk, kUntouched},
      {Start::WithS, "x=", StatusOk, kUntouched},
      {Start::WithS, "x= \t", StatusOk, kUntouched},
      {Start::WithS, "x=.", StatusSyntaxError, 1},
      {Start::WithS, "(x=.)", StatusUnbalancedParenthesis, 2},
      {Start::WithS, "2*Sin(x=", StatusUnbalancedParenthesis, 7},
      {Start::WithS, "(s=3)+Sin(x=.", StatusUnbalancedParenthesis, 11},
      {Start::Fresh, "Pi=3", StatusOk, kUntouched},
      {Start::Fresh, "(ans=2)+ans", StatusOk, kUntouched},
      // The variable table: 50 records, the lowest free one taken.
      {Start::Full, "w=1", StatusTooManyVariables, 2},
      {Start::Full, "(w=1)+q", StatusTooManyVariables, 4},
      {Start::Full, "v1=+3", StatusOk, kUntouched},
      {Start::Full, "v0=", StatusOk, kUntouched},
      {Start::OneFree, "(a=1)+(b=2)", StatusTooManyVariables, 10},
      {Start::OneFree, "(v49=1)+(b=2)+(a=3)", StatusTooManyVariables, 12},
      // Faults: where the walk meets them, before any later failure.
      {Start::Fresh, "1/1e-200+q", -1, kUntouched, CommandFault::DivideByZero},
      {Start::Fresh, "q+1/1e-200", StatusUnknownVariable, 0},
      {Start::Fresh, "(x=2)+1e308*10", -1, kUntouched, CommandFault::Overflow},
      {Start::Fresh, "1+1e308*10 3", -1, kUntouched, CommandFault::Overflow},
      {Start::Fresh, "(1e308*10", -1, kUntouched, CommandFault::Overflow},
      {Start::Fresh, "Sqrt(1e308*10,1)", -1, kUntouched, CommandFault::Overflow},
      {Start::Fresh, "(a=1e200)*a*a+Foo(1)", -1, kUntouched, CommandFault::Overflow},
      {Start::Fresh, "Exp(1000)", -1, kUntouched, CommandFault::InvalidOperation},
      {Start::Fresh, "2-(1e308*10-1e308*10)", -1, kUntouched, CommandFault::Overflow},
      {Start::Fresh, "1e999*0", -1, kUntouched, CommandFault::InvalidOperation},
      {Start::Fresh, "(1e999+I)*(1e999*I)", -1, kUntouched, CommandFault::InvalidOperation},
      // Long literals and names.
      {Start::Fresh, "1234567890123456789012345678901234567890+q", StatusUnknownVariable, 41},
      {Start::Fresh, "abcdefghijklmnopqrstuvwxyz=2", StatusOk, kUntouched},
      {Start::Fresh, "(abcdefghijklmnopqrstuvwxyz=2)+abcdefghijklmnopqrst", StatusOk, kUntouched},
      {Start::Fresh, "", StatusEmptyExpression, -1},
      {Start::Fresh, "  .", StatusSyntaxError, 2},
      {Start::Fresh, "1+.", StatusSyntaxError, 1},
  };
  for (const Case& c : cases) {
    const Outcome tree = ExpectSameAsReference(c.text, StateFor(c.start));
    EXPECT_EQ(tree.fault, c.fault) << c.text;
    if (c.fault == CommandFault::None) {
      EXPECT_EQ(tree.status, c.status) << c.text;
    }
    EXPECT_EQ(tree.offset, c.offset) << c.text;
  }
}

// The nesting limit is counted as the old walk counted it, and a failure
// before the limit is reached wins.
TEST(ExpressionTest, NestingLimitAsTheReference) {
  const std::string deepest = std::string(MaxNestingDepth, '(') + "1" + std::string(MaxNestingDepth, ')');
  const std::string calls = [] {
    std::string t;
    for (int i = 0; i < MaxNestingDepth + 1; ++i) t += "Sin(";
    return t + "1";
  }();
  std::string powers = "2";
  for (int i = 0; i <= MaxNestingDepth; ++i) powers += "^1";
  for (const std::string& text : {deepest, "(" + deepest + ")", "q+(" + deepest + ")", calls, "1/0+" + calls, powers,
                                  "(x=3)+" + powers, std::string(MaxNestingDepth + 1, '(') + ")"}) {
    ExpectSameAsReference(text, {});
  }
}

// Every operation with special operands in every form the evaluation takes
// them (a variable, a computed operand, in the result's slot or another),
// with the faults and the partial results they leave: the special values of
// the arithmetic's own test, bound to a and b.
TEST(ExpressionTest, SpecialOperandsAsTheReference) {
  constexpr double kParts[] = {0.0, -0.0, 1.0, -1.0, 1e308, 5e-324, kInf, -kInf, kNaN};
  const char* const kTexts[] = {"a/b",   "a/(b*1)", "2+a/b", "a*b", "(a*1)*(b*1)", "a+b", "a-b",
                                "a%b",   "a^b",     "a^2",   "-a",  "Sqrt(a)",     "(c=a/b)+c"};
  int failures = 0;
  for (const double ar : kParts) {
    for (const double ai : kParts) {
      for (const double br : kParts) {
        for (const double bi : kParts) {
          const EvaluatorState start = StateWith({{"a", Complex(ar, ai)}, {"b", Complex(br, bi)}});
          for (const char* text : kTexts) {
            const bool before = ::testing::Test::HasFailure();
            ExpectSameAsReference(text, start);
            if (!before && ::testing::Test::HasFailure() && ++failures >= 10) return;
          }
        }
      }
    }
  }
}

// ---- Random texts ----

// Texts from pieces of the language: mostly well formed, with the
// failures, faults, assignments and odd characters the table has, and
// then a few characters changed at random.
class TextMaker {
 public:
  explicit TextMaker(unsigned seed) : random_(seed) {}

  std::string Make() {
    std::string text = Expression(0);
    const int changes = Pick(4) == 0 ? 1 + Pick(3) : 0;
    for (int i = 0; i < changes && !text.empty(); ++i) {
      const auto at = static_cast<std::size_t>(Pick(static_cast<int>(text.size())));
      static constexpr char kChars[] = "+-*/%^(),=. \t#_01eE9sxqIa";
      const char c = kChars[Pick(static_cast<int>(sizeof kChars) - 1)];
      switch (Pick(3)) {
        case 0:
          text.erase(at, 1);
          break;
        case 1:
          text.insert(at, 1, c);
          break;
        default:
          text[at] = c;
          break;
      }
    }
    return text;
  }

  int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }

 private:
  template <std::size_t N>
  const char* OneOf(const char* const (&pieces)[N]) {
    return pieces[Pick(static_cast<int>(N))];
  }

  std::string Blank() { return Pick(6) == 0 ? OneOf({" ", "  ", "\t"}) : ""; }

  // Rare pieces (unknown names and functions, literals that are no
  // number) one time in `rare`, so that most texts get far.
  template <std::size_t N, std::size_t M>
  const char* Usually(const char* const (&common)[N], const char* const (&rare)[M]) {
    return Pick(25) == 0 ? OneOf(rare) : OneOf(common);
  }

  std::string Operand(int depth) {
    static constexpr const char* kNumbers[] = {"0",    "1",    "2",   "0.5",   ".5",    "5.",     "1e3", "2e",
                                               "2E+1", "1e-3", "3",   "1e308", "1e999", "1e-200", "0e9",
                                               "12345678901234567890123456789012345"};
    static constexpr const char* kOddNumbers[] = {"1.5.2", ".", "2i"};
    static constexpr const char* kNames[] = {"s", "s", "s", "s", "x", "y", "a", "ans", "Pi", "E", "I", "v1", "v49",
                                             "abcdefghijklmnopqrstuvwxyz"};
    static constexpr const char* kUnknownNames[] = {"pi", "q"};
    static constexpr const char* kFunctions[] = {"Sin", "Cos", "Tan", "Sinh", "Cosh", "Log", "Log10", "Exp", "Sqrt"};
    static constexpr const char* kUnknownFunctions[] = {"sin", "Foo"};
    switch (depth > 2 ? Pick(2) : Pick(5)) {
      case 0:
        return Usually(kNumbers, kOddNumbers);
      case 1:
        return Usually(kNames, kUnknownNames);
      case 2:
      case 3: {
        std::string call = std::string(Usually(kFunctions, kUnknownFunctions)) + Blank() + "(";
        const int arguments = Pick(12) == 0 ? Pick(8) : 1;
        for (int i = 0; i < arguments; ++i) call += (i > 0 ? "," : "") + Expression(depth + 1);
        return call + (Pick(20) == 0 ? "" : ")");
      }
      default:
        return "(" + Expression(depth + 1) + (Pick(20) == 0 ? "" : ")");
    }
  }

  std::string Expression(int depth) {
    static constexpr const char* kOperators[] = {"+", "-", "*", "/", "%", "^", "^", "*", "+", "-"};
    static constexpr const char* kTargets[] = {"x", "y", "a", "s", "Pi", "w", "v3", "ans"};
    std::string text;
    if (Pick(6) == 0) text += std::string(OneOf(kTargets)) + Blank() + "=" + Blank();
    if (Pick(8) == 0 && !text.empty()) return text;  // a removal
    const int terms = 1 + Pick(depth == 0 ? 4 : 2);
    for (int i = 0; i < terms; ++i) {
      if (i > 0) text += Blank() + OneOf(kOperators) + Blank();
      if (Pick(6) == 0) text += Pick(2) == 0 ? "-" : "+";
      text += Operand(depth);
    }
    return Blank() + text + Blank();
  }

  std::mt19937 random_;
};

// Starting states: empty, s at points that make the texts fault or not,
// a few variables, a nearly full table.
EvaluatorState RandomStart(TextMaker& maker) {
  static constexpr double kParts[] = {0.0, -0.0, 1.0, -1.0, 0.5, 2.0, 1e-200, 1e200, kInf, kNaN};
  EvaluatorState state{};
  const int kind = maker.Pick(6);
  if (kind == 0) return state;
  if (kind == 5) state = StateWithNumbered(MaxVariables - maker.Pick(3));
  const auto part = [&maker] { return maker.Pick(3) == 0 ? kParts[maker.Pick(10)] : 0.25 * maker.Pick(9) - 1; };
  StoreVariable(state, "s", 1, Complex(part(), part()));
  for (const char* name : {"x", "y", "a", "v1", "abcdefghijklmnopqrst"}) {
    if (maker.Pick(4) != 0) StoreVariable(state, name, static_cast<int>(std::strlen(name)), Complex(part(), 0.0));
  }
  state.ans = Complex(part(), 0.0);
  return state;
}

// Runs of texts on one state, so that what one text stores, removes or
// leaves in "ans" meets the next.
TEST(ExpressionTest, RandomTextsAsTheReference) {
  TextMaker maker(20240601);
  int failures = 0;
  for (int run = 0; run < 5000 && failures < 20; ++run) {
    EvaluatorState state = RandomStart(maker);
    const int texts = 1 + maker.Pick(4);
    for (int i = 0; i < texts; ++i) {
      const std::string text = maker.Make();
      const int before = ::testing::Test::HasFailure() ? 1 : 0;
      state = ExpectSameAsReference(text, state).after;
      if (::testing::Test::HasFailure() && before == 0) ++failures;
    }
  }
}

// ---- The state as a value ----

// An evaluation against a state of its own leaves every other state alone,
// the module's included: the user's variables and "ans" stay as they were.
TEST(ExpressionTest, EvaluationTouchesOnlyItsOwnState) {
  ResetEvaluator();
  ASSERT_EQ(SetVariable("k", Complex(2, 0)), 1);
  Complex value;
  int offset = kUntouched;
  ASSERT_EQ(EvaluateExpression("k+1", value, offset), StatusOk);
  const EvaluatorState user = SaveEvaluatorState();

  EvaluatorState side = user;
  const Expression text("(k=k+1)+(t=5)*0");
  for (int i = 0; i < 3; ++i) ASSERT_EQ(text.Evaluate(side, value, offset), StatusOk);
  EXPECT_EQ(value, Complex(5, 0));  // k went 3, 4, 5 in the side state
  ASSERT_EQ(Expression("k=").Evaluate(side, value, offset), StatusOk);

  EXPECT_TRUE(SameState(SaveEvaluatorState(), user));
  Complex t;
  ASSERT_TRUE(FindValue(side, "t", 1, t));
  EXPECT_EQ(t, Complex(5, 0));
  EXPECT_FALSE(FindValue(side, "k", 1, t));
  ASSERT_EQ(EvaluateExpression("k", value, offset), StatusOk);
  EXPECT_EQ(value, Complex(2, 0));
  ResetEvaluator();
}

// One parse, many evaluations: each at its own s, each starting afresh
// after a failure or a fault left the previous one half way.
TEST(ExpressionTest, ParsedOnceEvaluatedAtManyPoints) {
  const Expression f("1/(s^2+1)");
  EvaluatorState state{};
  Complex value;
  int offset = kUntouched;
  EXPECT_EQ(f.Evaluate(state, value, offset), StatusUnknownVariable);
  EXPECT_EQ(offset, 3);
  EXPECT_EQ(value, Complex(1, 0));
  StoreVariable(state, "s", 1, Complex(1e200, 0));
  EXPECT_EQ(RunTrapped([&] { f.Evaluate(state, value, offset); }), CommandFault::Overflow);
  StoreVariable(state, "s", 1, Complex(1, 0));
  EXPECT_EQ(f.Evaluate(state, value, offset), StatusOk);
  EXPECT_EQ(value, Complex(0.5, 0));
  EXPECT_EQ(state.ans, Complex(0.5, 0));
}

// ---- The view ----

// The tree written back with every node in parentheses, as a walker sees it.
std::string Written(ExpressionNode node) {
  std::string children;
  for (int i = 0; i < node.ChildCount(); ++i) children += (i > 0 ? ", " : "") + Written(node.Child(i));
  char number[32];
  switch (node.Kind()) {
    case NodeKind::Number:
      std::snprintf(number, sizeof number, "%g", node.Value());
      return number;
    case NodeKind::Variable:
      return std::string(node.Name());
    case NodeKind::Negate:
      return "-(" + children + ")";
    case NodeKind::Binary:
    case NodeKind::Power:
      return "(" + Written(node.Child(0)) + " " + node.Operator() + " " + Written(node.Child(1)) + ")";
    case NodeKind::Call:
      return std::string(node.Name()) + "[" + children + "]";
    case NodeKind::Assignment:
      return std::string(node.Name()) + " := " + children;
    case NodeKind::Removal:
      return "remove " + std::string(node.Name());
    case NodeKind::Error:
      return "error " + std::to_string(node.Status()) + " at " + std::to_string(node.Offset()) + "{" + children + "}";
  }
  return "?";
}

TEST(ExpressionTest, ViewShowsTheTreeAsEvaluated) {
  const struct {
    const char* text;
    const char* written;
  } cases[] = {
      {"1/(s^2+1.5*s+1)", "(1 / (((s ^ 2) + (1.5 * s)) + 1))"},
      {"a-b+c*d/e%f", "((a - b) + (((c * d) / e) % f))"},
      {"-2^-1^3", "-((2 ^ -((1 ^ 3))))"},
      {"+s", "s"},
      {"Sqrt(s+0.5)*Exp(-0.5)", "(Sqrt[(s + 0.5)] * Exp[-(0.5)])"},
      {"k=x+abcdefghijklmnopqrstuvwxyz", "k := (x + abcdefghijklmnopqrst)"},
      {"x=", "remove x"},
      {"Sin(x=", "error 2 at 5{remove x}"},
      {"Sin(1,2)", "error 7 at 7{1, 2}"},
      {"Sin(1,q", "error 2 at 6{1, q}"},
      {"foo(1)", "error 6 at 2{}"},
      {"1+(2", "(1 + error 2 at 3{2})"},
      {"1+2 3", "error 1 at 4{(1 + 2)}"},
      {"1+*2", "(1 + error 1 at 2{})"},
      {"", "error 9 at -1{}"},
  };
  for (const auto& c : cases) EXPECT_EQ(Written(Expression(c.text).Root()), c.written) << c.text;
  EXPECT_EQ(Expression("q").Root().Offset(), 0);  // where an unknown q fails
}

}  // namespace
}  // namespace tdplot
