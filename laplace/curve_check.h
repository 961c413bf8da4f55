// A second opinion on a sampled curve: the samples of the five-pole sampler
// compared, where the picture shows them, with the Euler inversion of the
// same F at the same times.
#pragma once

#include <limits>
#include <vector>

#include "laplace/inverse_laplace.h"

namespace tdplot {

enum class Verdict {
  Ok,          // the two curves agree within the tolerance everywhere
  Inaccurate,  // somewhere they do not
  Unknown,     // the second method could not evaluate F (a fault, or a value that is not finite)
  // Not a comparison: the accurate method drew the exact response of F's
  // structure, which passed its self-check (time_view/accurate_sampling.h).
  Exact,
};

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
  // Where the difference exceeds the tolerance, in time order: runs of
  // neighbouring samples, each from its first to its last sample.
  std::vector<TimeSpan> disagreements;
};

// The second method's curve at the times of a sampled curve: what a check
// needs of F, kept so that a curve can be compared again at another
// amplitude without evaluating F again.
struct SecondCurve {
  int count = 0;
  double times[kMaxCheckedSamples];
  double values[kMaxCheckedSamples];  // NaN where the method has no value
  // The first time the method could not evaluate F (a fault, or F
  // aborting its trapped region): the values are not there at all.  NaN
  // when it ran through.
  double failedAt = std::numeric_limits<double>::quiet_NaN();
};

// samples[k] belongs to the k-th time of start, start + step, ... (the time
// accumulated by addition, as the sampler does); count <= kMaxCheckedSamples.
// Runs the second method with the floating-point traps live.  F is called
// 31 times per sample and may change whatever state it likes; restoring it
// is the caller's business.
SecondCurve EulerCurve(TransferFunction F, int count, double start, double step);

// The curves agree where they differ by at most tolerance (half a pixel of
// the picture that shows them) once both are clipped to +-clip (the range
// the picture can show).  A NaN sample is not drawn and not compared; a
// second curve that failed or has a NaN value gives Unknown.
CurveCheck CompareCurves(const double* samples, const SecondCurve& second, double tolerance, double clip);

// Both: the check of samples[0 .. count-1] against F.
CurveCheck CheckCurve(TransferFunction F, const double* samples, int count, double start, double step,
                      double tolerance, double clip);

}  // namespace tdplot
