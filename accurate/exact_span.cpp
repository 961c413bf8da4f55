#include "accurate/exact_span.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "accurate/exact_response.h"
#include "accurate/poles.h"
#include "accurate/response_split.h"
#include "laplace/nice_value.h"

namespace tdplot {
namespace {

constexpr double kBand = 0.02;             // the settling band, of the largest magnitude
constexpr double kSpanOverSettling = 1.5;  // the span is the nice value at or above 1.5 T2
constexpr double kPeriodsShown = 2.5;      // for a lasting oscillation
constexpr double kImaginaryAxis = 1e-9;    // |Re p| below this share of |p|: undamped
constexpr int kPointsPerLevel = 16;
constexpr double kCoarsest = 1.0 / 4000;  // of the horizon
constexpr int kPointsPerPeriod = 12;
constexpr double kMostPoints = 50000;

double Clamp(double span) { return std::clamp(span, kShortestSpan, kLongestSpan); }

// What the poles of the judged response say about its time scales.
struct TimeScales {
  double growth = 0;                 // the largest positive real part, or 0
  double slowest = 0;                // the longest decay time 1/|Re p|, or 0
  double fastest = 0;                // the largest |p|, or 0
  double longestPeriod = 0;          // of an undamped oscillation, or 0
  double shortestPeriod = HUGE_VAL;  // of an oscillation slower to decay than the horizon resolves
  int order = 0;
};

bool Undamped(Complex p) { return std::fabs(p.re) <= kImaginaryAxis * std::hypot(p.re, p.im); }

TimeScales ScalesOf(const std::vector<SplitTerm>& parts) {
  TimeScales scales;
  for (const SplitTerm& part : parts) {
    if (Degree(part.numerator) < 0) continue;
    scales.order = std::max(scales.order, Degree(part.denominator));
    for (const Complex p : Roots(part.denominator)) {
      const double size = std::hypot(p.re, p.im);
      if (size == 0) continue;
      scales.fastest = std::max(scales.fastest, size);
      if (Undamped(p)) {
        scales.longestPeriod = std::max(scales.longestPeriod, 2 * std::numbers::pi / std::fabs(p.im));
      } else if (p.re > 0) {
        scales.growth = std::max(scales.growth, p.re);
      } else {
        scales.slowest = std::max(scales.slowest, -1 / p.re);
      }
    }
  }
  return scales;
}

// The response to judge: the (m-1)-th derivative when a pole at 0 of
// order m >= 2 makes it a ramp or more.
Structure Judged(const std::vector<SplitTerm>& parts) {
  int m = 0;
  for (const SplitTerm& part : parts) {
    if (Degree(part.numerator) >= 0) m = std::max(m, PowerOfS(part.denominator));
  }
  Structure judged;
  for (const SplitTerm& part : parts) {
    if (Degree(part.numerator) < 0) continue;
    judged.terms.push_back({part.delay, TimesPowerOfS(part.numerator, std::max(m - 1, 0)), part.denominator});
  }
  return judged;
}

// The limit of the judged response: the residues at a simple pole at 0.
double FinalValue(const std::vector<SplitTerm>& parts) {
  double final = 0;
  for (const SplitTerm& part : parts) {
    if (Degree(part.numerator) >= 0 && PowerOfS(part.denominator) == 1) {
      final += part.numerator[0] / part.denominator[1];
    }
  }
  return final;
}

Structure FromParts(const std::vector<SplitTerm>& parts) {
  Structure structure;
  for (const SplitTerm& part : parts) structure.terms.push_back({part.delay, part.numerator, part.denominator});
  return structure;
}

struct Grid {
  std::vector<double> times, steps;
};

// From each of the starts (0 and the delays) to the next, steps from fine
// to coarse, doubling every kPointsPerLevel points; the last step of a
// stretch lands on its end.
Grid MakeGrid(const std::vector<double>& starts, double horizon, double finest, double coarsest) {
  Grid grid;
  grid.times.push_back(0.0);
  grid.steps.push_back(0.0);
  for (std::size_t i = 0; i < starts.size(); ++i) {
    const double end = i + 1 < starts.size() ? starts[i + 1] : horizon;
    double step = std::min(finest, coarsest);
    int atLevel = 0;
    double t = starts[i];
    while (t < end) {
      // Far from 0 a fine step may vanish in the rounding of t: coarser, then.
      while (t + step == t) step *= 2;
      const double next = t + step < end ? t + step : end;
      grid.steps.push_back(next - grid.times.back());
      grid.times.push_back(next);
      t = next;
      if (++atLevel == kPointsPerLevel && step * 2 <= coarsest) {
        step *= 2;
        atLevel = 0;
      }
    }
  }
  return grid;
}

}  // namespace

AutoSpanChoice ChooseExactSpan(const Structure& structure, Response response) {
  AutoSpanChoice choice;
  if (!IsValid(structure)) return choice;
  const std::vector<SplitTerm> parts = SplitResponse(Judged(SplitResponse(structure, response)), Response::Impulse);
  const TimeScales scales = ScalesOf(parts);
  if (scales.growth > 0) {
    choice.span = Clamp(NiceAtOrBelow(10 / scales.growth));
    choice.rule = SpanRule::UnstablePole;
    return choice;
  }
  const Structure judged = FromParts(parts);
  const std::vector<double> delays = Delays(judged);
  if (delays.empty()) return choice;  // no proper part: impulses only
  const double last = delays.back();
  double reach = std::max((40.0 + 2 * scales.order) * scales.slowest, 20 * scales.longestPeriod);
  if (reach == 0 && last == 0) return choice;  // a constant from t = 0: no time scale
  if (reach == 0) reach = last;                // steps at the delays and nothing else
  const double horizon = last + reach;
  const double finest = scales.fastest > 0 ? 1 / (8 * scales.fastest) : reach * kCoarsest;
  double coarsest = horizon * kCoarsest;
  for (const SplitTerm& part : parts) {
    for (const Complex p : Roots(part.denominator)) {
      // An oscillation still alive at the end of the horizon needs its periods resolved.
      if (p.im != 0 && -p.re * horizon < 40) {
        coarsest = std::min(coarsest, 2 * std::numbers::pi / (kPointsPerPeriod * std::fabs(p.im)));
      }
    }
  }
  coarsest = std::max(coarsest, horizon / kMostPoints);
  std::vector<double> starts{0.0};
  for (const double delay : delays) {
    if (delay > 0) starts.push_back(delay);
  }
  const Grid grid = MakeGrid(starts, horizon, finest, coarsest);
  const int count = static_cast<int>(grid.times.size());
  std::vector<double> f(grid.times.size());
  ExactResponseAt(judged, Response::Impulse, grid.times.data(), grid.steps.data(), count, f.data());

  const double final = FinalValue(parts);
  double peak = 0;
  for (const double v : f) peak = std::isfinite(v) ? std::max(peak, std::fabs(v)) : peak;
  int lastOutside = -1;
  for (int k = 0; k < count; ++k) {
    const auto i = static_cast<std::size_t>(k);
    if (std::isfinite(f[i]) && std::fabs(f[i] - final) > kBand * peak) lastOutside = k;
  }
  if (lastOutside < 0 || peak == 0) return choice;  // never leaves the band
  const double settled = grid.times[static_cast<std::size_t>(std::min(lastOutside + 1, count - 1))];
  if (settled > horizon - reach / 10) {
    if (scales.longestPeriod > 0) {
      choice.span = Clamp(NiceAtOrBelow(kPeriodsShown * scales.longestPeriod));
      choice.rule = SpanRule::Oscillation;
    }
    return choice;
  }
  choice.span = Clamp(NiceAtOrAbove(kSpanOverSettling * settled));
  choice.rule = SpanRule::Settling;
  return choice;
}

}  // namespace tdplot
