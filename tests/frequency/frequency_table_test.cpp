// The published cases through the toolkit-free calls: Auto range, values
// at given frequencies, and the readouts (exact values: mpmath, 40 digits;
// tolerances in tests/support/frequency_cases.h).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "frequency/auto_range.h"
#include "frequency/frequency_columns.h"
#include "frequency/readouts.h"
#include "tests/frequency/typed_function.h"
#include "tests/support/frequency_cases.h"

namespace tdplot {
namespace {

using namespace testing_support;

// value is undefined exactly when expected is, else within tolerance
// (relative when `relative`).
void ExpectReadout(double value, double expected, double tolerance, bool relative, const char* what,
                   const char* text) {
  // NaN in the table means the readout should not exist, so only NaN passes; an infinity must
  // match exactly, sign included.
  if (std::isnan(expected)) {
    EXPECT_TRUE(std::isnan(value)) << text << ": " << what << " should be none, is " << value;
    return;
  }
  if (std::isinf(expected)) {
    EXPECT_EQ(value, expected) << text << ": " << what;
    return;
  }
  // A relative tolerance scales with the expected value; e.g. 1e-3 relative at an expected 10
  // rad/s allows 0.01.
  const double limit = relative ? tolerance * std::fabs(expected) : tolerance;
  EXPECT_NEAR(value, expected, limit) << text << ": " << what;
}

// Bundles one case's scan, Auto range, columns and readouts so that each test recomputes the whole
// chain from the typed text.
struct Computed {
  FrequencyScan scan;
  AutoRange range;
  FrequencyColumns columns;
  FrequencyReadouts readouts;
};

std::unique_ptr<Computed> Compute(const char* text, double scale = 1) {
  // The evaluator is reset and the globals read by TypedFunction are set before the scan, so each
  // case starts from the same state.
  ResetEvaluator();
  g_typedText = text;
  g_typedScale = scale;
  auto c = std::make_unique<Computed>();
  c->scan = ScanJw(TypedFunction);
  c->range = ChooseAutoRange(TypedFunction, c->scan, FrequencyUnit::RadPerSecond);
  // The columns span the chosen Auto decades; the unit is left at the FrequencyRange default.
  FrequencyRange range;
  range.low = c->range.low;
  range.high = c->range.high;
  ComputeColumns(TypedFunction, c->scan, range, c->columns);
  c->readouts = ComputeReadouts(TypedFunction, c->scan, c->columns);
  return c;
}

// The chosen low and high decades must each fall inside the window the case allows.
TEST(FrequencyTable, AutoRangeWithinItsDecades) {
  for (const FrequencyCase& fc : kFrequencyCases) {
    const auto c = Compute(fc.text);
    EXPECT_GE(c->range.low, fc.lowFrom) << fc.text;
    EXPECT_LE(c->range.low, fc.lowTo) << fc.text;
    EXPECT_GE(c->range.high, fc.highFrom) << fc.text;
    EXPECT_LE(c->range.high, fc.highTo) << fc.text;
  }
}

TEST(FrequencyTable, MagnitudeAndContinuousPhase) {
  for (const FrequencyCase& fc : kFrequencyCases) {
    const auto c = Compute(fc.text);
    for (const FrequencyPoint& p : fc.points) {
      const FrequencyValue v = ValueAtFrequency(TypedFunction, c->scan, p.w);
      EXPECT_NEAR(v.db, p.db, kDbTolerance) << fc.text << " at " << p.w;
      EXPECT_NEAR(v.phase, p.deg, kDegreeTolerance) << fc.text << " at " << p.w;
    }
  }
}

TEST(FrequencyTable, Readouts) {
  for (const FrequencyCase& fc : kFrequencyCases) {
    const auto c = Compute(fc.text);
    const FrequencyReadouts& r = c->readouts;
    // Bandwidth and the frequencies are compared relatively, the dB and degree readouts
    // absolutely.
    ExpectReadout(r.bandwidth, fc.bandwidth, kBandwidthTolerance, true, "bandwidth", fc.text);
    ExpectReadout(r.peakDb, fc.peakDb, kDbTolerance, false, "peak dB", fc.text);
    ExpectReadout(r.peakW, fc.peakW, kFrequencyTolerance, true, "peak w", fc.text);
    ExpectReadout(r.gainMarginDb, fc.gmDb, kDbTolerance, false, "GM", fc.text);
    ExpectReadout(r.phaseCrossoverW, fc.gmW, kFrequencyTolerance, true, "phase crossover", fc.text);
    ExpectReadout(r.phaseMarginDeg, fc.pmDeg, kDegreeTolerance, false, "PM", fc.text);
    ExpectReadout(r.gainCrossoverW, fc.pmW, kFrequencyTolerance, true, "gain crossover", fc.text);
  }
}

// A pure dead time has |F| = 1 everywhere: its gain margin is exactly
// 0 dB, at w = pi/T, and must read "0", not "-0".
TEST(FrequencyTable, DeadTimeGainMarginIsPlusZero) {
  const auto c = Compute("Exp(-1000*s)");
  // EXPECT_EQ treats -0 and 0 as equal, so signbit checks the sign on its own.
  EXPECT_EQ(c->readouts.gainMarginDb, 0.0);
  EXPECT_FALSE(std::signbit(c->readouts.gainMarginDb));
  // pi/T with T = 1000 gives about 3.14e-3 rad/s; the tolerance is scaled by 3.2e-3 to make it
  // roughly relative.
  EXPECT_NEAR(c->readouts.phaseCrossoverW, 3.14159265358979e-3, kFrequencyTolerance * 3.2e-3);
}

}  // namespace
}  // namespace tdplot
