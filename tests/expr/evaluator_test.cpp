/*
 * Tests the expression evaluator through its module-wide entry points: evaluating a text, setting
 * and removing variables, resetting, and the table of status messages. Each Case row gives a text
 * with its expected status, error offset and result parts, and Check runs that row and compares
 * all four. The fixture resets the evaluator before and after every test, so variables and "ans"
 * do not pass between tests. Within one test, rows share the variable table and "ans" in the order
 * they are listed. Failing rows also fix the partial value the evaluator leaves in the result.
 */
#include "expr/evaluator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

namespace tdplot {
namespace {

// A NaN expected part makes ExpectPart skip that part entirely, so a NaN result itself can never
// be asserted this way.
constexpr double kAny = std::numeric_limits<double>::quiet_NaN();  // part not checked
constexpr double kInf = std::numeric_limits<double>::infinity();
// Log rows compare against this at eps 0, so the imaginary part of Log(-1) must be exactly this
// double.
constexpr double kPi = 3.141592653589793;
// errorOffset is written only on failure; it keeps this value on success.
constexpr int kUntouched = -77;

// One evaluation: the text, the exact status and errorOffset, and the
// result.  eps = 0 compares exactly, zero signs included; otherwise the
// parts may miss by eps * DBL_EPSILON * max(1, |expected|).
struct Case {
  const char* text;
  int status;
  // Expected errorOffset; rows that succeed give kUntouched, because Check seeds the offset with
  // it and a success must leave it there.
  int offset;
  // Expected parts are checked on failing rows too: "1+2+q" must leave 3 in the result, and "--2"
  // must overwrite the seed with 0.
  double re;
  double im;
  // The default of 0 means an exact comparison, which also checks the sign of a zero.
  double eps = 0;
};

// Compares one part of a result under the Case rules; `part` only labels the failure message as
// "re" or "im".
void ExpectPart(const char* part, double expected, double actual, double eps) {
  if (std::isnan(expected)) return;
  if (eps == 0) {
    EXPECT_EQ(expected, actual) << part;
    // EXPECT_EQ counts 0.0 and -0.0 as equal, so a zero's sign is compared separately with
    // signbit.
    if (expected == 0) {
      EXPECT_EQ(std::signbit(expected), std::signbit(actual)) << part << " zero sign";
    }
  } else {
    // The tolerance grows with the expected value but never drops below one scale unit: expected 2
    // with eps 4 allows 4 * 2.22e-16 * 2, about 1.8e-15, and expected 0.5 uses a scale of 1.
    const double scale = std::fabs(expected) > 1 ? std::fabs(expected) : 1.0;
    EXPECT_NEAR(expected, actual, eps * std::numeric_limits<double>::epsilon() * scale) << part;
  }
}

// Runs one row and reports status, offset and both parts as separate expectations, so one bad row
// shows every mismatch at once.
void Check(const Case& c) {
  // Rows run in loops, so the text is attached to every failure message to say which row failed.
  SCOPED_TRACE(std::string("text: \"") + c.text + "\"");
  // The -99 seed shows whether the evaluator wrote the result: no row expects -99, so any part
  // left unwritten fails.
  Complex result{-99.0, -99.0};
  int offset = kUntouched;
  EXPECT_EQ(c.status, EvaluateExpression(c.text, result, offset));
  // Compared on success as well, which checks that a successful evaluation does not write the
  // offset.
  EXPECT_EQ(c.offset, offset);
  ExpectPart("re", c.re, result.re, c.eps);
  ExpectPart("im", c.im, result.im, c.eps);
}

// Rows run in order against the same tables: later rows see what earlier
// rows assigned.
void CheckAll(std::initializer_list<Case> cases) {
  // Not stopped on failure: later rows still run, though they may then fail for lack of an
  // assignment that an earlier row was expected to make.
  for (const Case& c : cases) Check(c);
}

// Helper for texts that must succeed; on a failed status it records the failure and still returns
// whatever the result holds.
Complex Evaluate(const char* text) {
  Complex result;
  int offset = kUntouched;
  EXPECT_EQ(StatusOk, EvaluateExpression(text, result, offset)) << text;
  return result;
}

class EvaluatorTest : public ::testing::Test {
 protected:
  // Variables and "ans" live in the evaluator module, not in the test, so each test starts with an
  // empty table.
  void SetUp() override { ResetEvaluator(); }
  // Resetting again on exit keeps this fixture's assignments away from tests that use the module
  // without it.
  void TearDown() override { ResetEvaluator(); }
};

TEST_F(EvaluatorTest, PrecedenceAndSigns) {
  // Error offsets name the character where parsing stopped: in "--2" the second "-" at index 1,
  // and in "2*+-3" the "-" at index 3 after the "+" took the one sign allowed.
  CheckAll({
      {.text = "1+2*3", .status = StatusOk, .offset = kUntouched, .re = 7, .im = 0},
      {.text = "(1+2)*3", .status = StatusOk, .offset = kUntouched, .re = 9, .im = 0},
      {.text = "8/2/2", .status = StatusOk, .offset = kUntouched, .re = 2, .im = 0},  // left to right
      {.text = "2-3-4", .status = StatusOk, .offset = kUntouched, .re = -5, .im = 0},
      {.text = "2^3^2", .status = StatusOk, .offset = kUntouched, .re = 512, .im = 0},  // right to left: 2^9
      {.text = "-2^2", .status = StatusOk, .offset = kUntouched, .re = -4, .im = -0.0},  // the sign binds looser than ^ and flips both parts
      {.text = "2^-1", .status = StatusOk, .offset = kUntouched, .re = 0.5, .im = -0.0},  // exponent -1-0i: phi = -0
      {.text = "2*-3", .status = StatusOk, .offset = kUntouched, .re = -6, .im = -0.0},
      {.text = "2--3", .status = StatusOk, .offset = kUntouched, .re = 5, .im = 0},
      {.text = "+2", .status = StatusOk, .offset = kUntouched, .re = 2, .im = 0},
      {.text = "--2", .status = StatusSyntaxError, .offset = 1, .re = 0, .im = 0},  // one sign at most
      {.text = "2*+-3", .status = StatusSyntaxError, .offset = 3, .re = 2, .im = 0},  // the slot keeps the left operand
      {.text = "0^0", .status = StatusOk, .offset = kUntouched, .re = 1, .im = 0},
      {.text = "0^-1", .status = StatusOk, .offset = kUntouched, .re = 0, .im = 0},  // no status for a negative power of zero
      {.text = "0^I", .status = StatusOk, .offset = kUntouched, .re = 0, .im = 0},
      {.text = " 1 + 2 ", .status = StatusOk, .offset = kUntouched, .re = 3, .im = 0},
      {.text = "\t2\t*\t3", .status = StatusOk, .offset = kUntouched, .re = 6, .im = 0},
  });
}

// Negation keeps the zero imaginary part's sign (-0), subtraction from zero
// does not (+0), and the sign picks the side of the cut.
TEST_F(EvaluatorTest, SignedZeroPicksTheSideOfTheCut) {
  // Literal -4 is the negation of 4+0i, giving -4-0i just below the cut, so its root is -2i; "0-4"
  // gives -4+0i and +2i. With eps 1 the zero real part may be off by 2.22e-16, and 2cos(pi/2) is
  // about 1.2e-16.
  CheckAll({
      {.text = "Sqrt(-4)", .status = StatusOk, .offset = kUntouched, .re = 0, .im = -2, .eps = 1},  // re = 2cos(-pi/2), next to 0
      {.text = "Sqrt(0-4)", .status = StatusOk, .offset = kUntouched, .re = 0, .im = 2, .eps = 1},
      {.text = "Log(-1)", .status = StatusOk, .offset = kUntouched, .re = 0, .im = -kPi},
      {.text = "Log(0-1)", .status = StatusOk, .offset = kUntouched, .re = 0, .im = kPi},
      {.text = "Log(0)", .status = StatusOk, .offset = kUntouched, .re = -kInf, .im = 0},  // no status for the infinite part
      {.text = "Sqrt(0)", .status = StatusOk, .offset = kUntouched, .re = 0, .im = 0},
  });
}

TEST_F(EvaluatorTest, NumberLiterals) {
  // The expected values are C++ literals with the same digits, so every row demands the correctly
  // rounded double the compiler itself produces; 2^53 + 1 lies halfway between neighbours and
  // rounds to the even 2^53.
  CheckAll({
      {.text = ".5", .status = StatusOk, .offset = kUntouched, .re = 0.5, .im = 0},
      {.text = "5.", .status = StatusOk, .offset = kUntouched, .re = 5, .im = 0},
      {.text = "1e-3", .status = StatusOk, .offset = kUntouched, .re = 1e-3, .im = 0},
      {.text = "2e", .status = StatusOk, .offset = kUntouched, .re = 2, .im = 0},  // no exponent digits: exponent 0
      {.text = "2E+1", .status = StatusOk, .offset = kUntouched, .re = 20, .im = 0},
      {.text = "2e-", .status = StatusOk, .offset = kUntouched, .re = 2, .im = 0},
      {.text = "007", .status = StatusOk, .offset = kUntouched, .re = 7, .im = 0},
      {.text = "0.000125", .status = StatusOk, .offset = kUntouched, .re = 0.000125, .im = 0},
      {.text = "1e22", .status = StatusOk, .offset = kUntouched, .re = 1e22, .im = 0},
      {.text = "1e23", .status = StatusOk, .offset = kUntouched, .re = 1e23, .im = 0},  // 10^23 is not exact: must not be 1 * 1e23 rounded twice
      {.text = "9007199254740993", .status = StatusOk, .offset = kUntouched, .re = 9007199254740992.0, .im = 0},  // 2^53 + 1: ties to even
      {.text = "123456789012345678", .status = StatusOk, .offset = kUntouched, .re = 123456789012345678.0, .im = 0},
      {.text = "0.000000000000000000000001", .status = StatusOk, .offset = kUntouched, .re = 1e-24, .im = 0},
      // Literals longer than the 31 characters a token keeps are read whole.
      {.text = "1234567890123456789012345678901234567890", .status = StatusOk, .offset = kUntouched, .re = 1234567890123456789012345678901234567890.0, .im = 0},
      {.text = "0.1000000000000000055511151231257827021181583404541015625", .status = StatusOk, .offset = kUntouched, .re = 0.1, .im = 0},  // exact decimal of 0.1
      {.text = "1e999", .status = StatusOk, .offset = kUntouched, .re = kInf, .im = 0},
      {.text = "1.7976931348623159e308", .status = StatusOk, .offset = kUntouched, .re = kInf, .im = 0},  // past DBL_MAX by more than half an ulp
      {.text = "1e-999", .status = StatusOk, .offset = kUntouched, .re = 0, .im = 0},
      {.text = "3e-324", .status = StatusOk, .offset = kUntouched, .re = std::numeric_limits<double>::denorm_min(), .im = 0},
      {.text = "0e999", .status = StatusOk, .offset = kUntouched, .re = 0, .im = 0},
      {.text = "2*I", .status = StatusOk, .offset = kUntouched, .re = 0, .im = 2},
      {.text = "1.5.2", .status = StatusSyntaxError, .offset = 4, .re = 0, .im = 0},
      {.text = ".", .status = StatusSyntaxError, .offset = 0, .re = 0, .im = 0},
      {.text = "  .", .status = StatusSyntaxError, .offset = 2, .re = 0, .im = 0},
      {.text = "1+.", .status = StatusSyntaxError, .offset = 1, .re = 0, .im = 0},  // a "." that starts no number is left over
      {.text = "2i", .status = StatusSyntaxError, .offset = 1, .re = 0, .im = 0},  // no imaginary suffix
      {.text = "2s", .status = StatusSyntaxError, .offset = 1, .re = 0, .im = 0},  // no implicit multiplication
      {.text = "2 3", .status = StatusSyntaxError, .offset = 2, .re = 0, .im = 0},
  });
}

TEST_F(EvaluatorTest, EmptyText) {
  // When the text is empty or all blanks, the offset is the index of the last character: -1 for
  // "", 2 for three blanks, 0 for one tab.
  CheckAll({
      {.text = "", .status = StatusEmptyExpression, .offset = -1, .re = 0, .im = 0},
      {.text = "   ", .status = StatusEmptyExpression, .offset = 2, .re = 0, .im = 0},
      {.text = "\t", .status = StatusEmptyExpression, .offset = 0, .re = 0, .im = 0},
  });
}

TEST_F(EvaluatorTest, Parentheses) {
  // Partial results here come from inside the parentheses: "(1" stops at index 1 with 1 in the
  // result. "2(3)" is reported as unbalanced at its "(", and "(1,2)" at the comma.
  CheckAll({
      {.text = "((1))", .status = StatusOk, .offset = kUntouched, .re = 1, .im = 0},
      {.text = "()", .status = StatusMissingArgument, .offset = 1, .re = 0, .im = 0},
      {.text = "(1", .status = StatusUnbalancedParenthesis, .offset = 1, .re = 1, .im = 0},
      {.text = "1)", .status = StatusUnbalancedParenthesis, .offset = 1, .re = 0, .im = 0},
      {.text = "(1))", .status = StatusUnbalancedParenthesis, .offset = 3, .re = 0, .im = 0},
      {.text = "2(3)", .status = StatusUnbalancedParenthesis, .offset = 1, .re = 0, .im = 0},
      {.text = ")", .status = StatusSyntaxError, .offset = 0, .re = 0, .im = 0},
      {.text = "(", .status = StatusSyntaxError, .offset = 0, .re = 0, .im = 0},
      {.text = "(1,2)", .status = StatusUnbalancedParenthesis, .offset = 2, .re = 1, .im = 0},
  });
}

TEST_F(EvaluatorTest, FunctionCalls) {
  // SetVariable returns 1 on a store; x is bound so that "x(1)" tests a known variable directly
  // followed by "(".
  ASSERT_EQ(1, SetVariable("x", Complex(1, 0)));
  // An unknown function is reported at the last character of its name: index 2 for "sin", 3 for
  // "Sine", 24 for the 25-character name. In "Sin(1,2,3,4,5,6,7)" offset 15 is the comma after the
  // sixth argument, so a list reads at most six.
  CheckAll({
      {.text = "Sin (0)", .status = StatusOk, .offset = kUntouched, .re = 0, .im = 0},  // a blank before "(" still makes a call
      {.text = "Cos(0)", .status = StatusOk, .offset = kUntouched, .re = 1, .im = -0.0},
      {.text = "Exp(0)", .status = StatusOk, .offset = kUntouched, .re = 1, .im = 0},
      {.text = "Cosh(0)+Sinh(0)+Tan(0)", .status = StatusOk, .offset = kUntouched, .re = 1, .im = 0},
      {.text = "Log10(100)", .status = StatusOk, .offset = kUntouched, .re = 2, .im = 0, .eps = 4},
      {.text = "Sqrt(Sqrt(16))", .status = StatusOk, .offset = kUntouched, .re = 2, .im = 0, .eps = 2},
      {.text = "sin(1)", .status = StatusUnknownFunction, .offset = 2, .re = 0, .im = 0},  // names are case-sensitive
      {.text = "Sine(1)", .status = StatusUnknownFunction, .offset = 3, .re = 0, .im = 0},
      {.text = "Log10xxxxxxxxxxxxxxxxxxxx(1)", .status = StatusUnknownFunction, .offset = 24, .re = 0, .im = 0},
      {.text = "x(1)", .status = StatusUnknownFunction, .offset = 0, .re = 0, .im = 0},  // a variable followed by "(" is a call
      {.text = "Sin(1,2)", .status = StatusWrongArgumentCount, .offset = 7, .re = 0, .im = 0},
      {.text = "Sin(1,q)", .status = StatusUnknownVariable, .offset = 6, .re = 0, .im = 0},  // failures inside the arguments come first
      {.text = "Sin()", .status = StatusMissingArgument, .offset = 4, .re = 0, .im = 0},
      {.text = "Sin(,1)", .status = StatusMissingArgument, .offset = 4, .re = 0, .im = 0},
      {.text = "Sin(1,,2)", .status = StatusMissingArgument, .offset = 6, .re = 0, .im = 0},
      {.text = "Sin(1,2,3,4,5,6,7)", .status = StatusUnbalancedParenthesis, .offset = 15, .re = 0, .im = 0},  // the seventh argument is never read
      {.text = "Sin(1", .status = StatusUnbalancedParenthesis, .offset = 4, .re = 0, .im = 0},
      {.text = "Sin", .status = StatusUnknownVariable, .offset = 2, .re = 0, .im = 0},  // without "(" a function name is an unknown variable
      {.text = "2*Sin(q)", .status = StatusUnknownVariable, .offset = 6, .re = 2, .im = 0},
  });
}

TEST_F(EvaluatorTest, AssignmentsAndAns) {
  // An unknown variable is reported at the last character of its name, 0 for "q" and 4 in "1+2+q".
  // "x==1" fails at the second "=", index 2, and "b=c=5" fails at "c", index 2.
  CheckAll({
      {.text = "x=3", .status = StatusOk, .offset = kUntouched, .re = 3, .im = 0},
      {.text = "x+1", .status = StatusOk, .offset = kUntouched, .re = 4, .im = 0},
      {.text = "ans", .status = StatusOk, .offset = kUntouched, .re = 4, .im = 0},
      {.text = "q", .status = StatusUnknownVariable, .offset = 0, .re = 0, .im = 0},
      {.text = "ans", .status = StatusOk, .offset = kUntouched, .re = 4, .im = 0},  // a failed evaluation leaves ans alone
      {.text = "x =", .status = StatusOk, .offset = kUntouched, .re = 0, .im = 0},  // nothing after "=": removes x
      {.text = "ans", .status = StatusOk, .offset = kUntouched, .re = 0, .im = 0},
      {.text = "x", .status = StatusUnknownVariable, .offset = 0, .re = 0, .im = 0},
      {.text = "nothing=", .status = StatusOk, .offset = kUntouched, .re = 0, .im = 0},  // removing an unknown name is silent
      {.text = "x==1", .status = StatusSyntaxError, .offset = 2, .re = 0, .im = 0},
      {.text = "Sin(x=0)", .status = StatusOk, .offset = kUntouched, .re = 0, .im = 0},
      {.text = "x", .status = StatusOk, .offset = kUntouched, .re = 0, .im = 0},
      {.text = "(a=2)*a", .status = StatusOk, .offset = kUntouched, .re = 4, .im = 0},  // an assignment is seen by what follows
      {.text = "b=c=5", .status = StatusUnknownVariable, .offset = 2, .re = 0, .im = 0},  // the right side of "=" is a sum: c is read as a variable
      {.text = "b", .status = StatusUnknownVariable, .offset = 0, .re = 0, .im = 0},
      {.text = "1+2+q", .status = StatusUnknownVariable, .offset = 4, .re = 3, .im = 0},  // the running value stays in the result
      {.text = "a=1+q", .status = StatusUnknownVariable, .offset = 4, .re = 1, .im = 0},
      {.text = "a", .status = StatusOk, .offset = kUntouched, .re = 2, .im = 0},  // the failed assignment stored nothing
  });
}

TEST_F(EvaluatorTest, UserVariableHidesConstantUntilRemoved) {
  // "pi" fails at index 1, its last character. The first "Pi=" removes the user variable and
  // brings the constant back; the second finds no user variable and leaves the constant as it is.
  CheckAll({
      {.text = "Pi", .status = StatusOk, .offset = kUntouched, .re = kPi, .im = 0},
      {.text = "E", .status = StatusOk, .offset = kUntouched, .re = 2.718281828459045, .im = 0},
      {.text = "pi", .status = StatusUnknownVariable, .offset = 1, .re = 0, .im = 0},
      {.text = "Pi=3", .status = StatusOk, .offset = kUntouched, .re = 3, .im = 0},
      {.text = "Pi", .status = StatusOk, .offset = kUntouched, .re = 3, .im = 0},
      {.text = "Pi=", .status = StatusOk, .offset = kUntouched, .re = 0, .im = 0},
      {.text = "Pi", .status = StatusOk, .offset = kUntouched, .re = kPi, .im = 0},
      {.text = "Pi=", .status = StatusOk, .offset = kUntouched, .re = 0, .im = 0},  // constants themselves cannot be removed
      {.text = "Pi", .status = StatusOk, .offset = kUntouched, .re = kPi, .im = 0},
  });
}

TEST_F(EvaluatorTest, NamesAreTheirFirstTwentyCharacters) {
  // The 25-character assignment is stored under its first 20 characters, so any name sharing them
  // reads 7. The 19-character prefix is a different name and fails at index 18. Once the record is
  // removed, the 25-character name fails at 24.
  CheckAll({
      {.text = "abcdefghijklmnopqrstuvwxy=7", .status = StatusOk, .offset = kUntouched, .re = 7, .im = 0},
      {.text = "abcdefghijklmnopqrst", .status = StatusOk, .offset = kUntouched, .re = 7, .im = 0},
      {.text = "abcdefghijklmnopqrstZZZZZ", .status = StatusOk, .offset = kUntouched, .re = 7, .im = 0},
      {.text = "abcdefghijklmnopqrs", .status = StatusUnknownVariable, .offset = 18, .re = 0, .im = 0},
      {.text = "abcdefghijklmnopqrst=", .status = StatusOk, .offset = kUntouched, .re = 0, .im = 0},
      {.text = "abcdefghijklmnopqrstuvwxy", .status = StatusUnknownVariable, .offset = 24, .re = 0, .im = 0},
  });
}

TEST_F(EvaluatorTest, FiftyVariablesFillTheTable) {
  // Big enough for "v49=49" or any shorter name and value; snprintf truncates rather than
  // overflowing.
  char text[32];
  // Fills every record of the table with v0, v1 and so on, each holding its own number.
  for (int i = 0; i < MaxVariables; ++i) {
    std::snprintf(text, sizeof text, "v%d=%d", i, i);
    ASSERT_EQ(Complex(i, 0), Evaluate(text));
  }
  // "w=1" fails at index 2, the value's position, and leaves the computed 1 in the result.
  CheckAll({
      {.text = "w=1", .status = StatusTooManyVariables, .offset = 2, .re = 1, .im = 0},  // the value is computed, then cannot be stored
      {.text = "w", .status = StatusUnknownVariable, .offset = 0, .re = 0, .im = 0},
      {.text = "v7=70", .status = StatusOk, .offset = kUntouched, .re = 70, .im = 0},  // an existing name can still be stored
      {.text = "v7", .status = StatusOk, .offset = kUntouched, .re = 70, .im = 0},
  });
  // With the table full and a new name, SetVariable returns 0 and stores nothing.
  EXPECT_EQ(0, SetVariable("w", Complex(1, 0)));
  // Checks that neither the failed inserts nor the overwrite of v7 changed any other record.
  for (int i = 0; i < MaxVariables; ++i) {
    std::snprintf(text, sizeof text, "v%d", i);
    EXPECT_EQ(Complex(i == 7 ? 70 : i, 0), Evaluate(text)) << text;
  }
  // A freed record is taken again.
  CheckAll({
      {.text = "v3=", .status = StatusOk, .offset = kUntouched, .re = 0, .im = 0},
      {.text = "w=1", .status = StatusOk, .offset = kUntouched, .re = 1, .im = 0},
  });
}

TEST_F(EvaluatorTest, SetAndRemoveVariable) {
  // RemoveVariable returns 1 when it removed a record and 0 when the name was absent.
  EXPECT_EQ(0, RemoveVariable("s"));
  // Values are full complex numbers here, with no zero imaginary part.
  EXPECT_EQ(1, SetVariable("s", Complex(1, 2)));
  EXPECT_EQ(Complex(1, 2), Evaluate("s"));
  EXPECT_EQ(1, SetVariable("s", Complex(3, 4)));  // replaces, does not add
  EXPECT_EQ(Complex(3, 4), Evaluate("s"));
  EXPECT_EQ(1, RemoveVariable("s"));
  EXPECT_EQ(0, RemoveVariable("s"));
  EXPECT_EQ(0, RemoveVariable("Pi"));  // a constant is no user variable
  CheckAll({{.text = "s", .status = StatusUnknownVariable, .offset = 0, .re = 0, .im = 0}});
}

TEST_F(EvaluatorTest, CharactersOutsideTheGrammar) {
  // Errors point at the first character outside the grammar. In "1+#" the left operand 1 stays in
  // the result, and the UTF-8 rows fail at the byte where the name would start.
  CheckAll({
      {.text = "_", .status = StatusSyntaxError, .offset = 0, .re = 0, .im = 0},
      {.text = "#", .status = StatusSyntaxError, .offset = 0, .re = 0, .im = 0},
      {.text = "[1]", .status = StatusSyntaxError, .offset = 0, .re = 0, .im = 0},
      {.text = "1_", .status = StatusSyntaxError, .offset = 1, .re = 0, .im = 0},
      {.text = "1+#", .status = StatusSyntaxError, .offset = 2, .re = 1, .im = 0},
      {.text = "1\n", .status = StatusSyntaxError, .offset = 1, .re = 0, .im = 0},  // a line break is not a blank
      {.text = "\n", .status = StatusSyntaxError, .offset = 0, .re = 0, .im = 0},
      {.text = "1+\x80", .status = StatusSyntaxError, .offset = 2, .re = 1, .im = 0},
      {.text = "\xff", .status = StatusSyntaxError, .offset = 0, .re = 0, .im = 0},
      {.text = "\xc3\xa9=1", .status = StatusSyntaxError, .offset = 0, .re = 0, .im = 0},  // UTF-8 letters are not letters here
      {.text = "2\xc3\xa9", .status = StatusSyntaxError, .offset = 1, .re = 0, .im = 0},
      {.text = "1;2", .status = StatusSyntaxError, .offset = 1, .re = 0, .im = 0},
  });
}

// "%" is the complex remainder a - b*trunc(a/b).
TEST_F(EvaluatorTest, Remainder) {
  // For "(5+3*I)%2" the truncated quotient 2+1i gives 5+3i - 2*(2+1i) = 1+1i. Division by an exact
  // zero fails at the divisor's last character: the "0" at index 2, or the ")" at 6.
  CheckAll({
      {.text = "7%2", .status = StatusOk, .offset = kUntouched, .re = 1, .im = 0},
      {.text = "-7%2", .status = StatusOk, .offset = kUntouched, .re = -1, .im = -0.0},  // truncates toward zero, like fmod
      {.text = "7.5%2", .status = StatusOk, .offset = kUntouched, .re = 1.5, .im = 0},
      {.text = "(5+3*I)%2", .status = StatusOk, .offset = kUntouched, .re = 1, .im = 1},  // quotient 2.5+1.5i truncates to 2+1i
      {.text = "2*3%4", .status = StatusOk, .offset = kUntouched, .re = 2, .im = 0},  // same level as "*", left to right
      {.text = "1%0", .status = StatusDivideByZero, .offset = 2, .re = 1, .im = 0},
      {.text = "1%(I-I)", .status = StatusDivideByZero, .offset = 6, .re = 1, .im = 0},
      {.text = "7%q", .status = StatusUnknownVariable, .offset = 2, .re = 7, .im = 0},
      {.text = "%2", .status = StatusSyntaxError, .offset = 0, .re = 0, .im = 0},
  });
}

TEST_F(EvaluatorTest, ExactZeroDivisorFailsAndKeepsTheDividend) {
  // Binds s to 1 so that s-s computes an exact zero at run time rather than reading it as a
  // literal.
  ASSERT_EQ(1, SetVariable("s", Complex(1, 0)));
  // The result holds the running value of the level that failed: the dividend 1, or in "2+1/0" the
  // sum's left part 2. The offset is the divisor's last character, such as the ")" at index 6.
  CheckAll({
      {.text = "1/0", .status = StatusDivideByZero, .offset = 2, .re = 1, .im = 0},
      {.text = "1/(s-s)", .status = StatusDivideByZero, .offset = 6, .re = 1, .im = 0},
      {.text = "1/-0", .status = StatusDivideByZero, .offset = 3, .re = 1, .im = 0},  // -0-0i is zero too
      {.text = "2+1/0", .status = StatusDivideByZero, .offset = 4, .re = 2, .im = 0},
  });
}

TEST_F(EvaluatorTest, TransferFunctionsOfS) {
  // Before s is bound, both texts fail at s, index 3, with the dividend 1 kept in the result.
  CheckAll({
      {.text = "1/(s^2+1)", .status = StatusUnknownVariable, .offset = 3, .re = 1, .im = 0},  // s never bound
      {.text = "1/(s^3+2*s^2+2*s+1)", .status = StatusUnknownVariable, .offset = 3, .re = 1, .im = 0},
  });
  ASSERT_EQ(1, SetVariable("s", Complex(1, 0)));
  // At s = 1 the cubic's denominator is 1+2+2+1 = 6+0i, which the complex division turns into
  // (1*6)/(6*6), so the expected value is written as 6.0 / 36.0.
  CheckAll({
      {.text = "1/(s^2+1)", .status = StatusOk, .offset = kUntouched, .re = 0.5, .im = 0},
      {.text = "1/(s^3+2*s^2+2*s+1)", .status = StatusOk, .offset = kUntouched, .re = 6.0 / 36.0, .im = 0},  // the division formula: 6/36
      {.text = "1/(s*Cosh(Sqrt(s)))", .status = StatusOk, .offset = kUntouched, .re = 1 / std::cosh(1.0), .im = 0, .eps = 2},
  });
}

// The parser recurses through parentheses, argument lists and exponents;
// past MaxNestingDepth it stops with a syntax error at the opening token.
TEST_F(EvaluatorTest, NestingDepthIsBounded) {
  // Exactly MaxNestingDepth levels of parentheses are accepted.
  std::string deepest = std::string(MaxNestingDepth, '(') + "1" + std::string(MaxNestingDepth, ')');
  Check({.text = deepest.c_str(), .status = StatusOk, .offset = kUntouched, .re = 1, .im = 0});
  std::string tooDeep = "(" + deepest + ")";
  // One more level fails at index MaxNestingDepth, the first "(" past the limit.
  Check({.text = tooDeep.c_str(), .status = StatusSyntaxError, .offset = MaxNestingDepth, .re = 0, .im = 0});

  const std::string opens(10000, '(');
  // Unclosed parentheses hit the depth limit before any unbalanced check, at the same index as the
  // row above.
  Check({.text = opens.c_str(), .status = StatusSyntaxError, .offset = MaxNestingDepth, .re = 0, .im = 0});

  std::string calls;
  for (int i = 0; i < 1000; ++i) calls += "Sin(";
  // Each "Sin(" takes 4 characters, so call number MaxNestingDepth (counted from 0) starts at 4 *
  // MaxNestingDepth and its "(" is 3 further on.
  Check({.text = calls.c_str(), .status = StatusSyntaxError, .offset = 4 * MaxNestingDepth + 3, .re = 0, .im = 0});

  std::string powers = "1";
  for (int i = 0; i < MaxNestingDepth; ++i) powers += "^1";
  // The right-associative chain recurses once per "^"; MaxNestingDepth of them still fit.
  Check({.text = powers.c_str(), .status = StatusOk, .offset = kUntouched, .re = 1, .im = 0});
  powers += "^1";  // the last "^" is one too deep
  // The failure lands on the last "^", two characters from the end, with the base 1 kept in the
  // result.
  Check({.text = powers.c_str(), .status = StatusSyntaxError, .offset = static_cast<int>(powers.size()) - 2, .re = 1, .im = 0});

  const std::string minuses(100000, '-');
  // The one-sign rule stops a long run of signs at index 1, before it can recurse.
  Check({.text = minuses.c_str(), .status = StatusSyntaxError, .offset = 1, .re = 0, .im = 0});
  const std::string signs = std::string(50000, '(') + std::string(50000, '-');
  // The parentheses use up the depth before the first sign is reached, so the error is at index
  // MaxNestingDepth.
  Check({.text = signs.c_str(), .status = StatusSyntaxError, .offset = MaxNestingDepth, .re = 0, .im = 0});
}

TEST_F(EvaluatorTest, LongTextsFinish) {
  std::string sum = "1";
  for (int i = 1; i < 50000; ++i) sum += "+1";
  // Fifty thousand additions at one level do not nest, and the sum of ones is exact.
  Check({.text = sum.c_str(), .status = StatusOk, .offset = kUntouched, .re = 50000, .im = 0});

  const std::string name(100000, 'a');
  // Long names are reported at their last character, here index 99999.
  Check({.text = name.c_str(), .status = StatusUnknownVariable, .offset = 99999, .re = 0, .im = 0});

  const std::string digits(100000, '9');
  // A literal too large to represent gives infinity with status OK, not an error.
  Check({.text = digits.c_str(), .status = StatusOk, .offset = kUntouched, .re = kInf, .im = 0});

  const std::string tiny = "0." + std::string(100000, '0') + "1";
  // A literal too small to represent gives zero with status OK.
  Check({.text = tiny.c_str(), .status = StatusOk, .offset = kUntouched, .re = 0, .im = 0});

  const std::string blanks = std::string(100000, ' ') + "2";
  // Leading blanks of any length are skipped.
  Check({.text = blanks.c_str(), .status = StatusOk, .offset = kUntouched, .re = 2, .im = 0});
}

// StatusMessages is indexed by the status codes themselves, so each code maps to one text.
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
