// Auto time span from evaluations of F alone.
//
// Method (ours; the settling and oscillation criteria follow the usual
// control-engineering definitions, e.g. K. Ogata, Modern Control
// Engineering, 5th ed., 2010, section 5-3: the settling time is where the
// response stays within a small band around its final value):
// 1. Scan t = 10^(k/10) s, k = -100..90, with the five-pole formula.  The
//    same five values of F give the impulse response, the step response
//    and the derivative of the impulse response, so one scan serves both
//    responses and their derivatives (955 evaluations).
// 2. Scan F on the positive real axis, sigma = 10^(m/10), m = -90..100
//    (191 evaluations).  A sign change of F with |F| growing towards it
//    from both sides is a real pole a > 0: the response grows like e^(at),
//    and the span is the nice value at or below 10 / a.
// 3. The curve judged is the response, or its derivative when the response
//    still grows at the far end of the scan (a ramp settles in its slope).
//    A curve whose log-log slope is the same over the whole scan (a
//    constant, t^p: F homogeneous in s) has no time scale: kPlainSpan.
// 4. Oscillation: three alternating lobes of the curve around its final
//    value, each above 5 % of the peak deviation, give a period from their
//    two crossings.  The Euler inversion at six times from three to five
//    periods confirms it when the deviation there still exceeds 5 % of
//    the peak (damping ratio up to about 0.15); the span is then at most
//    the nice value at or below 2.5 periods, so at least one period and
//    well inside the 12 radians the five-pole curve is good for (186
//    evaluations).
// 5. Settling: the first scan time c from which the deviation from the
//    final value stays within 5 % of its peak over [c/200, c]; the window
//    keeps a singular start (1/Sqrt(s+1)) from setting the peak.  The
//    five-pole method is off by 1..3 % of the peak late in filter
//    responses, so the time is refined to 0.5 % with the Euler inversion
//    over the 21 scan times from c/10 to 10c, walked down from the far end
//    until the first one outside the band (at most 651 evaluations); the
//    span is the nice value at or above the first time inside it.
// 6. None of these: kPlainSpan.
// At most 955 + 191 + 186 + 651 = 1983 evaluations of F.
//
// Where it is weak:
// - The five-pole curve is good only to about 12 radians of an
//   oscillation and decays like 1/t^2 after every response, even a
//   growing one: the scan alone cannot tell an undamped or unstable
//   response from a settled one.  The real-axis scan finds only real
//   unstable poles; a growing oscillation (complex poles in the right
//   half-plane) is judged by its first few periods.
// - A response that settles and then moves again more than two decades
//   later (widely spread time constants) gets the span of its first
//   settling unless the later motion exceeds 5 % of the earlier peak.
// - Everything is on a grid of 10 points a decade: the settling time is
//   found to within a factor 1.26 before the rounding to a nice value.
#include "laplace/auto_span.h"

#include <algorithm>
#include <cmath>

#include "expr/trapped_walk.h"
#include "laplace/euler_inversion.h"
#include "laplace/nice_value.h"

