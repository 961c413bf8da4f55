#include "metrics/step_scan.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>

#include "metrics/bracketed_root.h"

namespace tdplot {
namespace {

constexpr double kLow = 0.1, kHigh = 0.9;  // of FINAL, for the rise time
constexpr double kBand = 0.02;             // of |FINAL|, for the settling time
constexpr double kRootWidth = 1e-12;       // of the scan's time scale
// An extremum inside a step h can lie at most this many h max|y'| beyond
// the values at its ends (twice what a slope that changes linearly allows).
constexpr double kReach = 2;

struct Extreme {
  double z = 0, t = 0;
};

// The scan seen as z = sign(FINAL) y, so that every definition reads as for
// a positive FINAL, with the extrema inside its steps refined on demand.
class Reader {
 public:
  Reader(const StepScan& scan, double sign) : scan_(scan), sign_(sign), turns_(scan.points.size()) {}

  std::size_t Size() const { return scan_.points.size(); }
  double T(std::size_t i) const { return scan_.points[i].t; }
  double Z(std::size_t i) const { return sign_ * scan_.points[i].y; }
  double Value(double t) const { return sign_ * scan_.value(t); }

  // z' changes sign inside step i (from point i to i + 1): an extremum.
  bool Turning(std::size_t i) const {
    const ScanPoint &a = scan_.points[i], &b = scan_.points[i + 1];
    return a.t < b.t && a.slope * b.slope < 0;
  }
  // A maximum of z rather than a minimum.
  bool Peaks(std::size_t i) const { return sign_ * scan_.points[i].slope > 0; }
  // How far beyond its ends z may reach inside step i.
  double Highest(std::size_t i) const { return std::max(Z(i), Z(i + 1)) + (Turning(i) && Peaks(i) ? Reach(i) : 0); }
  double Lowest(std::size_t i) const { return std::min(Z(i), Z(i + 1)) - (Turning(i) && !Peaks(i) ? Reach(i) : 0); }

  // The extremum inside a turning step i, once refined; t is NaN when the
  // slope has no value there.
  const Extreme& Refined(std::size_t i) {
    auto& [known, turn] = turns_[i];
    if (!known) {
      known = true;
      const ScanPoint &a = scan_.points[i], &b = scan_.points[i + 1];
      turn.t = BracketedRoot(scan_.slope, a.t, b.t, a.slope, b.slope, Width());
      turn.z = std::isnan(turn.t) ? std::nan("") : Value(turn.t);
    }
    return turn;
  }

  // A zero of z(t) - level in [a, b], za and zb the values of z there.
  double Crossing(double level, double a, double b, double za, double zb) const {
    return BracketedRoot([this, level](double t) { return Value(t) - level; }, a, b, za - level, zb - level, Width());
  }

 private:
  double Reach(std::size_t i) const {
    const ScanPoint &a = scan_.points[i], &b = scan_.points[i + 1];
    return kReach * (b.t - a.t) * std::max(std::fabs(a.slope), std::fabs(b.slope));
  }
  double Width() const { return kRootWidth * scan_.timeScale; }

