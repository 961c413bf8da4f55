// The constant tables of the inversion formula and the coefficient
// solver's per-pole work table.
//
// The poles and residues are written as fixed decimals, not recomputed at
// start-up: every sample the tool draws follows from these exact twenty
// doubles, and a recomputation (a polynomial root finder, a different
// library) would move them in the last bits.
#include "laplace/inverse_laplace.h"

namespace tdplot {

// Upper-half-plane poles of the [8/10] Pade approximant of e^z, by
// increasing imaginary part (so by decreasing real part).  Every real part
// is positive: for t > 0 every z_j / t lies in the right half-plane.
const Complex InversionPoles[kPoleCount] = {
    {11.83009373916819, 1.5937530058858129},
    {11.22085377939519, 4.7929641675656702},
    {9.9333837221750017, 8.0331063342662965},
    {7.7811462644646161, 11.36889164904993},
    {4.2345224947969999, 14.957043781281561},
};

// Twice the residue of the approximant at each pole: the factor 2 and the
// real part taken by the users stand in for the conjugate poles.
const Complex InversionResidues[kPoleCount] = {
    {16286.62368050479, -139074.71155160511},
    {-28178.111713051629, 74357.582372741759},
    {14629.740252331419, -19181.808185018359},
    {-2870.4181610320779, 1674.1094840843041},
    {132.16594124748761, 17.476747988771638},
};

// All zero at start-up; each CoefficientResponse call rewrites rows
// 0 .. a-1 before it reads them.  Its rows bound the degree a.
Complex HornerTable[kMaxDegree][kPoleCount] = {};

}  // namespace tdplot
