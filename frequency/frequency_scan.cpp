#include "frequency/frequency_scan.h"

#include <cmath>

namespace tdplot {

double ScanFrequency(int i) { return std::pow(10.0, static_cast<double>(kScanFirst + i) / kScanPerDecade); }

FrequencyScan ScanJw(TransferFunction F) {
  FrequencyScan scan;
  for (int i = 0; i < kScanCount; ++i) scan.points[i] = ProbeJw(F, ScanFrequency(i), scan.evaluations);
  return scan;
}

}  // namespace tdplot
