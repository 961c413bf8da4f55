#include "metrics/step_metrics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "metrics/final_value.h"

namespace tdplot {
namespace {

constexpr double kInf = HUGE_VAL;
const double kNaN = std::nan("");

Complex C(double v) { return Complex(v, 0.0); }

Structure Ratio(Polynomial n, Polynomial d, double delay = 0) { return {{{delay, std::move(n), std::move(d)}}}; }

// F either as a structure (the exact path) or as a function (the numerical
// path, when F is set).
struct Source {
  Structure structure;
  TransferFunction F;
};
StepMetrics MetricsOf(const Source& source) {
  return source.F.call != nullptr ? StepMetricsOf(source.F) : StepMetricsOf(source.structure);
}

template <typename T>
std::string CaseName(const testing::TestParamInfo<T>& param) {
  return "Case" + std::to_string(param.index);
}

struct Expected {
  double final, rise, settling, overshoot, undershoot, peak, peakTime;
};

// Times and values within `relative`, percentages within `points`, an
// infinite peak time exactly.
void ExpectMetrics(const StepMetrics& m, const Expected& e, double relative, double points) {
  auto near = [relative](double got, double want) {
    if (std::isinf(want)) return got == want;
    return std::fabs(got - want) <= relative * std::fabs(want);
  };
  EXPECT_TRUE(near(m.final, e.final)) << "final " << m.final;
  EXPECT_TRUE(near(m.rise, e.rise)) << "rise " << m.rise;
  EXPECT_TRUE(near(m.settling, e.settling)) << "settling " << m.settling;
  EXPECT_NEAR(m.overshoot, e.overshoot, points) << "overshoot";
  EXPECT_NEAR(m.undershoot, e.undershoot, points) << "undershoot";
  EXPECT_TRUE(near(m.peak, e.peak)) << "peak " << m.peak;
  EXPECT_TRUE(near(m.peakTime, e.peakTime)) << "peak time " << m.peakTime;
  EXPECT_EQ(m.reason, Unsettled::None);
}

struct Case {
  const char* name;
  Source source;
  Expected expected;
};

// The public table of step metrics (exact values, to the digits given).
std::vector<Case> PublicCases() {
  return {
      {"1/(s^2+s+1)", {Ratio({1}, {1, 1, 1}), {}}, {1, 1.637573, 8.076349, 16.30335, 0, 1.163034, 3.627599}},
      {"1000/(s^2+10*s+1000)",
       {Ratio({1000}, {1000, 10, 1}), {}},
       {1, 0.03667781, 0.7317091, 60.46791, 0, 1.604679, 0.1006115}},
      {"(1-s)/(s+1)^2", {Ratio({1, -1}, {1, 2, 1}), {}}, {1, 3.147802, 6.559552, 0, 21.30613, 1, kInf}},
      {"Exp(-2*s)/(10*s+1)", {Ratio({1}, {1, 10}, 2), {}}, {1, 21.97225, 41.12023, 0, 0, 1, kInf}},
      {"1/(s^4+2.613*s^3+3.4142*s^2+2.613*s+1)",
       {Ratio({1}, {1, 2.613, 3.4142, 2.613, 1}), {}},
       {1, 2.432336, 9.872804, 10.83267, 0, 1.108327, 5.597765}},
      {"-5/(0.5*s+1)", {Ratio({-5}, {1, 0.5}), {}}, {-5, 1.098612, 1.956012, 0, 0, 5, kInf}},
      {"Exp(-Sqrt(s))", {{}, [](Complex s) { return exp(-sqrt(s)); }}, {1, 31.47925, 795.608, 0, 0, 1, kInf}},
  };
}

class PublicTable : public testing::TestWithParam<Case> {};

TEST_P(PublicTable, WithinTheStatedTolerances) {
  const Case& c = GetParam();
  ExpectMetrics(MetricsOf(c.source), c.expected, 1e-5, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(StepMetrics, PublicTable, testing::ValuesIn(PublicCases()), CaseName<Case>);

// Cases of the same kinds, the values from a second method: the response
// from its partial fractions at 40 digits (mpmath), scanned densely, every
// crossing and extremum found by a root finder at that precision; or from a
// closed form where noted.  To 1e-7 relative, the refinement's promise, on
// the exact path, and to 1e-6 on the numerical one.
std::vector<Case> HeldOutCases() {
  return {
      // Third order with zeros: the stepinfo example whose default final
      // time stops short at 0.13 s.  It rises monotonically to 1.
      {"(50*s^2+350*s+300)/(s^3+60*s^2+370*s+300)",
       {Ratio({300, 350, 50}, {300, 370, 60, 1}), {}},
       {1, 0.0548234050267, 0.8307646699, 0, 0, 1, kInf}},
      // Delayed second order, zeta = 0.2: overshoot e^(-pi zeta / sqrt(1 -
      // zeta^2)), peak at 0.5 + pi / omega_d (closed forms).
      {"Exp(-0.5*s)*4/(s^2+0.8*s+4)",
       {Ratio({4}, {4, 0.8, 1}, 0.5), {}},
       {1, 0.601714950463, 10.3009518652, 52.662059933, 0, 1.52662059933, 2.1031872877}},
      // A negative gain with a zero in the right half-plane: the response
      // first moves away from its final value -0.75 and then beyond it.
      {"(1.5*s-3)/((s+1)*(s^2+s+4))",
       {Ratio({-3, 1.5}, {4, 5, 2, 1}), {}},
       {-0.75, 0.915493661178, 6.43905003248, 11.0407104738, 11.6025367286, 0.832805328554, 2.76352640091}},
      // Improper: s + 1/(s+1), whose step has an impulse at 0 that does not
      // count; the rest is 1 - e^-t (rise ln 9, settling ln 50).
      {"(s^2+s+1)/(s+1)", {Ratio({1, 1, 1}, {1, 1}), {}}, {1, std::log(9.0), std::log(50.0), 0, 0, 1, kInf}},
      // 1 + e^-t: it starts at 2, its peak, at t = 0, and falls to 1.
      {"(2*s+1)/(s+1)", {Ratio({1, 2}, {1, 1}), {}}, {1, 0, std::log(50.0), 100, 0, 2, 0}},
      // Two delays: the second term starts at 3 with a slope (-0.5) that
      // outweighs the first one's there (0.42): the peak is the kink at 3.
      // From the partial fractions at 40 digits, each piece's crossings by
      // mpmath's root finder.
      {"Exp(-s)/(s^2+s+1)-0.5*Exp(-3*s)/(s+1)",
       {{{{1, {1}, {1, 1, 1}}, {3, {-0.5}, {1, 1}}}}, {}},
       {0.5, 0.866983812319, 9.73809497271, 69.8851269708, 0, 0.849425634854, 3}},
      // A pulse of width 1: its step is a ramp to 1 at t = 1 and then 1, so
      // the peak is reached, at 1, and settles at 0.98.
      {"(1-Exp(-s))/s", {{{{0, {1}, {0, 1}}, {1, {-1}, {0, 1}}}}, {}}, {1, 0.8, 0.98, 0, 0, 1, 1}},
      // A triangle of area 1: its step is t^2/2 up to 1, 1 - (2-t)^2/2 up
      // to 2, then 1 (rise 2 - 2 sqrt(0.2), settling 2 - sqrt(0.04)).
      {"(1-Exp(-s))^2/s^2",
       {{{{0, {1}, {0, 0, 1}}, {1, {-2}, {0, 0, 1}}, {2, {1}, {0, 0, 1}}}}, {}},
       {1, 2 - 2 * std::sqrt(0.2), 1.8, 0, 0, 1, 2}},
  };
}

class HeldOut : public testing::TestWithParam<Case> {};

TEST_P(HeldOut, AgreeWithASecondMethod) {
  const Case& c = GetParam();
  ExpectMetrics(MetricsOf(c.source), c.expected, 1e-7, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(StepMetrics, HeldOut, testing::ValuesIn(HeldOutCases()), CaseName<Case>);

// The numerical path on F without a structure, and on rational F written as
// functions, where the exact path gives the same figures (the public table).
std::vector<Case> HeldOutNumericalCases() {
  return {
      // 1/Cosh(Sqrt(s)): y = 1 - (4/pi) sum (-1)^n / (2n+1)
      // e^(-(2n+1)^2 pi^2 t / 4), from the residues (Carslaw and Jaeger's
      // slab), monotone; its crossings by mpmath at 30 digits.
      {"1/Cosh(Sqrt(s))",
       {{}, [](Complex s) { return C(1) / cosh(sqrt(s)); }},
       {1, 0.900946091805, 1.68338559963, 0, 0, 1, kInf}},
      // The same delayed by 0.5 s: every time but the rise moves by 0.5.
      {"Exp(-0.5*s)/Cosh(Sqrt(s))",
       {{}, [](Complex s) { return exp(-C(0.5) * s) / cosh(sqrt(s)); }},
       {1, 0.900946091805, 2.18338559963, 0, 0, 1, kInf}},
      {"1/(s^2+s+1)",
       {{}, [](Complex s) { return C(1) / (s * s + s + C(1)); }},
       {1, 1.637572947, 8.076348974, 16.30335348, 0, 1.163033535, 3.627598728}},
      {"Exp(-2*s)/(10*s+1)",
       {{}, [](Complex s) { return exp(-C(2) * s) / (C(10) * s + C(1)); }},
       {1, 10 * std::log(9.0), 2 + 10 * std::log(50.0), 0, 0, 1, kInf}},
  };
}

class HeldOutNumerical : public testing::TestWithParam<Case> {};

TEST_P(HeldOutNumerical, AgreeWithASecondMethod) {
  const Case& c = GetParam();
  const StepMetrics m = MetricsOf(c.source);
  ExpectMetrics(m, c.expected, 1e-6, 1e-5);
  EXPECT_LE(m.deviation, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(StepMetrics, HeldOutNumerical, testing::ValuesIn(HeldOutNumericalCases()), CaseName<Case>);

struct Unsettling {
  const char* name;
  Source source;
  Unsettled reason;
  Complex pole;
};

// Responses without a final value, on both paths: nothing is defined, and
// the reason names the pole where the path knows it.
std::vector<Unsettling> UnsettlingCases() {
  return {
      {"1/(s*(s+1))", {Ratio({1}, {0, 1, 1}), {}}, Unsettled::PoleAtZero, C(0)},
      {"1/(s-1)", {Ratio({1}, {-1, 1}), {}}, Unsettled::UnstablePole, C(1)},
      {"1/(s^2+1)", {Ratio({1}, {1, 0, 1}), {}}, Unsettled::Undamped, Complex(0, 1)},
      {"1/(s*(s^2+1)), a ramp first", {Ratio({1}, {0, 1, 0, 1}), {}}, Unsettled::PoleAtZero, C(0)},
      // Damping 1e-8: 10^8 periods to settle, beyond what the grid follows.
      {"1/(s^2+2e-8*s+1)", {Ratio({1}, {1, 2e-8, 1}), {}}, Unsettled::LightlyDamped, Complex(-1e-8, 1)},
      {"1/(s*(s+1)) numerically", {{}, [](Complex s) { return C(1) / (s * (s + C(1))); }}, Unsettled::PoleAtZero, C(0)},
      {"1/(s-1) numerically", {{}, [](Complex s) { return C(1) / (s - C(1)); }}, Unsettled::UnstablePole, C(1)},
      // The Euler algorithm's line passes left of +-i at large t, where it
      // sees a settled response; the Talbot values disagree with it.
      {"1/(s^2+1) numerically",
       {{}, [](Complex s) { return C(1) / (s * s + C(1)); }},
       Unsettled::Unresolved,
       Complex(kNaN, kNaN)},
      {"1/(s^2-0.1*s+1) numerically",
       {{}, [](Complex s) { return C(1) / (s * s - C(0.1) * s + C(1)); }},
       Unsettled::Unresolved,
       Complex(kNaN, kNaN)},
      {"1/Sqrt(s) numerically", {{}, [](Complex s) { return C(1) / sqrt(s); }}, Unsettled::PoleAtZero, C(0)},
  };
}

class NoFinalValue : public testing::TestWithParam<Unsettling> {};

TEST_P(NoFinalValue, NothingDefinedAndAReason) {
  const Unsettling& c = GetParam();
  const StepMetrics m = MetricsOf(c.source);
  EXPECT_EQ(m.reason, c.reason);
  for (const double v : {m.final, m.rise, m.settling, m.overshoot, m.undershoot, m.peak, m.peakTime}) {
    EXPECT_TRUE(std::isnan(v));
  }
  if (std::isnan(c.pole.re)) {
    EXPECT_TRUE(std::isnan(m.pole.re));
  } else {
    EXPECT_NEAR(m.pole.re, c.pole.re, 1e-9);
    EXPECT_NEAR(m.pole.im, c.pole.im, 1e-9);
  }
}

INSTANTIATE_TEST_SUITE_P(StepMetrics, NoFinalValue, testing::ValuesIn(UnsettlingCases()), CaseName<Unsettling>);

// s/(s+1)^2: y = t e^-t returns to 0; only the peak, 1/e at t = 1, is
// defined.
TEST(StepMetrics, FinalValueZeroLeavesOnlyThePeak) {
  for (const Source& source :
       {Source{Ratio({0, 1}, {1, 2, 1}), {}}, Source{{}, [](Complex s) { return s / ((s + C(1)) * (s + C(1))); }}}) {
    const StepMetrics m = MetricsOf(source);
    EXPECT_EQ(m.reason, Unsettled::None);
    EXPECT_EQ(m.final, 0.0);
    EXPECT_NEAR(m.peak, std::exp(-1.0), 1e-9);
    EXPECT_NEAR(m.peakTime, 1.0, 1e-7);
    for (const double v : {m.rise, m.settling, m.overshoot, m.undershoot}) EXPECT_TRUE(std::isnan(v));
  }
}

// Delayed terms whose poles at 0 cancel have a final value, the sum of the
// constants of their Laurent series; where only some of the powers cancel
// there is still a pole.
TEST(FinalValue, PolesAtZeroCancelAcrossDelays) {
  // (1 - Exp(-2*s))/s = 2 - 2 s + ...: a pulse of width 2, whose step is a
  // ramp to 2.
  EXPECT_NEAR(FinalValueOf({{{0, {1}, {0, 1}}, {2, {-1}, {0, 1}}}}).value, 2.0, 1e-15);
  // (1 - Exp(-2*s))/s^2 = 2/s - 2 + ...: the ramp itself, whose step grows.
  EXPECT_EQ(FinalValueOf({{{0, {1}, {0, 0, 1}}, {2, {-1}, {0, 0, 1}}}}).reason, Unsettled::PoleAtZero);
  // (1 - Exp(-s))^2/s^2 = 1 - s + ...: a triangle of area 1.
  const Structure triangle{{{0, {1}, {0, 0, 1}}, {1, {-2}, {0, 0, 1}}, {2, {1}, {0, 0, 1}}}};
  EXPECT_NEAR(FinalValueOf(triangle).value, 1.0, 1e-15);
}

// The limit at 0 along the real axis for an F without structure.
TEST(FinalValue, NearZeroOnTheRealAxis) {
  struct NearZeroCase {
    TransferFunction F;
    Unsettled reason;
    double value;
  };
  const NearZeroCase cases[] = {
      {[](Complex s) { return exp(-sqrt(s)); }, Unsettled::None, 1},
      {[](Complex s) { return sqrt(s) / (s + C(1)); }, Unsettled::None, 0},  // slow: sqrt(1e-30)
      {[](Complex s) { return C(2) / (C(1) + s); }, Unsettled::None, 2},
      {[](Complex s) { return C(1) / s; }, Unsettled::PoleAtZero, kNaN},
      {[](Complex s) { return C(1) / pow(s, C(11)); }, Unsettled::PoleAtZero, kNaN},  // overflows
      {[](Complex s) { return -log(s); }, Unsettled::PoleAtZero, kNaN},
  };
  for (const NearZeroCase& c : cases) {
    const FinalValue final = FinalValueNear0(c.F);
    EXPECT_EQ(final.reason, c.reason);
    if (!std::isnan(c.value)) {
      EXPECT_NEAR(final.value, c.value, 1e-12);
    }
  }
}

}  // namespace
}  // namespace tdplot
