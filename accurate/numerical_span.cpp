#include "accurate/numerical_span.h"

#include <algorithm>
#include <cmath>

#include "accurate/delay_estimate.h"
#include "expr/trapped_walk.h"
#include "laplace/euler_inversion.h"
#include "laplace/nice_value.h"

namespace tdplot {
namespace {

constexpr int kPerDecade = 5;
constexpr int kFirst = -50;  // t = 1e-10 s ..
constexpr int kCount = 96;   // .. 1e9 s
constexpr int kGiveUp = kPerDecade;
constexpr int kWindow = 2 * kPerDecade;  // the largest magnitude over two decades
constexpr double kBand = 0.02;
constexpr double kSpanOverSettling = 1.5;
constexpr double kGrowth = 1.5;
constexpr double kSlopeSpread = 0.02;
constexpr int kLeastPresent = 2 * kPerDecade;

double ScanTime(int k) { return std::pow(10.0, static_cast<double>(kFirst + k) / kPerDecade); }

// The transform of the response and e^(sT) times it, for the Euler
// algorithm's plain callback.
TransferFunction g_F = nullptr;
bool g_step = false;
double g_delay = 0.0;
Complex Shifted(Complex s) {
  Complex value = g_F(s);
  if (g_step) value = value / s;
  return g_delay > 0 ? exp(s * g_delay) * value : value;
}

// The scan asks for a 2 % band and a slope, not for nine digits: the Euler
// algorithm (laplace/euler_inversion.h) with M = 9, whose discretisation
// error e^(-2A) = 10^(-2M/3) and weights up to 10^(M/3) leave some five
// digits, at 19 evaluations of F a time instead of 31.
constexpr int kScanM = 9;
constexpr auto kScanWeights = MakeEulerWeights<kScanM>();
constexpr int kScanTerms = static_cast<int>(kScanWeights.size());
constexpr double kScanA = kScanM * 2.302585092994046 / 3;  // M ln(10) / 3

double ScanInverse(TransferFunction F, double t) {
  constexpr double kPi = 3.141592653589793;
  double sum = 0.0;
  for (int k = 0; k < kScanTerms; ++k) {
    const Complex v = F(Complex(kScanA, kPi * k) / t);
    if (!std::isfinite(v.re) || !std::isfinite(v.im)) return std::nan("");
    sum = sum + kScanWeights[static_cast<std::size_t>(k)] * v.re;
  }
  return sum / t;
}

// A constant or t^p over the whole scan.
bool IsPowerLaw(const double* g, const bool* ok) {
  double lowest = HUGE_VAL, highest = -HUGE_VAL;
  int pairs = 0, present = 0;
  bool allZero = true;
  for (int k = 0; k < kCount; ++k) {
    if (!ok[k]) continue;
    ++present;
    if (g[k] != 0) allZero = false;
    if (k + 1 >= kCount || !ok[k + 1] || !(g[k] * g[k + 1] > 0)) continue;
    const double slope = std::log10(g[k + 1] / g[k]) * kPerDecade;
    lowest = std::min(lowest, slope);
    highest = std::max(highest, slope);
    ++pairs;
  }
  if (present < kLeastPresent || allZero) return true;
  return pairs >= present - 1 && highest - lowest <= kSlopeSpread;
}

int LastOk(const bool* ok) {
  for (int k = kCount - 1; k >= 0; --k) {
    if (ok[k]) return k;
  }
  return -1;
}

bool Grows(const double* g, const bool* ok) {
  const int last = LastOk(ok);
  const int before = last - kPerDecade;
  if (before < 0 || !ok[before]) return false;
  double largest = 0;
  for (int k = 0; k < kCount; ++k) largest = ok[k] ? std::max(largest, std::fabs(g[k])) : largest;
  return std::fabs(g[last]) > kGrowth * std::fabs(g[before]) && std::fabs(g[last]) >= largest;
}

}  // namespace

AutoSpanChoice ChooseNumericalSpan(TransferFunction F, Response response) {
  AutoSpanChoice choice;
  if (const double pole = LargestUnstableRealPole(F, choice.evaluations); pole > 0) {
    choice.span = std::clamp(NiceAtOrBelow(10 / pole), kShortestSpan, kLongestSpan);
    choice.rule = SpanRule::UnstablePole;
    return choice;
  }
  g_F = F;
  g_step = response == Response::Step;
  g_delay = 0.0;
  const double delay = EstimateDelay(Shifted);
  choice.evaluations += 201;
  g_delay = delay;

  double g[kCount];
  bool droppedFromEnd[kCount] = {};
  auto body = [&](int i) {
    const int k = kCount - 1 - i;
    choice.evaluations += kScanTerms;
    g[k] = ScanInverse(Shifted, ScanTime(k));
    return true;
  };
  WalkTrapped(kCount, droppedFromEnd, body, kGiveUp);
  bool ok[kCount];
  for (int k = 0; k < kCount; ++k) ok[k] = !droppedFromEnd[kCount - 1 - k] && std::isfinite(g[k]);

  if (IsPowerLaw(g, ok)) return choice;
  if (Grows(g, ok)) {
    const int spent = choice.evaluations;
    choice = ChooseAutoSpan(F, response);
    choice.evaluations += spent;
    return choice;
  }
  // The first scan time from which g stays within the band around its
  // final value, the band taken from the largest |g| of the two decades
  // before that time.
  const double final = g[LastOk(ok)];
  double later[kCount + 1];  // the largest deviation from k on
  later[kCount] = 0;
  for (int k = kCount - 1; k >= 0; --k) later[k] = std::max(later[k + 1], ok[k] ? std::fabs(g[k] - final) : 0.0);
  int first = -1;
  for (int k = 0; k < kCount && first < 0; ++k) {
    if (!ok[k]) continue;
    double largest = 0;
    for (int j = std::max(0, k - kWindow); j <= k; ++j) largest = ok[j] ? std::max(largest, std::fabs(g[j])) : largest;
    if (largest > 0 && later[k] <= kBand * largest) first = k;
  }
  if (first <= 0 || first >= LastOk(ok) - kPerDecade) return choice;  // flat from the start, or never settles
  const double settled = delay + ScanTime(first);
  choice.span = std::clamp(NiceAtOrAbove(kSpanOverSettling * settled), kShortestSpan, kLongestSpan);
  choice.rule = SpanRule::Settling;
  return choice;
}

}  // namespace tdplot
