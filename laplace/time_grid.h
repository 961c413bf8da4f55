// The time grids of the tool: t = start, start + step, ... while t <= end,
// each time the previous one plus step, rounded, never start + i * step.
// The number of points and every time follow from that rounding (0.05 ..
// 20 by 0.05 gives 399 points, not 400), so the sampler, the check, the
// samples file and the readout all walk their grid through this one loop
// and see the same times.
#pragma once

namespace tdplot {

// Calls visit(i, t) for the points i = 0, 1, ... of the grid, at most
// limit of them; returns how many it visited.  Allocates nothing, so it may
// run inside a trapped region (float_traps.h).
template <typename Visit>
int WalkTimeGrid(double start, double end, double step, int limit, Visit&& visit) {
  double t = start;
  int i = 0;
  while (t <= end && i < limit) {
    visit(i, t);
    i = i + 1;
    t = t + step;
  }
  return i;
}

// The time of point k of a grid from start by step, as the walk reaches it.
inline double GridTime(double start, double step, int k) {
  double time = start;
  WalkTimeGrid(start, 1e308, step, k + 1, [&time](int, double t) { time = t; });
  return time;
}

}  // namespace tdplot
