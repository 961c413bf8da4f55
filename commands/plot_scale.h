// The fixed scale of the plot picture, for everything drawn or read around
// it: sample k (t = 0.05 (k + 1)) sits at column 2k + 1, so 40 columns make
// a second and column x is t = (x + 1) / 40; value v sits at row
// trunc(100 v + 128), rows counted from the bottom, so row r starts at
// v = (r - 128) / 100.
#pragma once

#include "commands/plot_area.h"
#include "commands/plot_command.h"

#include <utility>

namespace tdplot {

inline constexpr double kColumnsPerSecond = 40.0;
inline constexpr double kRowsPerUnit = 100.0;
inline constexpr int kZeroRow = 128;

constexpr double TimeOfColumn(double x) { return (x + 1) / kColumnsPerSecond; }
constexpr double ColumnOfTime(double t) { return t * kColumnsPerSecond - 1; }
constexpr double ValueOfRow(double row) { return (row - kZeroRow) / kRowsPerUnit; }
// The real row of a value, before truncation: 100 v + 128.
constexpr double RowOfValue(double v) { return kRowsPerUnit * v + kZeroRow; }

// The picture columns to mark for a stretch of sample times: the columns of
// its samples and one more on each side, so that a single sample shows.
std::pair<int, int> ColumnsOfSpan(double from, double to);

// The time of sample k as the sampler reaches it, by accumulation.
double SampleTime(int k);

// The curve through samples[0 .. count-1] at time t, joined by straight
// lines as the picture joins them; NaN outside the samples' times or next
// to a NaN sample.
double CurveValueAt(const double* samples, int count, double t);

}  // namespace tdplot
