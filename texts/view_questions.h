// What the "Other..." items of the View menu ask: the dialog's title, its
// prompt and the text the box starts with, which is the value shown now
// (the span or amplitude that Auto chose included).
#pragma once

#include <string>

#include "frequency/frequency_range.h"
#include "options/view_choices.h"
#include "time_view/plot_scale.h"

namespace tdplot {

struct ViewQuestion {
  std::string title;
  std::string prompt;
  std::string offered;
};

// For a choice that asks for a value (AsksForValue); shown: the time
// picture's scale and the frequency range shown.
ViewQuestion QuestionFor(ViewChoice choice, const PlotScale& shown, const FrequencyRange& shownRange);

}  // namespace tdplot
