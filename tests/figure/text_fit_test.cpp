#include "figure/text_fit.h"

#include <gtest/gtest.h>

namespace tdplot {
namespace {

constexpr const char* kBad = "\xEF\xBF\xBD";  // U+FFFD

// Well-formed sequences pass, every other byte becomes U+FFFD (RFC 3629,
// section 4 and the examples of the Unicode standard's table 3-7).
TEST(CleanText, KeepsUtf8AndReplacesTheRest) {
  struct Case {
    std::string in, out;
  };
  const Case cases[] = {
      {"1/(s+1)", "1/(s+1)"},
      {"5 \xC2\xB5s, 1\xC2\xB7\xCE\xB4(t), 90\xC2\xB0", "5 \xC2\xB5s, 1\xC2\xB7\xCE\xB4(t), 90\xC2\xB0"},
      {"\xF0\x9F\x98\x80", "\xF0\x9F\x98\x80"},                      // U+1F600, four bytes
      {"a\xFF" "b", std::string("a") + kBad + "b"},                  // never in UTF-8
      {"\xC0\xAF", std::string(kBad) + kBad},                         // overlong "/"
      {"\xED\xA0\x80", std::string(kBad) + kBad + kBad},              // a surrogate
      {"\xF4\x90\x80\x80", std::string(kBad) + kBad + kBad + kBad},  // above U+10FFFF
      {"x\xE2\x82", std::string("x") + kBad + kBad},                  // cut short
      {std::string("tab\tnul\0", 8), std::string("tab") + kBad + "nul" + kBad},
      {"\xC2\x85", kBad},  // C1 control NEL
  };
  for (const Case& c : cases) EXPECT_EQ(CleanText(c.in), c.out) << c.in;
}

TEST(FitText, ShortensWithAnEllipsisAtACharacterBoundary) {
  const double size = 10;  // 6.2 pixels a character
  EXPECT_EQ(FitText("1/(s+1)", 7 * 6.2, size), "1/(s+1)");
  EXPECT_EQ(FitText("1/(s+1)", 7 * 6.2 - 0.01, size), "1/(s+\xE2\x80\xA6");
  // Never half of a two-byte character.
  EXPECT_EQ(FitText("\xC2\xB5\xC2\xB5\xC2\xB5\xC2\xB5", 3 * 6.2, size), "\xC2\xB5\xC2\xB5\xE2\x80\xA6");
  EXPECT_EQ(FitText("abc", 1, size), "\xE2\x80\xA6");
  EXPECT_DOUBLE_EQ(TextWidth("\xC2\xB5s", size), 2 * 6.2);
  EXPECT_GT(TextWidth("10", size, true), TextWidth("10", size));
}

}  // namespace
}  // namespace tdplot
