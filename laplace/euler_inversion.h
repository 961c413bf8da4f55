// A second numerical inversion of the Laplace transform, independent of the
// five-pole sampler: the Euler algorithm, used to check the sampler's
// curves.  Method, reference and weak points in euler_inversion.cpp.
#pragma once

#include <array>
#include <cstddef>

#include "laplace/inverse_laplace.h"

namespace tdplot {

inline constexpr int kEulerM = 15;
inline constexpr int kEulerTerms = 2 * kEulerM + 1;  // 31 evaluations of F per time

// M ln(10) / 3 = 5 ln 10, the real part of every node beta_k = A + i pi k.
inline constexpr double kEulerA = 11.512925464970229;

// eta_k = (-1)^k 10^(M/3) xi_k, with xi_0 = 1/2, xi_k = 1 for 1 <= k <= M,
// xi_2M = 2^-M and xi_(2M-k) = xi_(2M-k+1) + 2^-M C(M, k) for 0 < k < M.
// For M a multiple of 3 every xi_k is a multiple of 2^-M below 2, and
// 10^(M/3) times it is exact: the weights are exact in double.
template <int M = kEulerM>
constexpr std::array<double, std::size_t{2 * M + 1}> MakeEulerWeights() {
  static_assert(M > 0 && M % 3 == 0, "10^(M/3) a whole power of ten");
  constexpr std::size_t kTerms = 2 * M + 1;
  std::array<double, kTerms> xi{};
  double twoToMinusM = 1.0;
  for (int i = 0; i < M; ++i) twoToMinusM /= 2;
  xi[0] = 0.5;
  for (std::size_t k = 1; k <= M; ++k) xi[k] = 1.0;
  xi[2 * M] = twoToMinusM;
  double binomial = 1.0;  // C(M, k), built up from C(M, 0)
  for (int k = 1; k < M; ++k) {
    binomial = binomial * (M - k + 1) / k;
    const auto at = static_cast<std::size_t>(2 * M - k);
    xi[at] = xi[at + 1] + twoToMinusM * binomial;
  }
  double scale = 1.0;  // 10^(M/3)
  for (int i = 0; i < M / 3; ++i) scale *= 10;
  std::array<double, kTerms> eta{};
  for (std::size_t k = 0; k < kTerms; ++k) eta[k] = (k % 2 == 0 ? scale : -scale) * xi[k];
  return eta;
}

inline constexpr std::array<double, kEulerTerms> EulerWeights = MakeEulerWeights();

// f(t) ~ (1/t) * sum over k of eta_k Re F(beta_k / t), for t > 0.  A NaN
// when F gives a value that is not finite at one of the nodes: the method
// has no value there.  Allocates nothing and may run inside a trapped
// region (float_traps.h).
double EulerInverse(TransferFunction F, double t);

}  // namespace tdplot
