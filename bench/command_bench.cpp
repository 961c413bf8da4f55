// Whole commands: Plot (sampling, range check, drawing and the expansion
// of the picture into screen colours that the window's refresh does) and
// the JPEG compression of Save Image.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

#include "bench/preset_formulas.h"
#include "bench/screen_expansion.h"
#include "time_view/check_command.h"
#include "time_view/plot_area.h"
#include "time_view/plot_command.h"
#include "texts/presets.h"
#include "picture_files/jpeg_writer.h"

namespace tdplot::bench {
namespace {

struct PlotFixture {
  XImage3Store store{1};
  PlotFixture() {
    SetUpPlotArea(store);
    ClearCommand(store.RowTables[0].data());
  }
};

// Plot and its refresh, and with `checked` the check of the curve after
// them: what the user waits for before the verdict shows.
void RunPlot(benchmark::State& state, std::size_t preset, bool checked) {
  PlotFixture fixture;
  const char* text = CircuitPresets()[preset].expression;
  std::vector<std::uint32_t> screen(kPictureWidth * kPictureHeight);
  double samples[kSampleCapacity];
  for (auto _ : state) {
    const PlotOutcome outcome = PlotCommand(fixture.store.RowTables[0].data(), text, samples);
    ExpandToScreen(fixture.store.Bitmaps[0], screen);
    benchmark::DoNotOptimize(outcome.kind);
    benchmark::DoNotOptimize(screen.data());
    if (checked) benchmark::DoNotOptimize(CheckPlot(samples).deviation);
  }
}

void BM_PlotCommand(benchmark::State& state, std::size_t preset) { RunPlot(state, preset, false); }
void BM_PlotChecked(benchmark::State& state, std::size_t preset) { RunPlot(state, preset, true); }

// The check alone, on the samples of one Plot of the preset.
void BM_Check(benchmark::State& state, std::size_t preset) {
  PlotFixture fixture;
  double samples[kSampleCapacity];
  PlotCommand(fixture.store.RowTables[0].data(), CircuitPresets()[preset].expression, samples);
  for (auto _ : state) {
    const CurveCheck check = CheckPlot(samples);
    benchmark::DoNotOptimize(check.deviation);
  }
}

void BM_SaveJpeg(benchmark::State& state) {
  PlotFixture fixture;
  double samples[kSampleCapacity];
  PlotCommand(fixture.store.RowTables[0].data(), kStartupExpression, samples);
  std::vector<std::uint8_t> jpeg;
  std::string error;
  for (auto _ : state) {
    EncodeJpeg(fixture.store.Bitmaps[0], kJpegQuality, jpeg, error);
    benchmark::DoNotOptimize(jpeg.data());
  }
  state.SetBytesProcessed(state.iterations() * kPictureWidth * kPictureHeight);
}
BENCHMARK(BM_SaveJpeg);

const bool kRegistered = [] {
  for (std::size_t i = 0; i < std::size(kPresetFormulas); ++i) {
    const std::string name = kPresetFormulas[i].name;
    benchmark::RegisterBenchmark(("BM_PlotCommand/" + name).c_str(), BM_PlotCommand, i);
    benchmark::RegisterBenchmark(("BM_Check/" + name).c_str(), BM_Check, i);
    benchmark::RegisterBenchmark(("BM_PlotChecked/" + name).c_str(), BM_PlotChecked, i);
  }
  return true;
}();

}  // namespace
}  // namespace tdplot::bench
