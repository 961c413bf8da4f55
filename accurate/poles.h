// Poles, zeros and gain of a structured F.
//
// Method: the roots of a polynomial are the eigenvalues of its companion
// matrix, frequency-scaled and balanced (state_space.h), found by Eigen's
// real Schur decomposition (the Francis QR algorithm; G. H. Golub and
// C. F. Van Loan, Matrix Computations, 4th ed., 2013, section 7.5).  Exact
// roots at 0 (a power of s that divides the polynomial) are taken out first
// and come out exactly 0.  A complex pair comes from one 2 x 2 block of the
// Schur form, so its two members are exact conjugates.
//
// Where it is weak: a root of multiplicity m is found only to about
// eps^(1/m) of its size (four poles at -1 land some 1e-4 apart), the
// familiar limit of every root finder for multiple roots; the poles are for
// reading, the response never uses them.
#pragma once

#include <vector>

#include "accurate/polynomial.h"
#include "accurate/structure.h"
#include "expr/complex.h"

namespace tdplot {

// The roots of p, each as often as it repeats, ordered by real part, then
// by imaginary part.  None for a constant or the zero polynomial.
std::vector<Complex> Roots(const Polynomial& p);

struct PolesZerosGain {
  std::vector<Complex> poles;  // ordered as Roots orders them
  // Only for a structure of one term (after Tidied): the roots of its
  // numerator and the ratio of the leading coefficients N_n / D_d.
  bool oneTerm = false;
  std::vector<Complex> zeros;
  double gain = 0.0;
};

// The poles of F itself, whatever the response shown: the roots of every
// term's denominator (structure.h tidies the terms first), a denominator
// that two terms share counted once, since e^(-sT1) N1/D + e^(-sT2) N2/D
// has D's poles once.
PolesZerosGain PolesOf(const Structure& structure);

// The dominant poles for a one-line summary: those of the largest real
// part (the slowest to decay, or the fastest to grow), a conjugate pair
// given by its upper member, at most count of them, the most dominant
// first.
std::vector<Complex> DominantPoles(const std::vector<Complex>& poles, int count);

}  // namespace tdplot
