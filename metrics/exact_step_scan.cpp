#include "metrics/exact_step_scan.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

#include "accurate/exact_response.h"
#include "accurate/poles.h"
#include "accurate/response_split.h"

namespace tdplot {
namespace {

constexpr double kDecays = 40;             // e^-40: a mode is gone
constexpr int kPointsPerLevel = 16;        // then the step doubles
constexpr double kFinestShare = 1.0 / 16;  // of the fastest time constant
constexpr double kCoarsest = 1.0 / 250;    // of the horizon
constexpr double kPerPeriod = 16;          // points a period of a live oscillation
constexpr double kMostPoints = 500000;     // the coarsest step at least horizon / this
constexpr int kLeastPerSegment = 16;       // between two delays

struct Oscillation {
  double step;      // the grid step it needs
  double lifetime;  // after a start, kDecays / -Re p
};

// What the poles of the step's proper parts say about its time scales.
struct Scales {
  double fastest = 0;  // the largest |p|
  double slowest = 0;  // the longest decay time
  int order = 0;
  std::vector<Oscillation> oscillations;
};

Scales ScalesOf(const std::vector<SplitTerm>& parts) {
  Scales scales;
  for (const SplitTerm& part : parts) {
    if (Degree(part.numerator) < 0) continue;
    scales.order = std::max(scales.order, Degree(part.denominator));
    for (const Complex p : Roots(part.denominator)) {
      const double size = std::hypot(p.re, p.im);
      if (size == 0 || p.re >= 0) continue;  // the step itself; nothing else reaches here
      scales.fastest = std::max(scales.fastest, size);
      scales.slowest = std::max(scales.slowest, -1 / p.re);
      if (p.im > 0) scales.oscillations.push_back({2 * std::numbers::pi / p.im / kPerPeriod, kDecays / -p.re});
    }
  }
  return scales;
}

struct Grid {
  std::vector<double> times, steps;  // as exact_response.h takes them
  std::vector<double> shown;         // the times of the points: a left limit at its delay
};

// A point at `time` reached from the previous one by `step`: the step as
// the time was built, so that equal steps share one exponential.
void Add(Grid& grid, double time, double shown, double step) {
  grid.steps.push_back(step);
  grid.times.push_back(time);
  grid.shown.push_back(shown);
}
void Add(Grid& grid, double time, double shown) {
  Add(grid, time, shown, grid.times.empty() ? 0.0 : time - grid.times.back());
}

// From each start (0 and the delays) to the next, steps from fine to
// coarse, never coarser than a live oscillation allows; at a delay the
// value from the left, then from the right.
Grid MakeGrid(const std::vector<double>& starts, double horizon, const Scales& scales) {
  const double coarsest = horizon * kCoarsest;
  const double floor = horizon / kMostPoints;
  const double finest = scales.fastest > 0 ? kFinestShare / scales.fastest : coarsest;
  Grid grid;
  for (std::size_t i = 0; i < starts.size(); ++i) {
    const double start = starts[i];
    const bool last = i + 1 == starts.size();
    const double end = last ? horizon : starts[i + 1];
    Add(grid, start, start);
    double step = std::min(finest, (end - start) / kLeastPerSegment);
    int atLevel = 0;
    for (double t = start;;) {
      double h = std::min(step, coarsest);
      for (const Oscillation& o : scales.oscillations) {
        if (t - start < o.lifetime) h = std::min(h, o.step);
      }
      h = std::max(h, floor);
      while (t + h == t) h *= 2;  // far from 0 a fine step vanishes in the rounding of t
      t += h;
      if (t >= end) break;
      Add(grid, t, t, h);
      if (++atLevel == kPointsPerLevel) {
        step *= 2;
        atLevel = 0;
      }
    }
    if (last) {
      Add(grid, end, end);
    } else {
      Add(grid, std::nextafter(end, 0.0), end);  // before the delayed term starts
    }
  }
  return grid;
}

double ExactAt(const Structure& structure, Response response, double t) {
  const double step = 0;
  double out = 0;
  ExactResponseAt(structure, response, &t, &step, 1, &out);
  return out;
}

}  // namespace

StepScan ExactStepScan(const Structure& structure) {
  const std::vector<SplitTerm> parts = SplitResponse(structure, Response::Step);
  const Scales scales = ScalesOf(parts);
  std::vector<double> starts{0.0};
  for (const SplitTerm& part : parts) {
    if (Degree(part.numerator) >= 0 && part.delay > 0 && part.delay != starts.back()) starts.push_back(part.delay);
  }
  const double lastDelay = starts.back();
  double reach = (kDecays + 2 * scales.order) * scales.slowest;
  if (reach == 0) reach = lastDelay > 0 ? lastDelay : 1;  // constant after the last delay
  const Grid grid = MakeGrid(starts, lastDelay + reach, scales);

  const auto count = grid.times.size();
  std::vector<double> y(count), slope(count);
  ExactResponseAt(structure, Response::Step, grid.times.data(), grid.steps.data(), static_cast<int>(count), y.data());
  ExactResponseAt(structure, Response::Impulse, grid.times.data(), grid.steps.data(), static_cast<int>(count),
                  slope.data());
  StepScan scan;
  scan.points.reserve(count);
  for (std::size_t k = 0; k < count; ++k) scan.points.push_back({grid.shown[k], y[k], slope[k]});
  scan.value = [structure](double t) { return ExactAt(structure, Response::Step, t); };
  scan.slope = [structure](double t) { return ExactAt(structure, Response::Impulse, t); };
  scan.tolerance = 1e-9;
  scan.flatAtEnd = scales.fastest == 0;
  scan.timeScale = count > 1 ? grid.times[1] - grid.times[0] : 1;
  return scan;
}

}  // namespace tdplot
