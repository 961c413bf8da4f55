/*
 * Draws the numerical curve for an F without structure: EstimateDelay finds T, Prepare wraps F as
 * G, Euler inverts G at every sample, then Talbot inverts it at the first samples and
 * CompareCurves judges the two. Prepare stores F and T in file-scope variables that Undelayed
 * reads, so a later Prepare redirects every G handed out before it. Each Euler sample runs in a
 * trapped region; after a fault the walk resumes at the next sample.
 */
#include "accurate/numerical_curve.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <vector>

#include "accurate/delay_estimate.h"
#include "accurate/talbot_inversion.h"
#include "expr/complex.h"
#include "laplace/euler_inversion.h"
#include "laplace/time_grid.h"

namespace tdplot {
namespace {

// G(s) = e^(sT) F(s) for the inversions, which take a plain callback.
TransferFunction g_F = nullptr;
// Shared by every G that Prepare returns; only one F and delay are active at a time.
double g_delay = 0.0;
Complex Undelayed(Complex s) {
  const Complex value = g_F(s);
  return exp(s * g_delay) * value;
}

// The transform whose inverse is g: F itself when there is no delay.
TransferFunction Prepare(TransferFunction F, double delay) {
  g_F = F;
  g_delay = delay;
  return delay > 0 ? Undelayed : F;
}

enum class Place { Before, Gap, After };  // a time against the delay

// With delay 2 and kNoValueAfterDelay 0.025: t = 1.9 is Before, t = 2.04 is Gap (0.04 < 0.05), t =
// 2.05 is After. A delay of 0 or less puts every time After.
Place PlaceOf(double t, double delay) {
  if (delay <= 0) return Place::After;
  if (t < delay) return Place::Before;
  return t - delay < kNoValueAfterDelay * delay ? Place::Gap : Place::After;
}

}  // namespace

NumericalCurve EulerCurveAfterDelay(TransferFunction F, double delay, double start, double step, int count,
                                    double* out) {
  NumericalCurve curve;
  curve.delay = delay;
  std::vector<double> times(static_cast<std::size_t>(count));
  WalkTimeGrid(start, HUGE_VAL, step, count, [&times](int k, double t) { times[static_cast<std::size_t>(k)] = t; });
  const double* t = times.data();
  const TransferFunction G = Prepare(F, delay);
  for (int next = 0; next < count;) {
    volatile int reached = next;  // read after a jump out of the region
    const CommandFault fault = RunTrapped([&reached, out, t, G, delay, count] {
      for (int k = reached; k < count; ++k) {
        reached = k;
        switch (PlaceOf(t[k], delay)) {
          case Place::Before:
            out[k] = 0.0;
            break;
          case Place::Gap:
            out[k] = std::nan("");
            break;
          case Place::After:
            out[k] = EulerInverse(G, t[k] - delay);
            break;
        }
      }
    });
    if (fault == CommandFault::None) break;
    // reached holds the sample being evaluated when the region was left; it alone gets NaN, and
    // only the first fault is recorded.
    const int k = reached;
    out[k] = std::nan("");
    if (curve.firstFault == CommandFault::None) {
      curve.firstFault = fault;
      curve.firstFaultTime = t[k];
    }
    next = k + 1;
    // An abort would repeat at every later sample, so the rest get NaN without being tried.
    if (fault == CommandFault::Aborted) {
      std::fill(out + next, out + count, std::nan(""));
      break;
    }
  }
  // Counts Gap samples and faulted samples alike, along with any NaN the Euler inversion itself
  // returned.
  curve.missing = static_cast<int>(std::count_if(out, out + count, [](double v) { return std::isnan(v); }));
  return curve;
}

SecondCurve TalbotCurve(TransferFunction F, double delay, const double* samples, int count, double start, double step) {
  assert(count >= 0 && count <= kMaxCheckedSamples);
  SecondCurve second;
  second.count = count;
  WalkTimeGrid(start, HUGE_VAL, step, count, [&second](int k, double t) { second.times[k] = t; });
  const TransferFunction G = Prepare(F, delay);
  int reached = 0;
  const CommandFault fault = RunTrapped([&second, &reached, samples, G, delay, count] {
    for (reached = 0; reached < count; ++reached) {
      const double t = second.times[reached];
      // A sample is compared only where Euler gave a value and t is past the gap; elsewhere 0 is
      // stored so that CompareCurves skips it.
      const bool compared = !std::isnan(samples[reached]) && PlaceOf(t, delay) == Place::After;
      second.values[reached] = compared ? TalbotInverse(G, t - delay) : 0.0;
    }
  });
  // The min keeps the index in range when reached ends at count.
  if (fault != CommandFault::None && count > 0) second.failedAt = second.times[std::min(reached, count - 1)];
  return second;
}

NumericalResponse ComputeNumericalResponse(TransferFunction F, double start, double step, int count, int compared,
                                           double tolerance, double clip, double* out) {
  NumericalResponse response;
  // The order matters: Euler's NaNs mark which samples TalbotCurve skips, and only the first
  // min(compared, count, kMaxCheckedSamples) samples are checked.
  const double delay = EstimateDelay(F);
  response.curve = EulerCurveAfterDelay(F, delay, start, step, count, out);
  const SecondCurve second = TalbotCurve(F, delay, out, std::min({compared, count, kMaxCheckedSamples}), start, step);
  response.check = CompareCurves(out, second, tolerance, clip);
  return response;
}

}  // namespace tdplot
