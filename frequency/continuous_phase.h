// The phase of F(jw) as a continuous function of w, the same at a
// frequency whatever range is shown.
//
// Method (ours, a guarded form of phase unwrapping, cf. J. Tribolet, "A new
// phase unwrapping algorithm", IEEE Trans. ASSP 25(2), 1977, which likewise
// adapts the step to the phase derivative):
// - Anchor: at the first point w0 the phase is the branch of arg F(jw0)
//   nearest to 90 degrees x Re L(w0), the low-frequency slope times a
//   quarter turn, so 1/s^3 starts at -270 and 1/Sqrt(s) at -45; a tie
//   takes the principal value.
// - Step: between neighbouring points the phase moves by the principal
//   value of arg(F2/F1) when that is at most 45 degrees and both probes
//   predict at most 45 degrees (|Im L| ln(w2/w1)); otherwise the interval
//   is halved at its geometric mid-point, up to 48 levels.
// - A jump still left at the last level is a pole on the axis (|F| larger
//   there than at a relative 1e-6 either side: -180 degrees) or a zero
//   (smaller: +180); otherwise, a branch cut of Sqrt or Log lying on the
//   axis, its principal value.  A missing mid-point is replaced by another
//   interior point; when that is missing too, the same rule decides with
//   the points next to the missing one.
// - Budget: kPhaseBudget evaluations of bisection a curve; past it the phase
//   is NaN ("phase unresolved").
// Where it is weak: a phase that turns by more than 45 degrees between two
// points while both probes see a slow phase (a narrow feature missed by the
// probes and by the principal difference together: a pole pair within
// about 1e-15 of the axis spacing) is counted modulo a turn; and a fast
// phase (dead times: |Im L| = w T) costs evaluations in proportion to the
// turns, so a long walk ends at the budget.
#pragma once

#include "frequency/jw_evaluation.h"

namespace tdplot {

inline constexpr int kPhaseBudget = 60000;
inline constexpr int kBisectionLevels = 48;

struct PhaseWalk {
  TransferFunction F;
  JwPoint last;        // the latest point reached, present
  double phase = 0;    // radians at last; NaN once unresolved
  int evaluations = 0; // spent on bisection, against kPhaseBudget
};

// The anchor's phase in radians (see above); the point must be present.
double AnchorPhase(const JwPoint& point);

// A walk that starts at point (present) with the given phase.
PhaseWalk StartPhaseWalk(TransferFunction F, const JwPoint& point, double phase);

// Moves the walk on to next (present, w above the last point) and returns
// the phase there in radians: NaN once the budget is spent.
double WalkPhaseTo(PhaseWalk& walk, const JwPoint& next);

}  // namespace tdplot
