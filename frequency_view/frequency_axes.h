// The two vertical scales of the frequency picture.  Magnitude: 4
// divisions of 10 x 2^n dB (n >= 0) over rows 128..255; phase: 4 divisions
// of 45 x 2^n degrees over rows 0..128.  Each takes the smallest division
// whose top = Div x ceil(max/Div + 1/8) leaves top - 4 Div <= min, the
// extremes of every curve shown, rounded to 0.01 dB and 0.1 degree.
#pragma once

#include <cstdint>

namespace tdplot {

inline constexpr double kDbLadderBase = 10;
inline constexpr double kDegreeLadderBase = 45;
inline constexpr int kPaneDivisions = 4;
inline constexpr int kPaneSplitRow = 128;

// The extremes of the values a scale must hold; empty holds nothing.
struct Extremes {
  double lowest = 0;
  double highest = 0;
  bool empty = true;
  void Hold(double v);
  void Hold(const Extremes& other);
};

struct LadderScale {
  double top = 0;
  double division = 0;
  double Bottom() const { return top - kPaneDivisions * division; }
};

struct FrequencyAxes {
  LadderScale magnitude;  // dB
  LadderScale phase;      // degrees
};

// The scale of a ladder base x 2^n for extremes rounded to `rounding`
// (an empty set of extremes counts as the single value 0).
LadderScale ChooseLadder(double base, const Extremes& extremes, double rounding);
FrequencyAxes ChooseAxes(const Extremes& magnitude, const Extremes& phase);

// The rows of a value, before clipping to its pane: 128 + floor(127 (dB -
// bottom) / (4 Div) + 0.5) and floor(128 (deg - bottom) / (4 Div) + 0.5).
std::int64_t MagnitudeRow(const LadderScale& scale, double db);
std::int64_t PhaseRow(const LadderScale& scale, double degrees);

}  // namespace tdplot
