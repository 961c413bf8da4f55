// The Plot command: sample the inverse Laplace transform of the typed F(s)
// (or of F(s)/s for the step response), check the start of the response
// against the amplitude range, and draw it as a yellow polyline into the
// picture, all at a scale (plot_scale.h).
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "time_view/plot_area.h"
#include "time_view/plot_scale.h"
#include "expr/complex.h"
#include "expr/evaluator_state.h"
#include "expr/expression.h"
#include "expr/expression_function.h"
#include "expr/failure.h"
#include "laplace/inverse_laplace.h"
#include "ximage3/raster.h"

namespace tdplot {

// The expression of the latest plain Plot (PlotCommand, SampleCurve and
// SampleResponse on a text): 119 characters and a terminating zero.  It is
// parsed once per Plot and evaluated against the module state
// (evaluator.h).
inline constexpr std::size_t kExpressionCapacity = 120;
extern char CurrentExpression[kExpressionCapacity];
// Where each evaluation of that Plot leaves its value.
extern Complex TransferValue;
// CurrentExpression as the latest plain Plot parsed it.
const Expression& CurrentExpressionTree();

// The transfer function whose inverse is the response: F itself, or F
// divided by s with the evaluator's own division, so that the step
// response of F is, bit for bit, the impulse response of "(F)/s".  F must
// outlive it.
TransferFunction ResponseFunction(const ExpressionFunction& F, Response response);

struct PlotOutcome {
  // NothingToDraw is the plot session's: a text that does not depend on s
  // at a view where its impulse c delta(t) has no sample to show.
  enum Kind { Drawn, AmplitudeOutOfRange, Failed, NothingToDraw };
  Kind kind = Failed;
  std::string message;   // empty when Drawn
  bool sampled = false;  // samples[0..398] hold the response
  // Failed because the evaluator rejected the text (its status and where it
  // stopped) or faulted; nothing failed otherwise.
  Failure failure;
  // AmplitudeOutOfRange: the first checked sample beyond the limit, or
  // under Auto amplitude the drawn sample too large for any amplitude.
  int outOfRangeSample = -1;
};

// The first half of Plot: copies text into CurrentExpression and samples
// the response at the scale's times (399 samples), then fits them to the
// scale (FitToScale).  Drawn here means "ready to draw": nothing has been
// drawn yet.  An expression that the evaluator rejects at any sample point
// fails with its message and position, and a text of more than 119
// characters is refused.
PlotOutcome SampleCurve(std::string_view text, const PlotScale& scale, double (&samples)[kSampleCapacity]);

// SampleCurve in its two steps.  SampleResponse fails or gives Drawn with
// the samples; FitToScale then applies the range check of a fixed or typed
// amplitude (samples 0..124 within +-110/R, a NaN among them an invalid
// operation, else AmplitudeOutOfRange; with the accurate method a NaN is a
// sample without a value and passes) or, under Auto amplitude, refuses
// only drawn samples beyond kLargestPeak.
PlotOutcome SampleResponse(std::string_view text, const PlotScale& scale, double (&samples)[kSampleCapacity]);
// The same for a parsed expression against a state of the caller's, which
// keeps what the evaluations leave in it ("s" at the last point, the
// text's assignments, "ans"); value takes each evaluation's value.
PlotOutcome SampleResponse(const Expression& expression, EvaluatorState& state, Complex& value,
                           const PlotScale& scale, double (&samples)[kSampleCapacity]);
// A Plot of a text that does not fit CurrentExpression: refused, with the
// message that says so.
PlotOutcome TooLongOutcome(std::size_t length);
PlotOutcome FitToScale(const double* samples, const PlotScale& scale);

// Of the drawn samples 0..197: how many are NaN or infinite, and the
// largest finite magnitude (0 when none is finite).
int NonFiniteDrawnSamples(const double* samples);
double DrawnPeak(const double* samples);

// The second half: joins samples 0..197 with DrawLine at the scale's rows,
// clipped to the 400 x 256 picture; a segment with a NaN end is left out,
// and so is one with an infinite end unless the scale is range checked (an
// infinity there saturates to the edge of the picture, as it always did).
// In palette index `index`: the yellow of every curve unless the curves
// are told apart (plot_area.h).
void DrawCurve(RowTable rows, const PlotScale& scale, const double* samples, int index = kCurveIndex);

// Both halves, for a picture with nothing else to fit: the caller shows the
// picture when the outcome is Drawn; on any other outcome the picture is
// unchanged.
PlotOutcome PlotCommand(RowTable rows, std::string_view text, double (&samples)[kSampleCapacity],
                        const PlotScale& scale = {});

}  // namespace tdplot
