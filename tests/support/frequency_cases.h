// Systems with exact frequency-response values (mpmath, 40 digits), shared
// by the toolkit-free tests and the tdplot-cli tests.  NaN: the readout is
// undefined ("none"); an infinite peak: unbounded.
#pragma once

#include <limits>

namespace tdplot::testing_support {

inline constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kUnbounded = std::numeric_limits<double>::infinity();

struct FrequencyPoint {
  double w;
  double db;
  double deg;
};

struct FrequencyCase {
  const char* text;
  int lowFrom, lowTo;    // Auto range: low decade exponent within [lowFrom, lowTo]
  int highFrom, highTo;  // and the high one
  double bandwidth;      // rad/s
  double peakDb, peakW;
  FrequencyPoint points[3];
  double gmDb, gmW;
  double pmDeg, pmW;
};

// Tolerances: 0.01 dB, 0.1 degree, 1e-5 relative for the bandwidth, 1e-4
// relative for peak and crossover frequencies.
inline constexpr double kDbTolerance = 0.01;
inline constexpr double kDegreeTolerance = 0.1;
inline constexpr double kBandwidthTolerance = 1e-5;
inline constexpr double kFrequencyTolerance = 1e-4;

inline constexpr FrequencyCase kFrequencyCases[] = {
    {"1/(s^3+2*s^2+2*s+1)", -3, -1, 1, 3, 0.999208823, kNone, kNone,
     {{0.1, -0.0000, -11.478}, {1, -3.0103, -135.000}, {10, -60.0000, -258.522}}, 9.5424, 1.41421356, kNone, kNone},
    {"1/(s^2+0.1*s+1)", -2, -1, 1, 2, 1.55048452, 20.0109, 0.997496867,
     {{0.5, 2.4795, -3.814}, {1, 20.0000, -90.000}, {2, -9.5617, -176.186}}, kNone, kNone, 8.110, 1.4106736},
    {"Exp(-s)/(s+1)", -3, -1, 1, 1, 0.997628345, kNone, kNone,
     {{0.1, -0.0432, -11.440}, {1, -3.0103, -102.296}, {10, -20.0432, -657.247}}, 7.0892, 2.02875784, kNone, kNone},
    {"1/(s*Cosh(Sqrt(s)))", -2, 0, 2, 3, kNone, kNone, kNone,
     {{0.1, 19.9928, -92.864}, {1, -0.6709, -117.487}, {30, -57.1625, -311.881}}, 21.1049, 4.9348022, 64.194,
     0.934226378},
    {"(s^2+1)/(s^2+0.1*s+1)", -2, -1, 1, 2, 0.951136298, kNone, kNone,
     {{0.5, -0.0193, -3.814}, {2, -0.0193, 3.814}, {10, -0.0004, 0.579}}, kNone, kNone, kNone, kNone},
    {"s/(s+100)", 0, 1, 3, 4, kNone, kNone, kNone,
     {{10, -20.0432, 84.289}, {100, -3.0103, 45.000}, {1000, -0.0432, 5.711}}, kNone, kNone, kNone, kNone},
    {"1/(s^2*(s+1))", -2, -1, 1, 2, kNone, kNone, kNone,
     {{0.1, 39.9568, -185.711}, {1, -3.0103, -225.000}, {10, -60.0432, -264.289}}, kNone, kNone, -40.985,
     0.868836962},
    {"15/((1e-3*s)^3+6*(1e-3*s)^2+15*(1e-3*s)+15)", 1, 2, 4, 6, 1752.919, kNone, kNone,
     {{100, -0.0087, -5.730}, {1000, -0.9030, -57.265}, {10000, -36.7505, -235.463}}, 13.9794, 3872.98335, kNone,
     kNone},
    {"Exp(-s)/s", -2, -1, 1, 1, kNone, kNone, kNone,
     {{0.1, 20.0000, -95.730}, {1, 0.0000, -147.296}, {10, -20.0000, -662.958}}, 3.9224, 1.57079633, 32.704, 1},
    {"1/(s^2+1)", -2, -1, 1, 2, 1.55323454, kUnbounded, 1,
     {{0.5, 2.4988, 0.000}, {2, -9.5424, -180.000}, {10, -39.9127, -180.000}}, kNone, kNone, 0.000, 1.41421356},
};

}  // namespace tdplot::testing_support
