// The self-check of a structure: F rebuilt from it against the evaluator's
// F at a few probe points, before its exact response is trusted.
//
// The probes spread over two decades of |s| around the structure's own
// frequency scale (the geometric mean of its non-zero poles), at angles
// off both axes (real poles and undamped ones lie there), alternately
// above and below the real axis, each moved along its circle until it is
// clear of every pole by 5 % of its radius.  With delays, the real part
// stays within 20 / T_max of the imaginary axis, so e^(-sT) neither
// underflows nor overflows.  The difference at a probe is measured
// against the sum of the terms' magnitudes there, not against |F|: where
// terms cancel (1 - Exp(-2*s) near s = 0) both sides round at the size of
// the terms.
#pragma once

#include <limits>

#include "accurate/structure.h"
#include "laplace/inverse_laplace.h"

namespace tdplot {

inline constexpr int kStructureProbes = 8;
inline constexpr double kStructureTolerance = 1e-9;

struct StructureCheck {
  bool trusted = false;  // mismatch <= kStructureTolerance
  // The largest relative difference over the probes; infinite when F
  // faulted or gave a value that is not finite at one of them.
  double mismatch = std::numeric_limits<double>::infinity();
};

// Calls F at the probes with the floating-point traps live, one region for
// all unless one faults (expr/trapped_walk.h); F may change whatever state
// it likes, restoring it is the caller's business.  Not for use inside a
// trapped region.  An invalid structure is never trusted.
StructureCheck CheckStructure(const Structure& structure, TransferFunction F);

// Where the check probes F; exposed for tests.
void StructureProbes(const Structure& structure, Complex (&probes)[kStructureProbes]);

}  // namespace tdplot
