// The scale of the plot picture: the one value from which everything drawn
// or read around the picture follows.  The picture is 400 columns and 256
// rows whatever the scale; with span S and full scale A:
// - sample k belongs to t = (S/200)(k + 1) and sits at column 2k + 1, so
//   column x is t = (x + 1) S / 400; the sampler runs from start = step =
//   S/200 to end = 2S - S/400 (399 samples) and Plot draws samples 0..197;
// - value v sits at row trunc(R v + 128) with R = 128 / A rows per unit,
//   rows counted from the bottom, so row r starts at v = (r - 128) / R;
// - Plot's range check holds samples 0..124 within +-110/R, unless the
//   amplitude is Auto; the check's tolerance is half a pixel, 0.5/R, and it
//   compares both curves clipped to +-A, the range the rows can show.
// The default scale (10 s, A = 1.28, so R = 100 exactly) is the picture
// the tool has always drawn: every one of those numbers is exact there.
#pragma once

#include <cstdint>
#include <utility>

#include "options/view_settings.h"
#include "laplace/response.h"

namespace tdplot {

inline constexpr int kZeroRow = 128;
inline constexpr int kSampleCapacity = 500;
inline constexpr int kPlotSampleCount = 399;
inline constexpr int kCheckedSamples = 125;  // the range check's samples 0..124
inline constexpr int kDrawnSegments = 197;   // joining samples 0..197
// Samples 0..199: those drawn, and those the readout under the mouse
// reaches up to the right edge (t = S is sample 199).
inline constexpr int kPictureSamples = 200;

struct PlotScale {
  Response response = Response::Impulse;
  double span = kDefaultSpan;            // S, seconds across the picture
  double fullScale = kDefaultFullScale;  // A, the value at the top edge
  bool rangeChecked = true;              // false under Auto amplitude
  // How the samples are computed; with the accurate method a NaN sample
  // has no value (not drawn, not range checked) rather than a fault.
  Method method = Method::FivePole;

  bool operator==(const PlotScale&) const = default;

  // The sample spacing, which is also the time of sample 0.
  double Step() const { return span / 200; }
  double End() const { return 2 * span - span / 400; }
  double RowsPerUnit() const { return 128 / fullScale; }
  double RangeLimit() const { return 110 / RowsPerUnit(); }
  double Tolerance() const { return 0.5 / RowsPerUnit(); }
  double Clip() const { return fullScale; }

  double TimeOfColumn(double x) const { return (x + 1) * span / 400; }
  double ColumnOfTime(double t) const { return t * 400 / span - 1; }
  // The real row of a value, before truncation: R v + 128.
  double RowOfValue(double v) const { return RowsPerUnit() * v + kZeroRow; }
  double ValueOfRow(double row) const { return (row - kZeroRow) / RowsPerUnit(); }

  // The time of sample k as the sampler reaches it, by accumulation.
  double SampleTime(int k) const;
  // The picture row of a value, trunc(R v + 128) saturated to the 32-bit
  // range; false for a NaN, which has no row.
  bool SampleRow(double v, std::int64_t& row) const;
  // The picture columns to mark for a stretch of sample times: the columns
  // of its samples and one more on each side, so that a single sample shows.
  std::pair<int, int> ColumnsOfSpan(double from, double to) const;
  // The curve through samples[0 .. count-1] at time t, joined by straight
  // lines as the picture joins them; NaN outside the samples' times or next
  // to a NaN sample.
  double CurveValueAt(const double* samples, int count, double t) const;
};

// The full scale that Auto amplitude gives drawn values whose largest
// magnitude is peak: the smallest 1, 2 or 5 x 10^k that holds peak within
// A 127/128 (so the curve fills 40..99 % of the half height); 1 for a peak
// of 0.  Peaks above kLargestPeak have none: false.
inline constexpr double kLargestPeak = 1e300;
bool FitFullScale(double peak, double& fullScale);

}  // namespace tdplot
