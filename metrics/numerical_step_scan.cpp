#include "metrics/numerical_step_scan.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <vector>

#include "accurate/delay_estimate.h"
#include "accurate/numerical_curve.h"
#include "accurate/talbot_inversion.h"
#include "expr/float_traps.h"
#include "expr/trapped_walk.h"
#include "laplace/euler_inversion.h"

namespace tdplot {
namespace {

constexpr int kPerDecade = 10;
constexpr int kFirst = -10 * kPerDecade;     // 1e-10 s ..
constexpr int kCount = 19 * kPerDecade + 1;  // .. 1e9 s after the delay
constexpr int kGiveUp = 10;                  // faults in a row that end the walk
constexpr double kBand = 0.02;
constexpr double kTolerance = 1e-8;  // the Euler algorithm's digits, and some

double ScanTime(int k) { return std::pow(10.0, static_cast<double>(kFirst + k) / kPerDecade); }

// e^(sT) F(s), over s for the step response: the transform whose inverse
// is y or y' after the delay.
struct Undelayed {
  TransferFunction F;
  double delay;
  bool step;
  Complex operator()(Complex s) const {
    Complex value = F(s);
    if (step) value = value / s;
    return delay > 0 ? exp(s * delay) * value : value;
  }
};

// y (step) or y' at t >= 0 by the Euler algorithm, trapped; NaN where it
// has no value (a fault, or the first 2.5 % of the delay after it).
double EulerAt(TransferFunction F, double delay, bool step, double t) {
  if (t < delay) return 0.0;
  if (t - delay < kNoValueAfterDelay * delay) return std::nan("");
  double value = std::nan("");
  const Undelayed G{F, delay, step};
  const CommandFault fault = RunTrapped([&value, &G, t, delay] { value = EulerInverse(FunctionOf(G), t - delay); });
  return fault == CommandFault::None ? value : std::nan("");
}

}  // namespace

NumericalStep NumericalStepScan(TransferFunction F, double final) {
  NumericalStep result;
  const Undelayed stepOfF{F, 0.0, true};
  result.delay = EstimateDelay(FunctionOf(stepOfF));
  const double delay = result.delay;
  const Undelayed G{F, delay, true}, slopeG{F, delay, false};

  // The grid after the delay, walked from the longest time down so that the
  // faults of large |s| end it early.
  double y[kCount], slope[kCount], second[kCount];
  std::fill(std::begin(y), std::end(y), std::nan(""));
  std::fill(std::begin(slope), std::end(slope), std::nan(""));
  std::fill(std::begin(second), std::end(second), std::nan(""));
  bool dropped[kCount] = {};
  auto body = [&](int i) {
    const int k = kCount - 1 - i;
    const double tau = ScanTime(k);
    if (tau < kNoValueAfterDelay * delay) return false;
    y[k] = EulerInverse(FunctionOf(G), tau);
    slope[k] = EulerInverse(FunctionOf(slopeG), tau);
    second[k] = TalbotInverse(FunctionOf(G), tau);
    return true;
  };
  WalkTrapped(kCount, dropped, body, kGiveUp);

  StepScan& scan = result.scan;
  scan.points.push_back({0.0, 0.0, 0.0});
  if (delay > 0) scan.points.push_back({delay, 0.0, 0.0});
  double largest = std::fabs(final), difference = 0;
  bool compared = false;
  std::vector<double> tail;  // y over the last decade
  for (int k = 0; k < kCount; ++k) {
    const double tau = ScanTime(k);
    if (tau < kNoValueAfterDelay * delay || dropped[kCount - 1 - k] || !std::isfinite(y[k]) ||
        !std::isfinite(slope[k])) {
      continue;
    }
    scan.points.push_back({delay + tau, y[k], slope[k]});
    largest = std::max(largest, std::fabs(y[k]));
    if (std::isfinite(second[k])) {
      difference = std::max(difference, std::fabs(second[k] - y[k]));
      compared = true;
    }
    if (k >= kCount - 1 - kPerDecade) tail.push_back(y[k]);
  }
  // The band around a final value of 0 is taken of the largest |y|.
  const double band = kBand * (final != 0 ? std::fabs(final) : largest);
  result.settles = !tail.empty() && std::all_of(tail.begin(), tail.end(),
                                                [final, band](double v) { return std::fabs(v - final) <= band; });
  result.deviation = compared && largest > 0 ? difference / largest : StepMetrics::kNone;
  scan.value = [F, delay](double t) { return EulerAt(F, delay, true, t); };
  scan.slope = [F, delay](double t) { return EulerAt(F, delay, false, t); };
  scan.tolerance = kTolerance;
  scan.flatAtEnd = false;
  scan.timeScale = ScanTime(0);
  return result;
}

}  // namespace tdplot
