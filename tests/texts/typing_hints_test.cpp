#include "texts/typing_hints.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "expr/evaluator.h"

namespace tdplot {
namespace {

class TypingHintsTest : public ::testing::Test {
 protected:
  void SetUp() override { ResetEvaluator(); }
  void TearDown() override { ResetEvaluator(); }
};

// One mistake a line: the hint and the 1-based position it names.
TEST_F(TypingHintsTest, NamesTheMistakeAndWhereItIs) {
  const struct {
    const char* text;
    int position;
    const char* hint;
  } cases[] = {
      {"1/(s^2+2s+1)", 9, "Multiplication must be written: 2*s, not 2s (position 9)"},
      {"1/(s+0,5)", 7, "The decimal separator is a point: 0.5, not 0,5 (position 7)"},
      {"1/(S+1)", 4, "Names are case-sensitive: did you mean s? (position 4)"},
      {"sin(s)", 1, "Function names are case-sensitive: did you mean Sin? (position 1)"},
      {"1/sqrt (s)", 3, "Function names are case-sensitive: did you mean Sqrt? (position 3)"},
      {"1/(s*COSH (Sqrt(s)))", 6, "Function names are case-sensitive: did you mean Cosh? (position 6)"},
      {"log10(s)", 1, "Function names are case-sensitive: did you mean Log10? (position 1)"},
      {"pi*s", 1, "Names are case-sensitive: did you mean Pi? (position 1)"},
      {"e^(-s)/(s+1)", 1, "Names are case-sensitive: did you mean E? (position 1)"},
      // Parenthesised operands are quoted whole, or shortened when long or
      // not closed.
      {"3(s+1)", 2, "Multiplication must be written: 3*(s+1), not 3(s+1) (position 2)"},
      {"1/((s+1)(s+2))", 9, "Multiplication must be written: (s+1)*(s+2), not (s+1)(s+2) (position 9)"},
      {"1/(s+1)s", 8, "Multiplication must be written: (s+1)*s, not (s+1)s (position 8)"},
      {"(s+1)2", 6, "Multiplication must be written: (s+1)*2, not (s+1)2 (position 6)"},
      {"1/Sqrt(s)(s+1)", 10, "Multiplication must be written: Sqrt(s)*(s+1), not Sqrt(s)(s+1) (position 10)"},
      {"1/(s*(s+1)(s^2+2*s+1+4*s^3))", 11, "Multiplication must be written: (s+1)*(...), not (s+1)(...) (position 11)"},
      {"1/(2(s+1)", 5, "Multiplication must be written: 2*(s+1), not 2(s+1) (position 5)"},
      {"1/(2(s+1", 5, "Multiplication must be written: 2*(..., not 2(... (position 5)"},
      // A number keeps its exponent and decimals; blanks before count.
      {"2e-3s", 5, "Multiplication must be written: 2e-3*s, not 2e-3s (position 5)"},
      {"1/(2ex+1)", 5, "Multiplication must be written: 2*ex, not 2ex (position 5)"},  // not the number 2e
      {"  1 + 0.5s", 10, "Multiplication must be written: 0.5*s, not 0.5s (position 10)"},
      {"Sin(0,5)", 6, "The decimal separator is a point: 0.5, not 0,5 (position 6)"},
      {"12,75e1/s", 3, "The decimal separator is a point: 12.75e1, not 12,75e1 (position 3)"},
  };
  for (const auto& c : cases) {
    const std::vector<TypingHint> hints = TypingHints(c.text);
    ASSERT_EQ(hints.size(), 1u) << c.text;
    EXPECT_EQ(hints[0].position, c.position) << c.text;
    EXPECT_EQ(hints[0].text, c.hint) << c.text;
  }
}

// Texts that only look like a mistake, and shapes that are not quite one.
TEST_F(TypingHintsTest, NoHintWithoutTheShapeOfAMistake) {
  for (const char* text : {"2*s", "0.5", "s", "Sin(s)", "2e3*s", "(s+1)*(s+2)", "1/(s^2+1.4142*s+1)", "Pi*E*I+ans",
                           "2 s",          // not directly: a blank between
                           "x2s", "s2(s)",  // names take digits
                           "1.5,2", "1,.5", "1, 5", "x,5",  // no decimal comma
                           "Sine(s)", "q", "SS",           // no known name in any case
                           "K=2", "s(s+1)", "2e-s", "", "\x80\xff"}) {
    EXPECT_TRUE(TypingHints(text).empty()) << text << ": " << TypingHints(text)[0].text;
  }
}

// The user's own variables count as known names, and a name known exactly
// is never miscased, whatever other names differ from it only in case.
TEST_F(TypingHintsTest, UserVariablesAreKnownNames) {
  SetVariable("k", Complex(2, 0));
  SetVariable("PI", Complex(3, 0));
  SetVariable("S", Complex(1, 0));
  const std::vector<TypingHint> hints = TypingHints("K*s");
  ASSERT_EQ(hints.size(), 1u);
  EXPECT_EQ(hints[0].text, "Names are case-sensitive: did you mean k? (position 1)");
  for (const char* text : {"PI*s", "S*s", "K=1+q"}) EXPECT_TRUE(TypingHints(text).empty()) << text;
}

// Each kind once, at its first place, in the order of the text.
TEST_F(TypingHintsTest, OneHintOfEachKindInTextOrder) {
  const std::vector<TypingHint> hints = TypingHints("1/(2s+3s+S+0,5)");
  ASSERT_EQ(hints.size(), 3u);
  EXPECT_EQ(hints[0].position, 5);
  EXPECT_EQ(hints[1].text, "Names are case-sensitive: did you mean s? (position 10)");
  EXPECT_EQ(hints[2].position, 13);
  // Two mistakes in one word: the product and the case of exp.
  const std::vector<TypingHint> both = TypingHints("2exp(-s)");
  ASSERT_EQ(both.size(), 2u);
  EXPECT_EQ(both[0].text, "Multiplication must be written: 2*exp, not 2exp (position 2)");
  EXPECT_EQ(both[1].text, "Function names are case-sensitive: did you mean Exp? (position 2)");
}

}  // namespace
}  // namespace tdplot
