#include "session/constant_transfer.h"

#include "expr/evaluate_trapped.h"

namespace tdplot {
namespace {

// Distinct, with unrelated real and imaginary parts, so that no simple
// period or symmetry of a function of s maps one onto another.
constexpr Complex kProbes[] = {{0.7310585786, 0.2689414214},
                               {2.4142135624, -1.7320508076},
                               {31.415926536, 27.182818285},
                               {0.0123456789, 47.1238898038}};

}  // namespace

bool IndependentOfS(const Expression& expression, const EvaluatorState& variables) {
  Complex first;
  for (const Complex& s : kProbes) {
    // Every probe from the same variables: "k=k+1" is constant too.
    EvaluatorState state = variables;
    StoreVariable(state, "s", 1, s);
    const TrappedEvaluation value = EvaluateTrapped(expression, state);
    if (value.fault != CommandFault::None || value.status != StatusOk) return false;
    if (&s == kProbes) {
      first = value.result;
    } else if (!(value.result == first)) {
      return false;
    }
  }
  return true;
}

bool DrawsConstantF(const ViewSettings& settings) {
  const ViewSettings byDefault;
  return settings.response == Response::Step || settings.method == Method::Accurate ||
         (settings.response == byDefault.response && settings.autoSpan == byDefault.autoSpan &&
          settings.span == byDefault.span && settings.autoAmplitude == byDefault.autoAmplitude &&
          settings.fullScale == byDefault.fullScale);
}

}  // namespace tdplot
