#include "complex.h"

#include <cmath>

#include "float_traps.h"

namespace tdplot {
namespace {

// Each function fetches the math-library values it needs with the traps
// masked, then combines them with our own (trapped) arithmetic: that is
// where exp(1000) meets infinity times the zero sine and faults.
//
// The mask is a run-time state that the compiler does not know about, so
// the inputs are pinned before the mask goes on and the outputs after it
// comes off; otherwise the compiler is free to move our arithmetic into the
// masked stretch (where a fault would pass unseen) or a library call out of
// it.
struct Pair {
  double a, b;
};

inline void Pin(double& v) {
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
  asm volatile("" : "+x"(v));
#elif defined(__GNUC__)
  asm volatile("" : "+m"(v));
#else
  (void)v;
#endif
}

template <typename F>
Pair Quietly(double x, double y, F f) {
  Pin(x);
  Pin(y);
  const unsigned saved = MaskFloatTraps();
  Pair p = f(x, y);
  RestoreFloatTraps(saved);
  Pin(p.a);
  Pin(p.b);
  return p;
}

}  // namespace

// The square root of a non-negative double (or of infinity) raises nothing,
// so it needs no mask; the norm itself is our arithmetic and may overflow.
double abs(Complex z) { return std::sqrt(norm(z)); }

double arg(Complex z) {
  if (z.re == 0.0 && z.im == 0.0) return 0.0;
  return Quietly(z.im, z.re, [](double y, double x) { return Pair{std::atan2(y, x), 0.0}; }).a;
}

Complex exp(Complex z) {
  const Pair e = Quietly(z.re, 0.0, [](double x, double) { return Pair{std::exp(x), 0.0}; });
  const Pair cs = Quietly(z.im, 0.0, [](double y, double) { return Pair{std::cos(y), std::sin(y)}; });
  return {e.a * cs.a, e.a * cs.b};
}

Complex log(Complex z) {
  const Pair l = Quietly(abs(z), 0.0, [](double r, double) { return Pair{std::log(r), 0.0}; });
  return {l.a, arg(z)};
}

Complex log10(Complex z) {
  // log10(e), computed as log10 of exp(1) as the formula says, once.
  static const double kLog10E = std::log10(std::exp(1.0));
  const Complex l = log(z);
  return {l.re * kLog10E, l.im * kLog10E};
}

Complex sqrt(Complex z) {
  const double r = std::sqrt(abs(z));
  const Pair cs = Quietly(arg(z) / 2, 0.0, [](double h, double) { return Pair{std::cos(h), std::sin(h)}; });
  return {r * cs.a, r * cs.b};
}

// The four functions below share one shape: two library values of the real
// part, two of the imaginary part, combined with our arithmetic.
Complex sin(Complex z) {
  const Pair xs = Quietly(z.re, 0.0, [](double x, double) { return Pair{std::sin(x), std::cos(x)}; });
  const Pair ys = Quietly(z.im, 0.0, [](double y, double) { return Pair{std::cosh(y), std::sinh(y)}; });
  return {xs.a * ys.a, xs.b * ys.b};
}

Complex cos(Complex z) {
  const Pair xs = Quietly(z.re, 0.0, [](double x, double) { return Pair{std::cos(x), std::sin(x)}; });
  const Pair ys = Quietly(z.im, 0.0, [](double y, double) { return Pair{std::cosh(y), std::sinh(y)}; });
  return {xs.a * ys.a, -xs.b * ys.b};
}

Complex tan(Complex z) { return sin(z) / cos(z); }

Complex sinh(Complex z) {
  const Pair xs = Quietly(z.re, 0.0, [](double x, double) { return Pair{std::sinh(x), std::cosh(x)}; });
  const Pair ys = Quietly(z.im, 0.0, [](double y, double) { return Pair{std::cos(y), std::sin(y)}; });
  return {xs.a * ys.a, xs.b * ys.b};
}

Complex cosh(Complex z) {
  const Pair xs = Quietly(z.re, 0.0, [](double x, double) { return Pair{std::cosh(x), std::sinh(x)}; });
  const Pair ys = Quietly(z.im, 0.0, [](double y, double) { return Pair{std::cos(y), std::sin(y)}; });
  return {xs.a * ys.a, xs.b * ys.b};
}

Complex pow(Complex a, Complex b) {
  if (a.re == 0.0 && a.im == 0.0) {
    return (b.re == 0.0 && b.im == 0.0) ? Complex{1.0, 0.0} : Complex{0.0, 0.0};
  }
  const double r = abs(a);
  const double theta = arg(a);
  // m = r^br * e^(-bi*theta), phi = bi*ln r + br*theta
  const Pair pl = Quietly(r, b.re, [](double base, double e) { return Pair{std::pow(base, e), std::log(base)}; });
  const Pair ex = Quietly(-b.im * theta, 0.0, [](double x, double) { return Pair{std::exp(x), 0.0}; });
  const double m = pl.a * ex.a;
  const double phi = b.im * pl.b + b.re * theta;
  const Pair cs = Quietly(phi, 0.0, [](double p, double) { return Pair{std::cos(p), std::sin(p)}; });
  return {m * cs.a, m * cs.b};
}

}  // namespace tdplot
