// A step response on a grid, with the means to question it between the
// grid points, and the metrics read off it: steps 3 and 4 of the method in
// step_metrics.h.  Both paths, the exact and the numerical, hand one of
// these over.
#pragma once

#include <functional>
#include <vector>

#include "metrics/step_metrics.h"

namespace tdplot {

struct ScanPoint {
  double t = 0;
  double y = 0;      // the step response
  double slope = 0;  // y'; NaN where it has no value
};

struct StepScan {
  // Increasing times from 0; a jump of y at t (a delay) shows as two points
  // of that time, the value from the left first.  The last point lies where
  // the response has settled for good.
  std::vector<ScanPoint> points;
  // y and y' at any time strictly between two points of different times.
  std::function<double(double)> value, slope;
  // The relative accuracy of the values: within it of |FINAL| is FINAL.
  double tolerance = 1e-9;
  // The response is constant from the last delay on (no decaying mode).
  bool flatAtEnd = false;
  // Refined times stop within 1e-12 of this (the first step of the grid).
  double timeScale = 1;
};

// The metrics of a response whose final value is `final` (finite).  Leaves
// the reason, the pole and the deviation to the caller.
StepMetrics MetricsOfScan(const StepScan& scan, double final);

}  // namespace tdplot
