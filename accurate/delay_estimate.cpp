#include "accurate/delay_estimate.h"

#include <Eigen/Dense>
#include <array>
#include <cmath>
#include <cstddef>

#include "expr/trapped_walk.h"

namespace tdplot {
namespace {

constexpr int kPerOctave = 2;
constexpr int kFirst = -40 * kPerOctave;  // sigma = 2^-40 ..
constexpr int kPoints = 201;              // .. 2^60
constexpr int kFit = 7;                   // points of one fit, a factor 2^3
constexpr int kGiveUp = 10;               // faults in a row that end the walk
constexpr double kSmallest = 1e-280, kLargest = 1e280;
constexpr double kAgreement = 1e-4;
constexpr double kRounding = 1e-5;

double Sigma(int i) { return std::exp2(static_cast<double>(kFirst + i) / kPerOctave); }

// The weights that give T sigma_0 from L at u = sigma / sigma_0 = 1,
// sqrt(2), .. 8: the first row of the inverse of the basis u, sqrt(u),
// ln u, 1, 1/sqrt(u), 1/u, 1/u^2 at those points.
std::array<double, kFit> SlopeWeights() {
  Eigen::Matrix<double, kFit, kFit> basis;
  for (int j = 0; j < kFit; ++j) {
    const double u = std::exp2(static_cast<double>(j) / kPerOctave);
    basis.row(j) << u, std::sqrt(u), std::log(u), 1.0, 1.0 / std::sqrt(u), 1.0 / u, 1.0 / (u * u);
  }
  const Eigen::Matrix<double, kFit, kFit> inverse = basis.inverse();
  std::array<double, kFit> weights{};
  for (int j = 0; j < kFit; ++j) weights[static_cast<std::size_t>(j)] = inverse(0, j);
  return weights;
}

// T rounded to three significant digits, when that changes it little.
// Powers of ten up to 10^22 are exact, so the decimal is the nearest
// double: 1e-6, not 100 * 1e-8.
double Rounded(double T) {
  const int digits = 2 - static_cast<int>(std::floor(std::log10(T)));
  const double power = std::pow(10.0, std::abs(digits));
  const double rounded = digits >= 0 ? std::round(T * power) / power : std::round(T / power) * power;
  return std::fabs(rounded - T) <= kRounding * T ? rounded : T;
}

}  // namespace

double EstimateDelay(TransferFunction F) {
  double size[kPoints];
  bool dropped[kPoints] = {};
  auto body = [&](int i) {
    size[i] = abs(F(Complex(Sigma(i), 0.0)));
    return true;
  };
  WalkTrapped(kPoints, dropped, body, kGiveUp);

  static const std::array<double, kFit> weights = SlopeWeights();
  double L[kPoints];
  bool usable[kPoints];
  for (int i = 0; i < kPoints; ++i) {
    usable[i] = !dropped[i] && size[i] > kSmallest && size[i] < kLargest;
    L[i] = usable[i] ? -std::log(size[i]) : 0.0;
  }
  // The slopes of every fit whose six points are usable; the last three in a row decide.
  double slopes[3] = {};
  int inRow = 0;
  double settled = 0.0;
  for (int i = 0; i + kFit <= kPoints; ++i) {
    bool all = true;
    for (int j = 0; j < kFit; ++j) all = all && usable[i + j];
    if (!all) {
      inRow = 0;
      continue;
    }
    double combination = 0;
    for (int j = 0; j < kFit; ++j) combination += weights[static_cast<std::size_t>(j)] * L[i + j];
    const double sigma0 = Sigma(i);
    slopes[0] = slopes[1];
    slopes[1] = slopes[2];
    slopes[2] = combination / sigma0;
    inRow += 1;
    const double T = slopes[2];
    const bool visible = T * (Sigma(i + kFit - 1) - sigma0) >= 1;  // moves L by 1 across the fit
    if (inRow >= 3 && T > 0 && visible && std::fabs(slopes[0] - T) <= kAgreement * T &&
        std::fabs(slopes[1] - T) <= kAgreement * T) {
      settled = T;
    }
  }
  return settled > 0 ? Rounded(settled) : 0.0;
}

}  // namespace tdplot
