/*
 * Builds the figure of what a PlotSession shows. FigureOfSession takes the frequency path when
 * FrequencyShown holds and the time path otherwise; each path starts from an empty TimeFigure or
 * FrequencyFigure titled by SessionTitle. The time path adds each shown curve's drawn samples, the
 * marks of its check and, for exact curves with a structure, their impulses. The frequency path
 * adds every frequency curve's columns.
 */
#include "figure/session_figure.h"

#include <span>

#include "accurate/response_split.h"
#include "figure/view_axes.h"
#include "texts/accurate_report.h"

namespace tdplot {
namespace {

FigureModel TimeFigureOf(const PlotSession& session, bool colour) {
  const PlotScale& scale = session.Scale();
  FigureModel model = TimeFigure(scale, SessionTitle(session));
  for (int i = 0; i < session.CurveCount(); ++i) {
    const SessionCurve& curve = session.Curve(i);
    if (!curve.shown) continue;
    // The samples the picture joins (0 .. 197, up to 0.99 of the span): the
    // ones its check vouches for.
    model.curves.push_back(TimeFigureCurve(
        curve.text, std::span<const double>(curve.samples, kDrawnSegments + 1), scale, curve.check.verdict));
    // The style is the curve's index among all the session's curves, hidden ones counted, so
    // hiding one curve leaves the others' colours unchanged; -1 selects the black and grey line
    // styles.
    model.curves.back().style = colour ? i : -1;
    for (const FigureInterval& mark : MarksOf(curve.check)) model.marks.push_back(mark);
    // The impulses an exact curve has and cannot draw, as arrows in its colour.
    if (curve.exact && curve.structure) {
      for (const Impulse& impulse : ResponseImpulses(curve.structure->analysis.structure, scale.response)) {
        // The last field is the index of the curve just pushed, which ties the arrow to that
        // curve's colour.
        model.impulses.push_back({impulse.time, impulse.weight, ImpulseLabel(impulse),
                                  static_cast<int>(model.curves.size()) - 1});
      }
    }
  }
  return model;
}

// When the view is set to Frequency but there are no frequency plots, the session is drawn and
// titled as a time figure.
bool FrequencyShown(const PlotSession& session) {
  return session.Settings().view == ViewKind::Frequency && session.Frequency() != nullptr;
}

FigureModel FrequencyFigureOf(const PlotSession& session, bool colour) {
  const FrequencyPlots& plots = *session.Frequency();
  FigureModel model = FrequencyFigure(plots.Range(), plots.Axes(), SessionTitle(session));
  for (int i = 0; i < plots.CurveCount(); ++i) {
    const FrequencyCurve& curve = plots.Curve(i);
    model.curves.push_back(FrequencyFigureCurve(curve.text, curve.columns));
    model.curves.back().style = colour ? i : -1;
  }
  return model;
}

}  // namespace

std::string SessionTitle(const PlotSession& session) {
  if (FrequencyShown(session)) return std::string("Frequency response, ") + UnitName(session.Frequency()->Range().unit);
  const PlotScale& scale = session.Scale();
  return TimeFigureTitle(scale.response, scale.span, MethodName(session.Settings()));
}

std::string MethodName(const ViewSettings& settings) { return MethodText(settings.method); }

FigureModel FigureOfSession(const PlotSession& session, bool colour) {
  FigureModel model = FrequencyShown(session) ? FrequencyFigureOf(session, colour) : TimeFigureOf(session, colour);
  model.colour = colour;
  return model;
}

}  // namespace tdplot
