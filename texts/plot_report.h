// What the status line under the buttons says: the verdict of the check
// after a plot, why a plot left the amplitude range, hints after a typing
// mistake, what a plotted text assigned, and the readout under the mouse.  Plain text
// (UTF-8); the window only shows it.
#pragma once

#include <string>
#include <string_view>

#include <vector>

#include "time_view/plot_scale.h"
#include "session/plot_session.h"
#include "expr/evaluator_state.h"
#include "expr/failure.h"
#include "laplace/curve_check.h"

namespace tdplot {

// "Checked by a second method: agrees within 0.0003",
// "May be off by up to 0.040 near t = 1.30 s: a second inversion method
// disagrees", "Accuracy unknown: the second method could not evaluate F(s)".
// Deviation and time in the units of the scale.
std::string VerdictText(const CurveCheck& check, const PlotScale& scale = {});

// Which sample broke the amplitude limit, and when; under Auto amplitude,
// which was too large for any.
std::string OutOfRangeText(double value, double time, const PlotScale& scale = {});

// After a Plot that failed: the typing hints for text (typing_hints.h),
// with the user's variables as known names, when the evaluator rejected it;
// none after a fault or a refused length (status StatusOk).
std::vector<std::string> RejectedTextHints(std::string_view text, const Failure& failure,
                                           const EvaluatorState& variables);

// After a Plot that failed: the hints that follow its message.  Out of
// range, which sample left the range and when (OutOfRangeText); rejected
// by the evaluator, the typing hints for text (typing_hints.h); nothing
// for any other failure.
std::vector<std::string> PlotFailureHints(std::string_view text, const PlotReport& report,
                                          const EvaluatorState& variables);

// After a Plot that evaluated text to its end: what the text stored in or
// removed from the variables, "k = 0.5 stored", "k removed", each name once,
// in the order of the text, joined by ", ".  The values are those in the
// evaluator's state after the Plot (after).  "" for a text that assigns
// nothing.
std::string AssignmentText(std::string_view text, const EvaluatorState& after);

// The readout for the mouse over picture pixel (column, row), rows counted
// from the bottom: the time, the latest curve's value there (left out when
// there is no curve or no value, curveValue NaN; named "step" in the step
// view, else "f(t)") and the amplitude of the pointed row.
std::string ReadoutText(int column, int row, double curveValue, const PlotScale& scale = {});

// Hints after a Plot: the curve's own Auto span, when it lies a decade or
// more from the span shown; that Auto amplitude would draw a curve that left
// the range; how many drawn samples were not finite; which earlier curves a
// new view left out of the picture, and why.
std::string SpanHintText(double span);
std::string AutoAmplitudeHintText();
std::string NonFiniteText(int count);
std::string LeftOutText(const std::vector<LeftOutCurve>& leftOut);

}  // namespace tdplot
