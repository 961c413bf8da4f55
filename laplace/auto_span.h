// Auto time span: the time across the picture that shows a response settle,
// chosen from evaluations of F alone.  Method and weak points in
// auto_span.cpp.
#pragma once

#include "laplace/inverse_laplace.h"
#include "laplace/response.h"

namespace tdplot {

// The spans Auto and a typed value may take, in seconds.
inline constexpr double kShortestSpan = 1e-9;
inline constexpr double kLongestSpan = 1e9;
// The span of a response with no time scale of its own (1/s, 1/Sqrt(s)).
inline constexpr double kPlainSpan = 10.0;

// What decided the span.
enum class SpanRule {
  Settling,      // the response settles: the 0.5 % settling time, rounded up
  Oscillation,   // a lightly damped oscillation: two periods, rounded down
  UnstablePole,  // a real pole a > 0: 10 / a, rounded down
  NoTimeScale,   // flat, a pure power law, or never settling: kPlainSpan
};

struct AutoSpanChoice {
  double span = kPlainSpan;  // 1, 2 or 5 x 10^k s, within the spans above
  SpanRule rule = SpanRule::NoTimeScale;
  int evaluations = 0;       // calls of F, at most kAutoSpanBudget
};

inline constexpr int kAutoSpanBudget = 2000;

// Calls F with the floating-point traps live, one time point at a time: a
// point whose evaluation faults or aborts its trapped region is dropped,
// never the choice.  F may change whatever state it likes; restoring it is
// the caller's business.  Not for use inside a trapped region.
AutoSpanChoice ChooseAutoSpan(TransferFunction F, Response response);

// Step 2 of the method on its own: the largest real pole a > 0 that a scan
// of F along the positive real axis shows, or 0; adds its 191 calls of F to
// evaluations.  Calls F as ChooseAutoSpan does.
double LargestUnstableRealPole(TransferFunction F, int& evaluations);

}  // namespace tdplot
