// One curve of the frequency view: magnitude in dB and continuous phase in
// degrees at the 400 columns of a range.
//
// The phase is walked from the anchor (the first present scan point, or
// the first present column when that is lower) over the scan points below
// the range and then over the columns, so that it is the same at a
// frequency whatever range is shown (continuous_phase.h has the method).
#pragma once

#include "frequency/continuous_phase.h"
#include "frequency/frequency_range.h"
#include "frequency/frequency_scan.h"

namespace tdplot {

struct FrequencyColumns {
  FrequencyRange range;
  JwPoint points[kFrequencyColumns];
  double db[kFrequencyColumns];     // 20 log10 |F|; -inf where F = 0, NaN where missing
  double phase[kFrequencyColumns];  // degrees; NaN where missing or unresolved
  int evaluations = 0;
  bool unresolved = false;  // the phase budget ran out

  // Some column has a finite magnitude.
  bool AnyValue() const;
};

// The columns of range for F, whose scan is given.
void ComputeColumns(TransferFunction F, const FrequencyScan& scan, const FrequencyRange& range,
                    FrequencyColumns& columns);

// Magnitude and phase at one frequency w (rad/s), by the same convention.
struct FrequencyValue {
  double db = 0;
  double phase = 0;  // degrees
};
FrequencyValue ValueAtFrequency(TransferFunction F, const FrequencyScan& scan, double w);

double Decibels(const JwPoint& point);
double Degrees(double radians);

}  // namespace tdplot
