// The accurate method's curves for the Circuit presets: the exact curve of
// a rational preset (against BM_PlotCommand, the five-pole Plot), and the
// numerical path of the two RC lines (against BM_PlotChecked, the Plot with
// its check).  And the whole accurate Plot of each preset with its verdict,
// BM_PlotAccurate (the goals: at most 1.0x BM_PlotCommand for the ten
// rational presets, 2.0x BM_PlotChecked for the RC lines, at the median),
// and its Auto span, BM_AutoSpanAccurate (at most 2.0x BM_AutoSpan).
#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "accurate/exact_response.h"
#include "accurate/exact_span.h"
#include "accurate/numerical_curve.h"
#include "accurate/numerical_span.h"
#include "bench/preset_formulas.h"
#include "bench/screen_expansion.h"
#include "expr/expression.h"
#include "expr/expression_function.h"
#include "structure/structure_analysis.h"
#include "texts/presets.h"
#include "time_view/accurate_sampling.h"
#include "time_view/check_command.h"
#include "time_view/plot_area.h"
#include "time_view/plot_command.h"
#include "time_view/plot_scale.h"

namespace tdplot::bench {
namespace {

// The rational presets' structures, written from their coefficients (the
// expression's analysis will hand these over), by benchmark name.
struct ExactPreset {
  const char* name;
  Polynomial numerator, denominator;
};

const ExactPreset kExactPresets[] = {
    {"Butterworth2", {1}, {1, 1.4142, 1}},
    {"Butterworth3", {1}, {1, 2, 2, 1}},
    {"Butterworth4", {1}, {1, 2.613, 3.4142, 2.613, 1}},
    {"Butterworth5", {1}, {1, 3.236, 5.236, 5.236, 3.236, 1}},
    {"Bessel2", {3}, {3, 3, 1}},
    {"Bessel3", {15}, {15, 15, 6, 1}},
    {"Bessel4", {105}, {105, 105, 45, 10, 1}},
    {"Bessel5", {945}, {945, 945, 420, 105, 15, 1}},
    {"Resonant", {1}, {1, 0, 1}},
    {"Integrator", {1}, {0, 1}},
};

// The numerical presets, by their place in the Circuit menu.
struct NumericalPreset {
  const char* name;
  std::size_t menuIndex;
};
const NumericalPreset kNumericalPresets[] = {{"UniformRC", 10}, {"TaperedRC", 11}};

void BM_ExactCurve(benchmark::State& state, const ExactPreset* preset) {
  const Structure structure{{{0.0, preset->numerator, preset->denominator}}};
  const PlotScale scale;
  double samples[kSampleCapacity];
  for (auto _ : state) {
    ExactCurve(structure, scale.response, scale.Step(), scale.Step(), kPlotSampleCount, samples);
    benchmark::DoNotOptimize(samples[kPlotSampleCount - 1]);
  }
}

// The curve and its verdict with the evaluator as F, as Plot would run them:
// all 399 samples, or only the 198 the picture draws (the Euler algorithm
// is four fifths of the cost, and the samples past the picture serve only
// the samples file).
void RunNumerical(benchmark::State& state, const NumericalPreset* preset, int count) {
  const Expression expression(CircuitPresets()[preset->menuIndex].expression);
  EvaluatorState variables{};
  Complex value;
  const ExpressionFunction F{&expression, &variables, &value, nullptr};
  const PlotScale scale;
  double samples[kSampleCapacity];
  for (auto _ : state) {
    const NumericalResponse response =
        ComputeNumericalResponse(ResponseFunction(F, scale.response), scale.Step(), scale.Step(), count,
                                 kDrawnSegments + 1, scale.Tolerance(), scale.Clip(), samples);
    benchmark::DoNotOptimize(response.check.deviation);
  }
}
void BM_NumericalCurve(benchmark::State& state, const NumericalPreset* preset) {
  RunNumerical(state, preset, kPlotSampleCount);
}
void BM_NumericalCurveDrawn(benchmark::State& state, const NumericalPreset* preset) {
  RunNumerical(state, preset, kDrawnSegments + 1);
}

// What an accurate Plot does, as the session runs it for a new curve at
// the default view: parse, analyse and self-check, sample (exactly, or the
// numerical path with its second method, for the samples the picture shows
// as in the window), the range check, the drawing and the window's
// refresh, and the verdict.
void BM_PlotAccurate(benchmark::State& state, std::size_t preset) {
  XImage3Store store(1);
  SetUpPlotArea(store);
  ClearCommand(store.RowTables[0].data());
  const char* text = CircuitPresets()[preset].expression;
  PlotScale scale;
  scale.method = Method::Accurate;
  std::vector<std::uint32_t> screen(kPictureWidth * kPictureHeight);
  double samples[kSampleCapacity];
  Expression expression;
  for (auto _ : state) {
    expression.Parse(text);
    const EvaluatorState before{};
    EvaluatorState variables = before;
    const CurveStructure structure = AnalyseCurve(expression, before);
    const AccurateSampling sampling =
        SampleAccurately(expression, before, variables, structure, scale, samples, kPictureSamples);
    const PlotOutcome outcome = FitToScale(samples, scale);
    if (outcome.kind == PlotOutcome::Drawn) DrawCurve(store.RowTables[0].data(), scale, samples);
    ExpandToScreen(store.Bitmaps[0], screen);
    const CurveCheck check =
        sampling.exact ? ExactCheck(sampling.mismatch) : CompareAtScale(samples, sampling.second, scale);
    benchmark::DoNotOptimize(check.deviation);
    benchmark::DoNotOptimize(screen.data());
  }
}

// The accurate method's Auto span of a preset, its analysis included.
void BM_AutoSpanAccurate(benchmark::State& state, std::size_t preset) {
  const Expression expression(CircuitPresets()[preset].expression);
  for (auto _ : state) {
    EvaluatorState variables{};
    const CurveStructure structure = AnalyseCurve(expression, variables);
    Complex value;
    const ExpressionFunction F{&expression, &variables, &value, nullptr};
    const AutoSpanChoice choice = structure.Trusted() ? ChooseExactSpan(structure.analysis.structure, Response::Impulse)
                                                      : ChooseNumericalSpan(FunctionOf(F), Response::Impulse);
    benchmark::DoNotOptimize(choice.span);
  }
}

const bool kRegistered = [] {
  for (std::size_t i = 0; i < std::size(kPresetFormulas); ++i) {
    const std::string name = kPresetFormulas[i].name;
    benchmark::RegisterBenchmark(("BM_PlotAccurate/" + name).c_str(), BM_PlotAccurate, i);
    benchmark::RegisterBenchmark(("BM_AutoSpanAccurate/" + name).c_str(), BM_AutoSpanAccurate, i);
  }
  for (const ExactPreset& preset : kExactPresets) {
    benchmark::RegisterBenchmark((std::string("BM_ExactCurve/") + preset.name).c_str(), BM_ExactCurve, &preset);
  }
  for (const NumericalPreset& preset : kNumericalPresets) {
    benchmark::RegisterBenchmark((std::string("BM_NumericalCurve/") + preset.name).c_str(), BM_NumericalCurve, &preset);
    benchmark::RegisterBenchmark((std::string("BM_NumericalCurveDrawn/") + preset.name).c_str(), BM_NumericalCurveDrawn,
                                 &preset);
  }
  return true;
}();

}  // namespace
}  // namespace tdplot::bench
