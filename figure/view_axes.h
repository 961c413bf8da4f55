// A figure's model from what the views know: axes labelled as the window
// labels its margins (times with the span's SI prefix, 1-2-5 amplitudes,
// decades, the dB and degree ladders), curves from a session's samples and
// frequency columns, their verdicts and the marks of their checks.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "time_view/plot_scale.h"
#include "figure/figure_model.h"
#include "frequency_view/frequency_axes.h"
#include "frequency/frequency_columns.h"
#include "frequency/frequency_range.h"
#include "laplace/curve_check.h"
#include "laplace/response.h"

namespace tdplot {

// 0 .. span with the time view's labels (0, 1, ... 10 at 10 s; 0, 0.5,
// ... 5 at 5 ms) and their unit ("s", "ms", "µs", ...) apart.
FigureAxis TimeAxis(double span);
// -fullScale .. fullScale, at most five ticks at 1-2-5 steps.
FigureAxis AmplitudeAxis(double fullScale);
// The range's ends, logarithmic, a tick at each decade labelled as under
// the frequency picture, the values between as minor ticks, unit "rad/s"
// or "Hz".
FigureAxis FrequencyAxis(const FrequencyRange& range);
// The ladder's bottom .. top with its five division labels; "dB", "deg".
FigureAxis MagnitudeAxis(const LadderScale& scale);
FigureAxis PhaseAxis(const LadderScale& scale);

// "Impulse response, span 10 s, method five-pole"; without a method the
// last part is left out.
std::string TimeFigureTitle(Response response, double span, std::string_view method);

// What a legend adds after a curve: nothing when it is Ok.
std::string VerdictText(Verdict verdict);
// The check's disagreements as marks on the time axis.
std::vector<FigureInterval> MarksOf(const CurveCheck& check);

// samples[k] at the sampler's time of sample k at scale, with the check's
// verdict.
FigureCurve TimeFigureCurve(std::string legend, std::span<const double> samples, const PlotScale& scale, Verdict verdict);
// Magnitude and phase at the columns' frequencies, in the range's unit.
FigureCurve FrequencyFigureCurve(std::string legend, const FrequencyColumns& columns);

// The two kinds of figure with their axes and no curves yet.
FigureModel TimeFigure(const PlotScale& scale, std::string title);
FigureModel FrequencyFigure(const FrequencyRange& range, const FrequencyAxes& axes, std::string title);

}  // namespace tdplot
