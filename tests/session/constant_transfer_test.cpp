// Telling a constant F from a function of s, and which views draw one.
#include "session/constant_transfer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "expr/evaluator.h"
#include "time_view/plot_command.h"

namespace tdplot {
namespace {

bool SameState(const EvaluatorState& a, const EvaluatorState& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

TEST(ConstantTransfer, TellsConstantsFromFunctionsOfS) {
  const struct {
    const char* text;
    bool constant;
  } cases[] = {
      // clang-format off
      {"0.5", true},
      {"k=0.5", true},
      {"Sin(1)", true},
      {"Pi*E+I", true},
      {"k=k+1", true},    // every probe starts from the same k
      {"(s-s)+1", true},  // F is 1 everywhere, whatever the text says
      {"s=3", true},
      {"s", false},
      {"1/(s+1)", false},
      {"Exp(-s)", false},
      {"k*s", false},
      {"q", false},          // rejected: not known to be anything
      {"Exp(1000)", false},  // faults
      // clang-format on
  };
  EvaluatorState variables{};
  StoreVariable(variables, "k", 1, {2, 0});
  for (const auto& c : cases) {
    const EvaluatorState before = variables;
    EXPECT_EQ(IndependentOfS(Expression(c.text), variables), c.constant) << c.text;
    EXPECT_TRUE(SameState(variables, before)) << c.text;
  }
}

TEST(ConstantTransfer, OnlyTheDefaultViewAndStepResponsesDrawOne) {
  ViewSettings view;
  EXPECT_TRUE(DrawsConstantF(view));
  view.frequency.unit = FrequencyUnit::Hertz;  // the frequency view's settings do not matter
  EXPECT_TRUE(DrawsConstantF(view));
  const auto changed = [](void (*change)(ViewSettings&)) {
    ViewSettings v;
    change(v);
    return DrawsConstantF(v);
  };
  EXPECT_FALSE(changed([](ViewSettings& v) { v.autoAmplitude = true; }));
  EXPECT_FALSE(changed([](ViewSettings& v) { v.autoSpan = true; }));
  EXPECT_FALSE(changed([](ViewSettings& v) { v.span = 1e-3; }));
  EXPECT_FALSE(changed([](ViewSettings& v) { v.fullScale = 0.5; }));
  EXPECT_TRUE(changed([](ViewSettings& v) {
    v.response = Response::Step;
    v.autoAmplitude = true;
  }));
}

}  // namespace
}  // namespace tdplot
