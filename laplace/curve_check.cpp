/*
 * Computes a second curve for the five-pole samples by Euler inversion at the same times, then
 * compares the two. EulerCurve evaluates F once, under the floating-point traps, and keeps the
 * times, the values and where a fault hit. CompareCurves clips both curves, tracks the largest
 * difference and groups neighbouring out-of-tolerance samples into spans. The split lets one
 * SecondCurve be compared again at another tolerance or clip without calling F.
 */
#include "laplace/curve_check.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "expr/float_traps.h"
#include "laplace/euler_inversion.h"
#include "laplace/time_grid.h"

namespace tdplot {

SecondCurve EulerCurve(TransferFunction F, int count, double start, double step) {
  assert(count >= 0 && count <= kMaxCheckedSamples);
  SecondCurve second;
  second.count = count;
  WalkTimeGrid(start, HUGE_VAL, step, count, [&second](int k, double t) { second.times[k] = t; });
  // The second method under the traps; `reached` tells where a fault hit.
  int reached = 0;
  const CommandFault fault = RunTrapped([&second, &reached, F, count] {
    for (reached = 0; reached < count; ++reached) {
      second.values[reached] = EulerInverse(F, second.times[reached]);
    }
  });
  // reached is the index being computed when the fault hit; std::min covers a fault after the loop
  // has finished, when reached equals count.
  if (fault != CommandFault::None && count > 0) second.failedAt = second.times[std::min(reached, count - 1)];
  return second;
}

CurveCheck CompareCurves(const double* samples, const SecondCurve& second, double tolerance, double clip) {
  const auto Clip = [clip](double v) { return std::clamp(v, -clip, clip); };
  const int count = second.count;
  const double* times = second.times;
  const double* euler = second.values;
  CurveCheck check;
  if (!std::isnan(second.failedAt)) {
    check.time = second.failedAt;
    return check;
  }
  double largest = 0.0;
  double largestTime = count > 0 ? times[0] : 0.0;
  bool inRun = false;  // the previous sample was beyond the tolerance too
  for (int k = 0; k < count; ++k) {
    // A missing Euler value makes the verdict Unknown at that time, so any spans found so far are
    // dropped.
    if (std::isnan(euler[k])) {
      check.time = times[k];
      check.disagreements.clear();
      return check;
    }
    // A NaN sample ends the current run, so disagreements on either side of it become separate
    // spans.
    if (std::isnan(samples[k])) {
      inRun = false;
      continue;
    }
    const double difference = std::fabs(Clip(samples[k]) - Clip(euler[k]));
    if (difference > largest) {
      largest = difference;
      largestTime = times[k];
    }
    const bool beyond = difference > tolerance;
    // Example: samples 3, 4 and 6 beyond the tolerance give the spans [t3, t4] and [t6, t6].
    if (beyond && inRun) {
      check.disagreements.back().to = times[k];
    } else if (beyond) {
      check.disagreements.push_back({times[k], times[k]});
    }
    inRun = beyond;
  }
  // With count zero this gives Ok, a deviation of 0 and a time of 0.
  check.verdict = largest > tolerance ? Verdict::Inaccurate : Verdict::Ok;
  check.deviation = largest;
  check.time = largestTime;
  return check;
}

CurveCheck CheckCurve(TransferFunction F, const double* samples, int count, double start, double step,
                      double tolerance, double clip) {
  const SecondCurve second = EulerCurve(F, count, start, step);
  return CompareCurves(samples, second, tolerance, clip);
}

}  // namespace tdplot
