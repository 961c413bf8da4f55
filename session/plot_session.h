// The plot session: every curve since Clear, and the view they are drawn
// at.  The window and tdplot-cli both plot, check and redraw through it,
// so that a picture, its checks and its scale come out the same in both.
//
// The session owns the user's variables and "ans": each Plot evaluates its
// text against them, so that what one text stores the next one reads, as
// typed one after the other.  Everything else evaluates against copies.
//
// A curve is kept as what it takes to draw it again at any view: its text
// parsed and the variables before its Plot (so that "k=0.5" before
// "k/(s+1)" still holds when the curve is redrawn).  For the view it was
// last drawn at it also keeps its samples and the second method's curve,
// so that a redraw that only changes the amplitude evaluates nothing
// again.  Rendering a view is Clear, then every curve and every Run2 again
// in their order, each re-checked.
//
// The picture is bitmap 0 of the store; it must be set up (SetUpPlotArea).
// A session may also keep the frequency view (frequency_plots.h) in a
// second bitmap: each Plot then adds its curve to both views and Clear
// empties both, so that switching views only changes the bitmap shown.
// The response (impulse or step) belongs to the time view alone; the
// frequency view always shows F itself.  So does the method: with the
// accurate one a curve's structure is analysed once, from the variables
// before its Plot (structure/structure_analysis.h), when first needed, and
// its samples come from time_view/accurate_sampling.h.
//
// With Colour Curves (ViewSettings::colourCurves) curve k since Clear is
// drawn in palette index CurveColourIndex(k) of both pictures, and the
// session writes the colours of figure_colours.h (those for a black
// background) into those entries; without it they stay zero, so that the
// palette is the one the pictures have always had.
#pragma once

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frequency_view/frequency_plots.h"
#include "structure/structure_analysis.h"
#include "time_view/plot_command.h"
#include "time_view/plot_scale.h"
#include "options/view_settings.h"
#include "expr/evaluator_state.h"
#include "expr/expression.h"
#include "laplace/curve_check.h"
#include "ximage3/ximage3_store.h"

namespace tdplot {

struct SessionCurve {
  std::string text;
  Expression expression;
  EvaluatorState before;  // the user's variables when its Plot started
  // The variables as its latest sampling left them: its check starts from
  // there when it follows that sampling.
  EvaluatorState sampled;
  // The text does not depend on s (constant_transfer.h): only views that
  // draw a constant F show it.
  bool constant = false;
  // This curve's own Auto span for each method and response; NaN until
  // asked for.
  double autoSpan[2][2] = {{std::nan(""), std::nan("")}, {std::nan(""), std::nan("")}};
  // Its structure and self-check, from `before`; made when first needed.
  std::optional<CurveStructure> structure;
  // At the span, response and method of `sampledAt`: how sampling ended,
  // the samples, and the second method's curve once it was needed (with
  // the accurate method: its numerical path's, which comes with the
  // samples, or none for an exact curve).
  PlotScale sampledAt;
  PlotOutcome sampling;
  double samples[kSampleCapacity];
  bool exact = false;
  double mismatch = 0;  // exact: the self-check's
  bool hasSecond = false;
  SecondCurve second;
  // At the session's scale: the outcome of fitting it, whether it is in
  // the picture, and its check there.
  PlotOutcome outcome;
  bool shown = false;
  CurveCheck check;
};

// A curve that a view left out of the picture, and why.
struct LeftOutCurve {
  std::string text;
  std::string message;
};

// What one Plot tells the user.
struct PlotReport {
  PlotOutcome outcome;
  // The samples Plot computed (outcome.sampled), at sampledAt's span and
  // response.
  std::vector<double> samples;
  PlotScale sampledAt;
  PlotScale scale;  // the picture's scale afterwards
  CurveCheck check;  // when drawn
  // Drawn samples that are NaN or infinite, left out of the picture (Auto
  // amplitude only; a fixed amplitude's range check stops those).
  int nonFiniteSamples = 0;
  // Earlier curves that the new view no longer holds.
  std::vector<LeftOutCurve> leftOut;
  // When the span is not Auto: this curve's Auto span, if it lies a decade
  // or more away from the span shown (NaN otherwise).
  double suggestedSpan = std::nan("");
  // When the amplitude is not Auto and the curve was out of range: Auto
  // amplitude would draw it.
  bool autoAmplitudeFits = false;
  // The frequency view's outcome, when the session keeps that view.
  FrequencyPlotReport frequency;
};

// What redrawing at a new view tells the user.
struct ViewReport {
  PlotScale scale;
  std::vector<LeftOutCurve> leftOut;
  int nonFiniteSamples = 0;
};

class PlotSession {
 public:
  explicit PlotSession(XImage3Store& store);
  // With the frequency view drawn into bitmap frequencyBitmap of store
  // (set up like bitmap 0).
  PlotSession(XImage3Store& store, int frequencyBitmap);

