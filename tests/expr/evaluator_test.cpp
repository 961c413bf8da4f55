#include "expr/evaluator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace tdplot {
namespace {

constexpr double kAny = std::numeric_limits<double>::quiet_NaN();  // part not checked
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kPi = 3.141592653589793;
// errorOffset is written only on failure; it keeps this value on success.
constexpr int kUntouched = -77;

// One evaluation: the text, the exact status and errorOffset, and the
// result.  eps = 0 compares exactly, zero signs included; otherwise the
// parts may miss by eps * DBL_EPSILON * max(1, |expected|).
struct Case {
  const char* text;
  int status;
  int offset;
  double re;
  double im;
  double eps = 0;
};

void ExpectPart(const char* part, double expected, double actual, double eps) {
  if (std::isnan(expected)) return;
  if (eps == 0) {
    EXPECT_EQ(expected, actual) << part;
    if (expected == 0) {
      EXPECT_EQ(std::signbit(expected), std::signbit(actual)) << part << " zero sign";
    }
  } else {
    const double scale = std::fabs(expected) > 1 ? std::fabs(expected) : 1.0;
    EXPECT_NEAR(expected, actual, eps * std::numeric_limits<double>::epsilon() * scale) << part;
  }
}

void Check(const Case& c) {
  SCOPED_TRACE(std::string("text: \"") + c.text + "\"");
  Complex result{-99.0, -99.0};
  int offset = kUntouched;
  EXPECT_EQ(c.status, EvaluateExpression(c.text, result, offset));
  EXPECT_EQ(c.offset, offset);
  ExpectPart("re", c.re, result.re, c.eps);
  ExpectPart("im", c.im, result.im, c.eps);
}

// Rows run in order against the same tables: later rows see what earlier
// rows assigned.
void CheckAll(std::initializer_list<Case> cases) {
  for (const Case& c : cases) Check(c);
}

Complex Evaluate(const char* text) {
  Complex result;
  int offset = kUntouched;
  EXPECT_EQ(StatusOk, EvaluateExpression(text, result, offset)) << text;
  return result;
}

class EvaluatorTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetEvaluator(); }
  void TearDown() override { ResetEvaluator(); }
};

TEST_F(EvaluatorTest, PrecedenceAndSigns) {
  CheckAll({
      {"1+2*3", 0, kUntouched, 7, 0},
      {"(1+2)*3", 0, kUntouched, 9, 0},
      {"8/2/2", 0, kUntouched, 2, 0},  // left to right
      {"2-3-4", 0, kUntouched, -5, 0},
      {"2^3^2", 0, kUntouched, 512, 0},  // right to left: 2^9
      {"-2^2", 0, kUntouched, -4, -0.0},  // the sign binds looser than ^ and flips both parts
      {"2^-1", 0, kUntouched, 0.5, -0.0},  // exponent -1-0i: phi = -0
      {"2*-3", 0, kUntouched, -6, -0.0},
      {"2--3", 0, kUntouched, 5, 0},
      {"+2", 0, kUntouched, 2, 0},
      {"--2", 1, 1, 0, 0},  // one sign at most
      {"2*+-3", 1, 3, 2, 0},  // the slot keeps the left operand
      {"0^0", 0, kUntouched, 1, 0},
      {"0^-1", 0, kUntouched, 0, 0},  // no status for a negative power of zero
      {"0^I", 0, kUntouched, 0, 0},
      {" 1 + 2 ", 0, kUntouched, 3, 0},
      {"\t2\t*\t3", 0, kUntouched, 6, 0},
  });
}

// Negation keeps the zero imaginary part's sign (-0), subtraction from zero
// does not (+0), and the sign picks the side of the cut.
TEST_F(EvaluatorTest, SignedZeroPicksTheSideOfTheCut) {
  CheckAll({
      {"Sqrt(-4)", 0, kUntouched, 0, -2, 1},  // re = 2cos(-pi/2), next to 0
      {"Sqrt(0-4)", 0, kUntouched, 0, 2, 1},
      {"Log(-1)", 0, kUntouched, 0, -kPi},
      {"Log(0-1)", 0, kUntouched, 0, kPi},
      {"Log(0)", 0, kUntouched, -kInf, 0},  // no status for the infinite part
      {"Sqrt(0)", 0, kUntouched, 0, 0},
  });
}

