/*
 * Draws the frequency picture into a row table of palette indices. ClearFrequencyPicture fills the
 * picture, then lays down the fine rows, the decade columns and the frame. DrawFrequencyCurve then
 * draws each pane through DrawPane: it advances the row table to the pane's first row and
 * subtracts the pane's bottom from every computed row, so clipping happens inside that pane alone.
 * The extremes functions give what the scales must hold before the curves are drawn.
 */
#include "frequency_view/frequency_picture.h"

#include <cmath>

namespace tdplot {
namespace {

constexpr std::uint32_t kWidth = kFrequencyColumns;
constexpr std::uint32_t kHeight = 256;
constexpr int kFineGrid = 2;
constexpr int kFrame = 10;
// The magnitude pane's rows 128..255 and the phase pane's 0..128.
constexpr std::uint32_t kMagnitudeRows = kHeight - kPaneSplitRow;
// The phase pane takes rows 0..128 inclusive, 129 rows, so row 128 belongs to both panes, while
// the magnitude pane has 256 - 128 = 128 rows.
constexpr std::uint32_t kPhaseRows = kPaneSplitRow + 1;

template <typename RowOfValue>
void DrawPane(RowTable paneRows, std::uint32_t paneHeight, std::int64_t paneBottom, const double* values,
              RowOfValue rowOf, int index) {
  for (int x = 0; x + 1 < kFrequencyColumns; ++x) {
    // A non-finite value at either end of a segment skips it, so a missing value breaks the curve.
    if (!std::isfinite(values[x]) || !std::isfinite(values[x + 1])) continue;
    DrawLineClipped(paneRows, kWidth, paneHeight, x, rowOf(values[x]) - paneBottom, x + 1,
                    rowOf(values[x + 1]) - paneBottom, index);
  }
}

}  // namespace

int DecadeColumns(const FrequencyRange& range, int (&columns)[16]) {
  int count = 0;
  const double width = range.high - range.low;
  for (double d = std::floor(range.low) + 1; d < range.high && count < 16; ++d) {
    if (d <= range.low) continue;
    // For example, a range of -1..1 has width 2 and one interior decade, d = 0, at column
    // floor(399 x 1 / 2 + 0.5) = 200; the count stops at 16 to stay inside the array.
    columns[count++] = static_cast<int>(std::floor((kFrequencyColumns - 1) * (d - range.low) / width + 0.5));
  }
  return count;
}

void ClearFrequencyPicture(RowTable rows, const FrequencyRange& range) {
  FillImage(rows, kHeight, kWidth);
  // The time view's nine fine rows (its columns are only the frame's).
  DrawGrid(rows, kHeight, kWidth, 2, 9, kFineGrid);
  int decades[16];
  const int count = DecadeColumns(range, decades);
  for (int i = 0; i < count; ++i) DrawVLine(rows, static_cast<std::uint32_t>(decades[i]), 0, kHeight - 1, kFineGrid);
  // The frame is drawn last, so index 10 overwrites the fine lines wherever they meet.
  DrawGrid(rows, kHeight, kWidth, 2, 3, kFrame);
}

void DrawFrequencyCurve(RowTable rows, const FrequencyAxes& axes, const FrequencyColumns& columns, int index) {
  DrawPane(rows + kPaneSplitRow, kMagnitudeRows, kPaneSplitRow, columns.db,
           [&axes](double db) { return MagnitudeRow(axes.magnitude, db); }, index);
  DrawPane(rows, kPhaseRows, 0, columns.phase, [&axes](double deg) { return PhaseRow(axes.phase, deg); }, index);
}

Extremes MagnitudeExtremes(const FrequencyColumns& columns) {
  Extremes e;
  for (const double v : columns.db) e.Hold(v);
  return e;
}

Extremes PhaseExtremes(const FrequencyColumns& columns) {
  Extremes e;
  for (const double v : columns.phase) e.Hold(v);
  return e;
}

}  // namespace tdplot
