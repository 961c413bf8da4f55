#include "accurate/state_space.h"

#include <cmath>
#include <cstddef>
#include <unsupported/Eigen/MatrixFunctions>

namespace tdplot {
namespace {

// |x| * omega^power with its sign, through logarithms: omega^power alone
// may leave the range of double where the product does not.
double TimesPowerOf(double x, double omega, int power) {
  if (x == 0) return 0.0;
  return std::copysign(std::exp(std::log(std::fabs(x)) + power * std::log(omega)), x);
}

// Diagonal similarity by powers of two until every row and column of
// off-diagonal entries has about the same norm (EISPACK's balanc).
void Balance(Eigen::MatrixXd& a, Eigen::VectorXd& d) {
  const Eigen::Index n = a.rows();
  d = Eigen::VectorXd::Ones(n);
  constexpr double kRadix = 2.0;
  constexpr int kMostSweeps = 200;  // converges in a few; a bound for values no finite matrix has
  bool done = false;
  for (int sweep = 0; sweep < kMostSweeps && !done; ++sweep) {
    done = true;
    for (Eigen::Index i = 0; i < n; ++i) {
      double c = a.col(i).cwiseAbs().sum() - std::fabs(a(i, i));
      double r = a.row(i).cwiseAbs().sum() - std::fabs(a(i, i));
      if (c == 0 || r == 0) continue;
      const double s = c + r;
      double f = 1.0;
      double g = r / kRadix;
      while (c < g) {
        f *= kRadix;
        c *= kRadix * kRadix;
      }
      g = r * kRadix;
      while (c >= g) {
        f /= kRadix;
        c /= kRadix * kRadix;
      }
      if ((c + r) / f < 0.95 * s) {
        done = false;
        d(i) *= f;
        a.row(i) /= f;
        a.col(i) *= f;
      }
    }
  }
}

}  // namespace

ScaledCompanion CompanionOf(const Polynomial& p) {
  const int n = Degree(p);
  ScaledCompanion companion;
  const auto nu = static_cast<std::size_t>(n);
  const double lead = p[nu];
  // The lowest non-zero coefficient below the top fixes the scale.
  int m = 0;
  while (m < n && p[static_cast<std::size_t>(m)] == 0) ++m;
  if (m < n) companion.omega = std::exp(std::log(std::fabs(p[static_cast<std::size_t>(m)] / lead)) / (n - m));
  if (!std::isfinite(companion.omega) || companion.omega == 0) companion.omega = 1.0;
  // p(omega u) / (lead omega^n) = u^n + sum q_k u^k with q_k = p_k omega^(k-n) / lead.
  Eigen::MatrixXd& a = companion.matrix;
  a = Eigen::MatrixXd::Zero(n, n);
  for (int i = 0; i + 1 < n; ++i) a(i, i + 1) = 1.0;
  for (int k = 0; k < n; ++k)
    a(n - 1, k) = -TimesPowerOf(p[static_cast<std::size_t>(k)] / lead, companion.omega, k - n);
  if (a.allFinite()) {
    Balance(a, companion.balance);
  } else {
    companion.balance = Eigen::VectorXd::Ones(n);
  }
  return companion;
}

StateSpace Realise(const Polynomial& numerator, const Polynomial& denominator) {
  const int n = Degree(denominator);
  StateSpace system;
  if (n < 1) {
    system.a = Eigen::MatrixXd::Zero(0, 0);
    system.b = Eigen::VectorXd::Zero(0);
    system.c = Eigen::RowVectorXd::Zero(0);
    return system;
  }
  ScaledCompanion companion = CompanionOf(denominator);
  system.omega = companion.omega;
  system.a = std::move(companion.matrix);
  const Eigen::VectorXd& d = companion.balance;
  // With D^-1 A D: b = D^-1 e_n, c = c0 D.  The factor omega of
  // g(t) = omega g~(omega t) goes into c: c_k = p_k omega^(k+1-n) / lead.
  const double lead = denominator[static_cast<std::size_t>(n)];
  system.b = Eigen::VectorXd::Zero(n);
  system.b(n - 1) = 1.0 / d(n - 1);
  system.c = Eigen::RowVectorXd::Zero(n);
  for (int k = 0; k < n && k <= Degree(numerator); ++k) {
    system.c(k) = TimesPowerOf(numerator[static_cast<std::size_t>(k)] / lead, system.omega, k + 1 - n) * d(k);
  }
  return system;
}

bool Finite(const StateSpace& system) {
  return std::isfinite(system.omega) && system.a.allFinite() && system.b.allFinite() && system.c.allFinite();
}

Eigen::MatrixXd Transition(const StateSpace& system, double tau) {
  const Eigen::Index n = system.a.rows();
  if (tau == 0) return Eigen::MatrixXd::Identity(n, n);
  const Eigen::MatrixXd scaled = system.a * (system.omega * tau);
  if (!scaled.allFinite()) return Eigen::MatrixXd::Constant(n, n, std::nan(""));
  return scaled.exp();
}

}  // namespace tdplot
