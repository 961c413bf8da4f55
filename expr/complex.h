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
// overflow or an invalid operation ends the running command; the math
// library itself is called with the traps masked, so Log(0) is minus
// infinity and goes on, as the library defines it.
#pragma once

namespace tdplot {

// Makes the compiler finish `first` before it computes anything from
// `then`: an empty asm that claims to read the one and rewrite the other.
// The compiler moves pure arithmetic freely and packs independent
// operations into one vector instruction, but it cannot move either across
// this point, so the faults of the two computations keep their order.
inline void SequenceAfter(const double& first, double& then) {
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
  asm volatile("" : "+x"(then) : "x"(first));
#elif defined(__GNUC__)
  asm volatile("" : "+m"(then) : "m"(first));
#else
  (void)first;
  (void)then;
#endif
}

struct Complex {
  double re = 0.0;
  double im = 0.0;

  constexpr Complex() = default;
  constexpr Complex(double real, double imag) : re(real), im(imag) {}
  constexpr Complex(double real) : re(real), im(0.0) {}  // NOLINT: a real is a complex
};

constexpr double real(Complex z) { return z.re; }
constexpr double imag(Complex z) { return z.im; }
constexpr double norm(Complex z) { return z.re * z.re + z.im * z.im; }
double abs(Complex z);
// 0 for 0+0i (either zero sign); otherwise atan2(im, re), where the sign of
// a zero imaginary part counts: arg(-4-0i) = -pi, arg(-4+0i) = pi.
double arg(Complex z);

constexpr bool operator==(Complex a, Complex b) { return a.re == b.re && a.im == b.im; }
constexpr bool operator==(Complex a, double d) { return a.re == d && a.im == 0.0; }

// Negation flips both parts: -(4+0i) has the imaginary part -0.
constexpr Complex operator-(Complex z) { return {-z.re, -z.im}; }
constexpr Complex operator+(Complex a, Complex b) { return {a.re + b.re, a.im + b.im}; }
constexpr Complex operator-(Complex a, Complex b) { return {a.re - b.re, a.im - b.im}; }
constexpr Complex operator+(double d, Complex z) { return {d + z.re, z.im}; }
constexpr Complex operator+(Complex z, double d) { return {d + z.re, z.im}; }
// d - z keeps the zero sign rules of the formula: (d - x, -y).
constexpr Complex operator-(double d, Complex z) { return {d - z.re, -z.im}; }
constexpr Complex operator*(Complex a, Complex b) {
  return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}
constexpr Complex operator*(Complex z, double d) { return {z.re * d, z.im * d}; }
constexpr Complex operator*(double d, Complex z) { return {z.re * d, z.im * d}; }
// The real part is divided before the imaginary part, and never in the same
// packed instruction: for 1/1e-200 the squared divisor underflows to zero,
// and the real part's division by zero is the fault the user sees, not the
// imaginary part's 0/0 that would come right after it.
inline Complex operator/(Complex a, Complex b) {
  const double D = b.re * b.re + b.im * b.im;
  const double re = (a.re * b.re + a.im * b.im) / D;
  double numeratorIm = a.im * b.re - a.re * b.im;
  SequenceAfter(re, numeratorIm);
  return {re, numeratorIm / D};
}
constexpr Complex operator/(Complex z, double d) { return {z.re / d, z.im / d}; }
inline Complex operator/(double d, Complex z) {
  const double D = z.re * z.re + z.im * z.im;
  const double re = d * z.re / D;
  double numeratorIm = -d * z.im;
  SequenceAfter(re, numeratorIm);
  return {re, numeratorIm / D};
}

// Re(a * b), with the imaginary part of the product still computed: the
// product is the whole Complex product, and under the traps an overflow or
// an invalid operation in the discarded part ends the command as well.  The
// empty asm stops the compiler from dropping that part as dead code.
inline double RealOfProduct(Complex a, Complex b) {
  Complex p = a * b;
  SequenceAfter(p.im, p.re);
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

}  // namespace tdplot
