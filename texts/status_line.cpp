#include "texts/status_line.h"

#include <cmath>
#include <utility>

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
  return latest != nullptr ? CurveStatusText(*latest, scale) : VerdictText(check, scale);
}

bool FrequencyShown(const PlotSession& session) {
  return session.Settings().view == ViewKind::Frequency && session.Frequency() != nullptr;
}

PlotFeedback FrequencyFeedback(std::string_view text, const PlotReport& report, const PlotSession& session,
                               const EvaluatorState& after, const std::string& assigned) {
  const FrequencyPlotReport& frequency = report.frequency;
  if (!frequency.drawn) {
    return {false, JoinStatus(RejectedTextHints(text, frequency.failure, after)), frequency.message, true};
  }
  return {true,
          JoinStatus({assigned, FrequencyReadoutsText(frequency.curve->readouts, session.Frequency()->Range().unit),
                      frequency.curve->columns.unresolved ? kPhaseUnresolvedText : std::string()}),
          {},
          false};
}

// "k = 0.5 stored; a constant F is ...", or the reason alone as a sentence.
std::string ConstantStatusText(const std::string& assigned, std::string reason) {
  if (!assigned.empty()) return assigned + "; " + reason;
  if (!reason.empty() && reason[0] >= 'a' && reason[0] <= 'z') reason[0] = static_cast<char>(reason[0] - 'a' + 'A');
  return reason;
}

}  // namespace

std::string JoinStatus(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& part : parts) {
    if (!part.empty()) text += (text.empty() ? "" : ".  ") + part;
  }
  return text;
}

PlotFeedback PlotFeedbackOf(std::string_view text, const PlotReport& report, const PlotSession& session,
                            const EvaluatorState& after) {
  // A text that was evaluated to its end did its assignments: say so
  // first, since a text like "k=0.5" plots the value it stores.
  const std::string assigned = report.outcome.kind == PlotOutcome::Failed ? std::string() : AssignmentText(text, after);
  if (FrequencyShown(session)) return FrequencyFeedback(text, report, session, after, assigned);
  switch (report.outcome.kind) {
    case PlotOutcome::Drawn:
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
      if (report.autoAmplitudeFits) parts.push_back(AutoAmplitudeHintText());
      return {false, JoinStatus(parts), report.outcome.message, false};
    }
    case PlotOutcome::NothingToDraw:
      return {false, ConstantStatusText(assigned, report.outcome.message), {}, false};
    case PlotOutcome::Failed:
      break;
  }
  return {false, JoinStatus(PlotFailureHints(text, report, after)), report.outcome.message, true};
}

std::string ViewStatusText(const ViewReport& report, const PlotSession& session) {
  if (FrequencyShown(session)) {
    const FrequencyCurve* curve = session.Frequency()->Latest();
    return curve != nullptr ? FrequencyReadoutsText(curve->readouts, session.Frequency()->Range().unit) : std::string();
  }
  const SessionCurve* latest = session.Latest();
  return JoinStatus(
      {latest != nullptr ? CurveStatusText(*latest, report.scale) : std::string(), LeftOutText(report.leftOut)});
}

std::string MouseStatusText(const PlotSession& session, int column, int row) {
  if (column < 0 || column >= kPictureWidth || row < 0 || row >= kPictureHeight) return {};
  if (FrequencyShown(session)) {
    const FrequencyPlots& frequency = *session.Frequency();
    const FrequencyCurve* curve = frequency.Latest();
    return FrequencyMouseText(column, row, frequency.Range(), frequency.Axes(),
                              curve != nullptr ? &curve->columns : nullptr);
  }
  const PlotScale& scale = session.Scale();
  const SessionCurve* latest = session.Latest();
  const double value = latest != nullptr
                           ? scale.CurveValueAt(latest->samples, kPlotSampleCount, scale.TimeOfColumn(column))
                           : std::nan("");
  return ReadoutText(column, row, value, scale);
}

}  // namespace tdplot
