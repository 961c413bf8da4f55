/*
 * Picks the path for the step metrics and gates it. The structure path checks validity, the final
 * value and any oscillation too slow to follow, then reads the exact scan. The numerical path
 * checks the final value near 0, a real pole on the positive axis, Euler–Talbot agreement and
 * settling, then reads the numerical scan. A failed gate returns through Unsettling, which keeps
 * only the reason and pole and leaves every metric NaN.
 */
#include "metrics/step_metrics.h"

#include <cmath>
#include <vector>

#include "laplace/auto_span.h"
#include "metrics/exact_step_scan.h"
#include "metrics/final_value.h"
#include "metrics/numerical_step_scan.h"
#include "metrics/step_parts.h"

namespace tdplot {
namespace {

// The Euler and Talbot values of the numerical path agree within this
// share of the largest |y|, or the response is not known.
constexpr double kAgreement = 1e-3;

StepMetrics Unsettling(const FinalValue& final) {
  StepMetrics none;
  none.reason = final.reason;
  none.pole = final.pole;
  return none;
}

}  // namespace

StepMetrics StepMetricsOf(const Structure& structure) {
  if (!IsValid(structure)) return Unsettling(FinalValueOf(structure));
  const std::vector<StepPart> parts = StepPartsOf(structure);
  const FinalValue final = FinalValueOf(structure, parts);
  if (final.reason != Unsettled::None) return Unsettling(final);
  // A NaN real part means no such pole was found.
  if (const Complex pole = UnfollowedOscillation(parts); !std::isnan(pole.re)) {
    return Unsettling({StepMetrics::kNone, Unsettled::LightlyDamped, pole});
  }
  StepMetrics metrics = MetricsOfScan(ExactStepScan(parts), final.value);
  metrics.deviation = 0;
  return metrics;
}

StepMetrics StepMetricsOf(TransferFunction F) {
  FinalValue final = FinalValueNear0(F);
  if (final.reason != Unsettled::None) return Unsettling(final);
  int evaluations = 0;
  if (const double pole = LargestUnstableRealPole(F, evaluations); pole > 0) {
    final.reason = Unsettled::UnstablePole;
    final.pole = Complex(pole, 0.0);
    return Unsettling(final);
  }
  const NumericalStep step = NumericalStepScan(F, final.value);
  // Written negated so that a NaN deviation, where nothing was compared, also counts as
  // Unresolved.
  if (!(step.deviation <= kAgreement)) {
    final.reason = Unsettled::Unresolved;
    return Unsettling(final);
  }
  if (!step.settles) {
    final.reason = Unsettled::NotSettled;
    return Unsettling(final);
  }
  StepMetrics metrics = MetricsOfScan(step.scan, final.value);
  metrics.deviation = step.deviation;
  return metrics;
}

}  // namespace tdplot
