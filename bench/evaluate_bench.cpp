// The evaluator against compiled formulas: one evaluation of a text (the
// parse included), and the whole Plot grid of 1995 evaluations through the
// sampler, the text parsed once and evaluated against a state of its own.
// The goals: BM_Sample within 1.3x of BM_SampleCompiled at the median over
// the presets, and no preset above 3x.
#include <benchmark/benchmark.h>

#include <cstddef>

#include "bench/preset_formulas.h"
#include "expr/evaluator.h"
#include "expr/expression.h"
#include "expr/expression_function.h"
#include "texts/presets.h"
#include "time_view/plot_command.h"

namespace tdplot::bench {
namespace {

void BM_Evaluate(benchmark::State& state, std::size_t preset) {
  const char* text = CircuitPresets()[preset].expression;
  const Complex s = InversionPoles[2] / 1.0;  // a typical point: t = 1
  SetVariable("s", s);
  Complex result;
  int offset = 0;
  for (auto _ : state) {
    const int status = EvaluateExpression(text, result, offset);
    benchmark::DoNotOptimize(status);
    benchmark::DoNotOptimize(result);
  }
}

// The grid of the default view: 399 samples, 0.05 s apart.
const PlotScale kDefault;

void BM_Sample(benchmark::State& state, std::size_t preset) {
  const Expression expression(CircuitPresets()[preset].expression);
  EvaluatorState variables{};
  Complex value;
  const ExpressionFunction F{&expression, &variables, &value, nullptr};
  double samples[kSampleCapacity];
  for (auto _ : state) {
    SampleInverseLaplace(FunctionOf(F), samples, kDefault.Step(), kDefault.End(), kDefault.Step());
    benchmark::DoNotOptimize(samples);
  }
  state.SetItemsProcessed(state.iterations() * kPlotSampleCount * 5);
}

void BM_SampleCompiled(benchmark::State& state, std::size_t preset) {
  double samples[kSampleCapacity];
  for (auto _ : state) {
    SampleInverseLaplace(kPresetFormulas[preset].compiled, samples, kDefault.Step(), kDefault.End(), kDefault.Step());
    benchmark::DoNotOptimize(samples);
  }
  state.SetItemsProcessed(state.iterations() * kPlotSampleCount * 5);
}

const bool kRegistered = [] {
  for (std::size_t i = 0; i < std::size(kPresetFormulas); ++i) {
    const std::string name = kPresetFormulas[i].name;
    benchmark::RegisterBenchmark(("BM_Evaluate/" + name).c_str(), BM_Evaluate, i);
    benchmark::RegisterBenchmark(("BM_Sample/" + name).c_str(), BM_Sample, i);
    benchmark::RegisterBenchmark(("BM_SampleCompiled/" + name).c_str(), BM_SampleCompiled, i);
  }
  return true;
}();

}  // namespace
}  // namespace tdplot::bench
