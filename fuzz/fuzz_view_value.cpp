// Fuzz target: the texts that set a view, as the command line and the
// window's "Other..." dialogs hand them over.  The input is split at NUL
// bytes into arguments for tdplot's start-up options; the whole input is
// also read as a span, an amplitude, a frequency range and a frequency.
// Checks:
//   - an accepted span is a finite time from 1 ns to 1e9 s, an accepted
//     amplitude a finite number from 1e-12 to 1e12, an accepted frequency
//     range at most 12 decades wide and a frequency above 0;
//   - a refused text leaves the value and the settings as they were and
//     gets a message that names the accepted forms;
//   - the start-up options either parse into such settings or name the
//     problem.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "options/startup_options.h"
#include "options/view_settings.h"
#include "fuzz/fuzz_check.h"

namespace tdplot {
namespace {

constexpr double kSlack = 1 + 1e-9;

void CheckSettings(const ViewSettings& view) {
  FuzzRequire(std::isfinite(view.span) && view.span >= kSmallestSpan / kSlack && view.span <= kLargestSpan * kSlack,
              "span %g", view.span);
  FuzzRequire(std::isfinite(view.fullScale) && view.fullScale >= kSmallestFullScale / kSlack &&
                  view.fullScale <= kLargestFullScale * kSlack,
              "full scale %g", view.fullScale);
  const FrequencySettings& f = view.frequency;
  FuzzRequire(f.autoRange || (std::isfinite(f.low) && std::isfinite(f.high) && f.low < f.high &&
                              f.high - f.low <= kWidestTypedRange * kSlack),
              "frequency range %g .. %g", f.low, f.high);
}

void CheckValues(std::string_view text) {
  double seconds = -1;
  std::string error;
  if (ParseSpanValue(text, seconds, error)) {
    FuzzRequire(std::isfinite(seconds) && seconds >= kSmallestSpan / kSlack && seconds <= kLargestSpan * kSlack,
                "span %g accepted", seconds);
  } else {
    FuzzRequire(seconds == -1, "a refused span changed the value");
    FuzzRequire(error.find("from 1 ns to 1e9 s") != std::string::npos, "span message: %s", error.c_str());
  }
  double fullScale = -1;
  error.clear();
  if (ParseAmplitudeValue(text, fullScale, error)) {
    FuzzRequire(std::isfinite(fullScale) && fullScale >= kSmallestFullScale / kSlack &&
                    fullScale <= kLargestFullScale * kSlack,
                "amplitude %g accepted", fullScale);
  } else {
    FuzzRequire(fullScale == -1, "a refused amplitude changed the value");
    FuzzRequire(error.find("from 1e-12 to 1e12") != std::string::npos, "amplitude message: %s", error.c_str());
  }
  FrequencyRange range;
  error.clear();
  if (ParseFrequencyRange(text, range, error)) {
    FuzzRequire(std::isfinite(range.low) && std::isfinite(range.high) && range.low < range.high &&
                    range.high - range.low <= kWidestTypedRange * kSlack,
                "frequency range %g .. %g accepted", range.low, range.high);
  } else {
    FuzzRequire(range == FrequencyRange{}, "a refused frequency range changed the range");
    FuzzRequire(error.find("WMIN,WMAX") != std::string::npos, "frequency range message: %s", error.c_str());
  }
  double w = -1;
  if (ParseFrequencyValue(text, w, error)) FuzzRequire(std::isfinite(w) && w > 0, "frequency %g accepted", w);
  for (const char* option : {"--response", "--span", "--amplitude", "--view", "--freq-range", "--freq-unit"}) {
    ViewSettings view;
    const ViewSettings before = view;
    error.clear();
    if (ParseViewOption(option, text, view, error)) {
      CheckSettings(view);
    } else {
      FuzzRequire(view == before, "a refused %s changed the settings", option);
      FuzzRequire(error.rfind(option, 0) == 0, "message without the option: %s", error.c_str());
    }
  }
}

}  // namespace
}  // namespace tdplot

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tdplot;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  CheckValues(text);

  std::vector<std::string> words{"tdplot"};
  std::size_t start = 0;
  for (std::size_t i = 0; i <= size; ++i) {
    if (i == size || data[i] == 0) {
      words.emplace_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  std::vector<const char*> argv;
  for (const std::string& w : words) argv.push_back(w.c_str());
  StartupOptions options;
  std::string error;
  if (ParseStartupOptions(static_cast<int>(argv.size()), argv.data(), options, error)) {
    CheckSettings(options.view);
  } else {
    FuzzRequire(!error.empty(), "a refused command line without a message");
  }
  return 0;
}
