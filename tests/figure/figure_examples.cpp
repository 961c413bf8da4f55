// Renders example figures from models filled by hand: a time figure (step
// responses of three circuits, one of them with its inaccurate stretches
// marked, and an impulse) and a frequency figure (two filters), each as
// SVG and PNG, from the same commands the window plots with.  The figures
// under docs/ come from tdplot-cli instead (docs/figures.sh).
//
//   figure_examples FOLDER
#include <cstdio>
#include <span>
#include <string>
#include <vector>

#include "time_view/check_command.h"
#include "frequency_view/frequency_plots.h"
#include "time_view/plot_area.h"
#include "time_view/plot_command.h"
#include "expr/evaluator.h"
#include "figure/figure_file.h"
#include "figure/view_axes.h"
#include "picture_files/file_write.h"

namespace tdplot {
namespace {

bool Write(const FigureModel& model, FigureFormat format, const std::string& path) {
  const FigureBytes file = WriteFigure(model, format);
  std::string error;
  if (!file.error.empty() || !WriteFileWhole(path, file.bytes, error)) {
    std::fprintf(stderr, "%s: %s%s\n", path.c_str(), file.error.c_str(), error.c_str());
    return false;
  }
  std::printf("%s: %zu bytes\n", path.c_str(), file.bytes.size());
  return true;
}

FigureModel TimeExample() {
  PlotScale scale;
  scale.response = Response::Step;
  scale.span = 20;
  scale.fullScale = 2;
  FigureModel model = TimeFigure(scale, TimeFigureTitle(scale.response, scale.span, "five-pole"));
  for (const char* text : {"1/(s^2+1.4142*s+1)", "3/(s^2+3*s+3)", "1/(s^2+0.05*s+4)"}) {
    double samples[kSampleCapacity];
    const PlotOutcome outcome = SampleCurve(text, scale, samples);
    if (outcome.kind != PlotOutcome::Drawn) {
      std::fprintf(stderr, "%s: %s\n", text, outcome.message.c_str());
      continue;
    }
    const CurveCheck check = CheckPlot(samples, scale);
    model.curves.push_back(
        TimeFigureCurve(text, std::span<const double>(samples, kDrawnSegments + 1), scale, check.verdict));
    for (const FigureInterval& mark : MarksOf(check)) model.marks.push_back(mark);
  }
  // As the accurate method names the impulse of an improper F.
  model.impulses.push_back({0, 1, "1\xC2\xB7\xCE\xB4(t)", 0});
  return model;
}

FigureModel FrequencyExample() {
  XImage3Store store(1);
  SetUpPlotArea(store);
  FrequencyPlots plots(store, 0);
  FrequencySettings settings;
  settings.unit = FrequencyUnit::RadPerSecond;
  plots.SetSettings(settings);
  plots.Clear();
  const EvaluatorState variables{};
  for (const char* text : {"1/(s^3+2*s^2+2*s+1)", "15/(s^3+6*s^2+15*s+15)"}) plots.Plot(text, variables);
  FigureModel model = FrequencyFigure(plots.Range(), plots.Axes(), "Frequency response");
  for (int i = 0; i < plots.CurveCount(); ++i) {
    model.curves.push_back(FrequencyFigureCurve(plots.Curve(i).text, plots.Curve(i).columns));
  }
  return model;
}

}  // namespace
}  // namespace tdplot

int main(int argc, char** argv) {
  using namespace tdplot;
  if (argc != 2) {
    std::fprintf(stderr, "usage: figure_examples DOCS_FOLDER\n");
    return 2;
  }
  const std::string folder = argv[1];
  ResetEvaluator();
  const FigureModel time = TimeExample();
  const FigureModel frequency = FrequencyExample();
  const bool written = Write(time, FigureFormat::Svg, folder + "/figure-time.svg") &&
                       Write(time, FigureFormat::Png, folder + "/figure-time.png") &&
                       Write(frequency, FigureFormat::Svg, folder + "/figure-frequency.svg") &&
                       Write(frequency, FigureFormat::Png, folder + "/figure-frequency.png");
  return written ? 0 : 1;
}
