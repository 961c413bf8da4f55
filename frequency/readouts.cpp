#include "frequency/readouts.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace tdplot {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kFlatStart = 0.01;     // dB between the first two scan points
constexpr double kBandwidthDb = -3;
constexpr double kPeakAboveEnds = 0.1;  // dB
constexpr double kUnbounded = 120;      // dB above the ends
constexpr double kOnAxis = 1e-6;        // |Im F| / |F| at a phase crossover
constexpr double kCrossoverSlack = 6;   // dB
constexpr double kClosedIn = 1e-13;     // relative width where a bisection stops
constexpr int kMostSteps = 64;
constexpr double kRounding = 1e-12;  // relative: what rounding alone may move

struct Evaluator {
  TransferFunction F;
  int& evaluations;
  JwPoint At(double w) const { return ValueJw(F, w, evaluations); }
};

double Mid(double a, double b) { return std::sqrt(a) * std::sqrt(b); }

// Which side of a change a point lies on: -1 or 1, 0 when it lies on the
// change itself (within rounding), kOffSide when it is missing.
constexpr int kOffSide = 2;

// Bisects [lo, hi] in ln w where side(lo) and side(hi) are -1 and 1, to a
// relative kClosedIn; returns the point found on the change, or the last
// one evaluated next to it.
template <typename Side>
JwPoint Bisect(const Evaluator& e, JwPoint lo, JwPoint hi, Side side) {
  const int loSide = side(lo);
  JwPoint best = lo;
  for (int i = 0; i < kMostSteps && hi.w - lo.w > kClosedIn * lo.w; ++i) {
    const JwPoint m = e.At(Mid(lo.w, hi.w));
    if (!(m.w > lo.w && m.w < hi.w)) break;
    const int s = side(m);
    if (s == kOffSide) break;
    best = m;
    if (s == 0) break;
    if (s == loSide) {
      lo = m;
    } else {
      hi = m;
    }
  }
  return best;
}

double DcLevel(const Evaluator& e, const FrequencyScan& scan) {
  JwComplex atZero;
  if (EvaluateF(e.F, Complex(0.0, 0.0), atZero, e.evaluations) == JwKind::Present) return std::abs(atZero);
  const JwPoint& a = scan.points[0];
  const JwPoint& b = scan.points[1];
  if (a.Present() && b.Present() && std::fabs(Decibels(a) - Decibels(b)) <= kFlatStart) return std::abs(a.F);
  return kNaN;
}

double Bandwidth(const Evaluator& e, const FrequencyScan& scan, double dc) {
  if (std::isnan(dc)) return kNaN;
  const double limit = dc * std::pow(10.0, kBandwidthDb / 20);
  const JwPoint* above = nullptr;
  for (const JwPoint& p : scan.points) {
    if (!p.Present()) continue;
    if (std::abs(p.F) >= limit) {
      above = &p;
      continue;
    }
    if (above == nullptr) return kNaN;
    const auto side = [limit](const JwPoint& q) { return q.Present() ? (std::abs(q.F) >= limit ? 1 : -1) : kOffSide; };
    const JwPoint edge = Bisect(e, *above, p, side);
    return edge.w;
  }
  return kNaN;
}

void Peak(const Evaluator& e, const FrequencyScan& scan, FrequencyReadouts& r) {
  int first = -1;
  int last = -1;
  int top = -1;
  for (int i = 0; i < kScanCount; ++i) {
    const JwPoint& p = scan.points[i];
    if (!p.Present()) continue;
    if (first < 0) first = i;
    last = i;
    if (top < 0 || std::abs(p.F) > std::abs(scan.points[top].F)) top = i;
  }
  if (top <= first || top >= last) return;
  // Golden section in ln w over the neighbouring intervals.
  const auto level = [&e](double lnw) {
    const JwPoint p = e.At(std::exp(lnw));
    return p.Present() ? std::abs(p.F) : -1.0;
  };
  const double g = (std::sqrt(5.0) - 1) / 2;
  double lo = std::log(scan.points[top - 1].w);
  double hi = std::log(scan.points[top + 1].w);
  double x1 = hi - g * (hi - lo);
  double x2 = lo + g * (hi - lo);
  double f1 = level(x1);
  double f2 = level(x2);
  for (int i = 0; i < 2 * kMostSteps && hi - lo > kClosedIn; ++i) {
    if (f1 >= f2) {
      hi = x2;
      x2 = x1;
      f2 = f1;
      x1 = hi - g * (hi - lo);
      f1 = level(x1);
    } else {
      lo = x1;
      x1 = x2;
      f1 = f2;
      x2 = lo + g * (hi - lo);
      f2 = level(x2);
    }
  }
  double peak = std::abs(scan.points[top].F);
  double at = scan.points[top].w;
  if (std::max(f1, f2) > peak) {
    peak = std::max(f1, f2);
    at = std::exp(f1 >= f2 ? x1 : x2);
  }
  const double peakDb = 20 * std::log10(peak);
  const double ends = std::max(Decibels(scan.points[first]), Decibels(scan.points[last]));
  if (peakDb < ends + kPeakAboveEnds) return;
  r.peakDb = peakDb >= ends + kUnbounded ? std::numeric_limits<double>::infinity() : peakDb;
  r.peakW = at;
}

