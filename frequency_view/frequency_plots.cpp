/*
 * Keeps every curve since Clear, together with their shared range, and redraws the whole bitmap
 * from them. Plot parses and probes a text, scans it, chooses the range, fits the new curve, and
 * keeps it only if it has a value; it then refits the older curves when the range changed. Render
 * chooses the scales from every curve's extremes and draws every curve. Fit skips columns already
 * at the range, and AutoRangeOf caches each curve's Auto range per unit, so a redraw evaluates
 * nothing new. Each evaluation runs through a CurveFunction holding its own copy of the curve's
 * starting variables.
 */
#include "frequency_view/frequency_plots.h"

#include "expr/evaluate_trapped.h"
#include "expr/expression_function.h"
#include "time_view/messages.h"
#include "time_view/plot_command.h"
#include "texts/text_format.h"
#include "frequency_view/frequency_picture.h"

namespace tdplot {
namespace {

// Hertz uses slot 1 and any other unit slot 0, matching the rad/s, Hz order of autoRange.
int UnitIndex(FrequencyUnit unit) { return unit == FrequencyUnit::Hertz ? 1 : 0; }

// F of a curve, evaluated from a copy of the variables its Plot started
// from; one copy serves the evaluations of one step, which see what the
// earlier ones of that step assigned.
struct CurveFunction {
  explicit CurveFunction(const FrequencyCurve& curve) : state(curve.before), F{&curve.expression, &state, &value, nullptr} {}
  // F holds pointers to this object's own state and value, so a copy would still point back into
  // the original.
  CurveFunction(const CurveFunction&) = delete;
  CurveFunction& operator=(const CurveFunction&) = delete;
  TransferFunction Function() const { return FunctionOf(F); }

  EvaluatorState state;
  Complex value;
  ExpressionFunction F;
};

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
  // Empty extremes count as 0, so before any curve the scales are those that hold 0.
  axes_ = ChooseAxes({}, {});
}

RowTable FrequencyPlots::Rows() const { return store_.RowTables[static_cast<std::size_t>(bitmap_)].data(); }

const AutoRange& FrequencyPlots::AutoRangeOf(FrequencyCurve& curve, FrequencyUnit unit) {
  const int u = UnitIndex(unit);
  if (!curve.hasAutoRange[u]) {
    const CurveFunction F(curve);
    curve.autoRange[u] = ChooseAutoRange(F.Function(), curve.scan, unit);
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
    // The first curve's range is taken as it is; each later one is joined into it.
    joined = any ? JoinAutoRanges(joined, own) : own;
    any = true;
  };
  for (const auto& curve : curves_) join(*curve);
  if (extra != nullptr) join(*extra);
  return FromAuto(joined, settings_.unit);
}

void FrequencyPlots::Fit(FrequencyCurve& curve, const FrequencyRange& range) {
  // The evaluation count keeps a columns record that matches the range but was never computed from
  // passing as fitted.
  if (curve.columns.range == range && curve.columns.evaluations > 0) return;
  const CurveFunction F(curve);
  ComputeColumns(F.Function(), curve.scan, range, curve.columns);
  curve.readouts = ComputeReadouts(F.Function(), curve.scan, curve.columns);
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
  for (std::size_t k = 0; k < curves_.size(); ++k) {
    DrawFrequencyCurve(Rows(), axes_, curves_[k]->columns,
                       colour_ ? CurveColourIndex(static_cast<int>(k)) : kCurveIndex);
  }
}

void FrequencyPlots::Clear() {
  curves_.clear();
  range_ = settings_.autoRange ? FrequencyRange{-1, 1, settings_.unit} : settings_.TypedRange();
  Render();
}

FrequencyPlotReport FrequencyPlots::Plot(std::string_view text, const EvaluatorState& variables) {
  FrequencyPlotReport report;
  if (text.size() >= kExpressionCapacity) {
    report.message = ExpressionTooLongText(text.size());
    return report;
  }
  auto curve = std::make_unique<FrequencyCurve>();
  curve->text = std::string(text);
  curve->expression.Parse(curve->text.c_str());
  curve->before = variables;

  // A text the evaluator refuses wherever s lies fails with its message.
  // A division by zero stops the evaluation before it reaches the rest of
  // the text: then a second point looks further.
  EvaluatorState probed = variables;
  // The loop goes on to the second point only while the evaluation ends in a division by zero
  // without a fault; any other outcome ends the probing.
  for (const double w : {1.0, 2.718281828459045}) {
    StoreVariable(probed, "s", 1, Complex(0.0, w));
    const TrappedEvaluation probe = EvaluateTrapped(curve->expression, probed);
    if (probe.fault != CommandFault::None || probe.status != StatusDivideByZero) {
      // A fault does not reject the text. Only a status other than OK or division by zero does,
      // and it returns before any curve or range changes.
      if (probe.fault == CommandFault::None && RejectsText(probe.status)) {
        report.failure = probe;
        report.message = report.failure.Text();
        return report;
      }
      break;
    }
  }

  {
    const CurveFunction F(*curve);
    // The scan comes before RangeFor, because AutoRangeOf reads the new curve's scan.
    curve->scan = ScanJw(F.Function());
  }
  const FrequencyRange range = RangeFor(curve.get());
  Fit(*curve, range);
  // Returning here leaves range_ and the older curves untouched, since refitting happens only
  // below.
  if (!curve->columns.AnyValue()) {
    report.message = NoFrequencyValueText(range);
    return report;
  }
  if (!(range == range_)) {
    range_ = range;
    // The new curve is already fitted; Fit's range check makes any curve already at range_ cost
    // nothing.
    for (const auto& old : curves_) Fit(*old, range_);
  }
  curves_.push_back(std::move(curve));
  Render();
  report.drawn = true;
  report.curve = curves_.back().get();
  return report;
}

void FrequencyPlots::SetSettings(const FrequencySettings& settings) {
  settings_ = settings;
  // With no curves under Auto there is nothing to join, so the same -1..1 placeholder as Clear is
  // used.
  range_ = curves_.empty() && settings_.autoRange ? FrequencyRange{-1, 1, settings_.unit} : RangeFor(nullptr);
  for (const auto& curve : curves_) Fit(*curve, range_);
  Render();
}

void FrequencyPlots::SetColourCurves(bool colour) {
  colour_ = colour;
  Render();
}

FrequencyValue FrequencyPlots::ValueAt(const FrequencyCurve& curve, double w) const {
  const CurveFunction F(curve);
  // The value is computed afresh from the scan, not read from the columns, so w need not lie in
  // the range shown.
  return ValueAtFrequency(F.Function(), curve.scan, w);
}

}  // namespace tdplot
