// The step response of a structure on the metrics' grid, exactly: step 2 of
// the method in step_metrics.h, the path with a structure.
#pragma once

#include <vector>

#include "metrics/step_parts.h"
#include "metrics/step_scan.h"

namespace tdplot {

// For the parts of a valid structure whose step response settles
// (metrics/final_value.h says so).  The scan's functions hold what they
// need.
StepScan ExactStepScan(const std::vector<StepPart>& parts);

}  // namespace tdplot
