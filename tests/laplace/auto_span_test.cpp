#include "laplace/auto_span.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

#include "expr/evaluator.h"
#include "expr/float_traps.h"
#include "tests/support/span_cases.h"

namespace tdplot {
namespace {

using testing_support::kMoreSpanCases;
using testing_support::kSpanCases;
using testing_support::SpanCase;

const char* g_text = "";
double g_scale = 1;

// The typed expression as the Plot command evaluates it: an evaluation
// that fails ends the trapped region it runs in.
Complex Typed(Complex s) {
  SetVariable("s", s * g_scale);
  Complex value;
  int offset = 0;
  if (EvaluateExpression(g_text, value, offset) != StatusOk && InsideTrappedRegion()) AbortTrapped();
  return value;
}

std::string Name(const SpanCase& c, Response r) {
  return std::string(c.text) + (r == Response::Step ? " (step)" : " (impulse)");
}

// Each case and response within its accepted range, within the budget of
// evaluations.
TEST(AutoSpan, LandsInTheAcceptedRange) {
  for (const auto table : {std::span<const SpanCase>(kSpanCases), std::span<const SpanCase>(kMoreSpanCases)}) {
    for (const SpanCase& c : table) {
      for (const Response r : {Response::Impulse, Response::Step}) {
        ResetEvaluator();
        g_text = c.text;
        const AutoSpanChoice choice = ChooseAutoSpan(Typed, r);
        EXPECT_GE(choice.span, r == Response::Step ? c.stepLow : c.impulseLow) << Name(c, r);
        EXPECT_LE(choice.span, r == Response::Step ? c.stepHigh : c.impulseHigh) << Name(c, r);
        EXPECT_LE(choice.evaluations, kAutoSpanBudget) << Name(c, r);
      }
    }
  }
}

// F(k s) has the response f(t / k) / k: its span belongs k times further
// out.  The scan's grid does not move with k, so this checks that no rule
// leans on where the grid points fall.  Cases whose range would leave the
// spans a picture takes, and those without a time scale, are left out.
TEST(AutoSpan, MovesWithTheTimeScale) {
  for (const double k : {2.2e-4, 0.037, 0.5, 7.3, 610.0}) {
    for (const auto table : {std::span<const SpanCase>(kSpanCases), std::span<const SpanCase>(kMoreSpanCases)}) {
      for (const SpanCase& c : table) {
        if (c.impulseLow == 1 && c.impulseHigh == 100) continue;
        if (c.impulseLow * k < kShortestSpan || c.impulseHigh * k > kLongestSpan) continue;
        for (const Response r : {Response::Impulse, Response::Step}) {
          ResetEvaluator();
          g_text = c.text;
          g_scale = k;
          const double span = ChooseAutoSpan(Typed, r).span;
          g_scale = 1;
          EXPECT_GE(span, (r == Response::Step ? c.stepLow : c.impulseLow) * k) << Name(c, r) << " at " << k;
          EXPECT_LE(span, (r == Response::Step ? c.stepHigh : c.impulseHigh) * k) << Name(c, r) << " at " << k;
        }
      }
    }
  }
}

// Faults only drop points: F that faults at every point of the positive
// real axis and half of the scan still gets a span, and the evaluator's
// state is the caller's to keep (the choice itself changes nothing else).
Complex FaultsAtSmallT(Complex s) {
  if (s.re > 1e3) RaiseInvalidOperation();
  return 1.0 / (s + 1.0);
}
Complex FaultsEverywhere(Complex) {
  RaiseInvalidOperation();
  return 0.0;
}

TEST(AutoSpan, FaultingPointsAreDropped) {
  EXPECT_EQ(ChooseAutoSpan(FaultsAtSmallT, Response::Impulse).span, 10.0);  // 1/(s+1): 4.6 s settling
  const AutoSpanChoice none = ChooseAutoSpan(FaultsEverywhere, Response::Step);
  EXPECT_EQ(none.span, kPlainSpan);
  EXPECT_EQ(none.rule, SpanRule::NoTimeScale);
}

}  // namespace
}  // namespace tdplot
