// The Auto frequency range: the decades where F does something, from the
// scan alone.
//
// Method (ours): the activity A_k = |L(k+1) - L(k-1)| / ln(w(k+1)/w(k-1)),
// the rate of change of the log-derivative, is x/(1+x^2) for a real pole p
// at x = w/p, so A >= 0.1 within one decade either side of every pole and
// zero.  The range runs from the first to the last scan point with
// A >= 0.1, snapped outwards to decades with 0.3 decade of slack:
// a = floor(log10 w_first + 0.3), b = ceil(log10 w_last - 0.3); none gives
// 10^-1 .. 10^1.  A phase that never stops turning (dead times, RC lines)
// caps b at the first scan point where the continuous phase has turned more
// than 720 degrees from 10^a.  The width is then held to 2..8 decades: a
// narrower range gets a = b - 2 when the cap set b, else a decade on the
// side with less room between the features and the end (ties upwards),
// until it is 2 wide; a wider one b = a + 8.  With Hz the decades are
// snapped in Hz.
// Where it is weak: activity below 0.1 is invisible, so a pole-zero pair
// closer than about a factor 1.3 (A < 0.1 throughout) sets no range; the
// scan has ten points a decade, so a feature narrower than that (a
// resonance with damping below about 0.01) is seen only by its skirts; and
// features more than 8 decades apart are cut at the top.
#pragma once

#include "frequency/frequency_range.h"
#include "frequency/frequency_scan.h"

namespace tdplot {

inline constexpr double kActivityThreshold = 0.1;
inline constexpr double kPhaseCapTurn = 720;  // degrees
inline constexpr int kNarrowestAuto = 2;      // decades
inline constexpr int kWidestAuto = 8;

struct AutoRange {
  int low = -1;   // decade exponents in the unit
  int high = 1;
  bool capped = false;   // the phase cap set high
  int evaluations = 0;   // spent by the phase cap's walk
};

AutoRange ChooseAutoRange(TransferFunction F, const FrequencyScan& scan, FrequencyUnit unit);

// The range of several curves shown together: their ranges joined, at most
// kWidestAuto decades wide, keeping the low end.
AutoRange JoinAutoRanges(const AutoRange& a, const AutoRange& b);

}  // namespace tdplot
