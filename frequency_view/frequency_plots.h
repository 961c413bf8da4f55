// The frequency view of the plot session: every curve since Clear as its
// magnitude and phase over one frequency range, drawn into one bitmap of
// the store.  The window and tdplot-cli both plot through it, so their
// frequency pictures come out the same.
//
// A curve keeps its text parsed, the variables its Plot started from, its
// scan (from which its Auto range and readouts come) and its columns at
// the range shown.  Auto fits every curve (their ranges joined, at most 8
// decades, keeping the low end); the scales hold every curve.  A redraw at
// an unchanged range evaluates nothing.  Every evaluation runs against a
// copy of the curve's variables: the view changes no one else's.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "options/view_settings.h"
#include "expr/evaluator_state.h"
#include "expr/expression.h"
#include "expr/failure.h"
#include "frequency/auto_range.h"
#include "frequency_view/frequency_axes.h"
#include "frequency/frequency_columns.h"
#include "frequency/readouts.h"
#include "ximage3/ximage3_store.h"

namespace tdplot {

struct FrequencyCurve {
  std::string text;
  Expression expression;
  EvaluatorState before;  // the variables its Plot started from
  FrequencyScan scan;
  AutoRange autoRange[2];      // by unit: rad/s, Hz
  bool hasAutoRange[2] = {false, false};
  FrequencyColumns columns;    // at the range shown
  FrequencyReadouts readouts;  // over those columns
};

struct FrequencyPlotReport {
  bool drawn = false;
  std::string message;  // why not, when not drawn
  Failure failure;      // the evaluator's status and offset for a text it rejects
  // When drawn: the new curve (owned by the view).
  const FrequencyCurve* curve = nullptr;
};

class FrequencyPlots {
 public:
  // Draws into bitmap `bitmap` of store, which must be set up (a 400 x 256
  // picture with the plot palette).
  FrequencyPlots(XImage3Store& store, int bitmap);

  const FrequencySettings& Settings() const { return settings_; }
  const FrequencyRange& Range() const { return range_; }
  const FrequencyAxes& Axes() const { return axes_; }
  int CurveCount() const { return static_cast<int>(curves_.size()); }
  const FrequencyCurve& Curve(int i) const { return *curves_[static_cast<std::size_t>(i)]; }
  // The latest curve, or nullptr after Clear.
  const FrequencyCurve* Latest() const { return curves_.empty() ? nullptr : curves_.back().get(); }

  // Blanks the picture at the settings' range and forgets every curve.
  void Clear();
  // Adds text's curve, evaluated from the given variables (the user's,
  // which stay as they are); on any outcome but drawn the picture and the
  // curves are as they were.
  FrequencyPlotReport Plot(std::string_view text, const EvaluatorState& variables);
  // Redraws every curve at new settings.
  void SetSettings(const FrequencySettings& settings);
  // Draws curve k since Clear in its own palette index (CurveColourIndex)
  // or every curve in the one yellow, and redraws.
  void SetColourCurves(bool colour);
  bool ColourCurves() const { return colour_; }
  // Magnitude and phase of a curve at w (rad/s), by the phase convention
  // that does not depend on the range.
  FrequencyValue ValueAt(const FrequencyCurve& curve, double w) const;

 private:
  RowTable Rows() const;
  const AutoRange& AutoRangeOf(FrequencyCurve& curve, FrequencyUnit unit);
  FrequencyRange RangeFor(FrequencyCurve* extra);
  void Fit(FrequencyCurve& curve, const FrequencyRange& range);
  void Render();

  XImage3Store& store_;
  int bitmap_;
  FrequencySettings settings_;
  bool colour_ = false;
  FrequencyRange range_;
  FrequencyAxes axes_;
  std::vector<std::unique_ptr<FrequencyCurve>> curves_;
};

// "F(jw) has no finite non-zero value from WMIN to WMAX" (in the range's
// unit, %.9g).
std::string NoFrequencyValueText(const FrequencyRange& range);

}  // namespace tdplot
