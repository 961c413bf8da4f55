/*
 * Finds the roots of real polynomials and, from them, the poles, zeros and gain of a structure.
 * Roots first takes out the exact roots at 0 and solves a degree-one remainder directly. For a
 * higher degree it takes the eigenvalues of the scaled, balanced companion matrix from CompanionOf
 * and multiplies them by its omega. PolesOf tidies the structure, makes each denominator monic so
 * that repeated denominators are solved once, and pools their roots. DominantPoles then picks from
 * such a list.
 */
#include "accurate/poles.h"

#include <Eigen/Eigenvalues>
#include <algorithm>

#include "accurate/state_space.h"

namespace tdplot {
namespace {

// Exact comparison, real part first: a conjugate pair with equal real parts lists its lower member
// first.
void Order(std::vector<Complex>& roots) {
  std::sort(roots.begin(), roots.end(), [](Complex a, Complex b) { return a.re != b.re ? a.re < b.re : a.im < b.im; });
}

// p / lead: two denominators equal up to a factor are one.
Polynomial Monic(const Polynomial& p) {
  const Polynomial trimmed = Trimmed(p);
  return Scaled(trimmed, 1.0 / trimmed.back());
}

}  // namespace

std::vector<Complex> Roots(const Polynomial& p) {
  std::vector<Complex> roots;
  const int zeros = PowerOfS(p);
  roots.assign(static_cast<std::size_t>(zeros), Complex(0.0, 0.0));
  const Polynomial rest = DividedByPowerOfS(p, zeros);
  const int n = Degree(rest);
  if (n == 1) {
    // A degree-one remainder needs no eigenvalues: 2s + 6 gives -6/2 = -3.
    roots.emplace_back(-rest[0] / rest[1], 0.0);
  } else if (n > 1) {
    const ScaledCompanion companion = CompanionOf(rest);
    // A matrix overflowed by the frequency scaling yields no eigenvalues, so only the exact roots
    // at 0 come back.
    if (companion.matrix.allFinite()) {
      const Eigen::EigenSolver<Eigen::MatrixXd> solver(companion.matrix, false);
      for (const std::complex<double>& z : solver.eigenvalues()) {
        // The eigenvalues u belong to p(omega u), so each root is s = omega u: s^2 + 4 has omega =
        // sqrt(4/1) = 2 and eigenvalues +-i, giving roots +-2i.
        roots.emplace_back(z.real() * companion.omega, z.imag() * companion.omega);
      }
    }
  }
  Order(roots);
  return roots;
}

PolesZerosGain PolesOf(const Structure& structure) {
  PolesZerosGain result;
  if (!IsValid(structure)) return result;
  const Structure tidy = Tidied(structure);
  std::vector<Polynomial> seen;
  for (const Term& term : tidy.terms) {
    const Polynomial monic = Monic(term.denominator);
    // Exact coefficient equality after Monic, so 2s + 2 and s + 1 count as one denominator.
    if (std::find(seen.begin(), seen.end(), monic) != seen.end()) continue;
    seen.push_back(monic);
    const std::vector<Complex> roots = Roots(monic);
    result.poles.insert(result.poles.end(), roots.begin(), roots.end());
  }
  Order(result.poles);
  if (tidy.terms.size() == 1) {
    const Term& term = tidy.terms.front();
    result.oneTerm = true;
    result.zeros = Roots(term.numerator);
    // Tidied leaves both polynomials trimmed, so back() is each leading coefficient.
    result.gain = term.numerator.back() / term.denominator.back();
  }
  return result;
}

std::vector<Complex> DominantPoles(const std::vector<Complex>& poles, int count) {
  std::vector<Complex> upper;
  for (const Complex p : poles) {
    // Keeping im >= 0 keeps every real pole and one member of each conjugate pair.
    if (p.im >= 0) upper.push_back(p);
  }
  std::stable_sort(upper.begin(), upper.end(), [](Complex a, Complex b) { return a.re > b.re; });
  // A negative count keeps none; stable_sort leaves poles of equal real part in the order the
  // input had.
  upper.resize(std::min(upper.size(), static_cast<std::size_t>(std::max(count, 0))));
  return upper;
}

}  // namespace tdplot
