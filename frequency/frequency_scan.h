// The scan that every choice of the frequency view starts from: F and its
// probe L at w_k = 10^(k/10) rad/s, k = -90..120 (1e-9 .. 1e12 rad/s, ten
// points a decade, 422 evaluations).  The Auto range, the phase anchor and
// the readouts all read it, so F is scanned once per curve.
#pragma once

#include "frequency/jw_evaluation.h"

namespace tdplot {

inline constexpr int kScanFirst = -90;
inline constexpr int kScanCount = 211;
inline constexpr int kScanPerDecade = 10;

struct FrequencyScan {
  JwPoint points[kScanCount];  // points[i] at k = kScanFirst + i
  int evaluations = 0;
};

// w_k for index i = k - kScanFirst.
double ScanFrequency(int i);
FrequencyScan ScanJw(TransferFunction F);

}  // namespace tdplot
