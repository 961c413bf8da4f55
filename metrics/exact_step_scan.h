// The step response of a structure on the metrics' grid, exactly: step 2 of
// the method in step_metrics.h, the path with a structure.
#pragma once

#include "accurate/structure.h"
#include "metrics/step_scan.h"

namespace tdplot {

// For a valid structure whose step response settles (metrics/final_value.h
// says so).  The scan's functions hold a copy of the structure.
StepScan ExactStepScan(const Structure& structure);

}  // namespace tdplot
