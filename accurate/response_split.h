// The response of a structure split into what is drawn and what is named.
//
// The response shown is the impulse response, the inverse of F, or the
// step response, the inverse of F/s.  Each term e^(-sT) N/D of that
// transform splits by polynomial division into a polynomial part, whose
// inverse is a sum of impulses c_k delta^(k)(t - T) with no value at any
// drawn time, and a strictly proper part P/Q, whose inverse g is an
// ordinary function (state_space.h computes it).  For the step response
// the division is of N by s D: the constant of a polynomial part of F
// becomes a step, which is drawn, and its s^k coefficient an impulse of
// derivative order k - 1.
#pragma once

#include <vector>

#include "accurate/polynomial.h"
#include "accurate/structure.h"
#include "laplace/response.h"

namespace tdplot {

struct SplitTerm {
  double delay = 0.0;
  Polynomial impulses;     // the polynomial part: c_k multiplies delta^(k)
  Polynomial numerator;    // the proper part P / Q, P of lower degree than Q;
  Polynomial denominator;  // P = 0 (empty) when there is none
};

// One SplitTerm per term of the tidied structure (structure.h), in order of
// delay.  The proper part keeps no power of s that P and Q share.
std::vector<SplitTerm> SplitResponse(const Structure& structure, Response response);

// c * delta^(derivative)(t - time), one impulse of the response shown.
struct Impulse {
  double weight = 0.0;
  int derivative = 0;
  double time = 0.0;

  bool operator==(const Impulse&) const = default;
};

// The impulses of the response, by time and then by derivative order;
// those of weight 0 are left out.
std::vector<Impulse> ResponseImpulses(const Structure& structure, Response response);

}  // namespace tdplot
