// The "Other..." dialogs start from the value shown, Auto's choice included.
#include "texts/view_questions.h"

#include <gtest/gtest.h>

namespace tdplot {
namespace {

// The span and full scale are set away from their defaults, so the offered "5 ms" and "0.5" can
// only come from this scale.
TEST(ViewQuestions, OfferTheValueShown) {
  PlotScale scale;
  scale.span = 5e-3;
  scale.fullScale = 0.5;
  // The range {-1, 4} is offered as "0.1, 10000", so its bounds are read as powers of ten.
  const FrequencyRange range{-1, 4, FrequencyUnit::Hertz};
  const struct {
    ViewChoice choice;
    const char* title;
    const char* offered;
  } cases[] = {
      {ViewChoice::TimeSpanOther, "Time Span", "5 ms"},
      {ViewChoice::AmplitudeOther, "Amplitude", "0.5"},
      {ViewChoice::FrequencyRangeOther, "Frequency Range", "0.1, 10000"},
  };
  for (const auto& c : cases) {
    const ViewQuestion question = QuestionFor(c.choice, scale, range);
    EXPECT_EQ(question.title, c.title);
    EXPECT_EQ(question.offered, c.offered);
    // Only the presence of a prompt is checked. Its wording is not fixed.
    EXPECT_FALSE(question.prompt.empty());
  }
}

}  // namespace
}  // namespace tdplot
