// Nice values: 1, 2 or 5 times a power of ten, the steps people read off a
// scale without effort.  Used for time spans, amplitudes and their labels.
#pragma once

namespace tdplot {

// The smallest nice value >= x, and the largest <= x, for a finite x > 0;
// for x from 1e-22 to 1e22 each is the double nearest to its decimal.
// A value within a few ulps of a nice one counts as that nice value, so
// that 0.1 * 3 does not turn into 0.5.
double NiceAtOrAbove(double x);
double NiceAtOrBelow(double x);

}  // namespace tdplot