TEST_F(EvaluatorTest, NumberLiterals) {
  CheckAll({
      {".5", 0, kUntouched, 0.5, 0},
      {"5.", 0, kUntouched, 5, 0},
      {"1e-3", 0, kUntouched, 1e-3, 0},
      {"2e", 0, kUntouched, 2, 0},  // no exponent digits: exponent 0
      {"2E+1", 0, kUntouched, 20, 0},
      {"2e-", 0, kUntouched, 2, 0},
      {"007", 0, kUntouched, 7, 0},
      {"0.000125", 0, kUntouched, 0.000125, 0},
      {"1e22", 0, kUntouched, 1e22, 0},
      {"1e23", 0, kUntouched, 1e23, 0},  // 10^23 is not exact: must not be 1 * 1e23 rounded twice
      {"9007199254740993", 0, kUntouched, 9007199254740992.0, 0},  // 2^53 + 1: ties to even
      {"123456789012345678", 0, kUntouched, 123456789012345678.0, 0},
      {"0.000000000000000000000001", 0, kUntouched, 1e-24, 0},
      // Literals longer than the 31 characters a token keeps are read whole.
      {"1234567890123456789012345678901234567890", 0, kUntouched, 1234567890123456789012345678901234567890.0, 0},
      {"0.1000000000000000055511151231257827021181583404541015625", 0, kUntouched, 0.1, 0},  // exact decimal of 0.1
      {"1e999", 0, kUntouched, kInf, 0},
      {"1.7976931348623159e308", 0, kUntouched, kInf, 0},  // past DBL_MAX by more than half an ulp
      {"1e-999", 0, kUntouched, 0, 0},
      {"3e-324", 0, kUntouched, std::numeric_limits<double>::denorm_min(), 0},
      {"0e999", 0, kUntouched, 0, 0},
      {"2*I", 0, kUntouched, 0, 2},
      {"1.5.2", 1, 4, 0, 0},
      {".", 1, 0, 0, 0},
      {"  .", 1, 2, 0, 0},
      {"1+.", 1, 1, 0, 0},  // a "." that starts no number is left over
      {"2i", 1, 1, 0, 0},  // no imaginary suffix
      {"2s", 1, 1, 0, 0},  // no implicit multiplication
      {"2 3", 1, 2, 0, 0},
  });
}

TEST_F(EvaluatorTest, EmptyText) {
  CheckAll({
      {"", 9, -1, 0, 0},
      {"   ", 9, 2, 0, 0},
      {"\t", 9, 0, 0, 0},
  });
}

TEST_F(EvaluatorTest, Parentheses) {
  CheckAll({
      {"((1))", 0, kUntouched, 1, 0},
      {"()", 8, 1, 0, 0},
      {"(1", 2, 1, 1, 0},
      {"1)", 2, 1, 0, 0},
      {"(1))", 2, 3, 0, 0},
      {"2(3)", 2, 1, 0, 0},
      {")", 1, 0, 0, 0},
      {"(", 1, 0, 0, 0},
      {"(1,2)", 2, 2, 1, 0},
  });
}

