/*
 * Tests for CheckStructure and StructureProbes. CheckStructure compares a Structure with a
 * TransferFunction that stands for the same typed text, and must set the trusted flag only when
 * both give the same F, with the mismatch kept within given bounds. The probe test takes the
 * points StructureProbes picks and checks them against PolesOf and Delays: each point keeps away
 * from every pole and off both axes, and keeps e^(-sT) in range. After the checks,
 * InsideTrappedRegion must be false.
 */
#include "accurate/structure_check.h"

#include <gtest/gtest.h>

#include <cmath>

#include "accurate/poles.h"
#include "expr/float_traps.h"
#include "tests/accurate/view_grid.h"

namespace tdplot {
namespace {

using testing_support::Ratio;

// What the evaluator would give for the typed texts.
Complex DelayedLag(Complex s) { return exp(-s) / (s + 1.0); }
// Matches the two-term structure 1/s - e^(-2s)/s of the second case.
Complex Pulse(Complex s) { return (1.0 - exp(-2.0 * s)) / s; }
Complex FastPair(Complex s) { return 1e6 / (s * s + 1000.0 * s + 1e6); }
// The pole moves by 0.001, so the mismatch against 1/(s+1) is expected between 1e-5 and 1e-3.
Complex SlightlyOff(Complex s) { return 1.0 / (s + 1.001); }
Complex Faults(Complex s) {
  // Volatile keeps the division by zero at run time instead of letting the compiler fold it.
  volatile double zero = 0;
  return s / zero;
}
// A delay of 1e4 makes e^(-sT) large or tiny away from the imaginary axis, so this case gets a
// looser 1e-12 bound.
Complex LongDelay(Complex s) { return exp(-1e4 * s) / (s + 1.0); }

struct CheckCase {
  const char* name;
  Structure structure;
  TransferFunction F;
  bool trusted;
  // Bounds on check.mismatch; HUGE_VAL for both means the mismatch must be infinite.
  double least, most;  // the mismatch
};

TEST(CheckStructure, TrustsOnlyTheSameF) {
  const CheckCase cases[] = {
      {"Exp(-s)/(s+1)", {{Ratio({1}, {1, 1}, 1)}}, DelayedLag, true, 0, 1e-15},
      {"(1-Exp(-2*s))/s", {{Ratio({1}, {0, 1}), Ratio({-1}, {0, 1}, 2)}}, Pulse, true, 0, 1e-15},
      {"1e6/(s^2+1000*s+1e6)", {{Ratio({1e6}, {1e6, 1000, 1})}}, FastPair, true, 0, 1e-15},
      {"Exp(-1e4*s)/(s+1)", {{Ratio({1}, {1, 1}, 1e4)}}, LongDelay, true, 0, 1e-12},
      {"1/(s+1) against 1/(s+1.001)", {{Ratio({1}, {1, 1})}}, SlightlyOff, false, 1e-5, 1e-3},
      {"a dropped delay", {{Ratio({1}, {1, 1})}}, DelayedLag, false, 0.1, HUGE_VAL},
      {"F faults", {{Ratio({1}, {1, 1})}}, Faults, false, HUGE_VAL, HUGE_VAL},
      {"invalid structure", {{Ratio({1}, {0})}}, DelayedLag, false, HUGE_VAL, HUGE_VAL},
  };
  for (const CheckCase& c : cases) {
    const StructureCheck check = CheckStructure(c.structure, c.F);
    EXPECT_EQ(check.trusted, c.trusted) << c.name;
    EXPECT_GE(check.mismatch, c.least) << c.name;
    EXPECT_LE(check.mismatch, c.most) << c.name;
  }
  // Runs after every case, including the one whose F divides by zero.
  EXPECT_FALSE(InsideTrappedRegion());
}

// Clear of every pole, off both axes, and for a delay near the imaginary
// axis where e^(-sT) stays in range.
TEST(CheckStructure, ProbesKeepClearOfPolesAndDelays) {
  const Structure cases[] = {
      {{Ratio({1}, {1, 0, 1})}},
      {{Ratio({1}, {0, 1, 0.02, 1e-4})}},
      {{Ratio({1}, testing_support::PowerOf({1, 0.1, 1}, 5))}},
      {{Ratio({1}, {1, 1}, 50)}},
  };
  for (const Structure& f : cases) {
    // StructureProbes fills all kStructureProbes entries.
    Complex probes[kStructureProbes];
    StructureProbes(f, probes);
    const std::vector<Complex> poles = PolesOf(f).poles;
    // Delays returns distinct delays in ascending order, so back() is the longest; each case has
    // one term, so the list is not empty.
    const double longest = Delays(f).back();
    for (const Complex s : probes) {
      const double radius = std::hypot(s.re, s.im);
      for (const Complex p : poles) {
        // The clearance scales with the probe's modulus: a probe at |s| = 10 must be more than 0.1
        // from every pole.
        EXPECT_GT(std::hypot(s.re - p.re, s.im - p.im), 0.01 * radius);
      }
      EXPECT_NE(s.im, 0.0);
      EXPECT_NE(s.re, 0.0);
      if (longest > 0) {
        // With the delay of 50, |Re s| may be at most 0.4, so |e^(-sT)| = e^(-T Re s) stays
        // between e^-20 and e^20.
        EXPECT_LE(std::fabs(s.re) * longest, 20.0);
      }
    }
  }
}

}  // namespace
}  // namespace tdplot
