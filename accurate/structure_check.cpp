/*
 * Checks a structure against the evaluator's F at eight probe points and reports the largest
 * relative difference. StructureProbes places the probes from the structure's poles and delays.
 * CheckStructure calls F at all of them through WalkTrapped, rebuilds F from the structure at the
 * same points, and divides each difference by the summed term magnitudes. A dropped probe or a
 * value that is not finite makes the mismatch infinite, so the structure is not trusted.
 */
#include "accurate/structure_check.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "accurate/poles.h"
#include "expr/trapped_walk.h"

namespace tdplot {
namespace {

constexpr double kPoleClearance = 0.05;  // of the probe's radius
constexpr double kDelayReach = 20.0;     // |Re s| T_max at most

// The geometric mean of the non-zero poles' magnitudes, or 1.
double FrequencyScale(const std::vector<Complex>& poles) {
  double logSum = 0;
  int count = 0;
  for (const Complex p : poles) {
    // hypot finds the pole's size without overflow in the squares.
    const double size = std::hypot(p.re, p.im);
    if (size > 0 && std::isfinite(size)) {
      logSum += std::log(size);
      ++count;
    }
  }
  // With no non-zero poles, for instance only poles at 0, the scale is 1.
  return count > 0 ? std::exp(logSum / count) : 1.0;
}

bool ClearOfPoles(Complex s, double radius, const std::vector<Complex>& poles) {
  return std::all_of(poles.begin(), poles.end(),
                     [&](Complex p) { return std::hypot(s.re - p.re, s.im - p.im) > kPoleClearance * radius; });
}

// The sum of the terms' magnitudes at s.
double TermScale(const Structure& structure, Complex s) {
  double scale = 0;
  for (const Term& term : structure.terms) {
    Structure one;
    one.terms.push_back(term);
    scale += abs(EvaluateStructure(one, s));
  }
  return scale;
}

}  // namespace

void StructureProbes(const Structure& structure, Complex (&probes)[kStructureProbes]) {
  const std::vector<Complex> poles = PolesOf(structure).poles;
  const double scale = FrequencyScale(poles);
  const std::vector<double> delays = Delays(structure);
  const double longest = delays.empty() ? 0.0 : delays.back();
  for (int j = 0; j < kStructureProbes; ++j) {
    // Probe j = 0 sits at scale / 10 and probe j = 7 at scale * 10, evenly spaced in the logarithm
    // and none exactly at the scale.
    const double radius = scale * std::pow(10.0, (j - 3.5) / 3.5);
    const double side = j % 2 == 0 ? 1.0 : -1.0;
    double angle = 0.3 + 0.3 * j;  // 0.3 .. 2.4 rad: off both axes, both half-planes
    Complex s;
    // The search makes up to 16 steps of 0.13 rad. If no step is clear of the poles, the last
    // point tried is kept.
    for (int turn = 0; turn < 16; ++turn, angle += 0.13) {
      s = Complex(radius * std::cos(angle), side * radius * std::sin(angle));
      if (ClearOfPoles(s, radius, poles)) break;
    }
    // With T_max = 2, Re s is held within +-10, so |e^(-sT)| for every delay stays between e^-20
    // and e^20.
    if (longest > 0) s.re = std::clamp(s.re, -kDelayReach / longest, kDelayReach / longest);
    probes[j] = s;
  }
}

StructureCheck CheckStructure(const Structure& structure, TransferFunction F) {
  StructureCheck check;
  if (!IsValid(structure)) return check;
  Complex probes[kStructureProbes];
  StructureProbes(structure, probes);
  Complex values[kStructureProbes];
  bool dropped[kStructureProbes] = {};
  auto body = [&](int j) {
    values[j] = F(probes[j]);
    return true;
  };
  WalkTrapped(kStructureProbes, dropped, body);
  double largest = 0;
  for (int j = 0; j < kStructureProbes; ++j) {
    const Complex rebuilt = EvaluateStructure(structure, probes[j]);
    const Complex difference = rebuilt - values[j];
    const double size = abs(difference);
    if (dropped[j] || !std::isfinite(values[j].re) || !std::isfinite(values[j].im) || !std::isfinite(size)) {
      // One failed probe makes the whole mismatch infinite, whatever the others give.
      largest = HUGE_VAL;
      continue;
    }
    // An exact match needs no scale, which also avoids dividing by a zero scale.
    if (size == 0) continue;
    const double scale = TermScale(structure, probes[j]);
    // Suppose two terms of size 1 nearly cancel to F = 1e-3, and the difference is 1e-16. Against
    // the term sum of 2 that is 5e-17, where against |F| it would be 1e-13.
    largest = std::max(largest, scale > 0 ? size / scale : HUGE_VAL);
  }
  check.mismatch = largest;
  check.trusted = largest <= kStructureTolerance;
  return check;
}

}  // namespace tdplot
