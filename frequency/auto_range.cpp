/*
 * Picks the Auto frequency range from a finished scan. FindFeatures finds the outermost active
 * scan points, and ChooseAutoRange snaps them to decades in the unit, lets PhaseCapPoint lower the
 * top, and then holds the width. JoinAutoRanges merges the ranges of curves shown together. Only
 * the phase walk evaluates F, and its count goes into the result.
 */
#include "frequency/auto_range.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "frequency/continuous_phase.h"

namespace tdplot {
namespace {

constexpr double kSlack = 0.3;  // decades

// The first and last scan points with activity at or above the threshold,
// or -1.
struct Features {
  int first = -1;
  int last = -1;
};

Features FindFeatures(const FrequencyScan& scan) {
  Features features;
  // The neighbours of point k lie two scan steps apart. At ten points a decade this is 2 ln 10 /
  // 10, about 0.46.
  const double spread = 2 * std::log(10.0) / kScanPerDecade;  // ln(w(k+1)/w(k-1))
  for (int i = 1; i + 1 < kScanCount; ++i) {
    const JwPoint& before = scan.points[i - 1];
    const JwPoint& at = scan.points[i];
    const JwPoint& after = scan.points[i + 1];
    if (!before.hasSlope || !at.Present() || !after.hasSlope) continue;
    if (std::abs(after.L - before.L) / spread < kActivityThreshold) continue;
    if (features.first < 0) features.first = i;
    features.last = i;
  }
  return features;
}

// The first scan point at or above w (rad/s) from which the phase has
// turned more than the cap, or -1.
int PhaseCapPoint(TransferFunction F, const FrequencyScan& scan, double w, int& evaluations) {
  int i = 0;
  while (i < kScanCount && (scan.points[i].w < w * (1 - 1e-12) || !scan.points[i].Present())) ++i;
  if (i >= kScanCount) return -1;
  // Starting from phase 0 makes the cap a limit on the turn since this point.
  PhaseWalk walk = StartPhaseWalk(F, scan.points[i], 0);
  const double cap = kPhaseCapTurn * std::numbers::pi / 180;
  int found = -1;
  for (++i; i < kScanCount; ++i) {
    if (!scan.points[i].Present()) continue;
    const double phase = WalkPhaseTo(walk, scan.points[i]);
    // A NaN ends the search with no cap, for example when the walk has spent its evaluation
    // budget.
    if (std::isnan(phase)) break;
    if (std::fabs(phase) > cap) {
      found = i;
      break;
    }
  }
  evaluations += walk.evaluations;
  return found;
}

}  // namespace

AutoRange ChooseAutoRange(TransferFunction F, const FrequencyScan& scan, FrequencyUnit unit) {
  AutoRange range;
  const Features features = FindFeatures(scan);
  if (features.first < 0) return range;
  const double perUnit = RadPerUnit(unit);
  const double first = std::log10(scan.points[features.first].w / perUnit);
  const double last = std::log10(scan.points[features.last].w / perUnit);
  // For example, first -0.25 gives floor(0.05) = 0 and last 2.25 gives ceil(1.95) = 2, a range of
  // 10^0 .. 10^2.
  range.low = static_cast<int>(std::floor(first + kSlack));
  range.high = static_cast<int>(std::ceil(last - kSlack));

  const int cap = PhaseCapPoint(F, scan, std::pow(10.0, range.low) * perUnit, range.evaluations);
  if (cap >= 0) {
    const int capped = static_cast<int>(std::floor(std::log10(scan.points[cap].w / perUnit) + kSlack));
    if (capped < range.high) {
      range.high = capped;
      range.capped = true;
    }
  }
  if (range.high - range.low < kNarrowestAuto) {
    if (range.capped) {
      range.low = range.high - kNarrowestAuto;
    } else {
      while (range.high - range.low < kNarrowestAuto) {
        // For example, with low 0, high 1, first 0.4 and last 0.7, roomBelow 0.4 is not below
        // roomAbove 0.3, so high becomes 2.
        const double roomBelow = first - range.low;
        const double roomAbove = range.high - last;
        if (roomBelow < roomAbove) {
          --range.low;
        } else {
          ++range.high;
        }
      }
    }
  }
  if (range.high - range.low > kWidestAuto) range.high = range.low + kWidestAuto;
  return range;
}

AutoRange JoinAutoRanges(const AutoRange& a, const AutoRange& b) {
  AutoRange joined;
  joined.low = std::min(a.low, b.low);
  joined.high = std::max(a.high, b.high);
  joined.capped = a.capped || b.capped;
  if (joined.high - joined.low > kWidestAuto) joined.high = joined.low + kWidestAuto;
  return joined;
}

}  // namespace tdplot
