#include "time_view/plot_scale.h"

#include <algorithm>
#include <cmath>

#include "time_view/plot_area.h"
#include "laplace/nice_value.h"
#include "laplace/time_grid.h"

namespace tdplot {

double PlotScale::SampleTime(int k) const { return GridTime(Step(), Step(), k); }

bool PlotScale::SampleRow(double v, std::int64_t& row) const {
  const double y = RowOfValue(v);
  if (std::isnan(y)) return false;
  const double t = std::trunc(y);
  if (t <= -2147483648.0) {
    row = -2147483648LL;
  } else if (t >= 2147483647.0) {
    row = 2147483647LL;
  } else {
    row = static_cast<std::int64_t>(t);
  }
  return true;
}

std::pair<int, int> PlotScale::ColumnsOfSpan(double from, double to) const {
  const auto column = [this](double t, int side) {
    const long x = std::lround(ColumnOfTime(t)) + side;
    return static_cast<int>(std::clamp(x, 0L, static_cast<long>(kPictureWidth - 1)));
  };
  return {column(from, -1), column(to, +1)};
}

double PlotScale::CurveValueAt(const double* samples, int count, double t) const {
  if (samples == nullptr || count <= 0) return std::nan("");
  // Sample k lies at about (k + 1) * step; the accumulated times differ
  // from that by far less than a pixel.
  const double position = t / Step() - 1;
  if (position < 0 || position > count - 1) return std::nan("");
  const int k = static_cast<int>(position);
  if (k == count - 1) return samples[k];
  const double fraction = position - k;
  return samples[k] + (samples[k + 1] - samples[k]) * fraction;
}

bool FitFullScale(double peak, double& fullScale) {
  if (!(peak <= kLargestPeak)) return false;
  if (peak == 0) {
    fullScale = 1;
    return true;
  }
  double a = NiceAtOrAbove(peak * 128 / 127);
  // The product above may round either way: the rule is peak <= A 127/128.
  if (peak > a * 127 / 128) a = NiceAtOrAbove(a * 1.5);
  // Rows stay finite numbers (R = 128 / A) for the tiniest peaks.
  fullScale = std::max(a, 1e-300);
  return true;
}

}  // namespace tdplot
