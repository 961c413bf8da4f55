/*
 * Turns a structure's split step response into parts that carry their poles, found once here.
 */
#include "metrics/step_parts.h"

#include "accurate/poles.h"
#include "accurate/response_split.h"

namespace tdplot {

std::vector<StepPart> StepPartsOf(const Structure& structure) {
  std::vector<StepPart> parts;
  for (SplitTerm& split : SplitResponse(structure, Response::Step)) {
    // A negative degree, a zero numerator, leaves no proper part to keep.
    if (Degree(split.numerator) < 0) continue;
    std::vector<Complex> poles = Roots(split.denominator);
    parts.push_back({split.delay, std::move(split.numerator), std::move(split.denominator), std::move(poles)});
  }
  return parts;
}

}  // namespace tdplot
