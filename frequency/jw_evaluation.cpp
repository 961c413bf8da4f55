#include "frequency/jw_evaluation.h"

#include <cmath>
#include <vector>

#include "expr/float_traps.h"

namespace tdplot {
namespace {

JwKind Classify(Complex result, JwComplex& value) {
  if (!std::isfinite(result.re) || !std::isfinite(result.im)) return JwKind::Missing;
  if (result.re == 0.0 && result.im == 0.0) return JwKind::Zero;
  value = JwComplex(result.re, result.im);
  return JwKind::Present;
}

// The probe's log-derivative from F(w) and F(w(1+h)); false when it is not
// finite.
bool Slope(const JwComplex& at, const JwComplex& further, JwComplex& L) {
  static const double kLogStep = std::log1p(kProbeStep);
  L = std::log(further / at) / kLogStep;
  return std::isfinite(L.real()) && std::isfinite(L.imag());
}

}  // namespace


JwKind EvaluateF(TransferFunction F, Complex s, JwComplex& value, int& evaluations) {
  ++evaluations;
  Complex result;
  const CommandFault fault = RunTrapped([F, s, &result] { result = F(s); });
  if (fault != CommandFault::None) return JwKind::Missing;
  return Classify(result, value);
}


void ProbeMany(TransferFunction F, const double* w, int count, JwPoint* points, int& evaluations) {
  const int total = 2 * count;
  std::vector<Complex> s(static_cast<std::size_t>(total));
  std::vector<Complex> results(static_cast<std::size_t>(total));
  std::vector<char> faulted(static_cast<std::size_t>(total), 0);
  for (int i = 0; i < count; ++i) {
    s[static_cast<std::size_t>(2 * i)] = Complex(0.0, w[i]);
    s[static_cast<std::size_t>(2 * i + 1)] = Complex(0.0, w[i] * (1 + kProbeStep));
  }
  evaluations += total;
  const Complex* at = s.data();
  Complex* out = results.data();
  for (int next = 0; next < total;) {
    volatile int reached = next;  // read after a jump out of the region
    const CommandFault fault = RunTrapped([&reached, F, at, out, total] {
      for (int i = reached; i < total; ++i) {
        reached = i;
        out[i] = F(at[i]);
      }
    });
    if (fault == CommandFault::None) break;
    faulted[static_cast<std::size_t>(reached)] = 1;
    next = reached + 1;
    // A missing F(w) has no use for its probe: each fault costs a signal.
    if (reached % 2 == 0) faulted[static_cast<std::size_t>(next++)] = 1;
  }
  for (int i = 0; i < count; ++i) {
    const auto a = static_cast<std::size_t>(2 * i);
    JwPoint& p = points[i];
    p = JwPoint();
    p.w = w[i];
    p.kind = faulted[a] ? JwKind::Missing : Classify(results[a], p.F);
    if (!p.Present() || faulted[a + 1]) continue;
    JwComplex further;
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
  if (EvaluateF(F, Complex(0.0, w * (1 + kProbeStep)), further, evaluations) != JwKind::Present) return point;
  point.hasSlope = Slope(point.F, further, point.L);
  return point;
}

}  // namespace tdplot
