// Where the ticks of a figure's axes go, as numbers; view_axes.h gives
// them the views' labels.  Linear axes take 1-2-5 steps (nice_value.h), a
// logarithmic axis its whole decades with 2..9 times each between them.
#pragma once

#include <vector>

namespace tdplot {

// The multiples of the smallest 1, 2 or 5 x 10^k step that puts at most
// `most` (2 or more) of them into [low, high]; a value within 1e-9 of a
// step of an end counts as inside.  Empty unless low < high, both finite,
// and for ends more than 1e15 steps from 0, where ticks would merge.
std::vector<double> NiceTickValues(double low, double high, int most);

// The whole exponents d with low <= d <= high (the same slack), for a
// logarithmic axis from 10^low to 10^high; empty unless both lie within
// +-1000.
std::vector<int> DecadeExponents(double low, double high);

// m x 10^d for m = 2..9 and every d, strictly inside (10^low, 10^high).
// Empty for a range wider than 30 decades, where they would merge.
std::vector<double> InDecadeValues(double low, double high);

}  // namespace tdplot
