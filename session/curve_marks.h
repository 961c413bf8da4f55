// The marks under the time picture: the picture columns where the check
// says the latest curve is not to be trusted.
#pragma once

#include <utility>
#include <vector>

#include "session/plot_session.h"

namespace tdplot {

// Columns [first, last] of each stretch where the latest curve's check
// disagrees, at the session's scale; none in the frequency view or without
// a latest curve.
std::vector<std::pair<int, int>> DoubtfulColumns(const PlotSession& session);

}  // namespace tdplot