TEST_F(EvaluatorTest, FunctionCalls) {
  ASSERT_EQ(1, SetVariable("x", Complex(1, 0)));
  CheckAll({
      {"Sin (0)", 0, kUntouched, 0, 0},  // a blank before "(" still makes a call
      {"Cos(0)", 0, kUntouched, 1, -0.0},
      {"Exp(0)", 0, kUntouched, 1, 0},
      {"Cosh(0)+Sinh(0)+Tan(0)", 0, kUntouched, 1, 0},
      {"Log10(100)", 0, kUntouched, 2, 0, 4},
      {"Sqrt(Sqrt(16))", 0, kUntouched, 2, 0, 2},
      {"sin(1)", 6, 2, 0, 0},  // names are case-sensitive
      {"Sine(1)", 6, 3, 0, 0},
      {"Log10xxxxxxxxxxxxxxxxxxxx(1)", 6, 24, 0, 0},
      {"x(1)", 6, 0, 0, 0},  // a variable followed by "(" is a call
      {"Sin(1,2)", 7, 7, 0, 0},
      {"Sin(1,q)", 4, 6, 0, 0},  // failures inside the arguments come first
      {"Sin()", 8, 4, 0, 0},
      {"Sin(,1)", 8, 4, 0, 0},
      {"Sin(1,,2)", 8, 6, 0, 0},
      {"Sin(1,2,3,4,5,6,7)", 2, 15, 0, 0},  // the seventh argument is never read
      {"Sin(1", 2, 4, 0, 0},
      {"Sin", 4, 2, 0, 0},  // without "(" a function name is an unknown variable
      {"2*Sin(q)", 4, 6, 2, 0},
  });
}

TEST_F(EvaluatorTest, AssignmentsAndAns) {
  CheckAll({
      {"x=3", 0, kUntouched, 3, 0},
      {"x+1", 0, kUntouched, 4, 0},
      {"ans", 0, kUntouched, 4, 0},
      {"q", 4, 0, 0, 0},
      {"ans", 0, kUntouched, 4, 0},  // a failed evaluation leaves ans alone
      {"x =", 0, kUntouched, 0, 0},  // nothing after "=": removes x
      {"ans", 0, kUntouched, 0, 0},
      {"x", 4, 0, 0, 0},
      {"nothing=", 0, kUntouched, 0, 0},  // removing an unknown name is silent
      {"x==1", 1, 2, 0, 0},
      {"Sin(x=0)", 0, kUntouched, 0, 0},
      {"x", 0, kUntouched, 0, 0},
      {"(a=2)*a", 0, kUntouched, 4, 0},  // an assignment is seen by what follows
      {"b=c=5", 4, 2, 0, 0},  // the right side of "=" is a sum: c is read as a variable
      {"b", 4, 0, 0, 0},
      {"1+2+q", 4, 4, 3, 0},  // the running value stays in the result
      {"a=1+q", 4, 4, 1, 0},
      {"a", 0, kUntouched, 2, 0},  // the failed assignment stored nothing
  });
}

TEST_F(EvaluatorTest, UserVariableHidesConstantUntilRemoved) {
  CheckAll({
      {"Pi", 0, kUntouched, kPi, 0},
      {"E", 0, kUntouched, 2.718281828459045, 0},
      {"pi", 4, 1, 0, 0},
      {"Pi=3", 0, kUntouched, 3, 0},
      {"Pi", 0, kUntouched, 3, 0},
      {"Pi=", 0, kUntouched, 0, 0},
      {"Pi", 0, kUntouched, kPi, 0},
      {"Pi=", 0, kUntouched, 0, 0},  // constants themselves cannot be removed
      {"Pi", 0, kUntouched, kPi, 0},
  });
}

TEST_F(EvaluatorTest, NamesAreTheirFirstTwentyCharacters) {
  CheckAll({
      {"abcdefghijklmnopqrstuvwxy=7", 0, kUntouched, 7, 0},
      {"abcdefghijklmnopqrst", 0, kUntouched, 7, 0},
      {"abcdefghijklmnopqrstZZZZZ", 0, kUntouched, 7, 0},
      {"abcdefghijklmnopqrs", 4, 18, 0, 0},
      {"abcdefghijklmnopqrst=", 0, kUntouched, 0, 0},
      {"abcdefghijklmnopqrstuvwxy", 4, 24, 0, 0},
  });
}

