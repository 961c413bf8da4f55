// The step response of a structure on the metrics' grid, exactly: step 2 of
// the method in step_metrics.h, the path with a structure.
#pragma once

#include <vector>

#include "expr/complex.h"
#include "metrics/step_parts.h"
#include "metrics/step_scan.h"

namespace tdplot {

// For the parts of a valid structure whose step response settles
// (metrics/final_value.h says so).  The scan's functions hold what they
// need.
StepScan ExactStepScan(const std::vector<StepPart>& parts);

// The upper pole of an oscillation too lightly damped for the grid to
// follow until it has decayed (fewer than 6 points a period within the
// 500 000 the oscillations may take: a damping ratio below about 1e-4,
// some 10^4 periods to settle), or NaN.  Its metrics would be read off a
// grid that misses its extrema.
Complex UnfollowedOscillation(const std::vector<StepPart>& parts);

}  // namespace tdplot
