// A second opinion on a sampled curve: the samples of the five-pole sampler
// compared, where the picture shows them, with the Euler inversion of the
// same F at the same times.
#pragma once

#include <limits>
#include <vector>

#include "laplace/inverse_laplace.h"

namespace tdplot {

enum class Verdict {
  Ok,          // the two curves agree within kCheckTolerance everywhere
  Inaccurate,  // somewhere they do not
  Unknown,     // the second method could not evaluate F (a fault, or a value that is not finite)
};

// Half a pixel of the picture, which draws 100 rows per unit.
inline constexpr double kCheckTolerance = 0.005;
// Both curves are compared as the picture can show them: clipped to the
// range of its rows.
inline constexpr double kCheckClip = 1.28;
// The longest curve CheckCurve takes.
inline constexpr int kMaxCheckedSamples = 256;

// A closed stretch of sample times.
struct TimeSpan {
  double from, to;
};

struct CurveCheck {
  Verdict verdict = Verdict::Unknown;
  // The largest |clip(sample) - clip(Euler)|; NaN when Unknown.
  double deviation = std::numeric_limits<double>::quiet_NaN();
  // Where that largest difference lies; for Unknown, the time at which the
  // second method failed.
  double time = std::numeric_limits<double>::quiet_NaN();
  // Where the difference exceeds kCheckTolerance, in time order: runs of
  // neighbouring samples, each from its first to its last sample.
  std::vector<TimeSpan> disagreements;
};

// samples[k] belongs to the k-th time of start, start + step, ... (the time
// accumulated by addition, as the sampler does); count <= kMaxCheckedSamples.
// A NaN sample is not drawn and not compared.  Runs the second method with
// the floating-point traps live: a fault, or an F that aborts its trapped
// region, gives Unknown.  F is called 31 times per sample and may change
// whatever state it likes; restoring it is the caller's business.
CurveCheck CheckCurve(TransferFunction F, const double* samples, int count, double start, double step);

}  // namespace tdplot
