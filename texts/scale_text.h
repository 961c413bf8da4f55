// Numbers of the picture's scale as the user reads them: times with an SI
// prefix chosen by the span ("1.30 ms"), values with as many decimals as the
// amplitude calls for, and the labels in the margins.  At the default
// scale (10 s, 1.28) every text is the one the tool has always shown:
// "%.2f s", "%.4f", the labels 0 .. "10 s" and -1 .. 1.
#pragma once

#include <string>
#include <vector>

#include "time_view/plot_scale.h"

namespace tdplot {

// t in the unit of span (ns, µs, ms, s, ks, Ms, Gs: the largest one that
// span holds at least once), with the decimals that a 10 s span shows with
// decimalsAt10s, one fewer for each further digit of the span in its unit.
std::string TimeText(double t, double span, int decimalsAt10s);
// t to `digits` significant places, trailing zeros kept, in the unit of
// span as TimeText has it ("0.0367 s", "1.60 ms"), or in t's own unit where
// that one would need an exponent or leading zeros beyond three ("796 ks"
// under a 5 ms span).
std::string TimeToDigits(double t, double span, int digits);
// v to `digits` significant places, trailing zeros kept ("1.60", "60.5",
// "0.00500"), 0 as "0", an exponent without padding ("1.20e6").
std::string SignificantNumber(double v, int digits);
// A span alone, as few digits as it needs: "5 ms", "2.5 s", "10 s".
std::string SpanName(double span);
// v with the decimals that a full scale of 1.28 shows with
// decimalsAtDefault, more for a smaller full scale and fewer for a larger.
std::string ValueText(double v, double fullScale, int decimalsAtDefault);
// A short number for a label: %g without padding in the exponent ("5e-5",
// "2e6", "0.5", "-10").
std::string CompactNumber(double v);

struct AxisLabel {
  double position;  // column (time) or row (amplitude), before rounding
  std::string text;
};
// At the 11 vertical grid lines, 0 .. span: the number in the span's unit,
// the last one with the unit ("0", "1", ... "10 s").
std::vector<AxisLabel> TimeLabels(const PlotScale& scale);
// At 1-2-5 steps, the step the smallest that leaves at most two labels on
// each side of zero, every label within the picture: 1, 0.5, 0, -0.5, -1
// at the default scale.
std::vector<AxisLabel> AmplitudeLabels(const PlotScale& scale);

}  // namespace tdplot
