// A zero of a continuous function inside a bracket: the refinement behind
// every time the step metrics report (a crossing of a level by the
// response, or of zero by its slope at an extremum).
//
// Method: R. P. Brent, Algorithms for Minimization without Derivatives,
// 1973, chapter 4 (the algorithm known as zeroin): inverse quadratic
// interpolation or the secant step where they stay well inside the
// bracket, bisection otherwise, so that the bracket at least halves every
// few steps whatever the function does.  It stops when the bracket is
// narrower than 4 eps |t| + tolerance.
//
// Where it is weak: it finds a zero, not the first or the last one; the
// caller brackets a single crossing (a piece of the response between two
// extrema, where it is monotone).  A value that is not finite ends the
// search with NaN.
#pragma once

#include <cmath>
#include <limits>

namespace tdplot {

// A t in [a, b] with g(t) = 0 to within the stopping width above, for g(a)
// and g(b) (given as ga and gb) of opposite signs or one of them 0.  Calls g
// at most some 100 times.
template <typename Function>
double BracketedRoot(Function&& g, double a, double b, double ga, double gb, double tolerance) {
  constexpr double kEpsilon = std::numeric_limits<double>::epsilon();
  if (ga == 0) return a;
  if (gb == 0) return b;
  if (!(std::isfinite(ga) && std::isfinite(gb)) || (ga > 0) == (gb > 0)) return std::nan("");
  double c = a, gc = ga;
  double d = b - a, e = d;
  for (int iteration = 0; iteration < 200; ++iteration) {
    if ((gb > 0) == (gc > 0)) {
      c = a;
      gc = ga;
      d = e = b - a;
    }
    if (std::fabs(gc) < std::fabs(gb)) {  // b the best guess, c the other end
      a = b;
      b = c;
      c = a;
      ga = gb;
      gb = gc;
      gc = ga;
    }
    const double width = 2 * kEpsilon * std::fabs(b) + tolerance / 2;
    const double half = (c - b) / 2;
    if (std::fabs(half) <= width || gb == 0) return b;
    if (std::fabs(e) >= width && std::fabs(ga) > std::fabs(gb)) {
      const double s = gb / ga;
      double p, q;
      if (a == c) {  // secant
        p = 2 * half * s;
        q = 1 - s;
      } else {  // inverse quadratic interpolation
        const double qa = ga / gc, r = gb / gc;
        p = s * (2 * half * qa * (qa - r) - (b - a) * (r - 1));
        q = (qa - 1) * (r - 1) * (s - 1);
      }
      if (p > 0) {
        q = -q;
      } else {
        p = -p;
      }
      if (2 * p < std::fmin(3 * half * q - std::fabs(width * q), std::fabs(e * q))) {
        e = d;
        d = p / q;
      } else {
        d = e = half;
      }
    } else {
      d = e = half;
    }
    a = b;
    ga = gb;
    b += std::fabs(d) > width ? d : (half > 0 ? width : -width);
    gb = g(b);
    if (!std::isfinite(gb)) return std::nan("");
  }
  return b;
}

}  // namespace tdplot