namespace tdplot {
namespace {

constexpr int kScanFirst = -100;  // t = 1e-10 s
constexpr int kScanCount = 191;   // .. 1e9 s
constexpr int kAxisFirst = -90;   // sigma = 1e-9 .. 1e10 1/s
constexpr int kAxisCount = 191;
constexpr int kPerDecade = 10;
constexpr int kLeastPresent = 2 * kPerDecade;  // two decades of values to judge by
constexpr int kGiveUp = kPerDecade;            // faults in a row that end a scan
constexpr int kWindow = 23;           // 10^2.3 = 200: the peak window [c/200, c]
constexpr int kSettledTail = 5;       // a settling time leaves half a decade of scan after it
constexpr int kRefineReach = 10;      // the Euler refinement: c/10 .. 10c
constexpr int kConfirmPoints = 6;     // Euler times from three to five periods
constexpr double kRoughBand = 0.05;   // settling band of the five-pole scan
constexpr double kFineBand = 0.005;   // settling band of the Euler refinement
constexpr double kLobeShare = 0.05;   // a lobe counts from 5 % of the peak
constexpr double kGrowth = 1.5;       // growth over the scan's last decade
constexpr double kSlopeSpread = 0.02; // a power law's log-log slope varies less
constexpr double kPeriodsShown = 2.5;  // at most, for a lasting oscillation

double ScanTime(int k) { return std::pow(10.0, static_cast<double>(kScanFirst + k) / kPerDecade); }

// A curve over the scan times; `ok` false where an evaluation was dropped.
struct Series {
  double v[kScanCount];
  bool ok[kScanCount];
};

// The transfer function whose inverse a series is: F times s^power.
struct Judged {
  const Series* series = nullptr;
  int power = 0;
};

// F times s^power for the Euler inversion: F itself is the context.
TransferFunction TimesPowerOfS(const TransferFunction& F, int power) {
  switch (power) {
    case -1:
      return {[](const void* f, Complex s) { return (*static_cast<const TransferFunction*>(f))(s) / s; }, &F};
    case 1:
      return {[](const void* f, Complex s) { return (*static_cast<const TransferFunction*>(f))(s) * s; }, &F};
    default:
      return F;
  }
}

// Step 1: the impulse response, the step response and the derivative of
// the impulse response at every scan time.
void Scan(TransferFunction F, int& evaluations, Series& impulse, Series& step, Series& slope) {
  Complex stepWeights[kPoleCount];   // K_j / z_j: F(s)/s at s = z_j / t, times t
  Complex slopeWeights[kPoleCount];  // K_j z_j: s F(s), over t
  for (int j = 0; j < kPoleCount; ++j) {
    stepWeights[j] = InversionResidues[j] / InversionPoles[j];
    slopeWeights[j] = InversionResidues[j] * InversionPoles[j];
  }
  bool droppedFromEnd[kScanCount] = {};
  // From the longest time down: towards large |s|.
  auto body = [&](int i) {
    const int k = kScanCount - 1 - i;
    const double t = ScanTime(k);
    evaluations += kPoleCount;
    double a = 0, b = 0, c = 0;
    for (int j = 0; j < kPoleCount; ++j) {
      const Complex v = F(InversionPoles[j] / t);
      a -= RealOfProduct(v, InversionResidues[j]);
      b -= RealOfProduct(v, stepWeights[j]);
      c -= RealOfProduct(v, slopeWeights[j]);
    }
    impulse.v[k] = a / t;
    step.v[k] = b;
    slope.v[k] = c / (t * t);
    return true;
  };
  WalkTrapped(kScanCount, droppedFromEnd, body, kGiveUp);
  bool dropped[kScanCount];
  for (int k = 0; k < kScanCount; ++k) dropped[k] = droppedFromEnd[kScanCount - 1 - k];
  for (int k = 0; k < kScanCount; ++k) {
    impulse.ok[k] = !dropped[k] && std::isfinite(impulse.v[k]);
    step.ok[k] = !dropped[k] && std::isfinite(step.v[k]);
    slope.ok[k] = !dropped[k] && std::isfinite(slope.v[k]);
  }
}

int LastOk(const Series& s) {
  for (int k = kScanCount - 1; k >= 0; --k) {
    if (s.ok[k]) return k;
  }
  return -1;
}

// Step 3: a constant or t^p over the whole scan.
bool HasNoTimeScale(const Series& s) {
  int pairs = 0;
  double lowest = HUGE_VAL, highest = -HUGE_VAL;
  bool allZero = true;
  for (int k = 0; k + 1 < kScanCount; ++k) {
    if (!s.ok[k] || !s.ok[k + 1]) continue;
    if (s.v[k] != 0 || s.v[k + 1] != 0) allZero = false;
    // A sign change or a zero among non-zero values is no power law.
    if (!(s.v[k] * s.v[k + 1] > 0)) continue;
    const double slope = std::log10(s.v[k + 1] / s.v[k]) * kPerDecade;
    lowest = std::min(lowest, slope);
    highest = std::max(highest, slope);
    ++pairs;
  }
  int present = 0;
  for (const bool ok : s.ok) present += ok ? 1 : 0;
  if (present < kLeastPresent || allZero) return true;  // nothing to judge by
  return pairs >= present - 1 && highest - lowest <= kSlopeSpread;
}

// Still growing at the far end, where it is largest: a ramp, t^p with
// p > 0, not the tail of a settled curve near zero.
bool Grows(const Series& s) {
  const int last = LastOk(s);
  const int before = last - kPerDecade;
  if (before < 0 || !s.ok[before]) return false;
  double largest = 0;
  for (int k = 0; k < kScanCount; ++k) {
    if (s.ok[k]) largest = std::max(largest, std::fabs(s.v[k]));
  }
  return std::fabs(s.v[last]) > kGrowth * std::fabs(s.v[before]) && std::fabs(s.v[last]) >= largest;
}

// Deviations from the final value (the value at the far end).
struct Deviation {
  double final = 0;
  double e[kScanCount];  // 0 where not ok
  double peak = 0;       // the largest
};

Deviation DeviationOf(const Series& s) {
  Deviation d;
  const int last = LastOk(s);
  d.final = last >= 0 ? s.v[last] : 0.0;
  for (int k = 0; k < kScanCount; ++k) {
    d.e[k] = s.ok[k] ? std::fabs(s.v[k] - d.final) : 0.0;
    d.peak = std::max(d.peak, d.e[k]);
  }
  return d;
}

// Step 5, on the scan: the index of the first settling time c and the
// peak over [c/200, c], or -1.
int RoughSettling(const Series& s, const Deviation& d, double& peak) {
  const int last = LastOk(s);
  double later[kScanCount + 1];  // the largest deviation from k on
  later[kScanCount] = 0;
  for (int k = kScanCount - 1; k >= 0; --k) later[k] = std::max(later[k + 1], d.e[k]);
  for (int k = 0; k + kSettledTail <= last; ++k) {
    if (!s.ok[k]) continue;
    double window = 0;
    for (int j = std::max(0, k - kWindow); j <= k; ++j) window = std::max(window, d.e[j]);
    if (window > 0 && later[k] <= kRoughBand * window) {
      peak = window;
      return k;
    }
  }
  return -1;
}

// Step 5, refined: the first time of c/10 .. 10c from which the Euler
// curve stays within the fine band; NaN when it is outside at 10c.
double FineSettling(const TransferFunction& F, int& evaluations, Judged judged, int rough, const Deviation& d,
                    double peak) {
  const TransferFunction g = TimesPowerOfS(F, judged.power);
  constexpr int kPoints = 2 * kRefineReach + 1;
  bool dropped[kPoints] = {};
  int outside = -1;  // the first point, walking down from 10c, outside the band
  auto body = [&](int i) {
    evaluations += kEulerTerms;
    const double value = EulerInverse(g, ScanTime(rough + kRefineReach - i));
    // No value: dropped, the neighbours decide.
    if (std::isnan(value) || std::fabs(value - d.final) <= kFineBand * peak) return true;
    outside = i;
    return false;
  };
  WalkTrapped(kPoints, dropped, body);
  if (outside == 0) return std::nan("");  // not settled even at 10c
  return ScanTime(outside < 0 ? rough - kRefineReach : rough + kRefineReach - outside + 1);
}

// Step 4: the period of an oscillation seen in the scan, or 0.
double ScanPeriod(const Series& s, const Deviation& d) {
  // Lobes: runs of one sign of v - final; for each, its extreme and ends.
  struct Lobe {
    bool positive;
    double extreme;
    int first, last;
  };
  Lobe lobes[kScanCount];
  int count = 0;
  for (int k = 0; k < kScanCount; ++k) {
    if (!s.ok[k] || d.e[k] == 0) continue;
    const bool positive = s.v[k] > d.final;
    if (count > 0 && lobes[count - 1].positive == positive) {
      lobes[count - 1].extreme = std::max(lobes[count - 1].extreme, d.e[k]);
      lobes[count - 1].last = k;
    } else {
      lobes[count++] = {positive, d.e[k], k, k};
    }
  }
  // The first three significant lobes, which must alternate in sign.
  const Lobe* big[3];
  int found = 0;
  for (int i = 0; i < count && found < 3; ++i) {
    if (lobes[i].extreme < kLobeShare * d.peak) continue;
    if (found > 0 && big[found - 1]->positive == lobes[i].positive) return 0;
    big[found++] = &lobes[i];
  }
  if (found < 3) return 0;
  // Where the curve crosses its final value between two lobes, by linear
  // interpolation between the last point of one and the first of the next.
  const auto crossing = [&](const Lobe* a, const Lobe* b) {
    const double ta = ScanTime(a->last), tb = ScanTime(b->first);
    const double ga = d.e[a->last], gb = d.e[b->first];
    return ta + (tb - ta) * ga / (ga + gb);
  };
  return 2 * (crossing(big[1], big[2]) - crossing(big[0], big[1]));
}

// Step 4, confirmed: the deviation from three to five periods still above
// 5 % of the peak.
bool OscillationLasts(const TransferFunction& F, int& evaluations, Judged judged, double period,
                      const Deviation& d) {
  const TransferFunction g = TimesPowerOfS(F, judged.power);
  bool dropped[kConfirmPoints] = {};
  double largest = 0;
  auto body = [&](int i) {
    evaluations += kEulerTerms;
    const double value = EulerInverse(g, period * (3 + 2.0 * i / kConfirmPoints));
    if (!std::isnan(value)) largest = std::max(largest, std::fabs(value - d.final));
    return true;
  };
  WalkTrapped(kConfirmPoints, dropped, body);
  return largest > kLobeShare * d.peak;
}

double Clamp(double span) { return std::clamp(span, kShortestSpan, kLongestSpan); }

}  // namespace

// Step 2: the largest real pole a > 0, or 0.  A point dropped between
// the two sides is the pole itself, hit by the grid.
double LargestUnstableRealPole(TransferFunction F, int& evaluations) {
  double sigma[kAxisCount];
  double re[kAxisCount];
  double size[kAxisCount];
  bool dropped[kAxisCount] = {};
  for (int m = 0; m < kAxisCount; ++m) sigma[m] = std::pow(10.0, static_cast<double>(kAxisFirst + m) / kPerDecade);
  auto body = [&](int m) {
    evaluations += 1;
    const Complex value = F(Complex(sigma[m], 0.0));
    re[m] = value.re;
    size[m] = std::hypot(value.re, value.im);
    return true;
  };
  WalkTrapped(kAxisCount, dropped, body, kGiveUp);
  // The points with a finite value, in order.
  int count = 0;
  for (int m = 0; m < kAxisCount; ++m) {
    if (dropped[m] || !std::isfinite(size[m])) continue;
    sigma[count] = sigma[m];
    re[count] = re[m];
    size[count] = size[m];
    ++count;
  }
  double pole = 0;
  for (int i = 1; i + 2 < count; ++i) {
    const bool signChange = (re[i] < 0) != (re[i + 1] < 0);
    const bool growsTowards = size[i] > size[i - 1] && size[i + 1] > size[i + 2];
    if (signChange && growsTowards) pole = std::sqrt(sigma[i] * sigma[i + 1]);
  }
  return pole;
}

AutoSpanChoice ChooseAutoSpan(TransferFunction F, Response response) {
  AutoSpanChoice choice;
  int& evaluations = choice.evaluations;
  Series impulse, step, slope;
  Scan(F, evaluations, impulse, step, slope);

  const double pole = LargestUnstableRealPole(F, evaluations);
  if (pole > 0) {
    choice.span = Clamp(NiceAtOrBelow(10 / pole));
    choice.rule = SpanRule::UnstablePole;
    return choice;
  }

  // The response's own transform is F s^-1 for a step, F for an impulse;
  // its derivative's is one power of s higher.
  Judged judged{response == Response::Step ? &step : &impulse, response == Response::Step ? -1 : 0};
  if (!HasNoTimeScale(*judged.series) && Grows(*judged.series)) {
    judged = {response == Response::Step ? &impulse : &slope, judged.power + 1};
  }
  const Series& s = *judged.series;
  if (HasNoTimeScale(s) || Grows(s)) {
    return choice;
  }

  const Deviation d = DeviationOf(s);
  double span = HUGE_VAL;
  if (const double period = ScanPeriod(s, d); period > 0 && OscillationLasts(F, evaluations, judged, period, d)) {
    span = NiceAtOrBelow(kPeriodsShown * period);
    choice.rule = SpanRule::Oscillation;
  }
  double peak = 0;
  if (const int rough = RoughSettling(s, d, peak); rough >= 0) {
    const double settled = FineSettling(F, evaluations, judged, rough, d, peak);
    if (!std::isnan(settled) && NiceAtOrAbove(settled) < span) {
      span = NiceAtOrAbove(settled);
      choice.rule = SpanRule::Settling;
    }
  }
  if (span != HUGE_VAL) choice.span = Clamp(span);
  return choice;
}

}  // namespace tdplot
