// The frequency view of one Plot: the scan, the Auto range, 400 columns
// with their continuous phase, the readouts, the drawing and the refresh,
// for the same presets as BM_PlotCommand (compare the two by preset).
#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

#include "bench/preset_formulas.h"
#include "bench/screen_expansion.h"
#include "frequency_view/frequency_plots.h"
#include "time_view/plot_area.h"
#include "texts/presets.h"

namespace tdplot::bench {
namespace {

void BM_FrequencyView(benchmark::State& state, std::size_t preset) {
  XImage3Store store{1};
  SetUpPlotArea(store);
  FrequencyPlots plots(store, 0);
  const EvaluatorState variables{};
  const char* text = CircuitPresets()[preset].expression;
  std::vector<std::uint32_t> screen(kPictureWidth * kPictureHeight);
  for (auto _ : state) {
    plots.Clear();
    const FrequencyPlotReport report = plots.Plot(text, variables);
    ExpandToScreen(store.Bitmaps[0], screen);
    benchmark::DoNotOptimize(report.drawn);
    benchmark::DoNotOptimize(screen.data());
  }
}

const bool kRegistered = [] {
  for (std::size_t i = 0; i < std::size(kPresetFormulas); ++i) {
    const std::string name = kPresetFormulas[i].name;
    benchmark::RegisterBenchmark(("BM_FrequencyView/" + name).c_str(), BM_FrequencyView, i);
  }
  return true;
}();

}  // namespace
}  // namespace tdplot::bench
