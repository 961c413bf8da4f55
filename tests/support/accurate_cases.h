// The accurate method's cases with known responses, for the session (the
// toolkit-free Plot) and for tdplot-cli alike.  Each is plotted with the
// accurate method at the span given under Auto amplitude; the earlier
// texts of a case set a variable, the last one is checked.
//
// The values are the inverse transforms in closed form (partial fractions,
// the shifted exponential of a delay, the unit pulse of (1-e^(-2s))/s), and
// for the three F without structure the classical series: Exp(-Sqrt(s)) is
// e^(-1/(4t)) / (2 sqrt(pi) t^1.5) (Abramowitz and Stegun 29.3.82),
// 1/(s Cosh(Sqrt(s))) a theta-function series (Carslaw and Jaeger, Conduction
// of Heat in Solids, 1959, 3.4), 1/Sqrt(s+1) is e^(-t)/sqrt(pi t); each to
// ten digits.
#pragma once

#include <vector>

#include "laplace/response.h"
#include "structure/structure_analysis.h"

namespace tdplot::testing_support {

struct KnownValue {
  double t, f;
};

struct AccurateCase {
  std::vector<const char*> texts;
  Response response;
  const char* span;  // as --span takes it
  double seconds;    // the same
  StructureKind kind;
  std::vector<KnownValue> values;
};

inline const AccurateCase kAccurateCases[] = {
    {{"987/(s^2+3.14*s+987)"},
     Response::Step,
     "5",
     5,
     StructureKind::Rational,
     {{1.25, 0.9861967052}, {4.5, 1.000834226}, {9.5, 1.000000305}}},
    {{"1000/(s^2+10*s+1000)"},
     Response::Impulse,
     "2",
     2,
     StructureKind::Rational,
     {{0.5, 0.2505882143}, {1.8, -0.001331757633}, {3.8, -1.190634819e-07}}},
    {{"1/(s^2+0.02*s+1)"},
     Response::Impulse,
     "200",
     200,
     StructureKind::Rational,
     {{50, -0.1606091652}, {180, -0.1315405202}, {380, 0.003381069472}}},
    {{"1/(s+1)^4"},
     Response::Step,
     "20",
     20,
     StructureKind::Rational,
     {{5, 0.7349740847}, {18, 0.9999824398}, {38, 1}}},
    {{"(1-s)/(s+1)^2"},
     Response::Step,
     "10",
     10,
     StructureKind::Rational,
     {{2.5, 0.5074900083}, {9, 0.9976552137}, {19, 0.9999997815}}},
    {{"Exp(-s)/(s+1)"},
     Response::Impulse,
     "5",
     5,
     StructureKind::Delayed,
     {{1.25, 0.7788007831}, {4.5, 0.03019738342}, {9.5, 0.000203468369}}},
    {{"(1-Exp(-2*s))/s"}, Response::Impulse, "5", 5, StructureKind::Delayed, {{1.25, 1}, {4.5, 0}, {9.5, 0}}},
    {{"(s+2)^2/s"}, Response::Step, "5", 5, StructureKind::Rational, {{1.25, 9}, {4.5, 22}, {9.5, 42}}},
    {{"Exp(-0.5*s)/(s^2+s+1)"},
     Response::Step,
     "20",
     20,
     StructureKind::Delayed,
     {{5, 1.118446051}, {18, 1.000086867}, {38, 0.9999999929}}},
    {{"Exp(-Sqrt(s))"},
     Response::Impulse,
     "5",
     5,
     StructureKind::Numerical,
     {{1.25, 0.1652612952}, {4.5, 0.02795431316}, {9.5, 0.009383845698}}},
    {{"1/(s*Cosh(Sqrt(s)))"},
     Response::Impulse,
     "2",
     2,
     StructureKind::Numerical,
     {{0.5, 0.6292225702}, {1.8, 0.9850007864}, {3.8, 0.9998921274}}},
    {{"1/Sqrt(s+1)"},
     Response::Impulse,
     "10",
     10,
     StructureKind::Numerical,
     {{2.5, 0.02928996512}, {9, 2.320884199e-05}, {19, 7.251921712e-10}}},
    {{"k=0.5", "k/(s^2+k*s+1)"},
     Response::Impulse,
     "50",
     50,
     StructureKind::Rational,
     {{12.5, -0.01013969778}, {45, -2.685037604e-06}, {95, -1.924765523e-11}}},
    {{"1e6/(s^2+1000*s+1e6)"},
     Response::Step,
     "10ms",
     10e-3,
     StructureKind::Rational,
     {{0.0025, 1.02335958}, {0.009, 0.9929342635}, {0.019, 1.000084293}}},
};

// Within this share of the largest |f| over the samples: the exact response
// of a structure, and the numerical path (whose verdict must be ok); the
// known values themselves carry ten digits.
inline constexpr double kExactTolerance = 1e-8;
inline constexpr double kNumericalTolerance = 1e-5;

struct AccurateSpanCase {
  const char* text;
  Response response;
  double low, high;  // the span chosen lies within
};

// A response that settles to within 2 % of its largest magnitude from its
// final value at T2 (the last time it is farther away, read off the exact
// response: about ln 50 over the decay rate, 2 s more for the delay) gets a
// span within T2 .. 10 T2; (s+2)^2/s steps into a ramp, which has no time
// scale of its own and keeps 10 s.
inline constexpr AccurateSpanCase kAccurateSpanCases[] = {
    {"987/(s^2+3.14*s+987)", Response::Step, 2.03, 20.3},
    {"1/(s^2+0.1*s+1)", Response::Impulse, 78.1, 781},
    {"Exp(-2*s)/(10*s+1)", Response::Step, 41.5, 415},
    {"(s+2)^2/s", Response::Step, 1, 100},
};

}  // namespace tdplot::testing_support
