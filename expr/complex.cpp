#include "expr/complex.h"

#include <cmath>

#include "expr/float_traps.h"
#include "expr/fp_order.h"

namespace tdplot {
namespace {

using fp_order::After;
using fp_order::Settle;

// Each function fetches the math-library values it needs, then combines
// them with our own (trapped) arithmetic, step by step as complex.h says:
// that is where exp(1000) meets infinity times the zero sine and faults.
// The library itself must give values only (log(0) is minus infinity and
// goes on, sin(inf) is a NaN), so it runs with the traps masked whenever it
// could raise one of them.
//
// Switching the mask costs more than most of the library calls, so each
// call site says when its arguments are safe: finite and inside the range
// where the function raises nothing but inexact or underflow (masked
// anyway).  Only the rest take the masked road.  The safety tests use the
// quiet comparisons (isless, isfinite): an ordered comparison with a NaN
// would fault by itself.
//
// The mask is a run-time state the compiler does not know about, and it
// takes the library's sin and cos for pure functions that it may call
// early.  So the arguments reach the library only through the token of
// the mask switch, and the results reach our arithmetic only through the
// token of the switch back (fp_order.h): the call cannot leave the masked
// stretch, and no arithmetic of ours can slip into it.
struct Pair {
  double a, b;
};

template <typename F>
Pair Library(bool safe, double x, double y, F f) {
  if (safe) return f(x, y);
  unsigned token = MaskFloatTraps();
  x = fp_order::AfterToken(token, x);
  y = fp_order::AfterToken(token, y);
  Pair p = f(x, y);
  token = fp_order::TokenAfter(p.a, token);
  token = fp_order::TokenAfter(p.b, token);
  token = RestoreFloatTraps(token);
  return {fp_order::AfterToken(token, p.a), fp_order::AfterToken(token, p.b)};
}

// Below about 709.78 exp, cosh and sinh cannot overflow.
constexpr double kSafeExponent = 700.0;

bool SafeForExp(double x) { return std::isless(x, kSafeExponent); }
bool SafeForHyperbolic(double x) { return std::isless(std::fabs(x), kSafeExponent); }
// sin and cos of an infinity are invalid; of any finite value, fine.
bool SafeForTrig(double x) { return std::isfinite(x); }

double Exp(double x) {
  return Library(SafeForExp(x), x, 0.0, [](double v, double) { return Pair{std::exp(v), 0.0}; }).a;
}
// log(0) divides by zero and log of a negative number is invalid.
double Log(double x) {
  return Library(std::isgreater(x, 0.0), x, 0.0, [](double v, double) { return Pair{std::log(v), 0.0}; }).a;
}
// {sin x, cos x}
Pair SinCos(double x) {
  return Library(SafeForTrig(x), x, 0.0, [](double v, double) { return Pair{std::sin(v), std::cos(v)}; });
}
// {cosh x, sinh x}
Pair CoshSinh(double x) {
  return Library(SafeForHyperbolic(x), x, 0.0, [](double v, double) { return Pair{std::cosh(v), std::sinh(v)}; });
}

// (p * q.a, r * q.b): the real product, then the imaginary one.
Complex Products(double p, double r, Pair q) {
  const double re = p * q.a;
  return {re, After(re, r) * q.b};
}

}  // namespace

// The square root of a non-negative double (or of infinity, or of a NaN)
// raises nothing, so it needs no mask; the norm itself is our arithmetic
// and may overflow.
double abs(Complex z) { return std::sqrt(norm(z)); }

// atan2 raises nothing but inexact and underflow, whatever its arguments.
double arg(Complex z) {
  if (z.re == 0.0 && z.im == 0.0) return 0.0;
  return std::atan2(z.im, z.re);
}

// (e^x cos y, e^x sin y)
Complex exp(Complex z) {
  Settle(z.re, z.im);
  const double e = Exp(z.re);
  const Pair sc = SinCos(z.im);
  return Products(e, e, {sc.b, sc.a});
}

// (ln abs(z), arg(z)): the norm is the only arithmetic of ours.
Complex log(Complex z) { return {Log(abs(z)), arg(z)}; }

// log(z) with both parts times log10(e), computed as log10 of exp(1).
Complex log10(Complex z) {
  static const double kLog10E = std::log10(std::exp(1.0));
  Complex l = log(z);
  Settle(l.re, l.im);
  return Products(l.re, l.im, {kLog10E, kLog10E});
}

// Polar form: r = sqrt(abs(z)), h = arg(z) / 2, (r cos h, r sin h).
Complex sqrt(Complex z) {
  const double r = std::sqrt(abs(z));
  const Pair sc = SinCos(arg(z) / 2);
  return Products(r, r, {sc.b, sc.a});
}

// (sin x cosh y, cos x sinh y)
Complex sin(Complex z) {
  Settle(z.re, z.im);
  const Pair x = SinCos(z.re);
  const Pair y = CoshSinh(z.im);
  return Products(x.a, x.b, y);
}

// (cos x cosh y, -sin x sinh y)
Complex cos(Complex z) {
  Settle(z.re, z.im);
  const Pair x = SinCos(z.re);
  const Pair y = CoshSinh(z.im);
  return Products(x.b, -x.a, y);
}

// sin(z), then cos(z), then the division.
Complex tan(Complex z) {
  Complex s = sin(z);
  Settle(s.re, s.im, z.re, z.im);
  return s / cos(z);
}

// (sinh x cos y, cosh x sin y)
Complex sinh(Complex z) {
  Settle(z.re, z.im);
  const Pair x = CoshSinh(z.re);
  const Pair y = SinCos(z.im);
  return Products(x.b, x.a, {y.b, y.a});
}

// (cosh x cos y, sinh x sin y)
Complex cosh(Complex z) {
  Settle(z.re, z.im);
  const Pair x = CoshSinh(z.re);
  const Pair y = SinCos(z.im);
  return Products(x.a, x.b, {y.b, y.a});
}

// 0^0 = 1 and 0^b = 0; otherwise, with r = abs(a) and theta = arg(a):
// m = r^br * e^(-bi*theta), phi = bi*ln r + br*theta, (m cos phi, m sin phi),
// our steps in this order: the norm, -bi*theta, m, bi*ln r, br*theta, phi,
// the two products.
Complex pow(Complex a, Complex b) {
  Settle(a.re, a.im, b.re, b.im);
  if (a.re == 0.0 && a.im == 0.0) {
    return (b.re == 0.0 && b.im == 0.0) ? Complex{1.0, 0.0} : Complex{0.0, 0.0};
  }
  const double r = abs(a);
  const double theta = arg(a);
  const double lnr = Log(r);
  // r^br cannot overflow while |br ln r| stays below the safe exponent.
  // The bounds on each factor keep that product small and finite, so the
  // test itself can never fault.
  const bool powSafe = std::isless(std::fabs(b.re), 1e6) && std::isless(std::fabs(lnr), 1e3) &&
                       std::isless(std::fabs(b.re * lnr), kSafeExponent);
  const double rb =
      Library(powSafe, r, b.re, [](double base, double e) { return Pair{std::pow(base, e), 0.0}; }).a;
  const double ex = -After(r, b.im) * theta;
  const double m = rb * Exp(ex);
  const double bl = After(m, b.im) * lnr;
  const double bt = After(bl, b.re) * theta;
  const double phi = bl + bt;
  const Pair sc = SinCos(phi);
  return Products(m, m, {sc.b, sc.a});
}

// q = a / b, t = (trunc q.re, trunc q.im), then a - b*t.  trunc cannot
// fault on a quiet NaN or an infinity.
Complex fmod(Complex a, Complex b) {
  const Complex q = a / b;
  return a - b * Complex(std::trunc(q.re), std::trunc(q.im));
}

}  // namespace tdplot
