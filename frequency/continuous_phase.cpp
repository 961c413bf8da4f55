#include "frequency/continuous_phase.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace tdplot {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kEighthTurn = kPi / 4;  // 45 degrees
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// Where a missing mid-point is replaced: the golden section of the interval.
constexpr double kOtherPoint = 0.381966;

double Principal(const JwComplex& to, const JwComplex& from) { return std::arg(to / from); }

bool Predicts(const JwPoint& p, double span) { return !p.hasSlope || std::fabs(p.L.imag()) * span <= kEighthTurn; }

// The point at fraction t of [w1, w2] in ln w.
double Between(double w1, double w2, double t) { return std::exp(std::log(w1) + t * (std::log(w2) - std::log(w1))); }

class Walker {
 public:
  explicit Walker(PhaseWalk& walk) : walk_(walk) {}

  // The phase at b, given a and its phase.
  double Advance(const JwPoint& a, double phase, const JwPoint& b, int level) {
    if (std::isnan(phase)) return phase;
    const double step = Principal(b.F, a.F);
    const double span = std::log(b.w / a.w);
    if (std::fabs(step) <= kEighthTurn && Predicts(a, span) && Predicts(b, span)) return phase + step;
    const double mid = std::sqrt(a.w) * std::sqrt(b.w);
    if (level >= kBisectionLevels || !(mid > a.w && mid < b.w)) {
      // Only a jump the principal difference cannot follow is judged; a
      // small step that the probes doubted stands.
      return phase + (std::fabs(step) <= kEighthTurn ? step : JumpAt(a, b, a, b));
    }
    if (walk_.evaluations >= kPhaseBudget) return kNaN;
    JwPoint m = ProbeJw(walk_.F, mid, walk_.evaluations);
    if (!m.Present()) {
      m = ProbeJw(walk_.F, Between(a.w, b.w, kOtherPoint), walk_.evaluations);
      if (!m.Present() || !(m.w > a.w && m.w < b.w)) {
        // Judge the jump by the points beside the missing one.
        const JwPoint left = ValueJw(walk_.F, mid * (1 - kProbeStep), walk_.evaluations);
        const JwPoint right = ValueJw(walk_.F, mid * (1 + kProbeStep), walk_.evaluations);
        return phase + JumpAt(left, right, a, b, step);
      }
    }
    const double atMid = Advance(a, phase, m, level + 1);
    return Advance(m, atMid, b, level + 1);
  }

 private:
  // The step across a jump between a and b: -pi for a pole (|F| at the
  // points nearest the jump above both points a relative 1e-6 beyond it),
  // +pi for a zero, else the principal step.
  double JumpAt(const JwPoint& a, const JwPoint& b, const JwPoint& nearA, const JwPoint& nearB) {
    const double mid = std::sqrt(a.w) * std::sqrt(b.w);
    const JwPoint left = ValueJw(walk_.F, mid * (1 - kProbeStep), walk_.evaluations);
    const JwPoint right = ValueJw(walk_.F, mid * (1 + kProbeStep), walk_.evaluations);
    return JumpAt(nearA, nearB, left, right, Principal(b.F, a.F));
  }

  // A pole takes the step's branch in (-2 pi, 0], a zero the one in
  // [0, 2 pi): a clean jump across either is half a turn, whichever way
  // the rounding of F points its principal value.
  static double JumpAt(const JwPoint& nearA, const JwPoint& nearB, const JwPoint& farA, const JwPoint& farB,
                       double principal) {
    if (!nearA.Present() || !nearB.Present() || !farA.Present() || !farB.Present()) return principal;
    const double nearLow = std::min(std::abs(nearA.F), std::abs(nearB.F));
    const double nearHigh = std::max(std::abs(nearA.F), std::abs(nearB.F));
    const double farLow = std::min(std::abs(farA.F), std::abs(farB.F));
    const double farHigh = std::max(std::abs(farA.F), std::abs(farB.F));
    if (nearLow > farHigh) return principal > 0 ? principal - 2 * kPi : principal;
    if (nearHigh < farLow) return principal < 0 ? principal + 2 * kPi : principal;
    return principal;
  }

  PhaseWalk& walk_;
};

}  // namespace

double AnchorPhase(const JwPoint& point) {
  const double principal = std::arg(point.F);
  const double target = point.hasSlope ? kPi / 2 * point.L.real() : principal;
  const double turns = (target - principal) / (2 * kPi);
  const double below = std::floor(turns);
  const double fromBelow = turns - below;
  double k = below;
  if (fromBelow > 0.5) {
    k = below + 1;
  } else if (fromBelow == 0.5) {
    // Equally near: the principal value when it is one of the two.
    k = below == 0 || below + 1 == 0 ? 0 : below;
  }
  return principal + 2 * kPi * k;
}

PhaseWalk StartPhaseWalk(TransferFunction F, const JwPoint& point, double phase) {
  PhaseWalk walk;
  walk.F = F;
  walk.last = point;
  walk.phase = phase;
  return walk;
}

double WalkPhaseTo(PhaseWalk& walk, const JwPoint& next) {
  Walker walker(walk);
  walk.phase = walker.Advance(walk.last, walk.phase, next, 0);
  walk.last = next;
  return walk.phase;
}

}  // namespace tdplot
