#include "frequency_view/frequency_plots.h"


#include "session/evaluation_scope.h"
#include "time_view/messages.h"
#include "time_view/plot_command.h"
#include "texts/text_format.h"
#include "expr/evaluate_trapped.h"
#include "frequency_view/frequency_picture.h"

namespace tdplot {
namespace {

int UnitIndex(FrequencyUnit unit) { return unit == FrequencyUnit::Hertz ? 1 : 0; }

// Puts the evaluator where the curve's Plot found it.
void Select(const FrequencyCurve& curve) {
  RestoreEvaluatorState(curve.before);
  SelectExpression(curve.text);
}

FrequencyRange FromAuto(const AutoRange& a, FrequencyUnit unit) {
  return {static_cast<double>(a.low), static_cast<double>(a.high), unit};
}

// A status that the text itself causes, wherever s lies: everything but a
// division by an exact zero, which belongs to the point.
bool RejectsText(int status) { return status != StatusOk && status != StatusDivideByZero; }

}  // namespace

std::string NoFrequencyValueText(const FrequencyRange& range) {
  return Format("F(jw) has no finite non-zero value from %.9g to %.9g", range.LowValue(), range.HighValue());
}

FrequencyPlots::FrequencyPlots(XImage3Store& store, int bitmap) : store_(store), bitmap_(bitmap) {
  axes_ = ChooseAxes({}, {});
}

RowTable FrequencyPlots::Rows() const { return store_.RowTables[static_cast<std::size_t>(bitmap_)].data(); }

const AutoRange& FrequencyPlots::AutoRangeOf(FrequencyCurve& curve, FrequencyUnit unit) {
  const int u = UnitIndex(unit);
  if (!curve.hasAutoRange[u]) {
    Select(curve);
    curve.autoRange[u] = ChooseAutoRange(ExpressionTransferFunction, curve.scan, unit);
    curve.hasAutoRange[u] = true;
  }
  return curve.autoRange[u];
}

FrequencyRange FrequencyPlots::RangeFor(FrequencyCurve* extra) {
  if (!settings_.autoRange) return settings_.TypedRange();
  bool any = false;
  AutoRange joined;
  const auto join = [&](FrequencyCurve& curve) {
    const AutoRange& own = AutoRangeOf(curve, settings_.unit);
    joined = any ? JoinAutoRanges(joined, own) : own;
    any = true;
  };
  for (const auto& curve : curves_) join(*curve);
  if (extra != nullptr) join(*extra);
  return FromAuto(joined, settings_.unit);
}

void FrequencyPlots::Fit(FrequencyCurve& curve, const FrequencyRange& range) {
  if (curve.columns.range == range && curve.columns.evaluations > 0) return;
  Select(curve);
  ComputeColumns(ExpressionTransferFunction, curve.scan, range, curve.columns);
  curve.readouts = ComputeReadouts(ExpressionTransferFunction, curve.scan, curve.columns);
}

void FrequencyPlots::Render() {
  Extremes magnitude;
  Extremes phase;
  for (const auto& curve : curves_) {
    magnitude.Hold(MagnitudeExtremes(curve->columns));
    phase.Hold(PhaseExtremes(curve->columns));
  }
  axes_ = ChooseAxes(magnitude, phase);
  ClearFrequencyPicture(Rows(), range_);
  for (const auto& curve : curves_) DrawFrequencyCurve(Rows(), axes_, curve->columns);
}

void FrequencyPlots::Clear() {
  curves_.clear();
  range_ = settings_.autoRange ? FrequencyRange{-1, 1, settings_.unit} : settings_.TypedRange();
  Render();
}

FrequencyPlotReport FrequencyPlots::Plot(std::string_view text) {
  FrequencyPlotReport report;
  if (text.size() >= kExpressionCapacity) {
    report.message = ExpressionTooLongText(text.size());
    return report;
  }
  const EvaluationScope scope;
  auto curve = std::make_unique<FrequencyCurve>();
  curve->text = std::string(text);
  curve->before = SaveEvaluatorState();

  // A text the evaluator refuses wherever s lies fails with its message.
  // A division by zero stops the evaluation before it reaches the rest of
  // the text: then a second point looks further.
  SelectExpression(text);
  for (const double w : {1.0, 2.718281828459045}) {
    SetVariable("s", Complex(0.0, w));
    const TrappedEvaluation probe = EvaluateTrapped(CurrentExpression);
    if (probe.fault != CommandFault::None || probe.status != StatusDivideByZero) {
      if (probe.fault == CommandFault::None && RejectsText(probe.status)) {
        report.status = probe.status;
        report.errorOffset = probe.errorOffset;
        report.message = EvaluationErrorText(probe.status, probe.errorOffset);
        return report;
      }
      break;
    }
  }

  RestoreEvaluatorState(curve->before);
  curve->scan = ScanJw(ExpressionTransferFunction);
  const FrequencyRange range = RangeFor(curve.get());
  Fit(*curve, range);
  if (!curve->columns.AnyValue()) {
    report.message = NoFrequencyValueText(range);
    return report;
  }
  if (!(range == range_)) {
    range_ = range;
    for (const auto& old : curves_) Fit(*old, range_);
  }
  curves_.push_back(std::move(curve));
  Render();
  report.drawn = true;
  report.curve = curves_.back().get();
  return report;
}

void FrequencyPlots::SetSettings(const FrequencySettings& settings) {
  const EvaluationScope scope;
  settings_ = settings;
  range_ = curves_.empty() && settings_.autoRange ? FrequencyRange{-1, 1, settings_.unit} : RangeFor(nullptr);
  for (const auto& curve : curves_) Fit(*curve, range_);
  Render();
}

FrequencyValue FrequencyPlots::ValueAt(const FrequencyCurve& curve, double w) const {
  const EvaluationScope scope;
  Select(curve);
  return ValueAtFrequency(ExpressionTransferFunction, curve.scan, w);
}

}  // namespace tdplot
