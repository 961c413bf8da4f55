/*
 * Chooses the vertical scales of the magnitude and phase panes and maps values to pixel rows.
 * Extremes collects the finite minimum and maximum of the plotted values. ChooseLadder then
 * doubles a base division until kPaneDivisions divisions below a rounded-up top reach the lowest
 * value, and the row functions place a value within its pane, measured from that scale's Bottom().
 */
#include "frequency_view/frequency_axes.h"

#include <algorithm>
#include <cmath>

namespace tdplot {
namespace {

constexpr int kMostDoublings = 1100;  // any finite extremes fit long before

// A row within +-2^40: far outside the picture, yet safe for the clipping
// line drawer.
std::int64_t RowOf(double row) {
  // NaN maps to the lowest held row, far outside the picture.
  if (std::isnan(row)) return -1099511627776;
  // Rounds to nearest, then clamps so the cast stays defined for huge or infinite rows.
  const double held = std::clamp(std::floor(row + 0.5), -1099511627776.0, 1099511627776.0);
  return static_cast<std::int64_t>(held);
}

}  // namespace

void Extremes::Hold(double v) {
  if (!std::isfinite(v)) return;
  // The first finite value sets both ends; non-finite values such as -inf dB never widen the
  // range.
  lowest = empty ? v : std::min(lowest, v);
  highest = empty ? v : std::max(highest, v);
  empty = false;
}

void Extremes::Hold(const Extremes& other) {
  if (other.empty) return;
  // Holding the other's two ends is enough to merge its range.
  Hold(other.lowest);
  Hold(other.highest);
}

LadderScale ChooseLadder(double base, const Extremes& extremes, double rounding) {
  // Rounding to 0.01 dB or 0.1 degree first keeps rounding noise from pushing the top up a
  // division.
  const double highest = extremes.empty ? 0 : std::round(extremes.highest / rounding) * rounding;
  const double lowest = extremes.empty ? 0 : std::round(extremes.lowest / rounding) * rounding;
  LadderScale scale;
  double division = base;
  for (int n = 0; n < kMostDoublings; ++n, division *= 2) {
    // The eighth-division margin raises the top past a value that sits on a gridline: base 10 and
    // highest 20 give ceil(2.125) = 3, a top of 30.
    const double top = division * std::ceil(highest / division + 1.0 / 8);
    if (top - kPaneDivisions * division <= lowest) {
      scale.top = top + 0.0;  // a top of -0 is 0
      scale.division = division;
      return scale;
    }
  }
  // If no division fits within kMostDoublings, the default LadderScale is returned.
  return scale;
}

FrequencyAxes ChooseAxes(const Extremes& magnitude, const Extremes& phase) {
  return {ChooseLadder(kDbLadderBase, magnitude, 0.01), ChooseLadder(kDegreeLadderBase, phase, 0.1)};
}

std::int64_t MagnitudeRow(const LadderScale& scale, double db) {
  // The magnitude pane is offset by kPaneSplitRow and spans 127 rows per full scale; the phase
  // pane uses 128 rows from row 0.
  return kPaneSplitRow + RowOf(127 * (db - scale.Bottom()) / (kPaneDivisions * scale.division));
}

std::int64_t PhaseRow(const LadderScale& scale, double degrees) {
  return RowOf(128 * (degrees - scale.Bottom()) / (kPaneDivisions * scale.division));
}

}  // namespace tdplot
