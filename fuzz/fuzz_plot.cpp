// Fuzz target: the Plot command on arbitrary expression text, drawing into a
// 400 x 256 picture that is surrounded by a guard band, and after a drawn
// curve the check by the second method, as the window runs it.  Half of the
// inputs run at the default view, the others at a scale that a hash of the
// text picks (ScaleOf).
//
// The picture lies inside one block of (400 + 2G) x (256 + 2G) bytes at the
// block's stride; row y of the picture is block row G + y from column G on,
// so rows[0] is the lowest address, as the raster code requires.  Every
// run refills the block with a guard value and the picture with the
// start-up picture (Clear on a blank one), then checks:
//   - no guard byte changed (any write outside the picture);
//   - a Drawn outcome changed picture pixels to the curve index only; any
//     other outcome left the picture as it was, with a message;
//   - the sampler wrote samples 0..398 and nothing after them; a refused
//     text (120 characters or more) touched neither the samples nor
//     CurrentExpression;
//   - no plot passes the range check with a NaN among the checked samples
//     (the comparison with it is a trapped invalid operation), where the
//     scale has a range check;
//   - the check of a drawn curve changes nothing: not the picture, the
//     samples, CurrentExpression, TransferValue, the variables and "ans",
//     nor the floating-point traps (masked again after a fault inside it);
//   - its verdict agrees with its fields: Unknown has no deviation and no
//     disagreements, Ok a deviation within the tolerance and none, and
//     Inaccurate a larger one inside a disagreement; every time is one of
//     the checked sample times, and the disagreements run in time order
//     without overlapping.
// A fault or an evaluation error inside the check may only make its verdict
// Unknown: a crash, a sanitizer finding or a leak (a jump out of the trapped
// region past an allocation) is a finding.
// The input is the text as it is, NUL bytes included; inputs longer than
// 119 bytes check the refusal path.  The evaluator is reset before every
// input so that each input reproduces on its own.
#include <fenv.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "time_view/check_command.h"
#include "time_view/plot_area.h"
#include "time_view/plot_command.h"
#include "time_view/plot_scale.h"
#include "expr/evaluator.h"
#include "expr/float_traps.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_state.h"
#include "laplace/time_grid.h"

