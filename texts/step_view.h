// What the step view adds about the latest curve: its step metrics
// (metrics/step_metrics.h) for the status line, and the picture columns of
// its peak and settling times for the ticks under the picture.  The
// metrics are numbers about F, from the accurate method whichever method
// draws; the picture does not change by them.
#pragma once

#include <optional>

#include "metrics/step_metrics.h"
#include "session/plot_session.h"
#include "time_view/plot_scale.h"

namespace tdplot {

// The latest curve's step metrics when the time view shows step
// responses; none in the impulse or the frequency view, or without a
// latest curve.  Runs the floating-point traps (CurveStepMetrics).
std::optional<StepMetrics> ShownStepMetrics(PlotSession& session);

// Picture columns (0 .. kPictureWidth - 1) of the two times; -1 for one
// that is not defined, only approached (an infinite peak time) or outside
// the span.
struct StepTicks {
  int peak = -1;
  int settling = -1;
};
StepTicks StepTickColumns(const StepMetrics& metrics, const PlotScale& scale);

}  // namespace tdplot