// PM in (-180, 180] from a principal phase in degrees.
double FoldedMargin(double phaseDeg) {
  double pm = phaseDeg + 180;
  if (pm > 180) pm -= 360;
  if (pm <= -180) pm += 360;
  return pm;
}

void Margins(const Evaluator& e, const FrequencyScan& scan, const FrequencyColumns& columns, FrequencyReadouts& r) {
  // The present points of the scan and the columns, in order of w.
  // Both run upwards in w already: a merge, stable as a sort would be
  // (scan points before columns at the same w).
  std::vector<JwPoint> present[2];
  for (const JwPoint& p : scan.points) {
    if (p.Present()) present[0].push_back(p);
  }
  for (const JwPoint& p : columns.points) {
    if (p.Present()) present[1].push_back(p);
  }
  std::vector<JwPoint> points(present[0].size() + present[1].size());
  std::merge(present[0].begin(), present[0].end(), present[1].begin(), present[1].end(), points.begin(),
             [](const JwPoint& a, const JwPoint& b) { return a.w < b.w; });

  // |F| against 1, and Im F against 0, each within rounding: a flat 0 dB
  // or a real F is on neither side, so its rounding noise crosses nothing.
  const auto gainSide = [](const JwPoint& q) {
    if (!q.Present()) return kOffSide;
    const double g = std::log(std::abs(q.F));
    return std::fabs(g) <= kRounding ? 0 : (g > 0 ? 1 : -1);
  };
  const auto axisSide = [](const JwPoint& q) {
    if (!q.Present()) return kOffSide;
    const double y = q.F.imag();
    return std::fabs(y) <= kRounding * std::abs(q.F) ? 0 : (y > 0 ? 1 : -1);
  };
  struct Candidate {
    std::size_t a, b;
    double nearest;  // the smaller |dB| of its ends
  };
  std::vector<Candidate> phaseCandidates;
  // The latest point on either side of each change, points on it skipped.
  // Each point's sides once: they are compared again and again below.
  std::vector<int> gainSides(points.size());
  std::vector<int> axisSides(points.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    gainSides[i] = gainSide(points[i]);
    axisSides[i] = axisSide(points[i]);
  }
  std::size_t gainFrom = points.size();
  std::size_t axisFrom = points.size();
  for (std::size_t i = 0; i < points.size(); ++i) {
    const JwPoint& b = points[i];
    const int gb = gainSides[i];
    if (gb != 0) {
      if (gainFrom < points.size() && gainSides[gainFrom] != gb && b.w > points[gainFrom].w) {
        const JwPoint c = Bisect(e, points[gainFrom], b, gainSide);
        const double pm = FoldedMargin(Degrees(std::arg(c.F)));
        if (std::isnan(r.phaseMarginDeg) || std::fabs(pm) < std::fabs(r.phaseMarginDeg)) {
          r.phaseMarginDeg = pm;
          r.gainCrossoverW = c.w;
        }
      }
      gainFrom = i;
    }
    const int ab = axisSides[i];
    if (ab != 0) {
      if (axisFrom < points.size()) {
        const JwPoint& a = points[axisFrom];
        if (axisSides[axisFrom] != ab && b.w > a.w && (a.F.real() < 0 || b.F.real() < 0)) {
          phaseCandidates.push_back({axisFrom, i, std::min(std::fabs(Decibels(a)), std::fabs(Decibels(b)))});
        }
      }
      axisFrom = i;
    }
  }
  std::stable_sort(phaseCandidates.begin(), phaseCandidates.end(),
                   [](const Candidate& x, const Candidate& y) { return x.nearest < y.nearest; });
  for (const Candidate& candidate : phaseCandidates) {
    if (!std::isnan(r.gainMarginDb) && candidate.nearest > std::fabs(r.gainMarginDb) + kCrossoverSlack) break;
    const JwPoint c = Bisect(e, points[candidate.a], points[candidate.b], axisSide);
    if (!(c.F.real() < 0) || std::fabs(c.F.imag()) > kOnAxis * std::abs(c.F)) continue;
    const double gm = 0.0 - Decibels(c);  // +0, never -0, at 0 dB
    if (std::isnan(r.gainMarginDb) || std::fabs(gm) < std::fabs(r.gainMarginDb)) {
      r.gainMarginDb = gm;
      r.phaseCrossoverW = c.w;
    }
  }
}

}  // namespace

FrequencyReadouts ComputeReadouts(TransferFunction F, const FrequencyScan& scan, const FrequencyColumns& columns) {
  FrequencyReadouts r{kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, 0};
  const Evaluator e{F, r.evaluations};
  const double dc = DcLevel(e, scan);
  if (!std::isnan(dc)) r.dcDb = 20 * std::log10(dc);
  r.bandwidth = Bandwidth(e, scan, dc);
  Peak(e, scan, r);
  Margins(e, scan, columns, r);
  return r;
}

}  // namespace tdplot
