// The views beyond the default: the Auto span of each preset alone, a Plot
// at Auto span and amplitude in a fresh session (the span, the plot and its
// check), and a redraw of all twelve presets at a new typed span.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/preset_formulas.h"
#include "time_view/plot_area.h"
#include "time_view/plot_command.h"
#include "session/plot_session.h"
#include "texts/presets.h"
#include "expr/expression.h"
#include "expr/expression_function.h"
#include "laplace/auto_span.h"

namespace tdplot::bench {
namespace {

void BM_AutoSpan(benchmark::State& state, int preset) {
  const Expression expression(CircuitPresets()[static_cast<std::size_t>(preset)].expression);
  EvaluatorState variables{};
  Complex value;
  const ExpressionFunction F{&expression, &variables, &value, nullptr};
  for (auto _ : state) {
    const AutoSpanChoice choice = ChooseAutoSpan(FunctionOf(F), Response::Impulse);
    benchmark::DoNotOptimize(choice.span);
  }
}

void BM_PlotAuto(benchmark::State& state, int preset) {
  XImage3Store store(1);
  SetUpPlotArea(store);
  PlotSession session(store);
  ViewSettings view;
  view.autoSpan = true;
  view.autoAmplitude = true;
  session.SetView(view);
  const char* text = CircuitPresets()[static_cast<std::size_t>(preset)].expression;
  for (auto _ : state) {
    session.Clear();
    const PlotReport report = session.Plot(text);
    benchmark::DoNotOptimize(report.check.deviation);
  }
}

// Every preset in one session, then each iteration a new typed span: every
// curve sampled, drawn and checked again.
void BM_Redraw(benchmark::State& state) {
  XImage3Store store(1);
  SetUpPlotArea(store);
  PlotSession session(store);
  for (const Preset& preset : CircuitPresets()) session.Plot(preset.expression);
  ViewSettings view;
  bool longer = false;
  for (auto _ : state) {
    view.span = longer ? 7.5 : 5;
    longer = !longer;
    const ViewReport report = session.SetView(view);
    benchmark::DoNotOptimize(report.scale.span);
  }
}
BENCHMARK(BM_Redraw);

const bool kRegistered = [] {
  for (int i = 0; i < static_cast<int>(std::size(kPresetFormulas)); ++i) {
    const std::string name = kPresetFormulas[i].name;
    benchmark::RegisterBenchmark(("BM_AutoSpan/" + name).c_str(), BM_AutoSpan, i);
    benchmark::RegisterBenchmark(("BM_PlotAuto/" + name).c_str(), BM_PlotAuto, i);
  }
  return true;
}();

}  // namespace
}  // namespace tdplot::bench
