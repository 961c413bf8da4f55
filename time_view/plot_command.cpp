#include "time_view/plot_command.h"

#include <cmath>
#include <cstring>

#include "time_view/messages.h"
#include "time_view/plot_area.h"
#include "expr/evaluator.h"
#include "expr/float_traps.h"

namespace tdplot {

char CurrentExpression[kExpressionCapacity] = {};
Complex TransferValue;

namespace {

Expression& CurrentTree() {
  static Expression tree;
  return tree;
}

// Runs trapped: ordered comparisons, so that a NaN among the checked
// samples faults.  True when one leaves +-limit.
bool LeavesRange(const double* samples, double limit) {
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
  return OrderedLess(limit, highest) || OrderedLess(lowest, -limit);
}

// The drawn sample of the largest finite magnitude, or -1.
int LargestDrawnSample(const double* samples) {
  int largest = -1;
  for (int k = 0; k <= kDrawnSegments; ++k) {
    if (std::isfinite(samples[k]) && (largest < 0 || std::fabs(samples[k]) > std::fabs(samples[largest]))) {
      largest = k;
    }
  }
  return largest;
}

}  // namespace

const Expression& CurrentExpressionTree() { return CurrentTree(); }

TransferFunction ResponseFunction(const ExpressionFunction& F, Response response) {
  if (response == Response::Impulse) return FunctionOf(F);
  return {[](const void* f, Complex s) { return (*static_cast<const ExpressionFunction*>(f))(s) / s; }, &F};
}

PlotOutcome TooLongOutcome(std::size_t length) {
  PlotOutcome outcome;
  outcome.message = ExpressionTooLongText(length);
  return outcome;
}

PlotOutcome SampleResponse(const Expression& expression, EvaluatorState& state, Complex& value,
                           const PlotScale& scale, double (&samples)[kSampleCapacity]) {
  PlotOutcome outcome;
  const ExpressionFunction F{&expression, &state, &value, &outcome.failure};
  const TransferFunction response = ResponseFunction(F, scale.response);
  const double step = scale.Step();
  const double end = scale.End();
  outcome.failure.fault =
      RunTrapped([response, &samples, step, end] { SampleInverseLaplace(response, samples, step, end, step); });
  if (outcome.failure.fault == CommandFault::Aborted) {
    // The evaluation that failed noted its status and offset.
    outcome.failure.fault = CommandFault::None;
    outcome.message = outcome.failure.Text();
    return outcome;
  }
  if (outcome.failure.fault != CommandFault::None) {
    outcome.message = outcome.failure.Text();
    return outcome;
  }
  outcome.sampled = true;
  outcome.kind = PlotOutcome::Drawn;
  return outcome;
}

PlotOutcome SampleResponse(std::string_view text, const PlotScale& scale, double (&samples)[kSampleCapacity]) {
  if (text.size() >= kExpressionCapacity) return TooLongOutcome(text.size());
  std::memcpy(CurrentExpression, text.data(), text.size());
  CurrentExpression[text.size()] = '\0';
  CurrentTree().Parse(CurrentExpression);
  return SampleResponse(CurrentTree(), ModuleEvaluatorState(), TransferValue, scale, samples);
}

PlotOutcome FitToScale(const double* samples, const PlotScale& scale) {
  PlotOutcome outcome;
  outcome.sampled = true;
  if (!scale.rangeChecked) {
    // Auto amplitude: only a curve too large for any amplitude is refused.
    const int largest = LargestDrawnSample(samples);
    if (largest < 0 || std::fabs(samples[largest]) <= kLargestPeak) {
      outcome.kind = PlotOutcome::Drawn;
    } else {
      outcome.kind = PlotOutcome::AmplitudeOutOfRange;
      outcome.message = kAmplitudeOutOfRange;
      outcome.outOfRangeSample = largest;
    }
    return outcome;
  }
  const double limit = scale.RangeLimit();
  // The accurate method's samples without a value are left out of the
  // check, as they are left out of the picture.
  double valued[kCheckedSamples];
  if (scale.method == Method::Accurate) {
    for (int k = 0; k < kCheckedSamples; ++k) valued[k] = std::isnan(samples[k]) ? 0.0 : samples[k];
    samples = valued;
  }
  bool outOfRange = false;
  const CommandFault fault = RunTrapped([&outOfRange, samples, limit] { outOfRange = LeavesRange(samples, limit); });
  if (fault != CommandFault::None) {
    // A NaN among the checked samples: the plot faults, as if sampling had.
    outcome.sampled = false;
    outcome.failure.fault = fault;
    outcome.message = outcome.failure.Text();
    return outcome;
  }
  if (outOfRange) {
    outcome.kind = PlotOutcome::AmplitudeOutOfRange;
    outcome.message = kAmplitudeOutOfRange;
    // No NaN among them, or the check would have faulted: plain compares.
    for (int k = 0; k < kCheckedSamples && outcome.outOfRangeSample < 0; ++k) {
      if (samples[k] > limit || samples[k] < -limit) outcome.outOfRangeSample = k;
    }
    return outcome;
  }
  outcome.kind = PlotOutcome::Drawn;
  return outcome;
}

PlotOutcome SampleCurve(std::string_view text, const PlotScale& scale, double (&samples)[kSampleCapacity]) {
  const PlotOutcome outcome = SampleResponse(text, scale, samples);
  return outcome.kind == PlotOutcome::Drawn ? FitToScale(samples, scale) : outcome;
}

int NonFiniteDrawnSamples(const double* samples) {
  int count = 0;
  for (int k = 0; k <= kDrawnSegments; ++k) count += std::isfinite(samples[k]) ? 0 : 1;
  return count;
}

double DrawnPeak(const double* samples) {
  const int largest = LargestDrawnSample(samples);
  return largest < 0 ? 0.0 : std::fabs(samples[largest]);
}

void DrawCurve(RowTable rows, const PlotScale& scale, const double* samples, int index) {
  // Samples past the checked stretch may leave the picture or be NaN: their
  // segments are clipped to it, and a segment with a NaN end is left out.
  std::int64_t row[kDrawnSegments + 1];
  bool hasRow[kDrawnSegments + 1];
  for (int k = 0; k <= kDrawnSegments; ++k) {
    hasRow[k] = (scale.rangeChecked || std::isfinite(samples[k])) && scale.SampleRow(samples[k], row[k]);
  }
  const auto inside = [](std::int64_t y) { return y >= 0 && y < kPictureHeight; };
  for (int k = 1; k <= kDrawnSegments; ++k) {
    if (!hasRow[k - 1] || !hasRow[k]) continue;
    const auto x0 = static_cast<std::uint32_t>(2 * k - 1);
    const auto x1 = static_cast<std::uint32_t>(2 * k + 1);
    if (inside(row[k - 1]) && inside(row[k])) {
      DrawLine(rows, x0, static_cast<std::uint32_t>(row[k - 1]), x1, static_cast<std::uint32_t>(row[k]),
               index);
    } else {
      DrawLineClipped(rows, kPictureWidth, kPictureHeight, x0, row[k - 1], x1, row[k], index);
    }
  }
}

PlotOutcome PlotCommand(RowTable rows, std::string_view text, double (&samples)[kSampleCapacity],
                        const PlotScale& scale) {
  PlotOutcome outcome = SampleCurve(text, scale, samples);
  if (outcome.kind == PlotOutcome::Drawn) DrawCurve(rows, scale, samples);
  return outcome;
}

}  // namespace tdplot
