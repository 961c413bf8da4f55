// Report figures: one curve of 399 samples of a preset drawn by cairo into
// an 800 x 500 PNG in memory, model included.  Compare with
// BM_PlotChecked (command_bench.cpp), the Plot that produced the samples.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <span>
#include <string>

#include "bench/preset_formulas.h"
#include "time_view/plot_command.h"
#include "texts/presets.h"
#include "figure/figure_file.h"
#include "figure/view_axes.h"

namespace tdplot::bench {
namespace {

void BM_Figure(benchmark::State& state, std::size_t preset) {
  const char* text = CircuitPresets()[preset].expression;
  const PlotScale scale;
  double samples[kSampleCapacity];
  SampleCurve(text, scale, samples);
  // The whole sampled stretch, 0 .. 2 S: every one of the 399 samples is drawn.
  PlotScale shown = scale;
  shown.span = 2 * scale.span;
  std::size_t bytes = 0;
  for (auto _ : state) {
    FigureModel model = TimeFigure(shown, TimeFigureTitle(shown.response, shown.span, "five-pole"));
    model.curves.push_back(
        TimeFigureCurve(text, std::span<const double>(samples, kPlotSampleCount), scale, Verdict::Ok));
    const FigureBytes png = WriteFigure(model, FigureFormat::Png, 800, 500);
    benchmark::DoNotOptimize(png.bytes.data());
    bytes = png.bytes.size();
  }
  state.counters["png_bytes"] = static_cast<double>(bytes);
}

const bool kRegistered = [] {
  for (std::size_t i = 0; i < std::size(kPresetFormulas); ++i) {
    benchmark::RegisterBenchmark(("BM_Figure/" + std::string(kPresetFormulas[i].name)).c_str(), BM_Figure, i);
  }
  return true;
}();

}  // namespace
}  // namespace tdplot::bench
