// The impulse response g of a strictly proper P(s)/Q(s), exactly, from a
// real state-space realisation and the matrix exponential.
//
// Method: the controllable companion form of P/Q (T. Kailath, Linear
// Systems, 1980, section 2.1): x' = A x + b u, y = c x with A the companion
// matrix of Q made monic, b the last unit vector and c the coefficients of
// P, so that g(tau) = c e^(A tau) b for tau >= 0.  Two similarity changes
// keep the matrix well scaled before the exponential: the frequency scale
// s = omega u with omega the geometric mean of the magnitudes of Q's
// non-zero roots (|q_m / q_n|^(1/(n-m)), no root needed), which makes the
// scaled roots of size 1 around their centre, and the balancing of
// B. N. Parlett and C. Reinsch, "Balancing a matrix for calculation of
// eigenvalues and eigenvectors", Numer. Math. 13, 1969 (the EISPACK/LAPACK
// balance, by powers of two, so exact).  The exponential is Eigen's scaling
// and squaring with Pade approximants (N. J. Higham, SIAM J. Matrix Anal.
// Appl. 26(4), 2005), accurate to a few ulps of the norm of e^(A tau).  On a
// grid of equal steps h the state moves on by one product with e^(A h)
// per point, so a curve costs one or two exponentials, not one a point.
//
// Why not poles and residues: repeated and clustered poles (1/(s+1)^12)
// make residues huge and of alternating sign, and their sum loses all its
// digits; the exponential of the companion matrix never needs the poles,
// so repeated poles cost nothing in accuracy.
//
// Where it is weak:
// - A companion matrix can be far from normal: its exponential is accurate
//   relative to the norm of e^(A tau), which for clustered poles of high
//   order (beyond about 20) exceeds the response itself by many orders, and
//   the response then has only the digits left over.
// - Roots spread over many decades (a stiff Q) keep a large norm after the
//   frequency scaling; the squarings then lose a few more digits.
// - Every step of the propagation rounds, so the error grows with the
//   number of steps: some hundreds of ulps after the 399 of a view.
//
// Internal to the accurate method (it names Eigen's types).
#pragma once

#include <Eigen/Core>

#include "accurate/polynomial.h"

namespace tdplot {

// g(tau) = c e^(A omega tau) b.
struct StateSpace {
  Eigen::MatrixXd a;
  Eigen::VectorXd b;
  Eigen::RowVectorXd c;
  double omega = 1.0;
};

// The realisation of numerator / denominator, deg numerator < deg
// denominator = n >= 1; n = 0 gives the empty system (g = 0).  The
// coefficients must be finite; a result that is not (an overflow in the
// scaling) shows in Finite.
StateSpace Realise(const Polynomial& numerator, const Polynomial& denominator);
bool Finite(const StateSpace& system);

// e^(A omega tau); the identity for tau = 0.
Eigen::MatrixXd Transition(const StateSpace& system, double tau);

// The balanced, frequency-scaled companion matrix of p (degree >= 1) and
// its scale: the roots of p are omega times the eigenvalues.
struct ScaledCompanion {
  Eigen::MatrixXd matrix;
  Eigen::VectorXd balance;  // the diagonal D of D^-1 C D
  double omega = 1.0;
};
ScaledCompanion CompanionOf(const Polynomial& p);

}  // namespace tdplot
