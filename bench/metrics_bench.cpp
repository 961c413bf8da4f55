// The step metrics of each Circuit preset as tdplot-cli's --step-info and
// the window's status line get them: the text's structure analysed and
// checked, then the metrics from the exact response of a trusted structure
// or from the numerical path.  The goal: at most 1.0x BM_PlotAccurate, the
// accurate Plot of the same preset, at the median.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/preset_formulas.h"
#include "expr/evaluator_state.h"
#include "expr/expression.h"
#include "metrics/curve_step_metrics.h"
#include "structure/structure_analysis.h"
#include "texts/presets.h"

namespace tdplot::bench {
namespace {

void BM_StepMetrics(benchmark::State& state, std::size_t preset) {
  const Expression expression(CircuitPresets()[preset].expression);
  const EvaluatorState variables{};
  for (auto _ : state) {
    const CurveStructure structure = AnalyseCurve(expression, variables);
    const StepMetrics metrics = CurveStepMetrics(expression, variables, structure);
    benchmark::DoNotOptimize(metrics.settling);
  }
}

const bool kRegistered = [] {
  for (std::size_t i = 0; i < std::size(kPresetFormulas); ++i) {
    benchmark::RegisterBenchmark(("BM_StepMetrics/" + std::string(kPresetFormulas[i].name)).c_str(), BM_StepMetrics, i);
  }
  return true;
}();

}  // namespace
}  // namespace tdplot::bench
