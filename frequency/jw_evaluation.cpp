#include "frequency/jw_evaluation.h"

#include <cmath>

#include "expr/float_traps.h"

namespace tdplot {

JwKind EvaluateF(TransferFunction F, Complex s, JwComplex& value, int& evaluations) {
  ++evaluations;
  Complex result;
  const CommandFault fault = RunTrapped([F, s, &result] { result = F(s); });
  if (fault != CommandFault::None) return JwKind::Missing;
  if (!std::isfinite(result.re) || !std::isfinite(result.im)) return JwKind::Missing;
  if (result.re == 0.0 && result.im == 0.0) return JwKind::Zero;
  value = JwComplex(result.re, result.im);
  return JwKind::Present;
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
  const JwComplex L = std::log(further / point.F) / std::log1p(kProbeStep);
  if (std::isfinite(L.real()) && std::isfinite(L.imag())) {
    point.L = L;
    point.hasSlope = true;
  }
  return point;
}

}  // namespace tdplot
