/*
 * Keeps the time view's curves, draws them into the store's picture, and answers Plot and SetView
 * with reports. Each curve keeps its text, the variables from before its Plot, its parsed
 * expression, and caches filled on demand: its structure, its Auto span for each method and
 * response, and samples tagged with the scale they were taken at. SampleAt uses that tag so that a
 * curve is resampled only when span, response or method change. order_ lists curve indices and
 * kRun2 marks in the order they were drawn, and Render replays that list after clearing the
 * picture. Plot samples a new curve first and adds it only once it draws; SetView settles a new
 * scale, resamples the curves and replays them.
 */
#include "session/plot_session.h"

#include <algorithm>

#include "accurate/exact_span.h"
#include "accurate/numerical_span.h"
#include "expr/expression_function.h"
#include "figure/figure_colours.h"
#include "session/constant_transfer.h"
#include "time_view/accurate_sampling.h"
#include "time_view/check_command.h"
#include "time_view/messages.h"
#include "time_view/plot_area.h"
#include "time_view/run2_command.h"
#include "laplace/auto_span.h"

namespace tdplot {
namespace {

// These index each curve's autoSpan table: the response picks the column (step 1, otherwise 0) and
// the method picks the row (accurate 1, otherwise 0).
constexpr int ResponseIndex(Response response) { return response == Response::Step ? 1 : 0; }
constexpr int MethodIndex(Method method) { return method == Method::Accurate ? 1 : 0; }

// Samples depend only on span, response and method; the full scale changes only how they are
// fitted, so a change of amplitude needs no new sampling.
bool SameSampling(const PlotScale& a, const PlotScale& b) {
  return a.span == b.span && a.response == b.response && a.method == b.method;
}

// The settings that shape the time picture.
bool SameTimeView(const ViewSettings& a, const ViewSettings& b) {
  // Frequency settings and the view kind are left out, which lets SetView skip the redraw when
  // only those change.
  return a.response == b.response && a.autoSpan == b.autoSpan && a.span == b.span &&
         a.autoAmplitude == b.autoAmplitude && a.fullScale == b.fullScale && a.method == b.method &&
         a.colourCurves == b.colourCurves;
}

// The curve colours that read on the pictures' black.
std::vector<RgbColour> PictureCurveColours() {
  std::vector<RgbColour> colours;
  for (const Rgb& c : CurveColours(FigureBackground::Black)) colours.push_back({c.red, c.green, c.blue});
  return colours;
}

const CurveStructure& StructureOf(SessionCurve& curve) {
  // Analysed once, on first use, from the variables before the curve's Plot, so later changes to
  // the user's variables do not alter it.
  if (!curve.structure) curve.structure = AnalyseCurve(curve.expression, curve.before);
  return *curve.structure;
}

PlotOutcome NothingToDraw() {
  PlotOutcome outcome;
  outcome.kind = PlotOutcome::NothingToDraw;
  outcome.message = kConstantImpulse;
  return outcome;
}

}  // namespace

PlotSession::PlotSession(XImage3Store& store) : store_(store) {}

// A constant F is kept but not drawn in any view where DrawsConstantF says no, and Render checks
// this again on every redraw, so another view can show it.
bool PlotSession::Refused(const SessionCurve& curve) const { return curve.constant && !DrawsConstantF(settings_); }

PlotSession::PlotSession(XImage3Store& store, int frequencyBitmap)
    : store_(store), frequency_(std::make_unique<FrequencyPlots>(store, frequencyBitmap)) {}

RowTable PlotSession::Rows() const { return store_.RowTables[0].data(); }

const SessionCurve* PlotSession::Latest() const {
  // latest_ is -1 after Clear, and a latest curve that did not draw on its last Show reads as
  // none.
  if (latest_ < 0) return nullptr;
  const SessionCurve& curve = *curves_[static_cast<std::size_t>(latest_)];
  return curve.shown ? &curve : nullptr;
}

void PlotSession::Clear() {
  curves_.clear();
  order_.clear();
  latest_ = -1;
  ClearCommand(Rows());
  if (frequency_) frequency_->Clear();
}

std::string PlotSession::Run2() {
  // The mark is recorded in order_ so that every later Render draws Run2 again at the same place
  // among the curves.
  order_.push_back(kRun2);
  return Run2Command(Rows());
}

const CurveStructure* PlotSession::LatestStructure() {
  if (Latest() == nullptr) return nullptr;
  return &StructureOf(*curves_[static_cast<std::size_t>(latest_)]);
}

double PlotSession::AutoSpanOf(SessionCurve& curve, Response response, Method method) {
  // A NaN entry has not been computed yet; once set, the span is reused for this method and
  // response.
  double& span = curve.autoSpan[MethodIndex(method)][ResponseIndex(response)];
  if (std::isnan(span)) {
    // A trusted structure gives the accurate span exactly; otherwise F is probed from a copy of
    // the variables before its Plot, so the probing changes neither the curve nor the user's
    // variables.
    if (method == Method::Accurate && StructureOf(curve).Trusted()) {
      span = ChooseExactSpan(StructureOf(curve).analysis.structure, response).span;
    } else {
      EvaluatorState state = curve.before;
      Complex value;
      const ExpressionFunction F{&curve.expression, &state, &value, nullptr};
      span = method == Method::Accurate ? ChooseNumericalSpan(FunctionOf(F), response).span
                                        : ChooseAutoSpan(FunctionOf(F), response).span;
    }
  }
  return span;
}

double PlotSession::SpanFor(const ViewSettings& settings, SessionCurve* extra) {
  if (!settings.autoSpan) return settings.span;
  double span = 0;
  // The span fits the longest Auto span of any curve that is drawn: curves wanting 2 and 5 give 5.
  for (const auto& curve : curves_) {
    if (!Refused(*curve)) span = std::max(span, AutoSpanOf(*curve, settings.response, settings.method));
  }
  // The curve being plotted is not in curves_ yet, so it is counted here.
  if (extra != nullptr && !Refused(*extra)) {
    span = std::max(span, AutoSpanOf(*extra, settings.response, settings.method));
  }
  // Nothing to fit: the span stays as it is.
  return span > 0 ? span : scale_.span;
}

void PlotSession::Sample(SessionCurve& curve, EvaluatorState& state, const PlotScale& scale) {
  // The scale is recorded first, because SampleAt compares against it even when the sampling below
  // fails.
  curve.sampledAt = scale;
  curve.exact = false;
  curve.hasSecond = false;
  // Five-pole sampling leaves exact and hasSecond false, so Show computes the second method when
  // it checks the curve.
  if (scale.method == Method::FivePole) {
    Complex value;
    curve.sampling = SampleResponse(curve.expression, state, value, scale, curve.samples);
    return;
  }
  AccurateSampling accurate =
      SampleAccurately(curve.expression, curve.before, state, StructureOf(curve), scale, curve.samples,
                       allSamples_ ? kPlotSampleCount : kPictureSamples);
  curve.sampling = std::move(accurate.outcome);
  curve.exact = accurate.exact;
  curve.mismatch = accurate.mismatch;
  // The numerical path's second method came with its samples.
  curve.hasSecond = curve.sampling.sampled && !accurate.exact;
  if (curve.hasSecond) curve.second = accurate.second;
}

bool PlotSession::SampleAt(SessionCurve& curve, const PlotScale& scale) {
  // Returns whether it sampled; Show uses this to choose which variables the check evaluates from.
  if (SameSampling(curve.sampledAt, scale)) return false;
  // Starting from the variables before the curve's Plot, a resample sees what the first sampling
  // saw, and what it leaves is kept in sampled.
  curve.sampled = curve.before;
  Sample(curve, curve.sampled, scale);
  return true;
}

double PlotSession::AutoFullScale(const PlotScale& scale, const SessionCurve* extra) const {
  double peak = 0;
  const auto fit = [this, &peak, &scale](const SessionCurve& curve) {
    // Curves that are refused, unsampled, or sampled at another span, response or method do not
    // count toward the peak.
    if (Refused(curve) || !curve.sampling.sampled || !SameSampling(curve.sampledAt, scale)) return;
    const double p = DrawnPeak(curve.samples);
    // A peak above kLargestPeak is ignored rather than fitted.
    if (p <= kLargestPeak) peak = std::max(peak, p);
  };
  for (const auto& curve : curves_) fit(*curve);
  if (extra != nullptr) fit(*extra);
  double fullScale = 1;
  FitFullScale(peak, fullScale);
  return fullScale;
}

// With colour off every curve uses the one curve index; with colour on, each takes a colour by its
// position in curves_.
int PlotSession::CurveIndexOf(int i) const { return settings_.colourCurves ? CurveColourIndex(i) : kCurveIndex; }

void PlotSession::Show(int i, bool justSampled) {
  SessionCurve& curve = *curves_[static_cast<std::size_t>(i)];
  // A sampled curve is fitted to the current scale; an unsampled one keeps its sampling outcome,
  // which says why it is not drawn.
  curve.outcome = curve.sampling.sampled ? FitToScale(curve.samples, scale_) : curve.sampling;
  curve.shown = curve.outcome.kind == PlotOutcome::Drawn;
  if (!curve.shown) return;
  DrawCurve(Rows(), scale_, curve.samples, CurveIndexOf(i));
  // Exact samples are checked against the mismatch recorded while sampling, not against a second
  // method.
  if (curve.exact) {
    curve.check = ExactCheck(curve.mismatch);
    return;
  }
  if (!curve.hasSecond) {
    // The check evaluates F as the curve's Plot did: after its sampling
    // when it was just sampled, else from where its Plot started.
    curve.second = SecondMethodCurve(curve.expression, justSampled ? curve.sampled : curve.before, scale_);
    curve.hasSecond = true;
  }
  curve.check = CompareAtScale(curve.samples, curve.second, scale_);
}

void PlotSession::Render(std::vector<LeftOutCurve>& leftOut) {
  ClearCommand(Rows());
  // Replays in the order the items were first drawn, with Run2 marks in their places.
  for (const int item : order_) {
    if (item == kRun2) {
      Run2Command(Rows());
      continue;
    }
    SessionCurve& curve = *curves_[static_cast<std::size_t>(item)];
    // A refused curve is not sampled; it is reported as left out with the constant-impulse
    // message.
    if (Refused(curve)) {
      curve.outcome = NothingToDraw();
      curve.shown = false;
      leftOut.push_back({curve.text, curve.outcome.message});
      continue;
    }
    // SampleAt runs first, so Show knows whether the curve's variables come from this resample.
    Show(item, SampleAt(curve, scale_));
    if (!curve.shown) leftOut.push_back({curve.text, curve.outcome.message});
  }
}

PlotReport PlotSession::Plot(std::string_view text) {
  PlotReport report;
  // The frequency view first: it leaves the variables alone, so its curve
  // starts from the variables the time view's Plot starts from.
  if (frequency_) report.frequency = frequency_->Plot(text, variables_);
  auto curve = std::make_unique<SessionCurve>();
  curve->text = std::string(text);
  curve->before = variables_;
  // A text at or over kExpressionCapacity is never parsed; it is not tested for being constant,
  // keeps the current span and gets a too-long outcome.
  const bool fits = text.size() < kExpressionCapacity;
  if (fits) curve->expression.Parse(curve->text.c_str());
  curve->constant = fits && IndependentOfS(curve->expression, curve->before);

  PlotScale target = scale_;
  target.response = settings_.response;
  target.method = settings_.method;
  // A fixed amplitude is range-checked against the user's full scale; Auto amplitude is fitted
  // later from the peaks.
  target.rangeChecked = !settings_.autoAmplitude;
  if (!settings_.autoAmplitude) target.fullScale = settings_.fullScale;
  // A text too long to plot has no Auto span to find.
  if (fits) target.span = SpanFor(settings_, curve.get());

  // The new curve first: when it fails, no curve changes.  Its sampling
  // runs against the user's variables, which keep what it leaves.
  if (fits) {
    // Sampling runs on variables_ itself, so assignments in the text persist, and sampled keeps a
    // copy of what they became.
    Sample(*curve, variables_, target);
    curve->sampled = variables_;
  } else {
    curve->sampling = TooLongOutcome(text.size());
    curve->sampledAt = target;
  }
  report.outcome = curve->sampling;
  report.sampledAt = target;
  if (curve->sampling.sampled) report.samples.assign(curve->samples, curve->samples + kPlotSampleCount);
  report.scale = scale_;
  // A curve that did not sample is never added; the report carries its outcome and the current
  // scale.
  if (!curve->sampling.sampled) return report;
  if (Refused(*curve)) {
    // Sampled only for what its evaluation leaves behind; its samples are
    // the inversion's rounding noise.
    report.outcome = NothingToDraw();
    report.samples.clear();
    return report;
  }

  if (settings_.autoAmplitude) {
    // Old curves are resampled at the target span so that their peaks count toward the Auto full
    // scale.
    for (const auto& old : curves_) SampleAt(*old, target);
    target.fullScale = AutoFullScale(target, curve.get());
  }
  report.outcome = FitToScale(curve->samples, target);
  if (report.outcome.kind != PlotOutcome::Drawn) {
    if (!report.outcome.sampled) report.samples.clear();
    // The picture keeps its view: so do the curves in it.
    for (const auto& old : curves_) SampleAt(*old, scale_);
    // Auto amplitude is suggested only when the amplitude was fixed, the failure was its range,
    // and the curve's peak would fit under kLargestPeak.
    report.autoAmplitudeFits =
        !settings_.autoAmplitude && report.outcome.kind == PlotOutcome::AmplitudeOutOfRange &&
        DrawnPeak(curve->samples) <= kLargestPeak;
    return report;
  }

  // The new curve's index is the size before the push, and it becomes the latest.
  latest_ = static_cast<int>(curves_.size());
  order_.push_back(latest_);
  curves_.push_back(std::move(curve));
  SessionCurve& added = *curves_.back();
  if (target == scale_) {
    // The view stays: the new curve goes over the picture as it is, which
    // is what a redraw of everything would give.
    Show(latest_, true);
  } else {
    // Any change of span, response, method or full scale redraws every curve at the new scale and
    // collects those that no longer draw.
    scale_ = target;
    Render(report.leftOut);
  }
  report.scale = scale_;
  report.check = added.check;
  if (settings_.autoAmplitude) report.nonFiniteSamples = NonFiniteDrawnSamples(added.samples);
  if (!settings_.autoSpan) {
    const double own = AutoSpanOf(added, settings_.response, settings_.method);
    // Only an Auto span ten times off either way is suggested: with span 1, an own span of 0.08 is
    // suggested, but 0.5 is not.
    if (own <= scale_.span / 10 || own >= scale_.span * 10) report.suggestedSpan = own;
  }
  return report;
}

ViewReport PlotSession::SetView(const ViewSettings& settings) {
  ViewReport report;
  const bool frequencyChanged = !(settings.frequency == settings_.frequency);
  if (settings.colourCurves != settings_.colourCurves) {
    // The palette changes before the redraw below, so Render draws with the new colours.
    SetCurvePalette(store_, settings.colourCurves ? PictureCurveColours() : std::vector<RgbColour>{});
    if (frequency_) frequency_->SetColourCurves(settings.colourCurves);
  }
  if (frequency_ && frequencyChanged) frequency_->SetSettings(settings.frequency);
  // Only the frequency settings or the view kind changed: the time picture stays as it is and
  // nothing is resampled.
  if (SameTimeView(settings, settings_) && (frequencyChanged || settings.view != settings_.view)) {
    settings_ = settings;
    report.scale = scale_;
    return report;
  }
  settings_ = settings;
  // A fresh target: its span comes from the settings or the curves' Auto spans, and falls back to
  // the current span only when nothing fits.
  PlotScale target;
  target.response = settings.response;
  target.method = settings.method;
  target.span = SpanFor(settings, nullptr);
  target.rangeChecked = !settings.autoAmplitude;
  target.fullScale = settings.fullScale;
  if (settings.autoAmplitude) {
    for (const auto& curve : curves_) SampleAt(*curve, target);
    // With no curves there is no peak to fit, so Auto amplitude keeps the current full scale.
    target.fullScale = curves_.empty() ? scale_.fullScale : AutoFullScale(target, nullptr);
  }
  scale_ = target;
  // The picture is redrawn in full even when the target equals the current scale.
  Render(report.leftOut);
  report.scale = scale_;
  return report;
}

}  // namespace tdplot
