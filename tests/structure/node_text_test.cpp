/*
 * Checks that NodeText writes a parsed expression tree back as text. Each written text must match
 * the expected one and must parse again to itself. An error tree comes back as the error's name,
 * and an over-long text is cut to kNodeTextLength with a closing ellipsis.
 */
#include "structure/node_text.h"

#include <gtest/gtest.h>

#include <string>

#include "expr/expression.h"

namespace tdplot {
namespace {

// Written back with the parentheses the grammar needs and no others; each
// text reads back to the same tree.
TEST(NodeText, WritesTheTreeBackAsText) {
  const struct {
    const char* typed;
    const char* written;
  } cases[] = {
      {"Sqrt(s)", "Sqrt(s)"},
      {"Cosh( Sqrt( s ) )", "Cosh(Sqrt(s))"},
      {"((s+1))^2", "(s+1)^2"},
      {"s^0.5", "s^0.5"},
      {"-s^2", "-s^2"},
      {"(-s)^2", "(-s)^2"},
      {"2*-s", "2*-s"},
      {"a-(b-c)", "a-(b-c)"},
      {"(a-b)-c", "a-b-c"},
      {"a/(b*c)", "a/(b*c)"},
      {"2^3^2", "2^3^2"},
      {"(2^3)^2", "(2^3)^2"},
      {"Exp(-(s+1))", "Exp(-(s+1))"},
      {"1e6*s+1e-7", "1e6*s+1e-7"},
      {"k=(j=2)*s", "k=(j=2)*s"},
      {"k=", "k="},
      {"1e999", "inf"},
  };
  for (const auto& c : cases) {
    // Spaces and redundant parentheses are gone from the written text, while the ones precedence
    // needs, as in a-(b-c) or (2^3)^2, remain.
    const std::string written = NodeText(Expression(c.typed).Root());
    EXPECT_EQ(written, c.written) << c.typed;
    // Parsing the written text again catches a dropped parenthesis, since the reread tree would
    // then write out differently.
    EXPECT_EQ(NodeText(Expression(written).Root()), written) << c.typed;
  }
}

TEST(NodeText, NamesAnErrorAndCutsLongTexts) {
  EXPECT_EQ(NodeText(Expression("Foo(s)").Root()), "Unrecognized function");
  std::string sum = "s";
  // The sum grows to 10001 characters, which the size check below requires to be more than the cut
  // length.
  for (int i = 0; i < 5000; ++i) sum += "+s";
  const std::string written = NodeText(Expression(sum).Root());
  EXPECT_EQ(written.size(), kNodeTextLength);
  EXPECT_EQ(written.substr(written.size() - 3), "...");
}

}  // namespace
}  // namespace tdplot
