// What the status line says in the frequency view: the readouts of a curve
// after its Plot, and the readout under the mouse.  Plain text (UTF-8).
#pragma once

#include <string>
#include <vector>

#include "texts/scale_text.h"
#include "frequency_view/frequency_axes.h"
#include "frequency/frequency_columns.h"
#include "frequency/frequency_range.h"
#include "frequency/readouts.h"

namespace tdplot {

// "DC 0.00 dB, bandwidth 0.999 rad/s, peak 20.01 dB at 0.997 rad/s, GM 9.54
// dB at 1.41 rad/s, PM 8.1° at 1.41 rad/s": the readouts that exist, or
// "No DC level, peak or crossover" when none does.
std::string FrequencyReadoutsText(const FrequencyReadouts& readouts, FrequencyUnit unit);

// After a curve whose phase turned too often for the budget: its phase
// stops where the budget ran out.
inline constexpr const char* kPhaseUnresolvedText = "Phase unresolved at the high end: it turns too fast";

// Over picture pixel (column, row), rows from the bottom: the column's
// frequency, the latest curve's magnitude and phase there (when there is
// one, latest may be nullptr) and the value of the pointed row in its pane.
std::string FrequencyMouseText(int column, int row, const FrequencyRange& range, const FrequencyAxes& axes,
                               const FrequencyColumns* latest);

// A decade for the labels under the picture: "0.1", "1", "10", "100", "1k",
// "10k", and "1e-2", "1e5" beyond them.
std::string DecadeText(double exponent);

// Labels of the margins, as the time view's (scale_text.h): positions are
// whole picture columns (decades) or rows counted from the bottom (dB and
// degrees).
std::vector<AxisLabel> DecadeLabels(const FrequencyRange& range);
std::vector<AxisLabel> MagnitudeLabels(const LadderScale& scale);
std::vector<AxisLabel> PhaseLabels(const LadderScale& scale);

}  // namespace tdplot
