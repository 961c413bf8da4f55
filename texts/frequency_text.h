// The frequency view's text lines, as tdplot-cli prints them.  Frequencies
// are in the range's unit.
#pragma once

#include <string>
#include <string_view>

#include "frequency_view/frequency_axes.h"
#include "frequency/frequency_columns.h"
#include "frequency/readouts.h"

namespace tdplot {

// "expression,k,w,magnitude_db,phase_deg" (f for w in Hz), with its line end.
std::string FrequencySamplesHeader(FrequencyUnit unit);
// Lines "EXPRESSION,k,FREQUENCY,DB,DEGREES" for k = 0..399, each %.17g; a
// missing value nan, F = 0 gives -inf,nan.
void AppendFrequencySamples(std::string& csv, std::size_t expression, const FrequencyColumns& columns);
// WMIN WMAX BANDWIDTH PEAK_DB PEAK_W DC_DB GM_DB W_PC PM_DEG W_GC DB_TOP
// DB_DIV DEG_TOP DEG_DIV EXPRESSION, TAB-separated, with its line end.
std::string FrequencyInfoLine(const FrequencyRange& range, const FrequencyReadouts& readouts,
                              const FrequencyAxes& axes, std::string_view expression);
// W MAGNITUDE_DB PHASE_DEG EXPRESSION, TAB-separated, with its line end.
std::string FrequencyAtLine(double w, const FrequencyValue& value, std::string_view expression);

}  // namespace tdplot