  const StepScan& scan_;
  double sign_;
  std::vector<std::pair<bool, Extreme>> turns_;
};

// The largest z (highest) or the smallest, and the first time it is taken.
Extreme ExtremeOf(Reader& r, bool highest) {
  const double s = highest ? 1 : -1;
  Extreme best{r.Z(0), r.T(0)};
  for (std::size_t i = 1; i < r.Size(); ++i) {
    if (s * r.Z(i) > s * best.z) best = {r.Z(i), r.T(i)};
  }
  // The steps that may hold a better one, the most promising first.
  std::vector<std::pair<double, std::size_t>> candidates;
  for (std::size_t i = 0; i + 1 < r.Size(); ++i) {
    if (r.Turning(i) && r.Peaks(i) == highest) candidates.emplace_back(highest ? r.Highest(i) : -r.Lowest(i), i);
  }
  std::sort(candidates.begin(), candidates.end(), std::greater<>());
  for (const auto& [bound, i] : candidates) {
    if (bound <= s * best.z) break;
    const Extreme& turn = r.Refined(i);
    if (s * turn.z > s * best.z || (turn.z == best.z && turn.t < best.t)) best = turn;
  }
  return best;
}

// The first time z reaches level.
double FirstReach(Reader& r, double level) {
  if (r.Z(0) >= level) return r.T(0);
  for (std::size_t i = 0; i + 1 < r.Size(); ++i) {
    if (r.T(i) == r.T(i + 1)) {  // a jump
      if (r.Z(i + 1) >= level) return r.T(i);
      continue;
    }
    if (r.Z(i + 1) >= level) return r.Crossing(level, r.T(i), r.T(i + 1), r.Z(i), r.Z(i + 1));
    if (r.Turning(i) && r.Peaks(i) && r.Highest(i) >= level) {
      const Extreme& turn = r.Refined(i);
      if (turn.z >= level) return r.Crossing(level, r.T(i), turn.t, r.Z(i), turn.z);
    }
  }
  return std::nan("");
}

// The last time |z - final| > band, final > 0.
double LastOutside(Reader& r, double final, double band) {
  auto outside = [final, band](double z) { return std::fabs(z - final) > band; };
  // The way back into the band from an outside point at a, to an inside one at b.
  auto exit = [&r, final, band](double a, double za, double b, double zb) {
    const double level = za > final ? final + band : final - band;
    return r.Crossing(level, a, b, za, zb);
  };
  const std::size_t n = r.Size();
  std::size_t last = n;  // none
  for (std::size_t i = n; i-- > 0;) {
    if (outside(r.Z(i))) {
      last = i;
      break;
    }
  }
  if (last == n - 1) return std::nan("");  // still outside where the scan ends
  // An extremum after the last outside point may leave the band again.
  const std::size_t from = last == n ? 0 : last;
  for (std::size_t i = n - 1; i-- > from;) {
    if (!r.Turning(i) || (r.Highest(i) <= final + band && r.Lowest(i) >= final - band)) continue;
    const Extreme& turn = r.Refined(i);
    if (outside(turn.z)) return exit(turn.t, turn.z, r.T(i + 1), r.Z(i + 1));
  }
  if (last == n) return 0.0;                         // inside from the start: only y(0-) = 0 was outside
  if (r.T(last) == r.T(last + 1)) return r.T(last);  // a jump into the band
  // An extremum in this step lies inside the band (or it would have been
  // the last outside): the way in ends before it.
  if (r.Turning(last) && !std::isnan(r.Refined(last).t)) {
    const Extreme& turn = r.Refined(last);
    return exit(r.T(last), r.Z(last), turn.t, turn.z);
  }
  return exit(r.T(last), r.Z(last), r.T(last + 1), r.Z(last + 1));
}

}  // namespace

StepMetrics MetricsOfScan(const StepScan& scan, double final) {
  StepMetrics m;
  m.final = final;
  if (scan.points.empty()) return m;
  const double size = std::fabs(final);
  Reader r(scan, final < 0 ? -1 : 1);
  const Extreme highest = ExtremeOf(r, true), lowest = ExtremeOf(r, false);

  // PEAK: max |y| beyond FINAL, or FINAL approached (or reached where the
  // response ends flat).
  const bool upper = highest.z > -lowest.z || (highest.z == -lowest.z && highest.t <= lowest.t);
  const double largest = upper ? highest.z : -lowest.z;
  if (largest > size * (1 + scan.tolerance)) {
    m.peak = largest;
    m.peakTime = upper ? highest.t : lowest.t;
  } else {
    m.peak = size;
    m.peakTime = HUGE_VAL;
    if (scan.flatAtEnd) {
      for (std::size_t i = 0; i < r.Size(); ++i) {
        if (std::fabs(r.Z(i)) >= size * (1 - scan.tolerance)) {
          m.peakTime = r.T(i);
          break;
        }
      }
    }
  }
  if (size == 0) return m;

  m.overshoot = highest.z > size * (1 + scan.tolerance) ? 100 * (highest.z - size) / size : 0.0;
  m.undershoot = lowest.z < -size * scan.tolerance ? -100 * lowest.z / size : 0.0;
  m.rise = FirstReach(r, kHigh * size) - FirstReach(r, kLow * size);
  m.settling = LastOutside(r, size, kBand * size);
  return m;
}

}  // namespace tdplot
