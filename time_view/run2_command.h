// Run2: the step response of s / (s^2 + 1) from the coefficient solver,
// drawn as 50 yellow dots (20 columns and 32 rows per unit).
#pragma once

#include <string>

#include "ximage3/raster.h"

namespace tdplot {

// Draws the dots through rows (a 400 x 256 picture); returns the error
// text of a floating-point fault, or an empty string.
std::string Run2Command(RowTable rows);

}  // namespace tdplot
