// The step metrics (metrics/step_metrics.h) as the user reads them: the
// line tdplot-cli's --step-info prints after each drawn expression, and
// the window's status text after a Plot in the step view.
#pragma once

#include <string>
#include <string_view>

#include "metrics/step_metrics.h"

namespace tdplot {

// FINAL<TAB>RISE<TAB>SETTLING<TAB>OVERSHOOT<TAB>UNDERSHOOT<TAB>PEAK<TAB>
// PEAKTIME<TAB>EXPRESSION and a newline: each number %.9g, "nan" where it
// is not defined, "inf" for a peak only approached.
std::string StepInfoLine(const StepMetrics& metrics, std::string_view expression);

// "Final 1, rise 0.0367 s, settling 0.732 s, overshoot 60.5 %, peak 1.60
// at 0.101 s": FINAL as %.3g, the rest to three significant places, times
// in the unit of span (the time view's labels' unit, texts/scale_text.h);
// an undershoot only when there is one, "peak 1.00 as t → ∞" when only
// approached, what is not defined left out.  Without a final value, the
// reason: "No final value: pole at s = 0".
std::string StepMetricsText(const StepMetrics& metrics, double span);

}  // namespace tdplot
