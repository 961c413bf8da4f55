// The Plot command's first half with the accurate method: the samples at a
// scale's 399 times from the structure of F when its self-check trusts it
// (the exact response, accurate/exact_response.h), or else from the
// numerical path (accurate/numerical_curve.h), whose second method's curve
// at the drawn samples comes along for the check.
//
// The text itself is still evaluated against the caller's state, at the
// points where the five-pole sampler evaluates it first and last (the
// first pole of the approximant over the first sample time, the last pole
// over the last one, laplace/inverse_laplace.h): so a text the evaluator
// rejects fails with the message and position a five-pole Plot gives, and
// the text's assignments, "s" and "ans" are left as a five-pole Plot
// leaves them (unless the text reads a variable before it assigns it, and
// so depends on how often it was evaluated).  The samples themselves
// evaluate F only against copies of the variables the curve's Plot
// started from.
#pragma once

#include "expr/evaluator_state.h"
#include "expr/expression.h"
#include "laplace/curve_check.h"
#include "structure/structure_analysis.h"
#include "time_view/plot_command.h"
#include "time_view/plot_scale.h"

namespace tdplot {

struct AccurateSampling {
  // Failed with the evaluator's message, or Drawn ("ready to draw": the
  // range check is FitToScale's).
  PlotOutcome outcome;
  bool exact = false;   // the samples are the trusted structure's exact response
  double mismatch = 0;  // exact: the self-check's largest relative difference
  // The numerical path: the delay it took out, and the second method's
  // curve at samples 0 .. kDrawnSegments (count 0 when exact).
  double delay = 0;
  SecondCurve second;
};

// structure is the analysis of expression against before (AnalyseCurve);
// state takes the text's evaluations.  Samples without a value (right
// after a delay on the numerical path, or where F faulted) are NaN.  The
// numerical path computes the first `count` samples (at least
// kPictureSamples: what the picture shows) and leaves the others NaN; the
// exact response always has all kPlotSampleCount.
AccurateSampling SampleAccurately(const Expression& expression, const EvaluatorState& before, EvaluatorState& state,
                                  const CurveStructure& structure, const PlotScale& scale,
                                  double (&samples)[kSampleCapacity], int count = kPlotSampleCount);

// The check of an exact curve: Verdict::Exact, the self-check's mismatch as
// the deviation, no time.
CurveCheck ExactCheck(double mismatch);

}  // namespace tdplot
