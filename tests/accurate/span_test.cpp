#include <gtest/gtest.h>

#include <cmath>

#include "accurate/exact_span.h"
#include "accurate/numerical_span.h"
#include "expr/float_traps.h"
#include "tests/accurate/view_grid.h"

namespace tdplot {
namespace {

using testing_support::PowerOf;
using testing_support::Ratio;

struct ExactSpanCase {
  const char* name;
  Structure structure;
  Response response;
  double low, high;  // the accepted spans
  SpanRule rule;
};

// Settling cases: T2 (the last time 2 % of the peak away from the final
// value, from the closed form) to 10 T2.  Others: the rule's own value.
TEST(ExactSpan, FromTheExactResponse) {
  const ExactSpanCase cases[] = {
      {"987/(s^2+3.14*s+987) step", {{Ratio({987}, {987, 3.14, 1})}}, Response::Step, 2.03, 20.3, SpanRule::Settling},
      {"1/(s^2+0.1*s+1) impulse", {{Ratio({1}, {1, 0.1, 1})}}, Response::Impulse, 78.1, 781, SpanRule::Settling},
      {"Exp(-2*s)/(10*s+1) step", {{Ratio({1}, {1, 10}, 2)}}, Response::Step, 41.5, 415, SpanRule::Settling},
      {"Exp(-s)/(s+1) impulse", {{Ratio({1}, {1, 1}, 1)}}, Response::Impulse, 4.9, 49, SpanRule::Settling},
      {"(1-Exp(-2*s))/s impulse", {{Ratio({1}, {0, 1}), Ratio({-1}, {0, 1}, 2)}}, Response::Impulse, 2, 20,
       SpanRule::Settling},
      {"1e6/(s^2+1000*s+1e6) step", {{Ratio({1e6}, {1e6, 1000, 1})}}, Response::Step, 0.0078, 0.078,
       SpanRule::Settling},
      {"5th order Butterworth impulse", {{Ratio({1}, {1, 3.236, 5.236, 5.236, 3.236, 1})}}, Response::Impulse, 9.2, 93,
       SpanRule::Settling},
      // A ramp with a lag: its slope 1 - e^-t settles at ln 50.
      {"1/(s*(s+1)) step", {{Ratio({1}, {0, 1, 1})}}, Response::Step, 3.9, 39, SpanRule::Settling},
      {"(s+2)^2/s step", {{Ratio({4, 4, 1}, {0, 1})}}, Response::Step, 10, 10, SpanRule::NoTimeScale},
      {"1/s^2 impulse", {{Ratio({1}, {0, 0, 1})}}, Response::Impulse, 10, 10, SpanRule::NoTimeScale},
      {"1/s impulse", {{Ratio({1}, {0, 1})}}, Response::Impulse, 10, 10, SpanRule::NoTimeScale},
      {"s^12 impulse", {{Ratio(PowerOf({0, 1}, 12), {1})}}, Response::Impulse, 10, 10, SpanRule::NoTimeScale},
      {"0", {}, Response::Step, 10, 10, SpanRule::NoTimeScale},
      {"1/(s-1) impulse", {{Ratio({1}, {-1, 1})}}, Response::Impulse, 10, 10, SpanRule::UnstablePole},
      {"1/(s^2+1) impulse", {{Ratio({1}, {1, 0, 1})}}, Response::Impulse, 10, 10, SpanRule::Oscillation},
      {"1/(s+1)^40 impulse", {{Ratio({1}, PowerOf({1, 1}, 40))}}, Response::Impulse, 80, 800, SpanRule::Settling},
  };
  for (const ExactSpanCase& c : cases) {
    const AutoSpanChoice choice = ChooseExactSpan(c.structure, c.response);
    EXPECT_GE(choice.span, c.low) << c.name;
    EXPECT_LE(choice.span, c.high) << c.name;
    EXPECT_EQ(choice.rule, c.rule) << c.name;
  }
}

// Whatever the coefficients and delays, a span comes back in time.
TEST(ExactSpan, NonsenseEndsInTime) {
  const Structure cases[] = {
      {{Ratio({1}, {1e12, 1}, 1e6)}},  // a step of 1e-13 s would vanish next to 1e6 s
      {{Ratio({1}, {1e-300, 1})}},
      {{Ratio({1}, {1e-300, 0, 1e300})}},
      {{Ratio({1e308}, {1e-308, 1e308, 1e-308, 1e308})}},
      {{Ratio({1}, PowerOf({1, 1e-3}, 60))}},
      {{Ratio({1}, {1, 1}), Ratio({-1}, {1, 1}, 1e-9), Ratio({1}, {1, 1}, 1e9)}},
  };
  for (const Structure& f : cases) {
    for (const Response r : {Response::Impulse, Response::Step}) {
      const AutoSpanChoice choice = ChooseExactSpan(f, r);
      EXPECT_GE(choice.span, kShortestSpan);
      EXPECT_LE(choice.span, kLongestSpan);
    }
  }
}

// F(s/k) has the response k f(k t): the span moves with k.
TEST(ExactSpan, MovesWithTheTimeScale) {
  for (const double k : {1e-6, 0.037, 610.0, 1e6}) {
    const Structure f{{Ratio({1}, {1, 1.4142 / k, 1 / (k * k)})}};
    const AutoSpanChoice choice = ChooseExactSpan(f, Response::Step);
    // T2 of the second-order Butterworth step is about 4.2 / k.
    EXPECT_GE(choice.span * k, 4.2) << k;
    EXPECT_LE(choice.span * k, 42) << k;
  }
}

Complex RcLine(Complex s) { return 1.0 / (s * cosh(sqrt(s))); }
Complex HalfOrderLag(Complex s) { return 1.0 / sqrt(s + 1.0); }
Complex HalfIntegral(Complex s) { return 1.0 / sqrt(s); }
Complex TaperedRcLine(Complex s) {
  const Complex r = sqrt(s + 0.5);
  return 4.0 / (s * (std::exp(-0.5) * (cosh(r) + sinh(r) / (2.0 * r)) + 5.0));
}
Complex DelayedExpMinusSqrt(Complex s) { return exp(-s) * exp(-sqrt(s)); }
Complex GrowingHalfOrder(Complex s) { return 1.0 / ((s - 2.0) * sqrt(s + 1.0)); }

struct NumericalSpanCase {
  const char* name;
  TransferFunction F;
  Response response;
  double low, high;
};

// The accepted ranges of the five-pole rule's table (tests/support) where
// it has them; e^-s e^-sqrt(s) leaves the 2 % band at t = 1 + 18.8.
TEST(NumericalSpan, FromTheEulerValues) {
  const NumericalSpanCase cases[] = {
      {"1/(s*Cosh(Sqrt(s)))", RcLine, Response::Impulse, 0.99, 10},
      {"1/Sqrt(s+1)", HalfOrderLag, Response::Impulse, 0.99, 10},
      {"tapered RC line", TaperedRcLine, Response::Impulse, 0.58, 5.9},
      {"1/Sqrt(s)", HalfIntegral, Response::Impulse, 10, 10},
      {"1/Sqrt(s) step", HalfIntegral, Response::Step, 10, 10},
      {"Exp(-s)*Exp(-Sqrt(s))", DelayedExpMinusSqrt, Response::Impulse, 19.8, 198},
      {"1/((s-2)*Sqrt(s+1))", GrowingHalfOrder, Response::Impulse, 2, 5},
  };
  for (const NumericalSpanCase& c : cases) {
    const AutoSpanChoice choice = ChooseNumericalSpan(c.F, c.response);
    EXPECT_GE(choice.span, c.low) << c.name;
    EXPECT_LE(choice.span, c.high) << c.name;
  }
  EXPECT_FALSE(InsideTrappedRegion());
}

}  // namespace
}  // namespace tdplot
