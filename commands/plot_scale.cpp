#include "commands/plot_scale.h"

#include <algorithm>
#include <cmath>

namespace tdplot {

std::pair<int, int> ColumnsOfSpan(double from, double to) {
  const auto column = [](double t, int side) {
    const long x = std::lround(ColumnOfTime(t)) + side;
    return static_cast<int>(std::clamp(x, 0L, static_cast<long>(kPictureWidth - 1)));
  };
  return {column(from, -1), column(to, +1)};
}

double SampleTime(int k) {
  double t = kPlotStart;
  for (int i = 0; i < k; ++i) t = t + kPlotStep;
  return t;
}

double CurveValueAt(const double* samples, int count, double t) {
  if (samples == nullptr || count <= 0) return std::nan("");
  // Sample k lies at about (k + 1) * step; the accumulated times differ
  // from that by far less than a pixel.
  const double position = t / kPlotStep - 1;
  if (position < 0 || position > count - 1) return std::nan("");
  const int k = static_cast<int>(position);
  if (k == count - 1) return samples[k];
  const double fraction = position - k;
  return samples[k] + (samples[k + 1] - samples[k]) * fraction;
}

}  // namespace tdplot
