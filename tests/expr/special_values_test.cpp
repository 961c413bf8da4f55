// Every complex operation under the traps, on every pair of operands whose
// parts are special values, against a reference that performs the
// formulas' scalar steps one at a time in plain code.
//
// The trapped operation must fault exactly where the first step of its
// formula faults, with that step's fault, and otherwise give the formula's
// values: no vector lane, reordering or library call may add a fault or
// change which one comes first.  Built and run by the normal, the
// sanitizer and the clang fuzz builds, whose compilers vectorise and
// schedule differently.
#include <gtest/gtest.h>

#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "expr/complex.h"
#include "expr/float_traps.h"

namespace tdplot {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kParts[] = {0.0, -0.0, 1.0, -1.0, 1e308, 5e-324, kInf, -kInf, kNaN};

// The reference: outside the traps, each step of our own arithmetic is done
// alone between clearing the flags and reading them, so the first step that
// raises invalid, division by zero or overflow is the one the trapped run
// must stop at.  Library values (exp, sin, atan2, ...) are taken as they
// come, their flags ignored: the library gives values only.
class Reference {
 public:
  CommandFault fault = CommandFault::None;

  double Add(double a, double b) { return Step(a, b, [](double x, double y) { return x + y; }); }
  double Sub(double a, double b) { return Step(a, b, [](double x, double y) { return x - y; }); }
  double Mul(double a, double b) { return Step(a, b, [](double x, double y) { return x * y; }); }
  double Div(double a, double b) { return Step(a, b, [](double x, double y) { return x / y; }); }
  double Root(double a) { return Step(a, 0.0, [](double x, double) { return std::sqrt(x); }); }
  double Trunc(double a) { return Step(a, 0.0, [](double x, double) { return std::trunc(x); }); }

  double Norm(Complex z) {
    const double xx = Mul(z.re, z.re);
    const double yy = Mul(z.im, z.im);
    return Add(xx, yy);
  }
  double Abs(Complex z) { return Root(Norm(z)); }
  static double Arg(Complex z) { return z.re == 0.0 && z.im == 0.0 ? 0.0 : std::atan2(z.im, z.re); }

  Complex Plus(Complex a, Complex b) { return {Add(a.re, b.re), Add(a.im, b.im)}; }
  Complex Minus(Complex a, Complex b) { return {Sub(a.re, b.re), Sub(a.im, b.im)}; }
  Complex Times(Complex a, Complex b) {
    const double rr = Mul(a.re, b.re);
    const double ii = Mul(a.im, b.im);
    const double re = Sub(rr, ii);
    const double ri = Mul(a.re, b.im);
    const double ir = Mul(a.im, b.re);
    return {re, Add(ri, ir)};
  }
  Complex Quotient(Complex a, Complex b) {
    const double d = Norm(b);
    const double rr = Mul(a.re, b.re);
    const double ii = Mul(a.im, b.im);
    const double re = Div(Add(rr, ii), d);
    const double ir = Mul(a.im, b.re);
    const double ri = Mul(a.re, b.im);
    return {re, Div(Sub(ir, ri), d)};
  }
  Complex Remainder(Complex a, Complex b) {
    const Complex q = Quotient(a, b);
    const double tr = Trunc(q.re);
    const Complex t{tr, Trunc(q.im)};
    return Minus(a, Times(b, t));
  }
  Complex Power(Complex a, Complex b) {
    if (a.re == 0.0 && a.im == 0.0) return b.re == 0.0 && b.im == 0.0 ? Complex{1, 0} : Complex{0, 0};
    const double r = Abs(a);
    const double theta = Arg(a);
    const double lnr = std::log(r);
    const double rb = std::pow(r, b.re);
    const double m = Mul(rb, std::exp(Mul(-b.im, theta)));
    const double bl = Mul(b.im, lnr);
    const double phi = Add(bl, Mul(b.re, theta));
    return {Mul(m, std::cos(phi)), Mul(m, std::sin(phi))};
  }

