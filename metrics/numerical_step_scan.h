// The step response of an F without structure on the metrics' grid, by the
// Euler algorithm after the delay found in F: step 2 of the method in
// step_metrics.h, the numerical path.
#pragma once

#include "expr/transfer_function.h"
#include "metrics/step_scan.h"

namespace tdplot {

struct NumericalStep {
  StepScan scan;
  double delay = 0;  // T, 0 when F shows none
  // y lies within 2 % of |final| of final over the grid's last decade
  // (and has a value at some of it).
  bool settles = false;
  // The largest difference of the fixed Talbot values from the Euler ones
  // over the grid, relative to the largest |y|; NaN when none compares.
  double deviation = StepMetrics::kNone;
};

// F itself, and its final value.  Calls F with the floating-point traps
// live, some 15 000 times, and the scan's functions call it 31 times for
// each value they give; F may change whatever state it likes and must
// outlive the scan.  Not for use inside a trapped region.
NumericalStep NumericalStepScan(TransferFunction F, double final);

}  // namespace tdplot
