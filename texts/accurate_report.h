// What the status line says about how a drawn curve was computed: with
// the accurate method, "Exact: rational, order 2, poles -1.57 ± 31.4i",
// "Exact: delayed rational, order 1, delay 1 s" (and the impulses it does
// not draw, "plus 1·δ(t) at t = 0, not drawn"), or the numerical path's
// verdict, "Agrees within 3e-9: two accurate methods"; with the five-pole
// sampler its verdict (VerdictText), and after an inaccurate one that the
// accurate method draws the curve.  Plain text (UTF-8).
#pragma once

#include <string>

#include "accurate/response_split.h"
#include "laplace/curve_check.h"
#include "laplace/response.h"
#include "session/plot_session.h"
#include "structure/structure_analysis.h"
#include "time_view/plot_scale.h"

namespace tdplot {

// The account of a curve the session drew (Latest(), or any shown curve)
// at scale: the one call the window needs after a Plot or a new view.
std::string CurveStatusText(const SessionCurve& curve, const PlotScale& scale);

// Its parts.  The exact curve of a trusted structure for the response
// shown: the kind, the order (the number of poles of F), the dominant
// poles (at most two, a pair by its upper member) or the delays, then the
// impulses of the response.
std::string ExactText(const CurveStructure& structure, Response response);
// The numerical path's verdict: its Euler and Talbot curves agree within
// the deviation (rounded up to one digit), or do not, or one of them could
// not evaluate F.
std::string NumericalVerdictText(const CurveCheck& check, const PlotScale& scale);
// After an inaccurate five-pole verdict.
std::string AccurateMethodHintText();
// One impulse as a figure labels it: "1·δ(t)", "-2·δ'(t - 1)".
std::string ImpulseLabel(const Impulse& impulse);

}  // namespace tdplot