  Complex Exp(Complex z) {
    const double e = std::exp(z.re);
    return {Mul(e, std::cos(z.im)), Mul(e, std::sin(z.im))};
  }
  Complex Log(Complex z) { return {std::log(Abs(z)), Arg(z)}; }
  Complex Log10(Complex z) {
    const Complex l = Log(z);
    const double k = std::log10(std::exp(1.0));
    return {Mul(l.re, k), Mul(l.im, k)};
  }
  Complex Sqrt(Complex z) {
    const double r = Root(Abs(z));
    const double h = Div(Arg(z), 2.0);
    return {Mul(r, std::cos(h)), Mul(r, std::sin(h))};
  }
  Complex Sin(Complex z) {
    return {Mul(std::sin(z.re), std::cosh(z.im)), Mul(std::cos(z.re), std::sinh(z.im))};
  }
  Complex Cos(Complex z) {
    return {Mul(std::cos(z.re), std::cosh(z.im)), Mul(-std::sin(z.re), std::sinh(z.im))};
  }
  Complex Tan(Complex z) {
    const Complex s = Sin(z);
    const Complex c = Cos(z);
    return Quotient(s, c);
  }
  Complex Sinh(Complex z) {
    return {Mul(std::sinh(z.re), std::cos(z.im)), Mul(std::cosh(z.re), std::sin(z.im))};
  }
  Complex Cosh(Complex z) {
    return {Mul(std::cosh(z.re), std::cos(z.im)), Mul(std::sinh(z.re), std::sin(z.im))};
  }

