/*
 * Turns the outcome of a Plot and the mouse position into the plain sentences of the status line.
 * Times and values go through TimeText and ValueText, so their units and decimals follow the
 * PlotScale passed in, and the default scale gives the fixed formats. PlotFailureHints chooses by
 * outcome kind between OutOfRangeText and RejectedTextHints. AssignmentText tokenizes the text
 * again and reads the stored values from the evaluator state after the Plot.
 */
#include "texts/plot_report.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

#include "texts/expression_tokens.h"
#include "texts/scale_text.h"
#include "texts/text_format.h"
#include "texts/typing_hints.h"
#include "expr/evaluator.h"
#include "laplace/nice_value.h"

namespace tdplot {
namespace {

// The deviation rounded up to one significant digit, so that "within"
// holds: 0.00027 reads 0.0003.  Anything below a fiftieth of the tolerance
// (0.0001 at the default scale) reads that.
std::string Within(double deviation, double tolerance) {
  const double least = NiceAtOrAbove(tolerance / 50);
  const double value = deviation > least ? deviation : least;
  // unit is the power of ten at or below the value: 0.00027 has log10 about -3.57, so unit = 1e-4.
  const double unit = std::pow(10.0, std::floor(std::log10(value)));
  // 0.00027 / 1e-4 = 2.7 rounds up to 3, giving 0.0003; the 1e-9 keeps a quotient such as
  // 3.0000000001, left by floating-point error on an exact 0.0003, from rising to 4.
  const double rounded = std::ceil(value / unit - 1e-9) * unit;
  // Decimals enough to show the unit's digit: 4 for a unit of 1e-4, none for a unit of 1 or more.
  const int decimals = std::max(0, -static_cast<int>(std::floor(std::log10(unit) + 1e-9)));
  // Past nine decimals the fixed form grows long, so CompactNumber's exponent form is used
  // instead.
  if (decimals > 9) return CompactNumber(rounded);
  return Format("%.*f", decimals, rounded);
}

}  // namespace

std::string VerdictText(const CurveCheck& check, const PlotScale& scale) {
  switch (check.verdict) {
    case Verdict::Ok:
      return "Checked by a second method: agrees within " + Within(check.deviation, scale.Tolerance());
    case Verdict::Inaccurate:
      // The deviation gets three decimals at the default full scale and the time two, both scaled
      // by the PlotScale passed in.
      return "May be off by up to " + ValueText(check.deviation, scale.fullScale, 3) + " near t = " +
             TimeText(check.time, scale.span, 2) + ": a second inversion method disagrees";
    case Verdict::Exact:
      return "Exact: the response of F's structure";
    case Verdict::Unknown:
      // Unknown, and any verdict the switch does not list, ends in the return below.
      break;
  }
  return "Accuracy unknown: the second method could not evaluate F(s)";
}

std::string OutOfRangeText(double value, double time, const PlotScale& scale) {
  const std::string at = Format("f(t) = %.3g at t = ", value) + TimeText(time, scale.span, 2);
  // With rangeChecked false no amplitude limit was applied, so the sample was too large to draw at
  // all.
  if (!scale.rangeChecked) return at + ": too large to draw at any amplitude";
  // The limit is said to hold up to the time of the last checked sample, index kCheckedSamples -
  // 1.
  return at + Format(": the response must stay within \u00b1%.3g up to t = ", scale.RangeLimit()) +
         TimeText(scale.SampleTime(kCheckedSamples - 1), scale.span, 2);
}

std::vector<std::string> RejectedTextHints(std::string_view text, const Failure& failure,
                                           const EvaluatorState& variables) {
  std::vector<std::string> hints;
  // A fault or a refused length says all there is in its message.
  if (failure.status == StatusOk) return hints;
  for (TypingHint& hint : TypingHints(text, variables)) hints.push_back(std::move(hint.text));
  return hints;
}

std::vector<std::string> PlotFailureHints(std::string_view text, const PlotReport& report,
                                          const EvaluatorState& variables) {
  std::vector<std::string> hints;
  switch (report.outcome.kind) {
    case PlotOutcome::AmplitudeOutOfRange: {
      const int k = report.outcome.outOfRangeSample;
      // A negative or out-of-bounds index leaves the hint list empty rather than reading outside
      // samples.
      if (k >= 0 && static_cast<std::size_t>(k) < report.samples.size()) {
        hints.push_back(OutOfRangeText(report.samples[static_cast<std::size_t>(k)], report.sampledAt.SampleTime(k),
                                       report.sampledAt));
      }
      break;
    }
    case PlotOutcome::Failed:
      hints = RejectedTextHints(text, report.outcome.failure, variables);
      break;
    case PlotOutcome::Drawn:
    case PlotOutcome::NothingToDraw:
      break;
  }
  return hints;
}

std::string AssignmentText(std::string_view text, const EvaluatorState& after) {
  const std::vector<ExpressionToken> tokens = ExpressionTokens(text);
  // True when token i exists and is a delimiter whose first character is the given one; an index
  // past the end gives false, so is(i + 1, '=') is safe at the last token.
  const auto is = [&](std::size_t i, char delimiter) {
    return i < tokens.size() && tokens[i].kind == ExpressionToken::Delimiter && text[tokens[i].start] == delimiter;
  };
  std::vector<std::string> names;
  std::string said;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    // Where the grammar lets an assignment start: first in the text, in
    // parentheses or as an argument.
    const bool starts = i == 0 || is(i - 1, '(') || is(i - 1, ',');
    // For "k=0.5" the name k at index 0 is followed by "=" and counts; in "a*b=1" b follows "*"
    // and is skipped.
    if (!starts || tokens[i].kind != ExpressionToken::Name || !is(i + 1, '=')) continue;
    // Names are told apart by their first MaxNameLength characters.
    const std::string name(
        text.substr(tokens[i].start, std::min(tokens[i].end - tokens[i].start, std::size_t{MaxNameLength})));
    // A repeated name keeps the place of its first assignment and is reported once.
    if (std::find(names.begin(), names.end(), name) != names.end()) continue;
    names.push_back(name);
    // Nothing after the "=" removes the name.
    std::string part = name + " removed";
    // "k=" has two tokens, so i + 2 < 2 fails and the text reads "k removed".
    if (i + 2 < tokens.size()) {
      const VariableRecord* record = std::find_if(std::begin(after.variables), std::end(after.variables),
                                                  [&name](const VariableRecord& r) { return name == r.name; });
      // A name assigned but absent from the state afterwards adds no text at all.
      if (record == std::end(after.variables)) continue;
      // A real value prints with %.6g; a complex one adds the signed imaginary part, so 1 and 2
      // give "1+2i".
      const Complex v = record->value;
      part = name + " = " + (v.im == 0 ? Format("%.6g", v.re) : Format("%.6g%+.6gi", v.re, v.im)) + " stored";
    }
    said += (said.empty() ? "" : ", ") + part;
  }
  return said;
}

