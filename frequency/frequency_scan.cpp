/*
 * Probes F and its log-derivative at the 211 fixed scan frequencies in one batch.
 */
#include "frequency/frequency_scan.h"

#include <cmath>

namespace tdplot {

// Example: i = 0 gives 1e-9, i = 90 gives 1 and i = 210 gives 1e12 rad/s; the cast keeps the
// division from truncating.
double ScanFrequency(int i) { return std::pow(10.0, static_cast<double>(kScanFirst + i) / kScanPerDecade); }

FrequencyScan ScanJw(TransferFunction F) {
  FrequencyScan scan;
  double w[kScanCount];
  for (int i = 0; i < kScanCount; ++i) w[i] = ScanFrequency(i);
  ProbeMany(F, w, kScanCount, scan.points, scan.evaluations);
  return scan;
}

}  // namespace tdplot