 private:
  // The volatile operands are loaded after the flags are cleared and the
  // volatile result is stored before they are read, so the step itself
  // lies between the two calls whatever the optimiser does.
  template <typename Op>
  double Step(double a, double b, Op op) {
    std::feclearexcept(FE_ALL_EXCEPT);
    volatile double va = a;
    volatile double vb = b;
    volatile double r = op(va, vb);
    const int raised = std::fetestexcept(FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW);
    if (fault == CommandFault::None) {
      if (raised & FE_INVALID) {
        fault = CommandFault::InvalidOperation;
      } else if (raised & FE_DIVBYZERO) {
        fault = CommandFault::DivideByZero;
      } else if (raised & FE_OVERFLOW) {
        fault = CommandFault::Overflow;
      }
    }
    return r;
  }
};

struct Outcome {
  CommandFault fault = CommandFault::None;
  Complex value;
};

bool SameDouble(double a, double b) {
  return (std::isnan(a) && std::isnan(b)) || std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

std::string Describe(Complex z) {
  char text[64];
  std::snprintf(text, sizeof text, "(%g, %g)", z.re, z.im);
  return text;
}

std::string Describe(const Outcome& o) {
  if (o.fault != CommandFault::None) return FaultMessage(o.fault);
  return Describe(o.value);
}

bool Same(const Outcome& a, const Outcome& b) {
  if (a.fault != b.fault) return false;
  return a.fault != CommandFault::None || (SameDouble(a.value.re, b.value.re) && SameDouble(a.value.im, b.value.im));
}

std::vector<Complex> SpecialOperands() {
  std::vector<Complex> operands;
  for (double re : kParts) {
    for (double im : kParts) operands.push_back({re, im});
  }
  return operands;
}

// Runs op under the traps; the reference's outcome is whatever the steps
// gave, or the first fault.
template <typename Op>
Outcome Trapped(Op op) {
  Outcome o;
  o.fault = RunTrapped([&o, &op] { o.value = op(); });
  return o;
}

template <typename RefOp>
Outcome Expected(RefOp op) {
  Reference ref;
  Outcome o;
  o.value = op(ref);
  o.fault = ref.fault;
  return o;
}

struct BinaryCase {
  const char* name;
  Complex (*trapped)(Complex, Complex);
  Complex (*reference)(Reference&, Complex, Complex);
};

const BinaryCase kBinary[] = {
    {"+", [](Complex a, Complex b) { return a + b; }, [](Reference& r, Complex a, Complex b) { return r.Plus(a, b); }},
    {"-", [](Complex a, Complex b) { return a - b; }, [](Reference& r, Complex a, Complex b) { return r.Minus(a, b); }},
    {"*", [](Complex a, Complex b) { return a * b; }, [](Reference& r, Complex a, Complex b) { return r.Times(a, b); }},
    {"/", [](Complex a, Complex b) { return a / b; }, [](Reference& r, Complex a, Complex b) { return r.Quotient(a, b); }},
    {"%", [](Complex a, Complex b) { return fmod(a, b); }, [](Reference& r, Complex a, Complex b) { return r.Remainder(a, b); }},
    {"^", [](Complex a, Complex b) { return pow(a, b); }, [](Reference& r, Complex a, Complex b) { return r.Power(a, b); }},
};

struct UnaryCase {
  const char* name;
  Complex (*trapped)(Complex);
  Complex (*reference)(Reference&, Complex);
};

const UnaryCase kUnary[] = {
    {"Exp", &exp, [](Reference& r, Complex z) { return r.Exp(z); }},    {"Log", &log, [](Reference& r, Complex z) { return r.Log(z); }},    {"Log10", &log10, [](Reference& r, Complex z) { return r.Log10(z); }},
    {"Sqrt", &sqrt, [](Reference& r, Complex z) { return r.Sqrt(z); }}, {"Sin", &sin, [](Reference& r, Complex z) { return r.Sin(z); }},    {"Cos", &cos, [](Reference& r, Complex z) { return r.Cos(z); }},
    {"Tan", &tan, [](Reference& r, Complex z) { return r.Tan(z); }},    {"Sinh", &sinh, [](Reference& r, Complex z) { return r.Sinh(z); }}, {"Cosh", &cosh, [](Reference& r, Complex z) { return r.Cosh(z); }},
};

TEST(SpecialValues, BinaryOperatorsDoTheFormulasStepsAndNoOthers) {
  const std::vector<Complex> operands = SpecialOperands();
  for (const BinaryCase& c : kBinary) {
    int mismatches = 0;
    for (const Complex a : operands) {
      for (const Complex b : operands) {
        const Outcome got = Trapped([&] { return c.trapped(a, b); });
        const Outcome want = Expected([&](Reference& r) { return c.reference(r, a, b); });
        if (!Same(got, want) && ++mismatches <= 5) {
          ADD_FAILURE() << Describe(a) << " " << c.name << " " << Describe(b) << ": got " << Describe(got)
                        << ", the formula gives " << Describe(want);
        }
      }
    }
    EXPECT_EQ(0, mismatches) << "operator " << c.name;
  }
}

TEST(SpecialValues, FunctionsFaultOnlyInOurArithmetic) {
  for (const UnaryCase& c : kUnary) {
    int mismatches = 0;
    for (const Complex z : SpecialOperands()) {
      const Outcome got = Trapped([&] { return c.trapped(z); });
      const Outcome want = Expected([&](Reference& r) { return c.reference(r, z); });
      if (!Same(got, want) && ++mismatches <= 5) {
        ADD_FAILURE() << c.name << Describe(z) << ": got " << Describe(got) << ", the formula gives "
                      << Describe(want);
      }
    }
    EXPECT_EQ(0, mismatches) << c.name;
  }
}

// The cases that showed the two faults: a packed lane computing inf - inf
// in a product, and the library's own invalid operation in sin(inf).
TEST(SpecialValues, NamedCases) {
  const struct {
    const char* what;
    Outcome got;
    Outcome want;
  } rows[] = {
      {"(inf+i)^2", Trapped([] { return Complex(kInf, 1) * Complex(kInf, 1); }), {CommandFault::None, {kInf, kInf}}},
      {"(1+inf i)^2", Trapped([] { return Complex(1, kInf) * Complex(1, kInf); }), {CommandFault::None, {-kInf, kInf}}},
      {"Sin(inf)", Trapped([] { return sin(Complex(kInf, 0)); }), {CommandFault::None, {kNaN, kNaN}}},
      {"Cos(inf)", Trapped([] { return cos(Complex(kInf, 0)); }), {CommandFault::None, {kNaN, kNaN}}},
      {"Exp(1000)", Trapped([] { return exp(Complex(1000, 0)); }), {CommandFault::InvalidOperation, {}}},
      {"1/1e-200", Trapped([] { return Complex(1, 0) / Complex(1e-200, 0); }), {CommandFault::DivideByZero, {}}},
  };
  for (const auto& row : rows) {
    EXPECT_TRUE(Same(row.got, row.want)) << row.what << ": got " << Describe(row.got) << ", want "
                                         << Describe(row.want);
  }
}

}  // namespace
}  // namespace tdplot
