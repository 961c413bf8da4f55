#include "expr/complex.h"

#include <cmath>

#include "expr/float_traps.h"

namespace tdplot {
namespace {

// Each function fetches the math-library values it needs, then combines
// them with our own (trapped) arithmetic: that is where exp(1000) meets
// infinity times the zero sine and faults.  The library itself must give
// values only (log(0) is minus infinity and goes on), so it runs with the
// traps masked whenever it could raise one of them.
//
// Switching the mask costs more than most of the library calls, so each
// call site says when its arguments are safe: finite and inside the range
// where the function raises nothing but inexact or underflow (masked
// anyway).  Only the rest take the masked road.  The safety tests use the
// quiet comparisons (isless, isfinite): an ordered comparison with a NaN
// would fault by itself.
//
// The mask is a run-time state the compiler does not know about, so the
// inputs are pinned before the mask goes on and the outputs after it comes
// off; otherwise the compiler is free to move our arithmetic into the
// masked stretch (where a fault would pass unseen) or a library call out
// of it.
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
Pair Library(bool safe, double x, double y, F f) {
  if (safe) return f(x, y);
  Pin(x);
  Pin(y);
  const unsigned saved = MaskFloatTraps();
  Pair p = f(x, y);
  RestoreFloatTraps(saved);
  Pin(p.a);
  Pin(p.b);
  return p;
}

// Below about 709.78 exp, cosh and sinh cannot overflow.
constexpr double kSafeExponent = 700.0;

bool SafeForExp(double x) { return std::isless(x, kSafeExponent); }
bool SafeForHyperbolic(double x) { return std::isless(std::fabs(x), kSafeExponent); }
// sin and cos of an infinity are invalid; of any finite value, fine.
bool SafeForTrig(double x) { return std::isfinite(x); }

Pair SinCos(double x) {
  return Library(SafeForTrig(x), x, 0.0, [](double v, double) { return Pair{std::sin(v), std::cos(v)}; });
}
Pair CoshSinh(double x) {
  return Library(SafeForHyperbolic(x), x, 0.0, [](double v, double) { return Pair{std::cosh(v), std::sinh(v)}; });
}

}  // namespace

// The square root of a non-negative double (or of infinity) raises nothing,
// so it needs no mask; the norm itself is our arithmetic and may overflow.
double abs(Complex z) { return std::sqrt(norm(z)); }

// atan2 raises nothing but inexact and underflow, whatever its arguments.
double arg(Complex z) {
  if (z.re == 0.0 && z.im == 0.0) return 0.0;
  return std::atan2(z.im, z.re);
}

Complex exp(Complex z) {
  const double e = Library(SafeForExp(z.re), z.re, 0.0, [](double x, double) { return Pair{std::exp(x), 0.0}; }).a;
  const Pair sc = SinCos(z.im);
  return {e * sc.b, e * sc.a};
}

Complex log(Complex z) {
  const double r = abs(z);
  const double lnr = Library(std::isgreater(r, 0.0), r, 0.0, [](double v, double) { return Pair{std::log(v), 0.0}; }).a;
  return {lnr, arg(z)};
}

Complex log10(Complex z) {
  // log10(e), computed as log10 of exp(1) as the formula says, once.
  static const double kLog10E = std::log10(std::exp(1.0));
  const Complex l = log(z);
  return {l.re * kLog10E, l.im * kLog10E};
}

Complex sqrt(Complex z) {
  const double r = std::sqrt(abs(z));
  const Pair sc = SinCos(arg(z) / 2);
  return {r * sc.b, r * sc.a};
}

Complex sin(Complex z) {
  const Pair x = SinCos(z.re);
  const Pair y = CoshSinh(z.im);
  return {x.a * y.a, x.b * y.b};
}

Complex cos(Complex z) {
  const Pair x = SinCos(z.re);
  const Pair y = CoshSinh(z.im);
  return {x.b * y.a, -x.a * y.b};
}

Complex tan(Complex z) { return sin(z) / cos(z); }

Complex sinh(Complex z) {
  const Pair x = CoshSinh(z.re);
  const Pair y = SinCos(z.im);
  return {x.b * y.b, x.a * y.a};
}

Complex cosh(Complex z) {
  const Pair x = CoshSinh(z.re);
  const Pair y = SinCos(z.im);
  return {x.a * y.b, x.b * y.a};
}

Complex pow(Complex a, Complex b) {
  if (a.re == 0.0 && a.im == 0.0) {
    return (b.re == 0.0 && b.im == 0.0) ? Complex{1.0, 0.0} : Complex{0.0, 0.0};
  }
  // m = r^br * e^(-bi*theta), phi = bi*ln r + br*theta
  const double r = abs(a);
  const double theta = arg(a);
  const double lnr = Library(std::isgreater(r, 0.0), r, 0.0, [](double v, double) { return Pair{std::log(v), 0.0}; }).a;
  // r^br cannot overflow while |br ln r| stays below the safe exponent; the
  // bounds on each factor keep the test's own product finite.
  const bool powSafe = std::isless(std::fabs(b.re), 1e6) && std::isless(std::fabs(lnr), 1e3) &&
                       std::isless(std::fabs(b.re * lnr), kSafeExponent);
  const double rb = Library(powSafe, r, b.re, [](double base, double e) { return Pair{std::pow(base, e), 0.0}; }).a;
  const double ex = -b.im * theta;
  const double e = Library(SafeForExp(ex), ex, 0.0, [](double x, double) { return Pair{std::exp(x), 0.0}; }).a;
  const double m = rb * e;
  const double phi = b.im * lnr + b.re * theta;
  const Pair sc = SinCos(phi);
  return {m * sc.b, m * sc.a};
}

}  // namespace tdplot
