/*
 * Computes the exact response by realising each proper term from SplitResponse as a state-space
 * system and adding c x at every sample at or after that term's delay. ExactResponseAt zeroes out,
 * then AddTerm adds each term into it. ExactCurve only builds the accumulated times and equal
 * steps. Within a term the state advances sample to sample by e^(A h), cached per distinct step.
 */
#include "accurate/exact_response.h"

#include <cmath>
#include <utility>
#include <vector>

#include "accurate/response_split.h"
#include "accurate/state_space.h"
#include "laplace/time_grid.h"

namespace tdplot {
namespace {

// e^(A h) for the steps met so far: a grid has few distinct steps.
struct StepCache {
  // Steps are matched by exact equality, so two steps one ulp apart each get their own
  // exponential; the cache lives for one term only.
  std::vector<std::pair<double, Eigen::MatrixXd>> entries;

  const Eigen::MatrixXd& For(const StateSpace& system, double step) {
    for (const auto& [h, transition] : entries) {
      if (h == step) return transition;
    }
    entries.emplace_back(step, Transition(system, step));
    return entries.back().second;
  }
};

// Adds g(times[k] - delay) to out[k] wherever times[k] >= delay.
void AddTerm(const StateSpace& system, double delay, const double* times, const double* steps, int count, double* out) {
  int k = 0;
  while (k < count && times[k] < delay) ++k;
  if (k == count) return;
  if (!Finite(system)) {
    for (; k < count; ++k) out[k] = std::nan("");
    return;
  }
  StepCache cache;
  // The first state is exact at its own time and later ones advance by steps[k]: with delay 0.5
  // and times 0, 0.25, 0.5, 0.75, k starts at 2 with x = e^(0 A) b, and sample 3 uses e^(0.25 A)
  // x.
  Eigen::VectorXd x = Transition(system, times[k] - delay) * system.b;
  // The product goes into a second vector: "x = M * x" would allocate a
  // temporary for every sample.
  Eigen::VectorXd next(x.size());
  for (;;) {
    out[k] += system.c.dot(x);
    if (++k == count) return;
    next.noalias() = cache.For(system, steps[k]) * x;
    x.swap(next);
  }
}

}  // namespace

void ExactResponseAt(const Structure& structure, Response response, const double* times, const double* steps, int count,
                     double* out) {
  // Zeroed first because AddTerm only adds, and a term whose delay lies past the last time adds
  // nothing.
  for (int k = 0; k < count; ++k) out[k] = 0.0;
  if (!IsValid(structure)) {
    for (int k = 0; k < count; ++k) out[k] = std::nan("");
    return;
  }
  for (const SplitTerm& part : SplitResponse(structure, response)) {
    if (Degree(part.numerator) < 0) continue;
    AddTerm(Realise(part.numerator, part.denominator), part.delay, times, steps, count, out);
  }
}

void ExactCurve(const Structure& structure, Response response, double start, double step, int count, double* out) {
  std::vector<double> times(static_cast<std::size_t>(count), 0.0);
  WalkTimeGrid(start, HUGE_VAL, step, count, [&times](int k, double t) { times[static_cast<std::size_t>(k)] = t; });
  const std::vector<double> steps(static_cast<std::size_t>(count), step);
  ExactResponseAt(structure, response, times.data(), steps.data(), count, out);
}

}  // namespace tdplot
