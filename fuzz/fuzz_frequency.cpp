// Fuzz target: the frequency view on arbitrary expression text, as the
// window and tdplot-cli run it (the frequency plots of a session), and the
// drawing of its curve into a 400 x 256 picture surrounded by a guard band.
// Checks:
//   - a Plot leaves the variables it starts from, the module's state,
//     CurrentExpression and TransferValue as it found them, and the traps
//     masked;
//   - drawn exactly when there is no message; a curve that is not drawn
//     leaves the picture as it was;
//   - the picture holds only the palette indices 0, 2, 10 and 14;
//   - the Auto range is 2 to 8 whole decades; the scales are 10 x 2^n dB
//     and 45 x 2^n degrees, and they hold every drawn value;
//   - readouts are NaN or finite (a peak may be +infinity: unbounded), with
//     their frequencies positive;
//   - drawing the curve into the guarded block writes nothing outside the
//     picture and nothing but the curve index.
// The phase budget bounds the work on any text: no hang.  The evaluator is
// reset before every input so that each input reproduces on its own.
#include <fenv.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "frequency_view/frequency_plots.h"
#include "time_view/plot_area.h"
#include "time_view/plot_command.h"
#include "expr/evaluator.h"
#include "expr/float_traps.h"
#include "frequency_view/frequency_picture.h"
#include "fuzz/fuzz_check.h"
#include "fuzz/fuzz_state.h"

namespace tdplot {
namespace {

constexpr int kGuard = 16;
constexpr int kStride = kPictureWidth + 2 * kGuard;
constexpr int kBlockRows = kPictureHeight + 2 * kGuard;
constexpr std::uint8_t kGuardValue = 0xA5;

std::uint8_t g_block[kBlockRows * kStride];
std::uint8_t* g_rows[kPictureHeight];

bool IsLadder(double division, double base) {
  const double steps = std::log2(division / base);
  return steps >= 0 && steps == std::floor(steps);
}

void CheckReadout(double value, const char* name) {
  FuzzRequire(std::isnan(value) || std::isfinite(value), "%s is %g", name, value);
}

void CheckFrequency(double w, const char* name) {
  FuzzRequire(std::isnan(w) || (std::isfinite(w) && w > 0), "%s at %g", name, w);
}

void CheckCurve(const FrequencyPlots& plots, const FrequencyCurve& curve) {
  const FrequencyRange& range = plots.Range();
  const double width = range.high - range.low;
  FuzzRequire(range.low == std::floor(range.low) && range.high == std::floor(range.high) && width >= 2 && width <= 8,
              "Auto range %g .. %g", range.low, range.high);
  const FrequencyAxes& axes = plots.Axes();
  FuzzRequire(IsLadder(axes.magnitude.division, kDbLadderBase), "dB division %g", axes.magnitude.division);
  FuzzRequire(IsLadder(axes.phase.division, kDegreeLadderBase), "degree division %g", axes.phase.division);
  for (int x = 0; x < kFrequencyColumns; ++x) {
    const double db = curve.columns.db[x];
    const double deg = curve.columns.phase[x];
    if (std::isfinite(db)) {
      FuzzRequire(db <= axes.magnitude.top + 0.01 && db >= axes.magnitude.Bottom() - 0.01,
                  "%g dB outside %g .. %g", db, axes.magnitude.Bottom(), axes.magnitude.top);
    }
    if (std::isfinite(deg)) {
      FuzzRequire(deg <= axes.phase.top + 0.1 && deg >= axes.phase.Bottom() - 0.1, "%g degrees outside %g .. %g",
                  deg, axes.phase.Bottom(), axes.phase.top);
    }
  }
  const FrequencyReadouts& r = curve.readouts;
  CheckReadout(r.dcDb, "DC level");
  FuzzRequire(std::isnan(r.peakDb) || !std::isinf(r.peakDb) || r.peakDb > 0, "peak %g", r.peakDb);
  CheckReadout(r.gainMarginDb, "gain margin");
  CheckReadout(r.phaseMarginDeg, "phase margin");
  FuzzRequire(std::isnan(r.phaseMarginDeg) || (r.phaseMarginDeg > -180 && r.phaseMarginDeg <= 180),
              "phase margin %g", r.phaseMarginDeg);
  CheckFrequency(r.bandwidth, "bandwidth");
  CheckFrequency(r.peakW, "peak");
  CheckFrequency(r.phaseCrossoverW, "phase crossover");
  CheckFrequency(r.gainCrossoverW, "gain crossover");

  // The curve again, into the guarded block.
  std::memset(g_block, kGuardValue, sizeof g_block);
  for (int y = 0; y < kPictureHeight; ++y) {
    g_rows[y] = g_block + (kGuard + y) * kStride + kGuard;
    std::memset(g_rows[y], 0, kPictureWidth);
  }
  DrawFrequencyCurve(g_rows, axes, curve.columns);
  for (int row = 0; row < kBlockRows; ++row) {
    for (int c = 0; c < kStride; ++c) {
      const std::uint8_t v = g_block[row * kStride + c];
      const bool inside = row >= kGuard && row < kGuard + kPictureHeight && c >= kGuard && c < kGuard + kPictureWidth;
      if (inside) {
        FuzzRequire(v == 0 || v == kCurveIndex, "pixel (%d, %d) is %d", c - kGuard, row - kGuard, v);
      } else {
        FuzzRequire(v == kGuardValue, "guard byte at (%d, %d) became %d", c - kGuard, row - kGuard, v);
      }
    }
  }
}

}  // namespace
}  // namespace tdplot

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tdplot;
  static auto store = [] {
    auto s = std::make_unique<XImage3Store>(1);
    SetUpPlotArea(*s);
    return s;
  }();
  ResetEvaluator();
  FrequencyPlots plots(*store, 0);
  plots.Clear();
  const std::vector<std::uint8_t> cleared = PixelsOf(store->Bitmaps[0]);
  std::strcpy(CurrentExpression, "before");
  TransferValue = Complex(1.5, -2.5);
  const EvaluatorState state = SaveEvaluatorState();
  const int traps = fegetexcept();

  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const FrequencyPlotReport report = plots.Plot(text, state);

  FuzzRequire(SameState(SaveEvaluatorState(), state), "the frequency view changed the variables or ans");
  FuzzRequire(std::strcmp(CurrentExpression, "before") == 0, "the frequency view changed CurrentExpression");
  FuzzRequire(SameBits(TransferValue.re, 1.5) && SameBits(TransferValue.im, -2.5),
              "the frequency view changed TransferValue");
  FuzzRequire(fegetexcept() == traps && !InsideTrappedRegion(), "the traps were left at %#x",
              static_cast<unsigned>(fegetexcept()));
  FuzzRequire(report.drawn == report.message.empty(), "drawn %d with message \"%s\"", report.drawn ? 1 : 0,
              report.message.c_str());
  const std::vector<std::uint8_t> pixels = PixelsOf(store->Bitmaps[0]);
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    const int v = pixels[i];
    FuzzRequire(v == 0 || v == 2 || v == 10 || v == 14, "pixel %zu has index %d", i, v);
    if (!report.drawn) FuzzRequire(v == cleared[i], "a refused curve changed pixel %zu", i);
  }
  if (report.drawn) CheckCurve(plots, *report.curve);
  return 0;
}
