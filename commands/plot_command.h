// The Plot command: sample the inverse Laplace transform of the typed F(s),
// check the start of the response against the amplitude range, and draw it
// as a yellow polyline into the picture.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "expr/complex.h"
#include "ximage3/raster.h"

namespace tdplot {

// The expression of the latest Plot: 119 characters and a terminating zero.
inline constexpr std::size_t kExpressionCapacity = 120;
extern char CurrentExpression[kExpressionCapacity];
// Where each evaluation of CurrentExpression leaves its value.
extern Complex TransferValue;

// The sampler's callback: binds s, evaluates CurrentExpression, returns the
// value.  Inside a trapped command an evaluation that fails ends the command
// (see PlotCommand); elsewhere it returns what the evaluator left.
Complex ExpressionTransferFunction(Complex s);

// The time grid: t = 0.05, 0.10, ... accumulated while t <= 20.0 gives 399
// samples; sample k lies at column 2k + 1.
inline constexpr double kPlotStart = 0.05;
inline constexpr double kPlotEnd = 20.0;
inline constexpr double kPlotStep = 0.05;
inline constexpr int kPlotSampleCount = 399;
inline constexpr int kSampleCapacity = 500;
inline constexpr int kCheckedSamples = 125;  // t up to 6.25 must stay within +-1.1
inline constexpr int kDrawnSegments = 197;   // joining samples 0..197
inline constexpr double kAmplitudeLimit = 1.1;

struct PlotOutcome {
  enum Kind { Drawn, AmplitudeOutOfRange, Failed };
  Kind kind = Failed;
  std::string message;   // empty when Drawn
  bool sampled = false;  // samples[0..398] hold the response
  // Failed because the evaluator rejected the text: its status and the
  // offset where it stopped (StatusOk otherwise).
  int status = 0;
  int errorOffset = 0;
  // AmplitudeOutOfRange: the first checked sample beyond the limit.
  int outOfRangeSample = -1;
};

// Runs Plot on text, drawing through rows (a 400 x 256 picture).  The
// caller shows the picture when the outcome is Drawn; on any other outcome
// the picture is unchanged.  An expression that the evaluator rejects at
// any sample point fails with its message and position instead of being
// drawn, and a text of more than 119 characters is refused.
PlotOutcome PlotCommand(RowTable rows, std::string_view text, double (&samples)[kSampleCapacity]);

// The picture row of a value: trunc(100 v + 128), saturated to the 32-bit
// range; false for a NaN, which has no row.
bool SampleRow(double v, std::int64_t& row);

}  // namespace tdplot
