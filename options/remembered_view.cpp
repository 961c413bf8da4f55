/*
 * Turns ViewSettings into key/value entries and back. Each setting is written in the words its
 * command-line option reads, and read back through ParseViewOption as "--" plus its key. Colour
 * curves has no such option, so it alone is written and read here, as "on" or "off".
 */
#include "options/remembered_view.h"

#include <cmath>

#include "texts/text_format.h"

namespace tdplot {
namespace {

// %.17g gives enough digits for any double to read back as the same value.
std::string Exact(double v) { return Format("%.17g", v); }

// A flag on the command line, so it has words of its own here.
constexpr const char* kColourCurvesKey = "colour-curves";

bool ReadColourCurves(const std::string& value, ViewSettings& view) {
  if (value != "on" && value != "off") return false;
  view.colourCurves = value == "on";
  return true;
}

}  // namespace

std::string FrequencyRangeText(const FrequencySettings& frequency) {
  if (frequency.autoRange) return "auto";
  // low and high hold log10 of the ends, so low 0 and high 3 typed in Hertz give "1, 1000"
  // followed by the unit's name.
  std::string text = Exact(std::pow(10.0, frequency.low)) + ", " + Exact(std::pow(10.0, frequency.high));
  if (frequency.typedUnit) text += std::string(" ") + UnitName(*frequency.typedUnit);
  return text;
}

std::vector<SettingEntry> RememberedEntries(const ViewSettings& view) {
  return {
      {"response", ResponseText(view.response)},
      {"span", view.autoSpan ? "auto" : Exact(view.span)},
      {"amplitude", view.autoAmplitude                    ? "auto"
                    : view.fullScale == kDefaultFullScale ? "fixed"
                                                          : Exact(view.fullScale)},
      {"method", MethodText(view.method)},
      {"view", view.view == ViewKind::Frequency ? "frequency" : "time"},
      {"freq-unit", UnitName(view.frequency.unit)},
      {"freq-range", FrequencyRangeText(view.frequency)},
      {kColourCurvesKey, view.colourCurves ? "on" : "off"},
  };
}

bool ViewFromEntries(const std::vector<SettingEntry>& entries, ViewSettings& view) {
  // Reading into defaults rather than into view makes a missing entry mean its default, and a
  // repeated key leaves its last value. view changes only once every entry has read.
  ViewSettings read;
  for (const SettingEntry& entry : entries) {
    if (entry.key == kColourCurvesKey) {
      if (!ReadColourCurves(entry.value, read)) return false;
      continue;
    }
    const std::string option = "--" + entry.key;
    if (!IsViewOption(option)) continue;
    std::string error;
    if (!ParseViewOption(option, entry.value, read, error)) return false;
  }
  view = read;
  return true;
}

}  // namespace tdplot
