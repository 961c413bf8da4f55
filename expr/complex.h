// Complex numbers for every computation of the tool.
//
// Written by hand rather than taken from std::complex: the plotted numbers
// follow from these exact textbook formulas, evaluated in double precision
// with no scaling against overflow.  std::complex scales its division and
// treats zeros, infinities and branch cuts by other rules, which changes the
// results at the edges (the sign of a zero imaginary part picks the side of
// the cut along the negative real axis in sqrt, log, log10 and pow).
//
// Nothing here tests for zero divisors, infinities or NaNs.  Under the
// floating-point traps of float_traps.h a division by an exact zero, an
// overflow or an invalid operation ends the running command, so every
// operation performs exactly the scalar steps of its formula, one at a
// time, in the order written beside it, and no others (fp_order.h says how):
// the first step that faults names the fault, and no step the formula does
// not ask for (a vector lane computing inf - inf, say) can fault instead.
// An operation starts once its operands are complete, real part first.
//
// The math library gives values only, as the C library defines them:
// complex.cpp calls it with the traps masked whenever its arguments could
// make it raise one, so Log(0) is minus infinity and Sin(1e999) a NaN, and
// a fault can only come from the arithmetic here on those values.
#pragma once

#include "expr/fp_order.h"

namespace tdplot {

struct Complex {
  double re = 0.0;
  double im = 0.0;

  constexpr Complex() = default;
  constexpr Complex(double real, double imag) : re(real), im(imag) {}
  constexpr Complex(double real) : re(real), im(0.0) {}  // NOLINT: a real is a complex
};

constexpr double real(Complex z) { return z.re; }
constexpr double imag(Complex z) { return z.im; }
// x*x, then y*y, then the sum.
inline double norm(Complex z) {
  fp_order::Settle(z.re, z.im);
  const double xx = z.re * z.re;
  const double yy = fp_order::After(xx, z.im) * z.im;
  return xx + yy;
}
double abs(Complex z);
// 0 for 0+0i (either zero sign); otherwise atan2(im, re), where the sign of
// a zero imaginary part counts: arg(-4-0i) = -pi, arg(-4+0i) = pi.
double arg(Complex z);

// Quiet comparisons: a NaN makes them false without a fault.
constexpr bool operator==(Complex a, Complex b) { return a.re == b.re && a.im == b.im; }
constexpr bool operator==(Complex a, double d) { return a.re == d && a.im == 0.0; }

// Negation flips both parts: -(4+0i) has the imaginary part -0.  A sign
// flip cannot fault, so its order does not matter.
constexpr Complex operator-(Complex z) { return {-z.re, -z.im}; }

// (ar + br, ai + bi): the real sum, then the imaginary one.
inline Complex operator+(Complex a, Complex b) {
  fp_order::Settle(a.re, a.im, b.re, b.im);
  const double re = a.re + b.re;
  return {re, fp_order::After(re, a.im) + b.im};
}
// (ar - br, ai - bi)
inline Complex operator-(Complex a, Complex b) {
  fp_order::Settle(a.re, a.im, b.re, b.im);
  const double re = a.re - b.re;
  return {re, fp_order::After(re, a.im) - b.im};
}
// (d + x, y): one step.
inline Complex operator+(double d, Complex z) {
  fp_order::Settle(d, z.re, z.im);
  return {d + z.re, z.im};
}
inline Complex operator+(Complex z, double d) { return d + z; }
// (d - x, -y): one step and a sign flip, which keeps the zero sign rules.
inline Complex operator-(double d, Complex z) {
  fp_order::Settle(d, z.re, z.im);
  return {d - z.re, -z.im};
}
// (ar*br - ai*bi, ar*bi + ai*br): six steps in this order.
inline Complex operator*(Complex a, Complex b) {
  fp_order::Settle(a.re, a.im, b.re, b.im);
  const double rr = a.re * b.re;
  const double ii = fp_order::After(rr, a.im) * b.im;
  const double re = rr - ii;
  const double ri = fp_order::After(re, a.re) * b.im;
  const double ir = fp_order::After(ri, a.im) * b.re;
  return {re, ri + ir};
}
// (x*d, y*d)
inline Complex operator*(Complex z, double d) {
  fp_order::Settle(z.re, z.im, d);
  const double re = z.re * d;
  return {re, fp_order::After(re, z.im) * d};
}
inline Complex operator*(double d, Complex z) { return z * d; }
// D = br*br + bi*bi first, then ((ar*br + ai*bi) / D, (ai*br - ar*bi) / D),
// the real part before the imaginary part: for 1/1e-200 the squared
// divisor underflows to zero, and the real part's division by zero is the
// fault the user sees, not the imaginary part's 0/0 that would follow it.
inline Complex operator/(Complex a, Complex b) {
  fp_order::Settle(a.re, a.im, b.re, b.im);
  const double D = norm(b);
  const double rr = fp_order::After(D, a.re) * b.re;
  const double ii = fp_order::After(rr, a.im) * b.im;
  const double re = (rr + ii) / D;
  const double ir = fp_order::After(re, a.im) * b.re;
  const double ri = fp_order::After(ir, a.re) * b.im;
  return {re, (ir - ri) / D};
}
// (x / d, y / d)
inline Complex operator/(Complex z, double d) {
  fp_order::Settle(z.re, z.im, d);
  const double re = z.re / d;
  return {re, fp_order::After(re, z.im) / d};
}
// D = x*x + y*y first, then (d*x / D, -d*y / D).
inline Complex operator/(double d, Complex z) {
  fp_order::Settle(d, z.re, z.im);
  const double D = norm(z);
  const double re = fp_order::After(D, d) * z.re / D;
  return {re, -fp_order::After(re, d) * z.im / D};
}

// Re(a * b), with the imaginary part of the product still computed: the
// product is the whole Complex product, and under the traps an overflow or
// an invalid operation in the discarded part ends the command as well.
inline double RealOfProduct(Complex a, Complex b) {
  Complex p = a * b;
  fp_order::Pin(p.im);
  return real(p);
}

Complex exp(Complex z);
Complex log(Complex z);
Complex log10(Complex z);
Complex sqrt(Complex z);
Complex sin(Complex z);
Complex cos(Complex z);
Complex tan(Complex z);
Complex sinh(Complex z);
Complex cosh(Complex z);
// One formula for every exponent, integral ones included (2^3 goes through
// logarithms and may differ from 8 in the last bits); 0^0 = 1, 0^b = 0.
Complex pow(Complex a, Complex b);
// The remainder a - b*trunc(a/b), trunc taken on each part of the quotient
// (the division formula above): on real operands C's fmod (7%2 = 1,
// -7%2 = -1, 7.5%2 = 1.5) up to the rounding of the quotient.
Complex fmod(Complex a, Complex b);

}  // namespace tdplot
