#include "laplace/curve_check.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "expr/float_traps.h"
#include "laplace/euler_inversion.h"

namespace tdplot {
namespace {

double Clip(double v) { return std::clamp(v, -kCheckClip, kCheckClip); }

}  // namespace

CurveCheck CheckCurve(TransferFunction F, const double* samples, int count, double start, double step) {
  assert(count >= 0 && count <= kMaxCheckedSamples);
  double times[kMaxCheckedSamples];
  double euler[kMaxCheckedSamples];
  double t = start;
  for (int k = 0; k < count; ++k) {
    times[k] = t;
    t = t + step;  // accumulated, as the sampler walks its grid
  }

  // The second method under the traps; `reached` tells where a fault hit.
  int reached = 0;
  const CommandFault fault = RunTrapped([&] {
    for (reached = 0; reached < count; ++reached) euler[reached] = EulerInverse(F, times[reached]);
  });

  CurveCheck check;
  if (fault != CommandFault::None) {
    if (count > 0) check.time = times[std::min(reached, count - 1)];
    return check;
  }
  double largest = 0.0;
  double largestTime = count > 0 ? times[0] : start;
  bool inRun = false;  // the previous sample was beyond the tolerance too
  for (int k = 0; k < count; ++k) {
    if (std::isnan(euler[k])) {
      check.time = times[k];
      check.disagreements.clear();
      return check;
    }
    if (std::isnan(samples[k])) {
      inRun = false;
      continue;
    }
    const double difference = std::fabs(Clip(samples[k]) - Clip(euler[k]));
    if (difference > largest) {
      largest = difference;
      largestTime = times[k];
    }
    const bool beyond = difference > kCheckTolerance;
    if (beyond && inRun) {
      check.disagreements.back().to = times[k];
    } else if (beyond) {
      check.disagreements.push_back({times[k], times[k]});
    }
    inRun = beyond;
  }
  check.verdict = largest > kCheckTolerance ? Verdict::Inaccurate : Verdict::Ok;
  check.deviation = largest;
  check.time = largestTime;
  return check;
}

}  // namespace tdplot
