// Fuzz target: the accurate method's structure analysis and exact response
// on arbitrary expression text, of any length.  The text is parsed and
// analysed against variables holding a real k and a complex z, then
// self-checked against the evaluator; a trusted structure gets its exact
// response at a view that a hash of the text picks, its impulses, poles,
// Auto span and the texts that describe it.  Checks:
//   - the analysis and the self-check leave the variables and "ans" as they
//     were, and the floating-point traps masked;
//   - an analysis gives a reason exactly when it finds no structure, the
//     reason is short, and a structure is valid (finite coefficients and
//     delays >= 0, no zero denominator) within the degree and term guards;
//   - the kind agrees with the structure: rational is one term without
//     delay (or none), delayed anything else;
//   - the exact response writes the 399 samples and nothing after them, the
//     Auto span lies within the spans a view may take, and the impulses
//     and poles come in their order.
// A crash, a hang, a sanitizer finding or a leak is a finding too.
#include <fenv.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "accurate/exact_response.h"
#include "accurate/exact_span.h"
#include "accurate/poles.h"
#include "accurate/response_split.h"
#include "expr/expression.h"
#include "expr/float_traps.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_state.h"
#include "structure/node_text.h"
#include "structure/structure_analysis.h"
#include "texts/accurate_report.h"
#include "texts/structure_lines.h"
#include "time_view/plot_scale.h"

namespace tdplot {
namespace {

constexpr std::uint64_t kUnwrittenSample = 0x7FF8DEADBEEF0002ULL;

EvaluatorState Variables() {
  EvaluatorState state{};
  StoreVariable(state, "k", 1, 0.5);
  StoreVariable(state, "z", 1, Complex(1, 2));
  return state;
}

// The view of one input, from a hash of its text.
PlotScale ScaleOf(std::string_view text) {
  std::uint32_t hash = 2166136261u;  // FNV-1a
  for (const char c : text) hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619u;
  static constexpr double kSpans[] = {kDefaultSpan, kSmallestSpan, 3e-3, 0.25, 2e4, kLargestSpan};
  PlotScale scale;
  scale.method = Method::Accurate;
  scale.response = (hash & 1) != 0 ? Response::Step : Response::Impulse;
  scale.span = kSpans[(hash >> 1) % std::size(kSpans)];
  return scale;
}

void CheckAnalysis(const StructureAnalysis& analysis) {
  const bool none = analysis.kind == StructureKind::Numerical;
  FuzzRequire(none == !analysis.reason.empty(), "kind %d with reason \"%s\"", static_cast<int>(analysis.kind),
              analysis.reason.c_str());
  FuzzRequire(analysis.reason.size() <= kNodeTextLength, "a reason of %zu characters", analysis.reason.size());
  const Structure& f = analysis.structure;
  FuzzRequire(IsValid(f), "an invalid structure");
  FuzzRequire(!none || f.terms.empty(), "no structure, but %zu terms", f.terms.size());
  FuzzRequire(static_cast<int>(f.terms.size()) <= kMaxStructureTerms, "%zu terms", f.terms.size());
  for (const Term& t : f.terms) {
    FuzzRequire(Degree(t.numerator) <= kMaxStructureDegree && Degree(t.denominator) <= kMaxStructureDegree,
                "degrees %d / %d", Degree(t.numerator), Degree(t.denominator));
  }
  const bool plain = f.terms.size() <= 1 && (f.terms.empty() || f.terms[0].delay == 0);
  if (!none)
    FuzzRequire((analysis.kind == StructureKind::Rational) == plain, "kind %d for %zu terms",
                static_cast<int>(analysis.kind), f.terms.size());
}

void CheckExact(const CurveStructure& curve, const PlotScale& scale) {
  const Structure& f = curve.analysis.structure;
  double samples[kSampleCapacity];
  for (double& v : samples) std::memcpy(&v, &kUnwrittenSample, sizeof v);
  ExactCurve(f, scale.response, scale.Step(), scale.Step(), kPlotSampleCount, samples);
  for (int k = 0; k < kSampleCapacity; ++k) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &samples[k], sizeof bits);
    FuzzRequire((bits == kUnwrittenSample) == (k >= kPlotSampleCount), "sample %d %s", k,
                k < kPlotSampleCount ? "not written" : "written");
  }
  const std::vector<Impulse> impulses = ResponseImpulses(f, scale.response);
  for (std::size_t i = 1; i < impulses.size(); ++i) {
    FuzzRequire(impulses[i - 1].time < impulses[i].time ||
                    (impulses[i - 1].time == impulses[i].time && impulses[i - 1].derivative < impulses[i].derivative),
                "impulses out of order at %zu", i);
  }
  const std::vector<Complex> poles = PolesOf(f).poles;
  for (std::size_t i = 1; i < poles.size(); ++i) {
    FuzzRequire(!(poles[i].re < poles[i - 1].re), "poles out of order at %zu", i);
  }
  const AutoSpanChoice span = ChooseExactSpan(f, scale.response);
  FuzzRequire(span.span >= kShortestSpan && span.span <= kLongestSpan, "Auto span %g", span.span);
  FuzzRequire(!ExactText(curve, scale.response).empty(), "no status text");
  FuzzRequire(!StructureLines(curve, scale.response, "F").empty(), "no structure line");
  PoleLines(curve, "F");
}

}  // namespace
}  // namespace tdplot

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tdplot;
  const std::string text(reinterpret_cast<const char*>(data), size);
  const Expression expression(std::string_view{text});
  const EvaluatorState variables = Variables();
  EvaluatorState state = variables;
  const int traps = fegetexcept();
  const CurveStructure curve = AnalyseCurve(expression, state);
  FuzzRequire(SameState(state, variables), "the analysis changed the variables or ans");
  FuzzRequire(fegetexcept() == traps && !InsideTrappedRegion(), "the self-check left the traps at %#x",
              static_cast<unsigned>(fegetexcept()));
  CheckAnalysis(curve.analysis);
  FuzzRequire(!curve.Trusted() || curve.check.mismatch <= kStructureTolerance, "trusted with mismatch %g",
              curve.check.mismatch);
  if (curve.Trusted()) CheckExact(curve, ScaleOf(text));
  return 0;
}
