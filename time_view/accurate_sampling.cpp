/*
 * Samples a curve for the accurate method in two stages. EvaluateAtTheEnds first evaluates the
 * text against the caller's state at the sampler's first and last points, so failures and side
 * effects match a five-pole Plot. Only when that succeeds does SampleAccurately fill the samples,
 * from a trusted structure's exact response or from the numerical path on a copy of the starting
 * variables. ExactCheck turns the self-check mismatch into the check an exact curve reports.
 */
#include "time_view/accurate_sampling.h"

#include <algorithm>
#include <cmath>

#include "accurate/delay_estimate.h"
#include "accurate/exact_response.h"
#include "accurate/numerical_curve.h"
#include "expr/expression_function.h"
#include "expr/float_traps.h"
#include "laplace/inverse_laplace.h"
#include "laplace/time_grid.h"

namespace tdplot {
namespace {

// Where the five-pole sampler calls F first and last: its first pole over
// the first sample time, its last pole over the last.
struct SamplerEnds {
  Complex first, last;
};
SamplerEnds SamplerEndsOf(const PlotScale& scale) {
  // Ends as the last time the walk gives, or as the first sample time if the walk gives none.
  double last = scale.Step();
  WalkTimeGrid(scale.Step(), scale.End(), scale.Step(), kPlotSampleCount, [&last](int, double t) { last = t; });
  return {InversionPoles[0] / scale.Step(), InversionPoles[kPoleCount - 1] / last};
}

// The text's evaluations against state: Drawn, or Failed as a five-pole
// Plot fails.
PlotOutcome EvaluateAtTheEnds(const Expression& expression, EvaluatorState& state, const PlotScale& scale) {
  PlotOutcome outcome;
  Complex value;
  const ExpressionFunction F{&expression, &state, &value, &outcome.failure};
  const SamplerEnds ends = SamplerEndsOf(scale);
  // First, then last: the order in which the sampler evaluates F.
  outcome.failure.fault = RunTrapped([F, ends] {
    F(ends.first);
    F(ends.last);
  });
  // An aborted run is not counted as a fault here; failure.Failed() alone decides the outcome.
  if (outcome.failure.fault == CommandFault::Aborted) outcome.failure.fault = CommandFault::None;
  if (outcome.failure.Failed()) {
    outcome.message = outcome.failure.Text();
    return outcome;
  }
  outcome.sampled = true;
  outcome.kind = PlotOutcome::Drawn;
  return outcome;
}

}  // namespace

AccurateSampling SampleAccurately(const Expression& expression, const EvaluatorState& before, EvaluatorState& state,
                                  const CurveStructure& structure, const PlotScale& scale,
                                  double (&samples)[kSampleCapacity], int count) {
  AccurateSampling sampling;
  sampling.outcome = EvaluateAtTheEnds(expression, state, scale);
  // After a failed evaluation no sample is written.
  if (!sampling.outcome.sampled) return sampling;
  const double step = scale.Step();
  // Trusted: the exact response at all kPlotSampleCount times, starting one step in.
  if (structure.Trusted()) {
    ExactCurve(structure.analysis.structure, scale.response, step, step, kPlotSampleCount, samples);
    sampling.exact = true;
    sampling.mismatch = structure.check.mismatch;
    return sampling;
  }
  // A copy, so that evaluating F at the samples leaves the caller's state as the end evaluations
  // left it.
  EvaluatorState copy = before;
  Complex value;
  const ExpressionFunction F{&expression, &copy, &value, nullptr};
  const TransferFunction response = ResponseFunction(F, scale.response);
  sampling.delay = EstimateDelay(response);
  // A count of 0 becomes kPictureSamples, and one above kPlotSampleCount becomes kPlotSampleCount.
  count = std::clamp(count, kPictureSamples, kPlotSampleCount);
  EulerCurveAfterDelay(response, sampling.delay, step, step, count, samples);
  std::fill(samples + count, samples + kPlotSampleCount, std::nan(""));
  // The second method runs only at the kDrawnSegments + 1 drawn samples, for the check.
  sampling.second = TalbotCurve(response, sampling.delay, samples, kDrawnSegments + 1, step, step);
  return sampling;
}

CurveCheck ExactCheck(double mismatch) {
  CurveCheck check;
  check.verdict = Verdict::Exact;
  check.deviation = mismatch;
  return check;
}

}  // namespace tdplot
