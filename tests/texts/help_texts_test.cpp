// The Help texts: the syntax names what the evaluator knows, and its
// examples are texts the evaluator takes.
#include "texts/help_texts.h"

#include <gtest/gtest.h>

#include <string>

#include "expr/evaluator.h"
#include "expr/evaluator_state.h"
#include "expr/evaluator_tables.h"

namespace tdplot {
namespace {

// The expected lists are rebuilt from the evaluator's own tables. FunctionTable is walked up to
// the record whose name starts with a null character, every Constants entry is taken, and "ans" is
// put first. Each list is joined with ", " and its last two characters are cut, so Sin and Cos
// give "Sin, Cos". The functions line must end in a newline and the constants line in a blank, so
// a name left out of the help, or one added to it, breaks the match.
TEST(HelpTexts, SyntaxNamesEveryFunctionAndConstantExactly) {
  const std::string text = ExpressionSyntaxText();
  std::string functions;
  for (const FunctionRecord* f = FunctionTable; f->name[0] != '\0'; ++f) functions += std::string(f->name) + ", ";
  std::string constants = "ans, ";
  for (const ConstantRecord& c : Constants) constants += std::string(c.name) + ", ";
  EXPECT_NE(text.find("Functions   " + functions.substr(0, functions.size() - 2) + "\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Constants   " + constants.substr(0, constants.size() - 2) + " "), std::string::npos) << text;
  // The help must state the length limit in exactly these words.
  EXPECT_NE(text.find("at most 119 characters"), std::string::npos);
}

// The examples, as the help writes them, plot as they stand.
TEST(HelpTexts, ExamplesEvaluate) {
  // The evaluator is reset and s is bound so that examples using s evaluate. The list's order
  // matters: "k=4" stores k before "k/(s^2+k*s+k)" reads it.
  ResetEvaluator();
  SetVariable("s", {0.5, 1});
  const std::string text = ExpressionSyntaxText();
  for (const char* example : {"1/(s^2+0.1*s+1)", "Exp(-0.5*s)/(s+1)", "1/(s*Cosh(Sqrt(s)))", "k=4", "k/(s^2+k*s+k)",
                              "(k=2)/s", "Exp(-s)", "Sqrt(s+1)", "s*(s+1)", "2^3^2"}) {
    // Each example must appear verbatim in the help text and must also evaluate to StatusOk.
    EXPECT_NE(text.find(example), std::string::npos) << example;
    Complex value;
    int offset = 0;
    EXPECT_EQ(EvaluateExpression(example, value, offset), StatusOk) << example;
  }
}

TEST(HelpTexts, ShortcutsInAColumnThenMenuLetters) {
  // Keys are padded to one column: "Alt+P" takes four blanks and "Ctrl+1" three, so each
  // description starts nine characters in. Menu items are indented two blanks, with the letter
  // followed by three.
  EXPECT_EQ(KeyboardShortcutsText({{"Alt+P", "Plot"}, {"Ctrl+1", "Impulse Response"}}, {{"File", {{"X", "Exit"}}}}),
            "Keyboard shortcuts\n\n"
            "Alt+P    Plot\n"
            "Ctrl+1   Impulse Response\n"
            "\nIn an open menu, a letter chooses its item:\n"
            "\nFile\n"
            "  X   Exit\n");
}

TEST(HelpTexts, AboutNamesVersionLicenceAndMethods) {
  const std::string text = AboutText("9.8.7");
  // An rfind from position 0 matches only at the start, so the text must open with the name and
  // version.
  EXPECT_EQ(text.rfind("tdplot 9.8.7\n", 0), 0u);
  for (const char* part : {"Licence", "[8/10] Pade", "Vlach", "Abate and W. Whitt", "Tribolet", "Higham", "Valko"}) {
    EXPECT_NE(text.find(part), std::string::npos) << part;
  }
}

}  // namespace
}  // namespace tdplot
