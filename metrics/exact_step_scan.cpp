#include "metrics/exact_step_scan.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <numbers>
#include <utility>
#include <vector>

#include "accurate/state_space.h"

namespace tdplot {
namespace {

constexpr double kDecays = 40;             // e^-40: a mode is gone
constexpr int kPointsPerLevel = 16;        // then the step doubles
constexpr double kFinestShare = 1.0 / 16;  // of the fastest time constant
constexpr double kCoarsest = 1.0 / 250;    // of the horizon
constexpr double kPerPeriod = 16;          // points a period of a live oscillation
constexpr double kMostPoints = 500000;     // that the oscillations may take, all together
constexpr int kLeastPerSegment = 16;       // between two delays

constexpr double kLeastPerPeriod = 6;  // below this the grid cannot follow an oscillation

struct Oscillation {
  double step;      // the grid step it asks for, a kPerPeriod-th of its period
  double lifetime;  // after a start, kDecays / -Re p
  Complex pole;     // the upper one of the pair
};

// The step an oscillation gets: what it asks for, or coarser where that
// would take more than its share of kMostPoints over its lifetimes after
// every start.
double StepFor(const Oscillation& o, std::size_t starts, std::size_t oscillations) {
  return std::max(o.step, o.lifetime * static_cast<double>(starts * oscillations) / kMostPoints);
}

// What the poles of the step's proper parts say about its time scales.
struct Scales {
  double fastest = 0;  // the largest |p|
  double slowest = 0;  // the longest decay time
  int order = 0;
  std::vector<Oscillation> oscillations;
};

Scales ScalesOf(const std::vector<StepPart>& parts) {
  Scales scales;
  for (const StepPart& part : parts) {
    scales.order = std::max(scales.order, Degree(part.denominator));
    for (const Complex p : part.poles) {
      const double size = std::hypot(p.re, p.im);
      if (size == 0 || p.re >= 0) continue;  // the step itself; nothing else reaches here
      scales.fastest = std::max(scales.fastest, size);
      scales.slowest = std::max(scales.slowest, -1 / p.re);
      if (p.im > 0) scales.oscillations.push_back({2 * std::numbers::pi / p.im / kPerPeriod, kDecays / -p.re, p});
    }
  }
  return scales;
}

// The grid's end: T_max + (kDecays + 2n) tau; the delays, 0 first.
std::vector<double> Starts(const std::vector<StepPart>& parts) {
  std::vector<double> starts{0.0};
  for (const StepPart& part : parts) {
    if (part.delay > 0 && part.delay != starts.back()) starts.push_back(part.delay);
  }
  return starts;
}
double Horizon(double lastDelay, const Scales& scales) {
  double reach = (kDecays + 2 * scales.order) * scales.slowest;
  if (reach == 0) reach = lastDelay > 0 ? lastDelay : 1;  // constant after the last delay
  return lastDelay + reach;
}

struct Grid {
  std::vector<double> times, steps;  // as exact_response.h takes them
  std::vector<double> shown;         // the times of the points: a left limit at its delay
};

// A point at `time` reached from the previous one by `step`: the step as
// the time was built, so that equal steps share one exponential.
void Add(Grid& grid, double time, double shown, double step) {
  grid.steps.push_back(step);
  grid.times.push_back(time);
  grid.shown.push_back(shown);
}
void Add(Grid& grid, double time, double shown) {
  Add(grid, time, shown, grid.times.empty() ? 0.0 : time - grid.times.back());
}

// From each start (0 and the delays) to the next, steps from fine to
// coarse, never coarser than a live oscillation allows; at a delay the
// value from the left, then from the right.
Grid MakeGrid(const std::vector<double>& starts, double horizon, const Scales& scales) {
  const double coarsest = horizon * kCoarsest;
  std::vector<double> oscillationSteps;
  for (const Oscillation& o : scales.oscillations) {
    oscillationSteps.push_back(StepFor(o, starts.size(), scales.oscillations.size()));
  }
  const double finest = scales.fastest > 0 ? kFinestShare / scales.fastest : coarsest;
  Grid grid;
  for (std::size_t i = 0; i < starts.size(); ++i) {
    const double start = starts[i];
    const bool last = i + 1 == starts.size();
    const double end = last ? horizon : starts[i + 1];
    Add(grid, start, start);
    double step = std::min(finest, (end - start) / kLeastPerSegment);
    int atLevel = 0;
    for (double t = start;;) {
      double h = std::min(step, coarsest);
      for (std::size_t j = 0; j < oscillationSteps.size(); ++j) {
        if (t - start < scales.oscillations[j].lifetime) h = std::min(h, oscillationSteps[j]);
      }
      while (t + h == t) h *= 2;  // far from 0 a fine step vanishes in the rounding of t
      t += h;
      if (t >= end) break;
      Add(grid, t, t, h);
      if (++atLevel == kPointsPerLevel) {
        step *= 2;
        atLevel = 0;
      }
    }
    if (last) {
      Add(grid, end, end);
    } else {
      Add(grid, std::nextafter(end, 0.0), end);  // before the delayed term starts
    }
  }
  return grid;
}

// One delayed proper part of the step response, g(t - T) with
// g(tau) = c e^(A omega tau) b, and its states on the grid.
struct Mode {
  double delay = 0;
  StateSpace system;
  Eigen::RowVectorXd slope;  // omega c A: g'(tau) = slope e^(A omega tau) b
  double norm = 0;           // |A omega|, the matrix 1-norm
  int first = 0;             // the first grid point at or after the delay
  Eigen::MatrixXd states;    // column k - first: the state at grid point k
};

struct Model {
  std::vector<double> times;  // the grid, as built
  std::vector<Mode> modes;
};

// e^(A omega tau) x.  While |A omega tau| is at most kTaylorSteps, the
// Taylor series applied to x (C. Moler and C. Van Loan, "Nineteen dubious
// ways to compute the exponential of a matrix, twenty-five years later",
// SIAM Review 45, 2003, method 1) in as many steps as make each of norm at
// most 1, where the terms only shrink: a few matrix-vector products each,
// to the rounding.  Beyond that the matrix exponential.
constexpr double kTaylorSteps = 16;

Eigen::VectorXd Propagated(const Mode& mode, double tau, const Eigen::VectorXd& x) {
  const double size = mode.norm * tau;
  if (!(size <= kTaylorSteps)) return Transition(mode.system, tau) * x;
  const int steps = std::max(1, static_cast<int>(std::ceil(size)));
  const double h = mode.system.omega * tau / steps;
  Eigen::VectorXd sum = x, term(x.size()), next(x.size());
  for (int step = 0; step < steps; ++step) {
    term = sum;
    for (int j = 1; j < 40; ++j) {
      next.noalias() = mode.system.a * term;
      term = next * (h / j);
      sum += term;
      if (term.lpNorm<1>() <= 1e-17 * sum.lpNorm<1>()) break;
    }
  }
  return sum;
}

// y and y' at t, from the state at the grid point before t.
std::pair<double, double> At(const Model& model, double t) {
  const auto after = std::upper_bound(model.times.begin(), model.times.end(), t);
  const auto k = static_cast<int>(after - model.times.begin()) - 1;
  double y = 0, slope = 0;
  for (const Mode& mode : model.modes) {
    if (t < mode.delay) continue;
    const bool fromGrid = k >= mode.first;
    const double from = fromGrid ? model.times[static_cast<std::size_t>(k)] : mode.delay;
    const Eigen::VectorXd x =
        Propagated(mode, t - from, fromGrid ? Eigen::VectorXd(mode.states.col(k - mode.first)) : mode.system.b);
    y += mode.system.c.dot(x);
    slope += mode.slope.dot(x);
  }
  return {y, slope};
}

// The modes' states over the grid, each transition shared by equal steps.
void Propagate(Model& model, const std::vector<double>& steps) {
  const auto count = static_cast<int>(model.times.size());
  for (Mode& mode : model.modes) {
    while (mode.first < count && model.times[static_cast<std::size_t>(mode.first)] < mode.delay) ++mode.first;
    if (mode.first == count) continue;
    mode.states.resize(mode.system.a.rows(), count - mode.first);
    std::vector<std::pair<double, Eigen::MatrixXd>> transitions;
    Eigen::VectorXd x =
        Transition(mode.system, model.times[static_cast<std::size_t>(mode.first)] - mode.delay) * mode.system.b;
    Eigen::VectorXd next(x.size());
    for (int k = mode.first;; ++k) {
      mode.states.col(k - mode.first) = x;
      if (k + 1 == count) break;
      const double h = steps[static_cast<std::size_t>(k + 1)];
      auto find = [&transitions](double step) {
        return std::find_if(transitions.begin(), transitions.end(), [step](const auto& e) { return e.first == step; });
      };
      auto found = find(h);
      if (found == transitions.end()) {
        // A doubled step squares the transition of the step before: one
        // product instead of an exponential.
        const auto half = find(h / 2);
        Eigen::MatrixXd transition =
            half != transitions.end() ? Eigen::MatrixXd(half->second * half->second) : Transition(mode.system, h);
        found = transitions.emplace(transitions.end(), h, std::move(transition));
      }
      next.noalias() = found->second * x;
      x.swap(next);
    }
  }
}

}  // namespace

Complex UnfollowedOscillation(const std::vector<StepPart>& parts) {
  const Scales scales = ScalesOf(parts);
  const std::size_t starts = Starts(parts).size();
  for (const Oscillation& o : scales.oscillations) {
    if (StepFor(o, starts, scales.oscillations.size()) * kLeastPerPeriod > o.step * kPerPeriod) return o.pole;
  }
  return {std::nan(""), std::nan("")};
}

StepScan ExactStepScan(const std::vector<StepPart>& parts) {
  const Scales scales = ScalesOf(parts);
  const std::vector<double> starts = Starts(parts);
  auto model = std::make_shared<Model>();
  for (const StepPart& part : parts) {
    Mode mode;
    mode.delay = part.delay;
    mode.system = Realise(part.numerator, part.denominator);
    mode.slope = mode.system.omega * mode.system.c * mode.system.a;
    mode.norm = mode.system.omega * mode.system.a.cwiseAbs().colwise().sum().maxCoeff();
    model->modes.push_back(std::move(mode));
  }
  const double horizon = Horizon(starts.back(), scales);
  Grid grid = MakeGrid(starts, horizon, scales);
  model->times = std::move(grid.times);
  Propagate(*model, grid.steps);

  StepScan scan;
  const auto count = model->times.size();
  scan.points.resize(count);
  for (std::size_t k = 0; k < count; ++k) scan.points[k].t = grid.shown[k];
  for (const Mode& mode : model->modes) {
    for (auto k = static_cast<std::size_t>(mode.first); k < count; ++k) {
      const auto column = mode.states.col(static_cast<Eigen::Index>(k) - mode.first);
      scan.points[k].y += mode.system.c.dot(column);
      scan.points[k].slope += mode.slope.dot(column);
    }
  }
  scan.value = [model](double t) { return At(*model, t).first; };
  scan.slope = [model](double t) { return At(*model, t).second; };
  scan.tolerance = 1e-9;
  scan.flatAtEnd = scales.fastest == 0;
  scan.timeScale = count > 1 ? model->times[1] - model->times[0] : 1;
  return scan;
}

}  // namespace tdplot