namespace tdplot {
namespace {

constexpr int kGuard = 32;
constexpr int kStride = kPictureWidth + 2 * kGuard;
constexpr int kBlockRows = kPictureHeight + 2 * kGuard;
constexpr std::uint8_t kGuardValue = 0xA5;  // no index the picture uses
// A quiet NaN with a payload that no computation produces.
constexpr std::uint64_t kUnwrittenSample = 0x7FF8DEADBEEF0001ULL;

std::uint8_t g_block[kBlockRows * kStride];
std::uint8_t* g_rows[kPictureHeight];
std::uint8_t g_startPicture[kPictureHeight][kPictureWidth];
double g_samples[kSampleCapacity];
// The picture block, the samples and the sample times of the check.
std::uint8_t g_blockBeforeCheck[kBlockRows * kStride];
double g_samplesBeforeCheck[kSampleCapacity];
constexpr int kCheckedCount = kDrawnSegments + 1;
double g_checkTimes[kCheckedCount];

// The scale of one input, picked by a hash of its text so that the text
// stays the whole input: half of all inputs run at the default view, the
// rest at a step response, the far ends of the span and amplitude ranges,
// or without the range check (Auto amplitude draws at a fixed A, leaving
// non-finite samples out).
PlotScale g_scale;

PlotScale ScaleOf(const std::uint8_t* data, std::size_t size) {
  std::uint32_t hash = 2166136261u;  // FNV-1a
  for (std::size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 16777619u;
  PlotScale scale;
  switch (hash % 8) {
    case 4: scale.response = Response::Step; break;
    case 5: scale.span = kSmallestSpan; scale.fullScale = kLargestFullScale; break;
    case 6: scale.span = kLargestSpan; scale.fullScale = kSmallestFullScale; scale.response = Response::Step; break;
    case 7: scale.span = 3e-3; scale.fullScale = 2e3; scale.rangeChecked = false; break;
    default: break;
  }
  return scale;
}

bool IsUnwritten(double v) {
  std::uint64_t bits = 0;
  std::memcpy(&bits, &v, sizeof bits);
  return bits == kUnwrittenSample;
}

void SetUpOnce() {
  static bool done = false;
  if (done) return;
  // The start-up picture, drawn once into a plain block of its own: Clear
  // fills height * stride bytes from rows[0], which the guarded block must
  // never see.
  std::uint8_t* plainRows[kPictureHeight];
  for (int y = 0; y < kPictureHeight; ++y) plainRows[y] = g_startPicture[y];
  ClearCommand(plainRows);
  for (int y = 0; y < kPictureHeight; ++y) g_rows[y] = g_block + (kGuard + y) * kStride + kGuard;
  done = true;
}

void PreparePicture() {
  std::memset(g_block, kGuardValue, sizeof g_block);
  for (int y = 0; y < kPictureHeight; ++y) std::memcpy(g_rows[y], g_startPicture[y], kPictureWidth);
  for (double& v : g_samples) std::memcpy(&v, &kUnwrittenSample, sizeof v);
}

void CheckGuardBand() {
  for (int r = 0; r < kBlockRows; ++r) {
    const bool pictureRow = r >= kGuard && r < kGuard + kPictureHeight;
    for (int c = 0; c < kStride; ++c) {
      if (pictureRow && c >= kGuard && c < kGuard + kPictureWidth) continue;
      FuzzRequire(g_block[r * kStride + c] == kGuardValue, "guard byte at picture (x %d, y %d) became %d",
                  c - kGuard, r - kGuard, g_block[r * kStride + c]);
    }
  }
}

void CheckPicture(bool drawn) {
  for (int y = 0; y < kPictureHeight; ++y) {
    for (int x = 0; x < kPictureWidth; ++x) {
      const std::uint8_t now = g_rows[y][x];
      if (now == g_startPicture[y][x]) continue;
      FuzzRequire(drawn, "pixel (%d, %d) changed to %d without a drawn curve", x, y, now);
      FuzzRequire(now == kCurveIndex, "pixel (%d, %d) changed to %d, not the curve index", x, y, now);
    }
  }
}

void CheckSamples(bool sampled, bool refused) {
  for (int k = 0; k < kSampleCapacity; ++k) {
    const bool unwritten = IsUnwritten(g_samples[k]);
    if (refused || k >= kPlotSampleCount) {
      FuzzRequire(unwritten, "sample %d written (refused text: %d)", k, refused ? 1 : 0);
    } else if (sampled) {
      FuzzRequire(!unwritten, "sample %d not written", k);
      // The range check compares every checked sample, and an ordered
      // comparison that meets a NaN is an invalid operation: such a plot
      // must end in a fault, never pass the check.
      FuzzRequire(!g_scale.rangeChecked || k >= kCheckedSamples || !std::isnan(g_samples[k]),
                  "checked sample %d is NaN", k);
    }
  }
}

bool IsCheckTime(double t) {
  for (const double time : g_checkTimes) {
    if (SameBits(t, time)) return true;
  }
  return false;
}

void CheckVerdict(const CurveCheck& check) {
  const int verdict = static_cast<int>(check.verdict);
  const std::size_t spans = check.disagreements.size();
  FuzzRequire(IsCheckTime(check.time), "verdict %d at t = %.17g, not a checked sample time", verdict, check.time);
  switch (check.verdict) {
    case Verdict::Unknown:
      FuzzRequire(std::isnan(check.deviation) && spans == 0, "Unknown with deviation %g and %zu disagreements",
                  check.deviation, spans);
      break;
    case Verdict::Ok:
      FuzzRequire(check.deviation >= 0 && check.deviation <= g_scale.Tolerance() && spans == 0,
                  "Ok with deviation %g and %zu disagreements", check.deviation, spans);
      break;
    case Verdict::Inaccurate: {
      // Both curves are clipped to the picture's range before comparing.
      FuzzRequire(check.deviation > g_scale.Tolerance() && check.deviation <= 2 * g_scale.Clip() && spans > 0,
                  "Inaccurate with deviation %g and %zu disagreements", check.deviation, spans);
      bool largestInside = false;
      double previousEnd = -HUGE_VAL;
      for (const TimeSpan& span : check.disagreements) {
        FuzzRequire(IsCheckTime(span.from) && IsCheckTime(span.to) && span.from <= span.to && span.from > previousEnd,
                    "disagreement %.17g .. %.17g after one that ends at %.17g", span.from, span.to, previousEnd);
        previousEnd = span.to;
        largestInside = largestInside || (span.from <= check.time && check.time <= span.to);
      }
      FuzzRequire(largestInside, "the largest deviation, at t = %g, lies in no disagreement", check.time);
      break;
    }
  }
}

// The check after a drawn curve, as the window runs it, and what it must
// leave as it found it.
void CheckDrawnCurve() {
  std::memcpy(g_blockBeforeCheck, g_block, sizeof g_block);
  std::memcpy(g_samplesBeforeCheck, g_samples, sizeof g_samples);
  char expression[kExpressionCapacity];
  std::memcpy(expression, CurrentExpression, sizeof expression);
  const Complex transferValue = TransferValue;
  const EvaluatorState state = SaveEvaluatorState();
  const int traps = fegetexcept();

  const CurveCheck check = CheckPlot(g_samples, g_scale);

  FuzzRequire(std::memcmp(g_block, g_blockBeforeCheck, sizeof g_block) == 0, "the check changed the picture");
  FuzzRequire(std::memcmp(g_samples, g_samplesBeforeCheck, sizeof g_samples) == 0, "the check changed the samples");
  FuzzRequire(std::memcmp(expression, CurrentExpression, sizeof expression) == 0,
              "the check changed CurrentExpression");
  FuzzRequire(SameBits(TransferValue, transferValue), "the check changed TransferValue");
  FuzzRequire(SameState(SaveEvaluatorState(), state), "the check changed the variables or ans");
  FuzzRequire(fegetexcept() == traps && !InsideTrappedRegion(), "the check left the traps at %#x (before: %#x)",
              static_cast<unsigned>(fegetexcept()), static_cast<unsigned>(traps));
  CheckVerdict(check);
}

}  // namespace
}  // namespace tdplot

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tdplot;
  SetUpOnce();
  ResetEvaluator();
  PreparePicture();
  char expressionBefore[kExpressionCapacity];
  std::memcpy(expressionBefore, CurrentExpression, sizeof expressionBefore);

