#include "commands/plot_command.h"

#include <cmath>
#include <cstring>

#include "commands/messages.h"
#include "commands/plot_area.h"
#include "commands/plot_scale.h"
#include "expr/evaluator.h"
#include "expr/float_traps.h"
#include "laplace/inverse_laplace.h"

namespace tdplot {

char CurrentExpression[kExpressionCapacity] = {};
Complex TransferValue;

namespace {

// The first evaluation that failed during the running command.
int g_failedStatus = StatusOk;
int g_failedOffset = 0;

// Runs trapped: every object here is trivially destructible.  True when a
// checked sample leaves the amplitude range.
bool SampleAndCheck(double* samples) {
  SampleInverseLaplace(ExpressionTransferFunction, samples, kPlotStart, kPlotEnd, kPlotStep);
  // Ordered comparisons: a NaN among the checked samples faults here.
  double lowest = samples[0];
  double highest = samples[0];
  for (int k = 1; k < kCheckedSamples; ++k) {
    const double v = samples[k];
    if (OrderedLess(v, lowest)) {
      lowest = v;
    } else if (OrderedLess(highest, v)) {
      highest = v;
    }
  }
  return OrderedLess(kAmplitudeLimit, highest) || OrderedLess(lowest, -kAmplitudeLimit);
}

}  // namespace

Complex ExpressionTransferFunction(Complex s) {
  SetVariable("s", s);
  int errorOffset = 0;
  const int status = EvaluateExpression(CurrentExpression, TransferValue, errorOffset);
  if (status != StatusOk && InsideTrappedRegion()) {
    g_failedStatus = status;
    g_failedOffset = errorOffset;
    AbortTrapped();
  }
  return TransferValue;
}

bool SampleRow(double v, std::int64_t& row) {
  const double y = RowOfValue(v);
  if (std::isnan(y)) return false;
  const double t = std::trunc(y);
  if (t <= -2147483648.0) {
    row = -2147483648LL;
  } else if (t >= 2147483647.0) {
    row = 2147483647LL;
  } else {
    row = static_cast<std::int64_t>(t);
  }
  return true;
}

PlotOutcome PlotCommand(RowTable rows, std::string_view text, double (&samples)[kSampleCapacity]) {
  PlotOutcome outcome;
  if (text.size() >= kExpressionCapacity) {
    outcome.message = ExpressionTooLongText(text.size());
    return outcome;
  }
  std::memcpy(CurrentExpression, text.data(), text.size());
  CurrentExpression[text.size()] = '\0';

  g_failedStatus = StatusOk;
  bool outOfRange = false;
  const CommandFault fault = RunTrapped([&outOfRange, &samples] { outOfRange = SampleAndCheck(samples); });
  if (fault == CommandFault::Aborted) {
    outcome.message = EvaluationErrorText(g_failedStatus, g_failedOffset);
    outcome.status = g_failedStatus;
    outcome.errorOffset = g_failedOffset;
    return outcome;
  }
  if (fault != CommandFault::None) {
    outcome.message = FaultMessage(fault);
    return outcome;
  }
  outcome.sampled = true;
  if (outOfRange) {
    outcome.kind = PlotOutcome::AmplitudeOutOfRange;
    outcome.message = kAmplitudeOutOfRange;
    // No NaN among them, or the check would have faulted: plain compares.
    for (int k = 0; k < kCheckedSamples && outcome.outOfRangeSample < 0; ++k) {
      if (samples[k] > kAmplitudeLimit || samples[k] < -kAmplitudeLimit) outcome.outOfRangeSample = k;
    }
    return outcome;
  }

  // Samples past the checked stretch may leave the picture or be NaN: their
  // segments are clipped to it, and a segment with a NaN end is left out.
  std::int64_t row[kDrawnSegments + 1];
  bool hasRow[kDrawnSegments + 1];
  for (int k = 0; k <= kDrawnSegments; ++k) hasRow[k] = SampleRow(samples[k], row[k]);
  const auto inside = [](std::int64_t y) { return y >= 0 && y < kPictureHeight; };
  for (int k = 1; k <= kDrawnSegments; ++k) {
    if (!hasRow[k - 1] || !hasRow[k]) continue;
    const auto x0 = static_cast<std::uint32_t>(2 * k - 1);
    const auto x1 = static_cast<std::uint32_t>(2 * k + 1);
    if (inside(row[k - 1]) && inside(row[k])) {
      DrawLine(rows, x0, static_cast<std::uint32_t>(row[k - 1]), x1, static_cast<std::uint32_t>(row[k]),
               kCurveIndex);
    } else {
      DrawLineClipped(rows, kPictureWidth, kPictureHeight, x0, row[k - 1], x1, row[k], kCurveIndex);
    }
  }
  outcome.kind = PlotOutcome::Drawn;
  return outcome;
}

}  // namespace tdplot
