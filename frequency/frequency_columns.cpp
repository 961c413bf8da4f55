/*
 * Turns one curve's probed points into the magnitude and phase columns of a range, and answers
 * single-frequency readouts by the same rules. The phase at any frequency comes from one PhaseWalk
 * anchored low and carried upward through every present scan point below that frequency, so a
 * given w gets the same phase whichever range or readout asks for it. ComputeColumns probes all
 * columns first, then walks up to the first present column and on column by column, adding the
 * walk's bisection count to the probe count.
 */
#include "frequency/frequency_columns.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace tdplot {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The first present scan point at or below w, or nullptr.
const JwPoint* ScanAnchor(const FrequencyScan& scan, double w) {
  for (const JwPoint& p : scan.points) {
    // Scan points run upward in w, so the first point above w ends the search: no present point
    // lies at or below w.
    if (p.w > w) return nullptr;
    if (p.Present()) return &p;
  }
  return nullptr;
}

// A walk from the anchor for frequencies from `from` (rad/s, present) on,
// carried over the scan points below it.
PhaseWalk WalkUpTo(TransferFunction F, const FrequencyScan& scan, const JwPoint& from) {
  const JwPoint* anchor = ScanAnchor(scan, from.w);
  // With no present scan point at or below from (below 1e-9 rad/s, or all lower points missing),
  // the walk is anchored at from itself.
  if (anchor == nullptr) return StartPhaseWalk(F, from, AnchorPhase(from));
  PhaseWalk walk = StartPhaseWalk(F, *anchor, AnchorPhase(*anchor));
  for (const JwPoint& p : scan.points) {
    if (p.w <= anchor->w || !p.Present()) continue;
    // Points at or above from are left to the final step, so the walk ends exactly at from.
    if (p.w >= from.w) break;
    WalkPhaseTo(walk, p);
  }
  // When from is the anchor itself, walk.last.w equals from.w and no step is taken, since
  // WalkPhaseTo needs a w above the last point.
  if (from.w > walk.last.w) WalkPhaseTo(walk, from);
  return walk;
}

}  // namespace

double Decibels(const JwPoint& point) {
  // Zero is tested before Present because a zero point is not present yet has a definite magnitude
  // of minus infinity dB.
  if (point.kind == JwKind::Zero) return -std::numeric_limits<double>::infinity();
  if (!point.Present()) return kNaN;
  return 20 * std::log10(std::abs(point.F));
}

double Degrees(double radians) { return radians * (180 / std::numbers::pi); }

bool FrequencyColumns::AnyValue() const {
  for (const double v : db) {
    if (std::isfinite(v)) return true;
  }
  return false;
}

void ComputeColumns(TransferFunction F, const FrequencyScan& scan, const FrequencyRange& range,
                    FrequencyColumns& columns) {
  columns.range = range;
  columns.evaluations = 0;
  columns.unresolved = false;
  double w[kFrequencyColumns];
  for (int x = 0; x < kFrequencyColumns; ++x) w[x] = range.ColumnFrequency(x);
  ProbeMany(F, w, kFrequencyColumns, columns.points, columns.evaluations);
  int first = -1;
  for (int x = 0; x < kFrequencyColumns; ++x) {
    columns.db[x] = Decibels(columns.points[x]);
    columns.phase[x] = kNaN;
    if (first < 0 && columns.points[x].Present()) first = x;
  }
  if (first < 0) return;
  PhaseWalk walk = WalkUpTo(F, scan, columns.points[first]);
  columns.phase[first] = Degrees(walk.phase);
  for (int x = first + 1; x < kFrequencyColumns; ++x) {
    if (!columns.points[x].Present()) continue;
    // Missing columns keep NaN and are stepped over; the walk goes on from the last present
    // column.
    columns.phase[x] = Degrees(WalkPhaseTo(walk, columns.points[x]));
  }
  columns.evaluations += walk.evaluations;
  // The walk's phase stays NaN once the budget is spent, so its final value tells whether any
  // column went unresolved.
  columns.unresolved = std::isnan(walk.phase);
}

FrequencyValue ValueAtFrequency(TransferFunction F, const FrequencyScan& scan, double w) {
  int evaluations = 0;
  const JwPoint point = ProbeJw(F, w, evaluations);
  FrequencyValue value;
  value.db = Decibels(point);
  // The bisections of this walk are counted only in the local tally and are not reported.
  value.phase = point.Present() ? Degrees(WalkUpTo(F, scan, point).phase) : kNaN;
  return value;
}

}  // namespace tdplot