TEST_F(EvaluatorTest, FiftyVariablesFillTheTable) {
  char text[32];
  for (int i = 0; i < MaxVariables; ++i) {
    std::snprintf(text, sizeof text, "v%d=%d", i, i);
    ASSERT_EQ(Complex(i, 0), Evaluate(text));
  }
  CheckAll({
      {"w=1", 5, 2, 1, 0},  // the value is computed, then cannot be stored
      {"w", 4, 0, 0, 0},
      {"v7=70", 0, kUntouched, 70, 0},  // an existing name can still be stored
      {"v7", 0, kUntouched, 70, 0},
  });
  EXPECT_EQ(0, SetVariable("w", Complex(1, 0)));
  for (int i = 0; i < MaxVariables; ++i) {
    std::snprintf(text, sizeof text, "v%d", i);
    EXPECT_EQ(Complex(i == 7 ? 70 : i, 0), Evaluate(text)) << text;
  }
  // A freed record is taken again.
  CheckAll({
      {"v3=", 0, kUntouched, 0, 0},
      {"w=1", 0, kUntouched, 1, 0},
  });
}

TEST_F(EvaluatorTest, SetAndRemoveVariable) {
  EXPECT_EQ(0, RemoveVariable("s"));
  EXPECT_EQ(1, SetVariable("s", Complex(1, 2)));
  EXPECT_EQ(Complex(1, 2), Evaluate("s"));
  EXPECT_EQ(1, SetVariable("s", Complex(3, 4)));  // replaces, does not add
  EXPECT_EQ(Complex(3, 4), Evaluate("s"));
  EXPECT_EQ(1, RemoveVariable("s"));
  EXPECT_EQ(0, RemoveVariable("s"));
  EXPECT_EQ(0, RemoveVariable("Pi"));  // a constant is no user variable
  CheckAll({{"s", 4, 0, 0, 0}});
}

TEST_F(EvaluatorTest, CharactersOutsideTheGrammar) {
  CheckAll({
      {"_", 1, 0, 0, 0},
      {"#", 1, 0, 0, 0},
      {"[1]", 1, 0, 0, 0},
      {"1_", 1, 1, 0, 0},
      {"1+#", 1, 2, 1, 0},
      {"1\n", 1, 1, 0, 0},  // a line break is not a blank
      {"\n", 1, 0, 0, 0},
      {"1+\x80", 1, 2, 1, 0},
      {"\xff", 1, 0, 0, 0},
      {"\xc3\xa9=1", 1, 0, 0, 0},  // UTF-8 letters are not letters here
      {"2\xc3\xa9", 1, 1, 0, 0},
      {"1;2", 1, 1, 0, 0},
  });
}

// "%" is the complex remainder a - b*trunc(a/b).
TEST_F(EvaluatorTest, Remainder) {
  CheckAll({
      {"7%2", 0, kUntouched, 1, 0},
      {"-7%2", 0, kUntouched, -1, -0.0},  // truncates toward zero, like fmod
      {"7.5%2", 0, kUntouched, 1.5, 0},
      {"(5+3*I)%2", 0, kUntouched, 1, 1},  // quotient 2.5+1.5i truncates to 2+1i
      {"2*3%4", 0, kUntouched, 2, 0},  // same level as "*", left to right
      {"1%0", 3, 2, 1, 0},
      {"1%(I-I)", 3, 6, 1, 0},
      {"7%q", 4, 2, 7, 0},
      {"%2", 1, 0, 0, 0},
  });
}

TEST_F(EvaluatorTest, ExactZeroDivisorFailsAndKeepsTheDividend) {
  ASSERT_EQ(1, SetVariable("s", Complex(1, 0)));
  CheckAll({
      {"1/0", 3, 2, 1, 0},
      {"1/(s-s)", 3, 6, 1, 0},
      {"1/-0", 3, 3, 1, 0},  // -0-0i is zero too
      {"2+1/0", 3, 4, 2, 0},
  });
}

