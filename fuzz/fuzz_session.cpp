// Fuzz target: the plot session at arbitrary views.  Up to three texts are
// plotted at one view (impulse or step; span 10 s, Auto or a typed one
// from the far ends of the range; amplitude fixed, Auto or typed; the
// five-pole or the accurate method), then the
// session is redrawn at a second view and again at the first.  This drives
// the Auto span's scan and refinement, the Auto amplitude, the scaled range
// check and the check at every scale over whatever F the texts define.
//
// Input: byte 0 picks the first view, byte 1 the second (bit 6: the
// accurate method); the rest is the
// texts, separated by newlines.  Checks after every step:
//   - the picture holds only the background, grid, frame and curve indexes;
//   - a Plot report agrees with itself: Drawn exactly when there is no
//     message, a check only for a drawn curve (exact only with the accurate
//     method), an Auto amplitude within its range and a span within the
//     accepted one;
//   - a redraw leaves the session's variables and "ans", the module's
//     state and CurrentExpression (neither of which a session uses) and
//     the floating-point traps as it found them;
//   - redrawing at the first view again gives the picture the Plots left:
//     drawing curve by curve and rendering all at once must agree.
// A crash, a hang, a sanitizer finding or a leak is a finding too.
#include <fenv.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <vector>

#include "time_view/plot_area.h"
#include "session/plot_session.h"
#include "expr/evaluator.h"
#include "expr/float_traps.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_state.h"
#include "ximage3/ximage3_store.h"

namespace tdplot {
namespace {

constexpr double kSpans[] = {kDefaultSpan, 0.0 /* Auto */, kSmallestSpan, 3e-3, kLargestSpan, 2e4, 0.25, 1e3};
constexpr double kFullScales[] = {kDefaultFullScale, 0.0 /* Auto */, kSmallestFullScale, kLargestFullScale};

ViewSettings ViewOf(std::uint8_t byte) {
  ViewSettings view;
  view.response = (byte & 1) ? Response::Step : Response::Impulse;
  const double span = kSpans[(byte >> 1) & 7];
  view.autoSpan = span == 0.0;
  if (!view.autoSpan) view.span = span;
  const double fullScale = kFullScales[(byte >> 4) & 3];
  view.autoAmplitude = fullScale == 0.0;
  if (!view.autoAmplitude) view.fullScale = fullScale;
  view.method = (byte & 0x40) != 0 ? Method::Accurate : Method::FivePole;
  return view;
}

void CheckIndexes(const std::vector<std::uint8_t>& pixels) {
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const int index = pixels[i];
    FuzzRequire(index == kBackgroundIndex || index == kFineGridIndex || index == kFrameIndex || index == kCurveIndex,
                "pixel %zu has index %d", i, index);
  }
}

void CheckScale(const PlotScale& scale, const ViewSettings& view) {
  FuzzRequire(scale.response == view.response, "scale response %d, view %d", static_cast<int>(scale.response),
              static_cast<int>(view.response));
  FuzzRequire(scale.method == view.method, "scale method %d, view %d", static_cast<int>(scale.method),
              static_cast<int>(view.method));
  FuzzRequire(scale.span >= kSmallestSpan && scale.span <= kLargestSpan, "span %g", scale.span);
  FuzzRequire(view.autoSpan || scale.span == view.span, "span %g, view %g", scale.span, view.span);
  FuzzRequire(scale.fullScale > 0 && (view.autoAmplitude || scale.fullScale == view.fullScale), "full scale %g",
              scale.fullScale);
}

void CheckReport(const PlotReport& report, const ViewSettings& view) {
  const bool drawn = report.outcome.kind == PlotOutcome::Drawn;
  FuzzRequire(drawn == report.outcome.message.empty(), "outcome %d with message \"%s\"",
              static_cast<int>(report.outcome.kind), report.outcome.message.c_str());
  FuzzRequire(drawn || report.check.verdict == Verdict::Unknown, "a check without a drawn curve");
  FuzzRequire(report.check.verdict != Verdict::Exact || view.method == Method::Accurate,
              "an exact verdict from the five-pole method");
  FuzzRequire(report.nonFiniteSamples >= 0 && report.nonFiniteSamples <= kPlotSampleCount, "%d non-finite samples",
              report.nonFiniteSamples);
  if (drawn) CheckScale(report.scale, view);
}

// SetView, and what it must leave as it found it.
ViewReport Redraw(PlotSession& session, const ViewSettings& view) {
  char expression[kExpressionCapacity];
  std::memcpy(expression, CurrentExpression, sizeof expression);
  const EvaluatorState variables = session.Variables();
  const EvaluatorState module = SaveEvaluatorState();
  const int traps = fegetexcept();
  const ViewReport report = session.SetView(view);
  FuzzRequire(std::memcmp(expression, CurrentExpression, sizeof expression) == 0,
              "a redraw changed CurrentExpression");
  FuzzRequire(SameState(session.Variables(), variables), "a redraw changed the session's variables or ans");
  FuzzRequire(SameState(SaveEvaluatorState(), module), "a redraw changed the module's variables or ans");
  FuzzRequire(fegetexcept() == traps && !InsideTrappedRegion(), "a redraw left the traps at %#x (before: %#x)",
              static_cast<unsigned>(fegetexcept()), static_cast<unsigned>(traps));
  CheckScale(report.scale, view);
  return report;
}

}  // namespace
}  // namespace tdplot

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tdplot;
  if (size < 2) return 0;
  ResetEvaluator();
  static XImage3Store store(1);
  static bool setUp = false;
  if (!setUp) {
    SetUpPlotArea(store);
    setUp = true;
  }
  PlotSession session(store);
  const ViewSettings first = ViewOf(data[0]);
  const ViewSettings second = ViewOf(data[1]);
  Redraw(session, first);

  std::string_view rest(reinterpret_cast<const char*>(data + 2), size - 2);
  for (int n = 0; n < 3 && !rest.empty(); ++n) {
    const std::size_t end = rest.find('\n');
    const std::string_view text = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    CheckReport(session.Plot(text), first);
    CheckIndexes(PixelsOf(store.Bitmaps[0]));
  }
  const std::vector<std::uint8_t> plotted = PixelsOf(store.Bitmaps[0]);

  Redraw(session, second);
  CheckIndexes(PixelsOf(store.Bitmaps[0]));
  Redraw(session, first);
  FuzzRequire(PixelsOf(store.Bitmaps[0]) == plotted, "redrawing at the first view changed the picture the Plots left");
  return 0;
}
