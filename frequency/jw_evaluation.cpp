/*
 * Evaluates F on the imaginary axis and sorts each result into present, zero or missing, with the
 * log-derivative probe taken from a second evaluation at w(1+h). EvaluateF runs one call in its
 * own trapped region, while ProbeMany runs F and its probe for a whole array of frequencies
 * through WalkTrapped and then classifies the results pair by pair. ValueJw and ProbeJw are the
 * single-point forms, the latter skipping its probe when F itself is not present.
 */
#include "frequency/jw_evaluation.h"

#include <cmath>
#include <memory>
#include <vector>

#include "expr/float_traps.h"
#include "expr/trapped_walk.h"

namespace tdplot {
namespace {

JwKind Classify(Complex result, JwComplex& value) {
  // Non-finite parts are checked first, so a NaN or infinity is missing, never zero.
  if (!std::isfinite(result.re) || !std::isfinite(result.im)) return JwKind::Missing;
  // An exact zero is its own kind and leaves value untouched, so callers must not read value
  // unless the result is Present.
  if (result.re == 0.0 && result.im == 0.0) return JwKind::Zero;
  value = JwComplex(result.re, result.im);
  return JwKind::Present;
}

// The probe's log-derivative from F(w) and F(w(1+h)); false when it is not
// finite.
bool Slope(const JwComplex& at, const JwComplex& further, JwComplex& L) {
  // ln(1+h) is computed once with log1p, which keeps its digits at h = 1e-6.
  static const double kLogStep = std::log1p(kProbeStep);
  // Taking the log of the ratio gives the principal log, so the phase change between the two
  // points is folded into (-pi, pi].
  L = std::log(further / at) / kLogStep;
  return std::isfinite(L.real()) && std::isfinite(L.imag());
}

}  // namespace


JwKind EvaluateF(TransferFunction F, Complex s, JwComplex& value, int& evaluations) {
  // Counted before the call, so an evaluation that faults is still charged.
  ++evaluations;
  Complex result;
  const CommandFault fault = RunTrapped([F, s, &result] { result = F(s); });
  // Any fault makes the point missing, whatever result held.
  if (fault != CommandFault::None) return JwKind::Missing;
  return Classify(result, value);
}


void ProbeMany(TransferFunction F, const double* w, int count, JwPoint* points, int& evaluations) {
  const int total = 2 * count;
  std::vector<Complex> results(static_cast<std::size_t>(total));
  const std::unique_ptr<bool[]> faulted = std::make_unique<bool[]>(static_cast<std::size_t>(total));
  // All 2 count evaluations are charged up front, including probes skipped after a missing value.
  evaluations += total;
  Complex* out = results.data();
  bool* missing = faulted.get();
  // Point 2i is F(w_i), point 2i + 1 its probe at w_i (1 + h).
  auto body = [F, w, out, missing](int i) {
    // A missing F(w) has no use for its probe: each fault costs a signal.
    if (i % 2 == 1 && missing[i - 1]) return true;
    // Even indices evaluate at w, odd ones at w(1+h); i / 2 maps both to the same frequency.
    const double at = w[i / 2] * (i % 2 == 0 ? 1 : 1 + kProbeStep);
    out[i] = F(Complex(0.0, at));
    return true;
  };
  WalkTrapped(total, missing, body);
  for (int i = 0; i < count; ++i) {
    const auto a = static_cast<std::size_t>(2 * i);
    JwPoint& p = points[i];
    // Each point is reset so no value or slope from an earlier use of the array survives.
    p = JwPoint();
    p.w = w[i];
    p.kind = faulted[a] ? JwKind::Missing : Classify(results[a], p.F);
    // Without a present F(w) and an unfaulted probe, hasSlope stays false and L is unset.
    if (!p.Present() || faulted[a + 1]) continue;
    JwComplex further;
    // A zero or non-finite probe value also leaves no slope, since the ratio then has no finite
    // log.
    if (Classify(results[a + 1], further) == JwKind::Present) p.hasSlope = Slope(p.F, further, p.L);
  }
}

JwPoint ValueJw(TransferFunction F, double w, int& evaluations) {
  JwPoint point;
  point.w = w;
  point.kind = EvaluateF(F, Complex(0.0, w), point.F, evaluations);
  return point;
}

JwPoint ProbeJw(TransferFunction F, double w, int& evaluations) {
  JwPoint point = ValueJw(F, w, evaluations);
  if (!point.Present()) return point;
  JwComplex further;
  // A probe that is not present leaves the point present but without a slope; its evaluation is
  // still counted.
  if (EvaluateF(F, Complex(0.0, w * (1 + kProbeStep)), further, evaluations) != JwKind::Present) return point;
  point.hasSlope = Slope(point.F, further, point.L);
  return point;
}

}  // namespace tdplot