  const std::string_view text(reinterpret_cast<const char*>(data), size);
  g_scale = ScaleOf(data, size);
  // The times the sampler and the check walk, as the scale gives them.
  WalkTimeGrid(g_scale.Step(), HUGE_VAL, g_scale.Step(), kCheckedCount,
               [](int k, double t) { g_checkTimes[k] = t; });
  const PlotOutcome outcome = PlotCommand(g_rows, text, g_samples, g_scale);

  CheckGuardBand();
  const bool drawn = outcome.kind == PlotOutcome::Drawn;
  CheckPicture(drawn);
  FuzzRequire(drawn == outcome.message.empty(), "outcome %d with message \"%s\"", static_cast<int>(outcome.kind),
              outcome.message.c_str());
  FuzzRequire(outcome.sampled == (outcome.kind != PlotOutcome::Failed), "outcome %d, sampled %d",
              static_cast<int>(outcome.kind), outcome.sampled ? 1 : 0);
  const bool refused = size >= kExpressionCapacity;
  if (refused) {
    FuzzRequire(outcome.kind == PlotOutcome::Failed, "a text of %zu characters was not refused", size);
    FuzzRequire(std::memcmp(expressionBefore, CurrentExpression, sizeof expressionBefore) == 0,
                "a refused text changed CurrentExpression");
  }
  CheckSamples(outcome.sampled, refused);
  if (drawn) CheckDrawnCurve();
  return 0;
}
