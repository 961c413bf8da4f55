/*
 * Builds what the View menu's value-asking choices show: the dialog title, the prompt and the
 * current value filled in, formatted from the shown time scale or frequency range.
 */
#include "texts/view_questions.h"

#include "texts/scale_text.h"
#include "texts/text_format.h"

namespace tdplot {

ViewQuestion QuestionFor(ViewChoice choice, const PlotScale& shown, const FrequencyRange& shownRange) {
  switch (choice) {
    case ViewChoice::TimeSpanOther:
      return {"Time Span", "Time across the picture, from 1 ns to 1e9 s (5 ms, 20 us, 2.5e-3):", SpanName(shown.span)};
    case ViewChoice::AmplitudeOther:
      return {"Amplitude",
              "Value at the top edge of the picture, from 1e-12 to 1e12:", Format("%.6g", shown.fullScale)};
    case ViewChoice::FrequencyRangeOther:
      return {"Frequency Range",
              "Lowest and highest frequency, at most 12 decades apart: numbers in the unit shown (0.1, 1e4) or "
              "with a unit (1 Hz, 1 kHz; 10 rad/s, 10 krad/s):",
              Format("%.6g, %.6g", shownRange.LowValue(), shownRange.HighValue())};
    // Any other choice gets an empty question, all three strings empty.
    default:
      break;
  }
  return {};
}

}  // namespace tdplot