  const ViewSettings& Settings() const { return settings_; }
  const PlotScale& Scale() const { return scale_; }
  // The latest curve drawn by Plot, or nullptr (after Clear, or when a
  // view left it out).
  const SessionCurve* Latest() const;
  // Every curve since Clear that Plot drew, in plotting order, whether the
  // view shows it now or not (shown), with its text, its samples (at
  // sampledAt, which is the session's scale for every curve the view
  // holds) and its check.
  int CurveCount() const { return static_cast<int>(curves_.size()); }
  const SessionCurve& Curve(int i) const { return *curves_[static_cast<std::size_t>(i)]; }
  // The palette index curve i is drawn in: its own under Colour Curves
  // (CurveColourIndex), else the one yellow.
  int CurveIndexOf(int i) const;
  // The frequency view, or nullptr when the session does not keep one.
  const FrequencyPlots* Frequency() const { return frequency_.get(); }
  // The user's variables and "ans", as the Plots so far left them; the
  // caller may evaluate against them (tdplot-cli's --eval) or read them.
  const EvaluatorState& Variables() const { return variables_; }
  EvaluatorState& Variables() { return variables_; }
  // The structure of the latest curve drawn by Plot (as Latest()), analysed
  // now if no Plot needed it yet; nullptr when there is no such curve.
  const CurveStructure* LatestStructure();
  // The accurate method's numerical path computes the samples the picture
  // shows (kPictureSamples) and leaves the others NaN, unless every one is
  // wanted (a samples file).  Set before the first Plot.
  void KeepAllSamples(bool all) { allSamples_ = all; }

  // Blanks the picture and forgets every curve.
  void Clear();
  // Plots text at the current settings, fitting Auto span and amplitude to
  // every curve since Clear.  On any outcome but Drawn the picture and the
  // curves are as they were; the variables are as the text's sampling left
  // them whenever it was sampled, drawn or not.  A text that does not
  // depend on s, at a view that draws no constant F, is evaluated as a Plot
  // evaluates it (its assignments hold) and gives NothingToDraw.
  PlotReport Plot(std::string_view text);
  // Draws the coefficient solver's dots; returns the error text or "".
  std::string Run2();
  // Redraws everything at new settings.  The variables and "ans" are as
  // they were before.  A change of the view shown
  // or of the frequency settings alone leaves the time picture as it is;
  // the frequency picture is redrawn only when its settings change.
  ViewReport SetView(const ViewSettings& settings);

 private:
  // Drawing order: a curve (index into curves_) or a Run2.
  static constexpr int kRun2 = -1;

  RowTable Rows() const;
  // A constant curve at a view that does not draw it: it counts for no
  // Auto choice and stays out of the picture.
  bool Refused(const SessionCurve& curve) const;
  double AutoSpanOf(SessionCurve& curve, Response response, Method method);
  // The span of settings for the curves since Clear and, if given, one more.
  double SpanFor(const ViewSettings& settings, SessionCurve* extra);
  // Samples from the curve's variables (and forgets the second curve)
  // unless done at this span, response and method already; true when it
  // sampled.
  bool SampleAt(SessionCurve& curve, const PlotScale& scale);
  // Samples at scale with the scale's method, the text's evaluations going
  // into state.
  void Sample(SessionCurve& curve, EvaluatorState& state, const PlotScale& scale);
  // The full scale of Auto amplitude over every curve sampled at scale.
  double AutoFullScale(const PlotScale& scale, const SessionCurve* extra) const;
  // Fits, draws and checks curve i at scale_; justSampled: its check
  // follows its sampling and starts from the variables that left.
  void Show(int i, bool justSampled);
  void Render(std::vector<LeftOutCurve>& leftOut);

  XImage3Store& store_;
  ViewSettings settings_;
  PlotScale scale_;
  EvaluatorState variables_{};
  std::vector<std::unique_ptr<SessionCurve>> curves_;
  std::vector<int> order_;
  int latest_ = -1;
  bool allSamples_ = false;
  std::unique_ptr<FrequencyPlots> frequency_;
};

}  // namespace tdplot
