/*
 * Composes the status line for three moments: after a Plot (PlotFeedbackOf), after a change of
 * view (ViewStatusText) and as the mouse moves (MouseStatusText), plus short export messages. Each
 * picks the frequency texts whenever the frequency view is selected and the session has frequency
 * plots, and the time-view texts otherwise. Parts are joined by JoinStatus, which drops empty
 * ones, so optional hints are passed as empty strings.
 */
#include "texts/status_line.h"

#include <cctype>
#include <cmath>
#include <utility>
#include <vector>

#include "texts/accurate_report.h"
#include "texts/frequency_report.h"
#include "texts/plot_report.h"
#include "time_view/plot_area.h"

namespace tdplot {
namespace {

// How the latest curve was computed and how far to trust it
// (accurate_report.h); the check's verdict when no curve is shown.
std::string LatestCurveText(const PlotSession& session, const CurveCheck& check, const PlotScale& scale) {
  const SessionCurve* latest = session.Latest();
  // With no latest curve the check's verdict stands in.
  return latest != nullptr ? CurveStatusText(*latest, scale) : VerdictText(check, scale);
}

bool FrequencyShown(const PlotSession& session) {
  return session.Settings().view == ViewKind::Frequency && session.Frequency() != nullptr;
}

PlotFeedback FrequencyFeedback(std::string_view text, const PlotReport& report, const PlotSession& session,
                               const EvaluatorState& after, const std::string& assigned) {
  const FrequencyPlotReport& frequency = report.frequency;
  if (!frequency.drawn) {
    // Not drawn in the frequency view: typing hints against its own failure, its message, and the
    // last flag set as after a failed evaluation in the time view.
    return {false, JoinStatus(RejectedTextHints(text, frequency.failure, after)), frequency.message, true};
  }
  // Drawn: the assignments, then the latest curve's readouts, then the phase note only when the
  // columns were unresolved.
  return {true,
          JoinStatus({assigned, FrequencyReadoutsText(frequency.curve->readouts, session.Frequency()->Range().unit),
                      frequency.curve->columns.unresolved ? kPhaseUnresolvedText : std::string()}),
          {},
          false};
}

// "k = 0.5 stored; a constant F is ...", or the reason alone as a sentence.
std::string ConstantStatusText(const std::string& assigned, std::string reason) {
  if (!assigned.empty()) return assigned + "; " + reason;
  // Standing alone the reason becomes a sentence: an ASCII lowercase first letter is capitalized.
  if (!reason.empty() && reason[0] >= 'a' && reason[0] <= 'z') reason[0] = static_cast<char>(reason[0] - 'a' + 'A');
  return reason;
}

std::string CurveName(const std::string& text) { return "    curve " + text; }

// The curve whose line passes closest above or below the pointer, in
// picture rows; the latest of equals, nullptr when none has a value there.
template <typename Curve, typename RowAt>
const Curve* Nearest(const std::vector<const Curve*>& curves, int row, RowAt rowAt) {
  const Curve* best = nullptr;
  double distance = 0;
  for (const Curve* curve : curves) {
    const double at = rowAt(*curve);
    if (std::isnan(at)) continue;
    const double d = std::fabs(at - row);
    // "<=" lets a later curve at equal distance replace an earlier one, so the latest of equals
    // wins; the first curve with a value always takes the place.
    if (best == nullptr || d <= distance) {
      best = curve;
      distance = d;
    }
  }
  return best;
}

const SessionCurve* NearestTimeCurve(const PlotSession& session, int column, int row) {
  std::vector<const SessionCurve*> shown;
  for (int i = 0; i < session.CurveCount(); ++i) {
    // Only shown curves compete for the readout.
    if (session.Curve(i).shown) shown.push_back(&session.Curve(i));
  }
  const PlotScale& scale = session.Scale();
  return Nearest(shown, row, [&scale, column](const SessionCurve& curve) {
    return scale.RowOfValue(scale.CurveValueAt(curve.samples, kPlotSampleCount, scale.TimeOfColumn(column)));
  });
}

const FrequencyCurve* NearestFrequencyCurve(const FrequencyPlots& frequency, int column, int row) {
  std::vector<const FrequencyCurve*> curves;
  for (int i = 0; i < frequency.CurveCount(); ++i) curves.push_back(&frequency.Curve(i));
  const FrequencyAxes& axes = frequency.Axes();
  // Rows from kPaneSplitRow up belong to the magnitude pane, those below to the phase pane.
  const bool magnitude = row >= kPaneSplitRow;
  return Nearest(curves, row, [&axes, column, magnitude](const FrequencyCurve& curve) {
    const double v = magnitude ? curve.columns.db[column] : curve.columns.phase[column];
    // A non-finite dB or phase becomes NaN, so Nearest skips the curve.
    if (!std::isfinite(v)) return std::nan("");
    return static_cast<double>(magnitude ? MagnitudeRow(axes.magnitude, v) : PhaseRow(axes.phase, v));
  });
}

}  // namespace

std::string JoinStatus(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& part : parts) {
    // Parts are separated by a period and two spaces; all-empty parts give "".
    if (!part.empty()) text += (text.empty() ? "" : ".  ") + part;
  }
  return text;
}

