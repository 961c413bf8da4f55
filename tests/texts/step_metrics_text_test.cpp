/*
 * These tests cover the two texts made from a StepMetrics: a tab-separated line of seven figures
 * plus the expression, and a status sentence whose times take the unit of the span, together with
 * SignificantNumber. Metrics fills the figures of a response that settles, and Unsettling fills
 * only the reason and pole of one without a final value. The three fixed cases are shared by the
 * line test and the status test.
 */
#include "texts/step_metrics_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "texts/scale_text.h"

namespace tdplot {
namespace {

// kNone marks a figure that has no value. The status text leaves such figures out, as kBackToZero
// shows.
constexpr double kNaN = StepMetrics::kNone;

// The arguments follow the column order of the info line: final, rise, settling, overshoot,
// undershoot, peak, peak time.
StepMetrics Metrics(double final, double rise, double settling, double overshoot, double undershoot, double peak,
                    double peakTime) {
  StepMetrics m;
  m.final = final;
  m.rise = rise;
  m.settling = settling;
  m.overshoot = overshoot;
  m.undershoot = undershoot;
  m.peak = peak;
  m.peakTime = peakTime;
  return m;
}

// Only reason and pole are set. The info line then reads nan in all seven columns, and the status
// text names the reason instead.
StepMetrics Unsettling(Unsettled reason, Complex pole) {
  StepMetrics m;
  m.reason = reason;
  m.pole = pole;
  return m;
}

// 1000/(s^2+10*s+1000), (1-s)/(s+1)^2 and s/(s+1)^2 with their exact
// metrics (the first two from the public table).
const StepMetrics kOvershoot = Metrics(1, 0.03667781, 0.7317091, 60.46791, 0, 1.604679, 0.1006115);
// A peak time of HUGE_VAL means the peak is only approached. The info line prints "inf", and the
// status text gives the peak "as t" tends to its limit instead of at a time.
const StepMetrics kUndershoot = Metrics(1, 3.147802, 6.559552, 0, 21.30613, 1, HUGE_VAL);
// Its step response is t·e^-t, which peaks at t = 1 with e^-1 ≈ 0.368 and returns to 0. Rise,
// settling, overshoot and undershoot have no value.
const StepMetrics kBackToZero = Metrics(0, kNaN, kNaN, kNaN, kNaN, std::exp(-1.0), 1);

TEST(StepMetricsText, InfoLine) {
  // Figures print with up to nine significant digits: 1/3 gives 0.333333333, and 123456789012
  // switches to exponent form, 1.23456789e+11.
  EXPECT_EQ(StepInfoLine(kOvershoot, "1000/(s^2+10*s+1000)"),
            "1\t0.03667781\t0.7317091\t60.46791\t0\t1.604679\t0.1006115\t1000/(s^2+10*s+1000)\n");
  EXPECT_EQ(StepInfoLine(kUndershoot, "(1-s)/(s+1)^2"), "1\t3.147802\t6.559552\t0\t21.30613\t1\tinf\t(1-s)/(s+1)^2\n");
  // Every NaN reads "nan", whatever its sign bit.
  EXPECT_EQ(StepInfoLine(Unsettling(Unsettled::PoleAtZero, Complex(0, 0)), "1/s"),
            "nan\tnan\tnan\tnan\tnan\tnan\tnan\t1/s\n");
  // Only the first column is compared.
  EXPECT_EQ(StepInfoLine(Metrics(-std::nan(""), 1, 1, 1, 1, 1, 1), "x").substr(0, 4), "nan\t");
  EXPECT_EQ(StepInfoLine(Metrics(1.0 / 3, 1e-12, 123456789012, 0, 0, 1, 1), "x"),
            "0.333333333\t1e-12\t1.23456789e+11\t0\t0\t1\t1\tx\n");
}

TEST(StepMetricsText, StatusText) {
  struct Case {
    StepMetrics metrics;
    double span;
    const char* text;
  };
  // Overshoot is always written, while undershoot appears only when it is nonzero. A real pole
  // prints as one number. A complex pole prints its real part ± its imaginary part, and a zero
  // real part is dropped. Unresolved and NotSettled ignore the pole.
  const Case cases[] = {
      {kOvershoot, 1, "Final 1, rise 0.0367 s, settling 0.732 s, overshoot 60.5 %, peak 1.60 at 0.101 s"},
      // The unit of a shorter span, as its labels have it.
      {kOvershoot, 0.5, "Final 1, rise 36.7 ms, settling 732 ms, overshoot 60.5 %, peak 1.60 at 101 ms"},
      {kUndershoot, 10,
       "Final 1, rise 3.15 s, settling 6.56 s, overshoot 0 %, undershoot 21.3 %, peak 1.00 as t \xE2\x86\x92 "
       "\xE2\x88\x9E"},
      {Metrics(-5, 1.098612, 1.956012, 0, 0, 5, HUGE_VAL), 2,
       "Final -5, rise 1.10 s, settling 1.96 s, overshoot 0 %, peak 5.00 as t \xE2\x86\x92 \xE2\x88\x9E"},
      // A time far beyond the span takes its own unit.
      {Metrics(1, 31.47925, 795.608e3, 0, 0, 1, HUGE_VAL), 5e-3,
       "Final 1, rise 31.5 s, settling 796 ks, overshoot 0 %, peak 1.00 as t \xE2\x86\x92 \xE2\x88\x9E"},
      {kBackToZero, 10, "Final 0, peak 0.368 at 1.00 s"},
      {Unsettling(Unsettled::PoleAtZero, Complex(0, 0)), 10, "No final value: pole at s = 0"},
      {Unsettling(Unsettled::UnstablePole, Complex(1, 0)), 10, "No final value: unstable pole at s = 1"},
      {Unsettling(Unsettled::UnstablePole, Complex(0.05, 1)), 10,
       "No final value: unstable pole at s = 0.05 \xC2\xB1"
       "1i"},
      {Unsettling(Unsettled::Undamped, Complex(0, 1)), 10,
       "No final value: undamped pole at s = \xC2\xB1"
       "1i"},
      {Unsettling(Unsettled::LightlyDamped, Complex(-1e-8, 1)), 10,
       "No final value: oscillation too lightly damped to follow at s = -1e-8 \xC2\xB1"
       "1i"},
      {Unsettling(Unsettled::Unresolved, Complex(kNaN, kNaN)), 10,
       "No final value: the two numerical inversions disagree"},
      {Unsettling(Unsettled::NotSettled, Complex(kNaN, kNaN)), 10,
       "No final value: the response does not settle within 1e9 s"},
  };
  // Each whole sentence is compared, so any change to wording, rounding or unit fails.
  for (const Case& c : cases) EXPECT_EQ(StepMetricsText(c.metrics, c.span), c.text);
}

// Trailing zeros within the requested places are kept (1.60, 0.00500). Large and small magnitudes
// take a compact exponent, 1.2e6 giving "1.20e6", and zero prints as "0".
TEST(StepMetricsText, SignificantPlaces) {
  EXPECT_EQ(SignificantNumber(1.604679, 3), "1.60");
  EXPECT_EQ(SignificantNumber(795.608, 3), "796");
  EXPECT_EQ(SignificantNumber(0.005, 3), "0.00500");
  EXPECT_EQ(SignificantNumber(1.2e6, 3), "1.20e6");
  EXPECT_EQ(SignificantNumber(-3.5e-5, 2), "-3.5e-5");
  EXPECT_EQ(SignificantNumber(0, 3), "0");
}

}  // namespace
}  // namespace tdplot
