// The step response of a structure as the exact path works on it: its
// delayed proper parts (accurate/response_split.h; the impulses of an
// improper F left out) and the poles of each, found once for both the final
// value and the grid.
#pragma once

#include <vector>

#include "accurate/polynomial.h"
#include "accurate/structure.h"
#include "expr/complex.h"

namespace tdplot {

struct StepPart {
  double delay = 0;
  Polynomial numerator, denominator;  // P / Q, strictly proper, P != 0
  std::vector<Complex> poles;         // the roots of Q (accurate/poles.h)
};

// In order of delay; parts without a proper part are left out.
std::vector<StepPart> StepPartsOf(const Structure& structure);

}  // namespace tdplot