TEST_F(EvaluatorTest, TransferFunctionsOfS) {
  CheckAll({
      {"1/(s^2+1)", 4, 3, 1, 0},  // s never bound
      {"1/(s^3+2*s^2+2*s+1)", 4, 3, 1, 0},
  });
  ASSERT_EQ(1, SetVariable("s", Complex(1, 0)));
  CheckAll({
      {"1/(s^2+1)", 0, kUntouched, 0.5, 0},
      {"1/(s^3+2*s^2+2*s+1)", 0, kUntouched, 6.0 / 36.0, 0},  // the division formula: 6/36
      {"1/(s*Cosh(Sqrt(s)))", 0, kUntouched, 1 / std::cosh(1.0), 0, 2},
  });
}

// The parser recurses through parentheses, argument lists and exponents;
// past MaxNestingDepth it stops with a syntax error at the opening token.
TEST_F(EvaluatorTest, NestingDepthIsBounded) {
  std::string deepest = std::string(MaxNestingDepth, '(') + "1" + std::string(MaxNestingDepth, ')');
  Check({deepest.c_str(), 0, kUntouched, 1, 0});
  std::string tooDeep = "(" + deepest + ")";
  Check({tooDeep.c_str(), 1, MaxNestingDepth, 0, 0});

  const std::string opens(10000, '(');
  Check({opens.c_str(), 1, MaxNestingDepth, 0, 0});

  std::string calls;
  for (int i = 0; i < 1000; ++i) calls += "Sin(";
  Check({calls.c_str(), 1, 4 * MaxNestingDepth + 3, 0, 0});

  std::string powers = "1";
  for (int i = 0; i < MaxNestingDepth; ++i) powers += "^1";
  Check({powers.c_str(), 0, kUntouched, 1, 0});
  powers += "^1";  // the last "^" is one too deep
  Check({powers.c_str(), 1, static_cast<int>(powers.size()) - 2, 1, 0});

  const std::string minuses(100000, '-');
  Check({minuses.c_str(), 1, 1, 0, 0});
  const std::string signs = std::string(50000, '(') + std::string(50000, '-');
  Check({signs.c_str(), 1, MaxNestingDepth, 0, 0});
}

TEST_F(EvaluatorTest, LongTextsFinish) {
  std::string sum = "1";
  for (int i = 1; i < 50000; ++i) sum += "+1";
  Check({sum.c_str(), 0, kUntouched, 50000, 0});

  const std::string name(100000, 'a');
  Check({name.c_str(), 4, 99999, 0, 0});

  const std::string digits(100000, '9');
  Check({digits.c_str(), 0, kUntouched, kInf, 0});

  const std::string tiny = "0." + std::string(100000, '0') + "1";
  Check({tiny.c_str(), 0, kUntouched, 0, 0});

  const std::string blanks = std::string(100000, ' ') + "2";
  Check({blanks.c_str(), 0, kUntouched, 2, 0});
}

TEST(StatusMessagesTest, OneTextPerStatus) {
  EXPECT_STREQ("OK", StatusMessages[StatusOk]);
  EXPECT_STREQ("Syntax error", StatusMessages[StatusSyntaxError]);
  EXPECT_STREQ("Unbalanced parenthesis", StatusMessages[StatusUnbalancedParenthesis]);
  EXPECT_STREQ("Divide by zero", StatusMessages[StatusDivideByZero]);
  EXPECT_STREQ("Unknown variable", StatusMessages[StatusUnknownVariable]);
  EXPECT_STREQ("Maximum variables exceeded", StatusMessages[StatusTooManyVariables]);
  EXPECT_STREQ("Unrecognized function", StatusMessages[StatusUnknownFunction]);
  EXPECT_STREQ("Wrong number of arguments", StatusMessages[StatusWrongArgumentCount]);
  EXPECT_STREQ("Missing argument", StatusMessages[StatusMissingArgument]);
  EXPECT_STREQ("Empty expression", StatusMessages[StatusEmptyExpression]);
}

}  // namespace
}  // namespace tdplot
