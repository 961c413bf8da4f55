// The final value of a step response, or why there is none: step 1 of the
// step metrics (method and weak points in step_metrics.h).
#pragma once

#include <vector>

#include "accurate/structure.h"
#include "expr/transfer_function.h"
#include "metrics/step_metrics.h"
#include "metrics/step_parts.h"

namespace tdplot {

struct FinalValue {
  double value = StepMetrics::kNone;  // lim F(s), s -> 0, when y settles
  Unsettled reason = Unsettled::None;
  Complex pole{StepMetrics::kNone, StepMetrics::kNone};  // as StepMetrics::pole
};

// From the poles and the Laurent series at 0 of a structure, whose step
// parts (step_parts.h) are given or found.
FinalValue FinalValueOf(const Structure& structure, const std::vector<StepPart>& parts);
FinalValue FinalValueOf(const Structure& structure);

// |Re p| at most this share of |p|: a pole on the imaginary axis.
inline constexpr double kImaginaryAxis = 1e-9;

// lim F(sigma) as sigma -> 0 on the real axis, or PoleAtZero / NoValue;
// the poles in the right half-plane and the response's own behaviour are
// the numerical path's to judge.  Calls F three times, trapped.
FinalValue FinalValueNear0(TransferFunction F);

}  // namespace tdplot
