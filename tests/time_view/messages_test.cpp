/*
 * Checks the two message helpers: EvaluationErrorText turns an evaluator status and a zero-based
 * position into text, and WithFullStop ends a message with a full stop where that fits.
 */
#include "time_view/messages.h"

#include <gtest/gtest.h>

namespace tdplot {
namespace {

TEST(Messages, EvaluationErrorsNameTheStatusAndTheOneBasedPosition) {
  // Position 0 is shown as 1, so the text counts from one.
  EXPECT_EQ(EvaluationErrorText(4, 0), "Unknown variable at position 1");
  EXPECT_EQ(EvaluationErrorText(2, 11), "Unbalanced parenthesis at position 12");
  // For status 9 no position is named, whether it is -1 or 2.
  EXPECT_EQ(EvaluationErrorText(9, -1), "Empty expression");
  EXPECT_EQ(EvaluationErrorText(9, 2), "Empty expression");
}

TEST(Messages, FullStopIsAddedOnlyAfterCharactersThatSortAfterIt) {
  struct Case {
    const char* text;
    const char* shown;
  } const cases[] = {
      {"Invalid floating point operation", "Invalid floating point operation."},
      {"Cannot create file /tmp/x.jpg", "Cannot create file /tmp/x.jpg."},
      {"Unknown variable at position 3", "Unknown variable at position 3."},
      {"Amplitude out of range!", "Amplitude out of range!"},
      {"Done.", "Done."},
      {"Odd-", "Odd-"},
      {"", ""},
  };
  // '!' and '-' sort before '.', and '.' equals it, so those texts keep their ending; letters and
  // digits sort after it and get a full stop; empty text stays empty.
  for (const Case& c : cases) EXPECT_EQ(WithFullStop(c.text), c.shown) << c.text;
}

}  // namespace
}  // namespace tdplot