std::string ReadoutText(int column, int row, double curveValue, const PlotScale& scale) {
  const std::string time = "t = " + TimeText(scale.TimeOfColumn(column), scale.span, 3);
  const std::string cursor = "    cursor at " + ValueText(scale.ValueOfRow(row), scale.fullScale, 2);
  if (std::isnan(curveValue)) return time + cursor;
  // A NaN curve value drops the f(t) part; at the default scale the time has three decimals, the
  // value four and the cursor amplitude two.
  return time + "    f(t) = " + ValueText(curveValue, scale.fullScale, 4) + cursor;
}

std::string SpanHintText(double span) {
  return "Its own time span would be " + SpanName(span) + ": View, Time Span Auto";
}

std::string AutoAmplitudeHintText() { return "Auto amplitude draws it: View, Amplitude Auto"; }

std::string NonFiniteText(int count) {
  return count == 1 ? "1 sample is not a finite number and is left out"
                    : std::to_string(count) + " samples are not finite numbers and are left out";
}

std::string LeftOutText(const std::vector<LeftOutCurve>& leftOut) {
  std::string text;
  for (const LeftOutCurve& curve : leftOut) {
    // Each left-out curve reads "text (message)"; the first gets the lead-in, the rest follow
    // after "; ", and an empty list gives "".
    text += (text.empty() ? "Not drawn at this view: " : "; ") + curve.text + " (" + curve.message + ")";
  }
  return text;
}

}  // namespace tdplot