PlotFeedback PlotFeedbackOf(std::string_view text, const PlotReport& report, const PlotSession& session,
                            const EvaluatorState& after) {
  // A text that was evaluated to its end did its assignments: say so
  // first, since a text like "k=0.5" plots the value it stores.
  const std::string assigned = report.outcome.kind == PlotOutcome::Failed ? std::string() : AssignmentText(text, after);
  // In the frequency view the time-view outcome is not used at all.
  if (FrequencyShown(session)) return FrequencyFeedback(text, report, session, after, assigned);
  switch (report.outcome.kind) {
    case PlotOutcome::Drawn:
      // Order: assignments, curve status, non-finite count, left-out curves, then the span hint
      // unless suggestedSpan is NaN.
      return {true,
              JoinStatus({assigned, LatestCurveText(session, report.check, report.scale),
                          report.nonFiniteSamples > 0 ? NonFiniteText(report.nonFiniteSamples) : std::string(),
                          LeftOutText(report.leftOut),
                          std::isnan(report.suggestedSpan) ? std::string() : SpanHintText(report.suggestedSpan)}),
              {},
              false};
    case PlotOutcome::AmplitudeOutOfRange: {
      std::vector<std::string> parts{assigned};
      for (std::string& hint : PlotFailureHints(text, report, after)) parts.push_back(std::move(hint));
      // Assignments first, then the out-of-range hint, then the Auto amplitude hint when the curve
      // would fit under it.
      if (report.autoAmplitudeFits) parts.push_back(AutoAmplitudeHintText());
      return {false, JoinStatus(parts), report.outcome.message, false};
    }
    case PlotOutcome::NothingToDraw:
      return {false, ConstantStatusText(assigned, report.outcome.message), {}, false};
    case PlotOutcome::Failed:
      break;
  }
  // Only Failed reaches here: the hints alone, the outcome's message, and the last flag set.
  return {false, JoinStatus(PlotFailureHints(text, report, after)), report.outcome.message, true};
}

std::string ViewStatusText(const ViewReport& report, const PlotSession& session) {
  if (FrequencyShown(session)) {
    const FrequencyCurve* curve = session.Frequency()->Latest();
    // No frequency curve gives an empty status.
    return curve != nullptr ? FrequencyReadoutsText(curve->readouts, session.Frequency()->Range().unit) : std::string();
  }
  const SessionCurve* latest = session.Latest();
  return JoinStatus(
      {latest != nullptr ? CurveStatusText(*latest, report.scale) : std::string(), LeftOutText(report.leftOut)});
}

std::string MouseStatusText(const PlotSession& session, int column, int row) {
  // A pointer outside the picture gives an empty readout.
  if (column < 0 || column >= kPictureWidth || row < 0 || row >= kPictureHeight) return {};
  // Curves in colours of their own: the readout is the nearest one's, named.
  const bool nearest = session.Settings().colourCurves;
  if (FrequencyShown(session)) {
    const FrequencyPlots& frequency = *session.Frequency();
    const FrequencyCurve* curve = nearest ? NearestFrequencyCurve(frequency, column, row) : frequency.Latest();
    return FrequencyMouseText(column, row, frequency.Range(), frequency.Axes(),
                              curve != nullptr ? &curve->columns : nullptr) +
           (nearest && curve != nullptr ? CurveName(curve->text) : std::string());
  }
  const PlotScale& scale = session.Scale();
  const SessionCurve* curve = nearest ? NearestTimeCurve(session, column, row) : session.Latest();
  const double value = curve != nullptr
                           ? scale.CurveValueAt(curve->samples, kPlotSampleCount, scale.TimeOfColumn(column))
                           : std::nan("");
  // The curve's name is added only when the nearest curve has a value at this column.
  return ReadoutText(column, row, value, scale) +
         (nearest && curve != nullptr && !std::isnan(value) ? CurveName(curve->text) : std::string());
}

}  // namespace tdplot

namespace tdplot {

std::string ExportedText(const std::string& path, const std::string& what, std::size_t bytes) {
  // Rounds up to whole kilobytes: 1 byte reads 1 KB, 1025 bytes 2 KB, 0 bytes 0 KB.
  const std::size_t kilobytes = (bytes + 1023) / 1024;
  return "Exported " + path + " (" + what + ", " + std::to_string(kilobytes) + " KB)";
}

// An empty reason gives an empty text rather than a bare "Not exported: ".
std::string NotExportedText(const std::string& reason) { return reason.empty() ? std::string() : "Not exported: " + reason; }

std::string FigureSizeText(std::string_view format, int width, int height, bool pixels) {
  std::string name(format);
  // The cast to unsigned char keeps toupper defined for bytes above 127.
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // Pixel sizes read "800 x 600 PNG", other sizes carry "pt" before the format name.
  return std::to_string(width) + " x " + std::to_string(height) + (pixels ? " " : " pt ") + name;
}

std::string DataFileName(const std::string& chosen) {
  const std::size_t slash = chosen.find_last_of('/');
  const std::size_t dot = chosen.find_last_of('.');
  // With a slash present, a dot counts as an ending only after the last slash and not directly
  // after it: "/a/.cfg" becomes "/a/.cfg.csv", and "dir.x/data" becomes "dir.x/data.csv".
  const bool hasEnding = dot != std::string::npos && (slash == std::string::npos || dot > slash + 1);
  return hasEnding ? chosen : chosen + ".csv";
}

}  // namespace tdplot
