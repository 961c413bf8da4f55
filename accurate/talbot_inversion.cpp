#include "accurate/talbot_inversion.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "expr/complex.h"

namespace tdplot {
namespace {

struct TalbotTable {
  std::array<Complex, kTalbotNodes> nodes;    // z_k = t s_k
  std::array<Complex, kTalbotNodes> weights;  // w_k
};

TalbotTable MakeTable() {
  constexpr double kPi = 3.141592653589793;
  constexpr double rho = 2.0 * kTalbotM / 5;  // r t
  TalbotTable table;
  table.nodes[0] = Complex(rho, 0.0);
  table.weights[0] = Complex(std::exp(rho) / 5, 0.0);  // (r/M) (1/2) e^(rt), times t
  for (std::size_t k = 1; k < kTalbotNodes; ++k) {
    const double theta = static_cast<double>(k) * kPi / kTalbotM;
    const double cot = std::cos(theta) / std::sin(theta);
    const double sigma = theta + (theta * cot - 1) * cot;
    const double re = rho * theta * cot, im = rho * theta;
    table.nodes[k] = Complex(re, im);
    // (r/M) e^(z) (1 + i sigma), times t: (2/5) e^(z) (1 + i sigma).
    const double size = 0.4 * std::exp(re);
    const Complex ez(size * std::cos(im), size * std::sin(im));
    table.weights[k] = Complex(ez.re - ez.im * sigma, ez.im + ez.re * sigma);
  }
  return table;
}

// Built before main: a trapped region never runs an initialiser.
const TalbotTable kTable = MakeTable();

}  // namespace

double TalbotInverse(TransferFunction F, double t) {
  double sum = 0.0;
  for (std::size_t k = 0; k < kTalbotNodes; ++k) {
    const Complex v = F(kTable.nodes[k] / t);
    if (!std::isfinite(v.re) || !std::isfinite(v.im)) return std::nan("");
    sum = sum + RealOfProduct(kTable.weights[k], v);
  }
  return sum / t;
}

double TalbotLeftReach() { return kTable.nodes[kTalbotNodes - 1].re; }

}  // namespace tdplot
