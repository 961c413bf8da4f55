/*
 * Turns what the time and frequency views know into parts of a FigureModel. These are axes whose
 * ticks repeat the views' labels, curves built from samples or frequency columns, verdict texts
 * and disagreement marks. TimeFigure and FrequencyFigure assemble empty models, an x axis with one
 * or two pane axes, which the session code then fills with curves.
 */
#include "figure/view_axes.h"

#include <cmath>

#include "texts/frequency_report.h"
#include "texts/scale_text.h"
#include "figure/figure_ticks.h"
#include "laplace/time_grid.h"

namespace tdplot {
namespace {

constexpr int kMostAmplitudeTicks = 5;  // at most two on each side of zero, as the window
constexpr double kLastTime = 1e308;      // the walk's end: the count of samples ends it

// The ladder's five labels at bottom + k division, k = 0..4.
FigureAxis LadderAxis(const LadderScale& scale, const std::vector<AxisLabel>& labels, const char* unit) {
  // Linear from Bottom() to top. Tick k sits k divisions above the bottom, so a bottom of -80 with
  // division 20 puts the five labels at -80, -60, -40, -20 and 0.
  FigureAxis axis{scale.Bottom(), scale.top, false, {}, {}, unit};
  for (std::size_t k = 0; k < labels.size(); ++k) {
    axis.ticks.push_back({scale.Bottom() + static_cast<double>(k) * scale.division, labels[k].text});
  }
  return axis;
}

}  // namespace

FigureAxis TimeAxis(double span) {
  PlotScale scale;
  scale.span = span;
  FigureAxis axis{0, span, false, {}, {}, ""};
  for (AxisLabel& label : TimeLabels(scale)) {
    // The last label carries the unit ("10 s"): the figure writes it apart.
    const std::size_t blank = label.text.find(' ');
    if (blank != std::string::npos) {
      axis.unit = label.text.substr(blank + 1);
      label.text.resize(blank);
    }
    axis.ticks.push_back({scale.TimeOfColumn(label.position), std::move(label.text)});
  }
  return axis;
}

FigureAxis AmplitudeAxis(double fullScale) {
  FigureAxis axis{-fullScale, fullScale, false, {}, {}, ""};
  // At fullScale 1 the width is 2. Step 0.2 would give 11 multiples, while step 0.5 gives five, so
  // the ticks are -1, -0.5, 0, 0.5 and 1.
  for (const double v : NiceTickValues(-fullScale, fullScale, kMostAmplitudeTicks)) {
    axis.ticks.push_back({v, CompactNumber(v)});
  }
  return axis;
}

FigureAxis FrequencyAxis(const FrequencyRange& range) {
  // The ends come from the range's values, while both the minor and the decade ticks come from its
  // exponents low and high.
  FigureAxis axis{range.LowValue(), range.HighValue(), true, {}, InDecadeValues(range.low, range.high),
                  UnitName(range.unit)};
  for (const int d : DecadeExponents(range.low, range.high)) axis.ticks.push_back({std::pow(10.0, d), DecadeText(d)});
  return axis;
}

FigureAxis MagnitudeAxis(const LadderScale& scale) { return LadderAxis(scale, MagnitudeLabels(scale), "dB"); }
FigureAxis PhaseAxis(const LadderScale& scale) { return LadderAxis(scale, PhaseLabels(scale), "deg"); }

std::string TimeFigureTitle(Response response, double span, std::string_view method) {
  std::string title = (response == Response::Step ? "Step response, span " : "Impulse response, span ") +
                      SpanName(span);
  if (!method.empty()) title += ", method " + std::string(method);
  return title;
}

std::string VerdictText(Verdict verdict) {
  switch (verdict) {
    case Verdict::Ok:
    case Verdict::Exact:
      // Ok and Exact add nothing. Unknown, and any value the switch does not list, give unknown.
      return "";
    case Verdict::Inaccurate:
      return "inaccurate";
    case Verdict::Unknown:
      break;
  }
  return "unknown";
}

std::vector<FigureInterval> MarksOf(const CurveCheck& check) {
  std::vector<FigureInterval> marks;
  for (const TimeSpan& span : check.disagreements) marks.push_back({span.from, span.to});
  return marks;
}

FigureCurve TimeFigureCurve(std::string legend, std::span<const double> samples, const PlotScale& scale, Verdict verdict) {
  FigureCurve curve{std::move(legend), {{}}, -1, VerdictText(verdict)};
  std::vector<FigurePoint>& points = curve.panes[0];
  // One point per sample. The walk below appends sample k at its time t, in order; its end time is
  // too far away to stop it before the count does.
  points.reserve(samples.size());
  // The sampler's own walk of its times (SampleTime walks it anew for each).
  WalkTimeGrid(scale.Step(), kLastTime, scale.Step(), static_cast<int>(samples.size()),
               [&](int k, double t) { points.push_back({t, samples[static_cast<std::size_t>(k)]}); });
  return curve;
}

FigureCurve FrequencyFigureCurve(std::string legend, const FrequencyColumns& columns) {
  FigureCurve curve{std::move(legend), {{}, {}}, -1, ""};
  // Both panes share the column frequencies: pane 0 takes the dB values and pane 1 the phase.
  for (int x = 0; x < kFrequencyColumns; ++x) {
    const double f = columns.range.ColumnValue(x);
    curve.panes[0].push_back({f, columns.db[x]});
    curve.panes[1].push_back({f, columns.phase[x]});
  }
  return curve;
}

FigureModel TimeFigure(const PlotScale& scale, std::string title) {
  FigureModel model;
  model.kind = FigureKind::Time;
  model.title = std::move(title);
  model.x = TimeAxis(scale.span);
  model.panes = {AmplitudeAxis(scale.fullScale)};
  return model;
}

FigureModel FrequencyFigure(const FrequencyRange& range, const FrequencyAxes& axes, std::string title) {
  FigureModel model;
  model.kind = FigureKind::Frequency;
  model.title = std::move(title);
  model.x = FrequencyAxis(range);
  model.panes = {MagnitudeAxis(axes.magnitude), PhaseAxis(axes.phase)};
  return model;
}

}  // namespace tdplot
