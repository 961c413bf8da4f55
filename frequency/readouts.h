// What the frequency view reads off a curve: DC level, -3 dB bandwidth,
// peak, and the gain and phase margins of F taken as a loop transfer
// function.  Frequencies in rad/s, NaN where a readout is undefined.
//
// Methods:
// - DC level: |F(0)| when finite and non-zero; else |F(j 1e-9)| when the
//   first two scan points differ by at most 0.01 dB (a flat start); else
//   none (1/s, s/(s+1), 1/Sqrt(s)).
// - Bandwidth: the first w above 1e-9 where |F| falls below the DC level
//   times 10^(-3/20), bracketed between scan points and bisected in ln w to
//   a relative 1e-13.
// - Peak: the largest |F| of the scan, refined by golden-section search in
//   ln w over its two neighbouring intervals (J. Kiefer, "Sequential
//   minimax search for a maximum", Proc. AMS 4, 1953); reported when it is
//   not at an end of the scan and lies at least 0.1 dB above both ends.  A
//   refined peak 120 dB or more above both ends is a pole on the axis:
//   unbounded (peakDb = +inf), at the frequency the search closed in on.
// - Margins: over the scan points merged with the columns, gain crossovers
//   (|F| through 1) and phase crossovers (F through the negative real axis:
//   Im F changes sign, and at the bisected point Re F < 0 with |Im F| at
//   most 1e-6 |F|) are bisected in ln w.  PM = principal phase + 180,
//   folded into (-180, 180], at a gain crossover; GM = -20 log10 |F| at a
//   phase crossover; the PM nearest 0 degrees and the GM nearest 0 dB are
//   reported.  Phase crossovers are bisected in the order of the smaller
//   |dB| at their ends, and those whose ends both lie more than 6 dB
//   further from 0 dB than the best margin so far are not bisected: a
//   dead time or an RC line crosses the axis hundreds of times far below
//   0 dB.
// Where they are weak: everything starts from the scan's ten points a
// decade, so a crossover pair or a dip narrower than a scan interval is
// missed, and of a peak narrower than that only the skirt is refined; the
// scan ends at 1e12 rad/s, so a peak or crossover beyond it does not
// exist for these readouts.
#pragma once

#include "frequency/frequency_columns.h"
#include "frequency/frequency_scan.h"

namespace tdplot {

struct FrequencyReadouts {
  double dcDb;
  double bandwidth;       // rad/s
  double peakDb;          // +inf: unbounded
  double peakW;
  double gainMarginDb;
  double phaseCrossoverW;
  double phaseMarginDeg;
  double gainCrossoverW;
  int evaluations = 0;
};

FrequencyReadouts ComputeReadouts(TransferFunction F, const FrequencyScan& scan, const FrequencyColumns& columns);

}  // namespace tdplot
