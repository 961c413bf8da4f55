/*
 * Turns each tidied term into impulses plus a strictly proper part. The step response multiplies
 * the denominator by s. Divide then separates the quotient, which becomes the impulses, from the
 * remainder, which is the part drawn. ResponseImpulses flattens the nonzero quotient coefficients
 * of all terms into one list.
 */
#include "accurate/response_split.h"

#include <algorithm>
#include <cstddef>

namespace tdplot {

std::vector<SplitTerm> SplitResponse(const Structure& structure, Response response) {
  std::vector<SplitTerm> split;
  for (const Term& term : Tidied(structure).terms) {
    // For F = s, the step response gives s / s: the quotient {1} is a plain impulse, and the
    // remainder is empty.
    const Polynomial denominator = response == Response::Step ? TimesPowerOfS(term.denominator, 1) : term.denominator;
    const PolynomialDivision division = Divide(term.numerator, denominator);
    SplitTerm part{term.delay, division.quotient, division.remainder, denominator};
    const int common = std::min(PowerOfS(part.numerator), PowerOfS(part.denominator));
    part.numerator = DividedByPowerOfS(part.numerator, common);
    part.denominator = DividedByPowerOfS(part.denominator, common);
    // A zero remainder is given denominator 1, so the part reads 0/1.
    if (Degree(part.numerator) < 0) part.denominator = {1.0};
    split.push_back(std::move(part));
  }
  return split;
}

std::vector<Impulse> ResponseImpulses(const Structure& structure, Response response) {
  std::vector<Impulse> impulses;
  for (const SplitTerm& part : SplitResponse(structure, response)) {
    for (std::size_t k = 0; k < part.impulses.size(); ++k) {
      // The index k is the derivative order. Terms come in order of delay and k rises within each,
      // which gives the promised ordering.
      if (part.impulses[k] != 0) impulses.push_back({part.impulses[k], static_cast<int>(k), part.delay});
    }
  }
  return impulses;
}

}  // namespace tdplot
