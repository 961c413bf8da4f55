/*
 * Parses the view's texts (times, amplitudes, frequency units and ranges, and the keywords) into
 * ViewSettings, and writes them back as short text. Each parser trims blanks and checks the whole
 * value before touching its output; on a bad value it leaves an error naming the accepted forms.
 * kViewOptions ties each view option name to its parser, so ParseViewOption serves the command
 * line and the remembered view alike.
 */
#include "options/view_settings.h"

#include <charconv>
#include <cmath>

#include "texts/text_format.h"

namespace tdplot {
namespace {

// Units of time, each as a divisor or a multiplier of one second, so that
// "5 ms" is the double nearest to 0.005 (5 / 1000 rounds once).
struct TimeUnit {
  std::string_view name;
  double divisor;
  double multiplier;
};
// Names are matched exactly after trimming, so case counts and "MS" or "sec" is no unit. Only ks
// multiplies; every other unit divides.
constexpr TimeUnit kTimeUnits[] = {
    {"ns", 1e9, 1},       {"us", 1e6, 1},  {"\xC2\xB5s", 1e6, 1},  // micro sign
    {"\xCE\xBCs", 1e6, 1},                                         // Greek mu
    {"ms", 1e3, 1},       {"s", 1, 1},     {"ks", 1, 1e3},
};

// The limits hold to a few ulps, so that "0.001 us" counts as 1 ns.
constexpr double kSlack = 1e-12;

// These texts list the forms the parsers take, so a change to the units or limits needs the same
// change here.
constexpr const char* kSpanForms =
    "use auto or a time from 1 ns to 1e9 s: a number with an optional unit ns, us, \xC2\xB5s, ms, s or ks "
    "(\"5 ms\", \"20us\", \"2.5e-3\")";
constexpr const char* kAmplitudeForms = "use fixed, auto or a number from 1e-12 to 1e12 (\"2.5\", \"1e-3\")";

// Only spaces and tabs count as blanks. Any other whitespace stays and makes the text fail.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// A finite number at the start of text (no sign, no hex, no inf or nan);
// text keeps what follows it.
bool TakeNumber(std::string_view& text, double& value) {
  const char* end = text.data() + text.size();
  // std::from_chars reads no leading blanks or '+'. It stops at the first character that cannot
  // extend the number (the "m" of "5ms") and reports out of range for "1e400". It reads inf and
  // nan, but isfinite refuses them.
  const auto [stop, problem] = std::from_chars(text.data(), end, value, std::chars_format::general);
  if (problem != std::errc() || stop == text.data() || !std::isfinite(value)) return false;
  text.remove_prefix(static_cast<std::size_t>(stop - text.data()));
  return true;
}

// The whole of text, blanks around it aside, as one finite number.
bool WholeNumber(std::string_view text, double& value) {
  std::string_view rest = Trimmed(text);
  // rest must be empty after the number, so "2.5x" or "1 2" fails, while the trim above lets " 2.5
  // " pass.
  return TakeNumber(rest, value) && rest.empty();
}

bool Within(double value, double lowest, double highest) {
  // Scaling the limits by 1 ± kSlack lets values a rounding off the ends pass. For example, 0.001
  // us gives 0.001 / 1e6, which need not be exactly 1e-9 but still counts. This relies on positive
  // limits, which every caller here passes.
  return value >= lowest * (1 - kSlack) && value <= highest * (1 + kSlack);
}

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

const TimeUnit* UnitNamed(std::string_view name) {
  // No unit means seconds, so "2.5e-3" is 2.5 ms.
  if (name.empty()) name = "s";
  for (const TimeUnit& unit : kTimeUnits) {
    if (unit.name == name) return &unit;
  }
  return nullptr;
}

// Frequency units: a base unit and its multiple, each as a divisor or a
// multiplier, as the time units are.
struct FrequencyUnitName {
  std::string_view name;
  FrequencyUnit unit;
  double divisor;
  double multiplier;
};
// Every divisor here is 1: the multiplier alone takes kHz to Hz, krad/s to rad/s and so on. unit
// records the base unit an end was typed in.
constexpr FrequencyUnitName kFrequencyUnits[] = {
    {"Hz", FrequencyUnit::Hertz, 1, 1},          {"kHz", FrequencyUnit::Hertz, 1, 1e3},
    {"MHz", FrequencyUnit::Hertz, 1, 1e6},       {"GHz", FrequencyUnit::Hertz, 1, 1e9},
    {"rad/s", FrequencyUnit::RadPerSecond, 1, 1}, {"krad/s", FrequencyUnit::RadPerSecond, 1, 1e3},
    {"Mrad/s", FrequencyUnit::RadPerSecond, 1, 1e6}, {"Grad/s", FrequencyUnit::RadPerSecond, 1, 1e9},
};

// One end of a typed range: a value in the base unit of unit, or a plain
// number.
struct Frequency {
  double value = 0;
  std::optional<FrequencyUnit> unit;
};

bool TakeFrequency(std::string_view text, Frequency& frequency) {
  std::string_view rest = Trimmed(text);
  double value = 0;
  if (!TakeNumber(rest, value)) return false;
  rest = Trimmed(rest);
  if (rest.empty()) {
    frequency = {value, std::nullopt};
    return true;
  }
  // The unit must be all that is left after the number, spelled exactly. "1 kHz" and "1kHz" both
  // become 1000 with Hertz, while "1 khz" fails.
  for (const FrequencyUnitName& u : kFrequencyUnits) {
    if (u.name == rest) {
      frequency = {value / u.divisor * u.multiplier, u.unit};
      return true;
    }
  }
  return false;
}

// log10 of the factor that takes a frequency in unit `from` into `to`.
double UnitShift(FrequencyUnit from, FrequencyUnit to) {
  return from == to ? 0.0 : std::log10(RadPerUnit(from) / RadPerUnit(to));
}

// The value of an end in unit (a plain number stays as it is).
double InUnit(const Frequency& end, std::optional<FrequencyUnit> unit) {
  // A plain end, or a missing target unit, returns the number untouched. Only an end typed in a
  // unit other than the target is converted, through the ratio of RadPerUnit values.
  if (!end.unit || !unit || *end.unit == *unit) return end.value;
  return end.value * RadPerUnit(*end.unit) / RadPerUnit(*unit);
}

}  // namespace

bool ParseSpanValue(std::string_view text, double& seconds, std::string& error) {
  std::string_view rest = Trimmed(text);
  double value = 0;
  if (TakeNumber(rest, value)) {
    const TimeUnit* unit = UnitNamed(Trimmed(rest));
    const double inSeconds = unit != nullptr ? value / unit->divisor * unit->multiplier : 0.0;
    if (unit != nullptr && Within(inSeconds, kSmallestSpan, kLargestSpan)) {
      seconds = inSeconds;
      return true;
    }
  }
  error = Quoted(text) + " is not a time span: " + kSpanForms;
  return false;
}

bool ParseAmplitudeValue(std::string_view text, double& fullScale, std::string& error) {
  double value = 0;
  if (WholeNumber(text, value) && Within(value, kSmallestFullScale, kLargestFullScale)) {
    fullScale = value;
    return true;
  }
  error = Quoted(text) + " is not an amplitude: " + kAmplitudeForms;
  return false;
}

bool ParseFrequencyUnit(std::string_view text, FrequencyUnit& unit, std::string& error) {
  const std::string_view word = Trimmed(text);
  if (word == "rad/s" || word == "Hz") {
    unit = word == "Hz" ? FrequencyUnit::Hertz : FrequencyUnit::RadPerSecond;
    return true;
  }
  error = Quoted(text) + " is not a frequency unit: use rad/s or Hz";
  return false;
}

bool ParseTypedFrequencyRange(std::string_view text, TypedFrequencyRange& range, std::string& error) {
  // Only the first comma splits, so "1,2,3" leaves "2,3" for the high end, which then fails as a
  // frequency.
  const std::size_t comma = text.find(',');
  Frequency low;
  Frequency high;
  if (comma != std::string_view::npos && TakeFrequency(text.substr(0, comma), low) &&
      TakeFrequency(text.substr(comma + 1), high)) {
    // An end without a unit takes the other's base unit; mixed units meet
    // in the first one's.
    const std::optional<FrequencyUnit> unit = low.unit ? low.unit : high.unit;
    // For example, "1, 2 kHz" gives low 1 without a unit and high 2000 Hz, so unit is Hertz and
    // the range runs from 1 to 2000. "1 Hz, 10 rad/s" converts the high end into Hz.
    const double lowest = InUnit(low, unit);
    const double highest = InUnit(high, unit);
    // This refuses a zero or negative low end, equal ends and ranges wider than kWidestTypedRange
    // decades, before log10 could see a bad value.
    if (lowest > 0 && highest > lowest && highest <= lowest * std::pow(10.0, kWidestTypedRange)) {
      range = {std::log10(lowest), std::log10(highest), unit};
      return true;
    }
  }
  error = Quoted(text) +
          " is not a frequency range: use auto or WMIN,WMAX, two frequencies with 0 < WMIN < WMAX <= 1e12 WMIN, "
          "each a number with an optional unit Hz, kHz, MHz, GHz, rad/s, krad/s, Mrad/s or Grad/s "
          "(\"0.1,1e4\", \"1 Hz, 1 kHz\", \"10 rad/s, 10 krad/s\")";
  return false;
}

bool ParseFrequencyRange(std::string_view text, FrequencyRange& range, std::string& error) {
  TypedFrequencyRange typed;
  if (!ParseTypedFrequencyRange(text, typed, error)) return false;
  // Only a range typed with a unit is shifted into range.unit. Plain numbers are taken as already
  // in it, and range.unit itself never changes.
  const double shift = typed.unit ? UnitShift(*typed.unit, range.unit) : 0.0;
  range.low = typed.low + shift;
  range.high = typed.high + shift;
  return true;
}

bool ParseFrequencyValue(std::string_view text, double& value, std::string& error) {
  double v = 0;
  // Unlike span and amplitude, there is no upper limit and no unit: "1e300" passes but "1 Hz"
  // fails.
  if (WholeNumber(text, v) && v > 0) {
    value = v;
    return true;
  }
  error = Quoted(text) + " is not a frequency: use a number above 0 (\"1\", \"2.5e3\")";
  return false;
}

bool ParseResponse(std::string_view text, ViewSettings& settings, std::string& error) {
  const std::string_view word = Trimmed(text);
  if (word == "impulse" || word == "step") {
    settings.response = word == "step" ? Response::Step : Response::Impulse;
    return true;
  }
  error = Quoted(text) + " is not a response: use impulse or step";
  return false;
}

bool ParseSpan(std::string_view text, ViewSettings& settings, std::string& error) {
  // Auto only sets the flag, so span keeps its last value while autoSpan is set.
  if (Trimmed(text) == "auto") {
    settings.autoSpan = true;
    return true;
  }
  double seconds = 0;
  if (!ParseSpanValue(text, seconds, error)) return false;
  settings.autoSpan = false;
  settings.span = seconds;
  return true;
}

bool ParseAmplitude(std::string_view text, ViewSettings& settings, std::string& error) {
  const std::string_view word = Trimmed(text);
  if (word == "auto" || word == "fixed") {
    // Fixed means the default full scale, so it resets fullScale. Auto keeps the last value, as
    // the span does.
    settings.autoAmplitude = word == "auto";
    if (word == "fixed") settings.fullScale = kDefaultFullScale;
    return true;
  }
  double value = 0;
  if (!ParseAmplitudeValue(text, value, error)) return false;
  settings.autoAmplitude = false;
  settings.fullScale = value;
  return true;
}

bool ParseMethod(std::string_view text, ViewSettings& settings, std::string& error) {
  const std::string_view word = Trimmed(text);
  if (word == "five-pole" || word == "accurate") {
    settings.method = word == "accurate" ? Method::Accurate : Method::FivePole;
    return true;
  }
  error = Quoted(text) + " is not a method: use five-pole or accurate";
  return false;
}

bool ParseView(std::string_view text, ViewSettings& settings, std::string& error) {
  const std::string_view word = Trimmed(text);
  if (word == "time" || word == "frequency") {
    settings.view = word == "frequency" ? ViewKind::Frequency : ViewKind::Time;
    return true;
  }
  error = Quoted(text) + " is not a view: use time or frequency";
  return false;
}

bool ParseFrequencyRangeSetting(std::string_view text, ViewSettings& settings, std::string& error) {
  // Auto leaves low, high and typedUnit as they were; only autoRange changes.
  if (Trimmed(text) == "auto") {
    settings.frequency.autoRange = true;
    return true;
  }
  // The unit is kept with the ends, so that "--freq-range '1 Hz, 1 kHz'"
  // means the same before or after "--freq-unit".
  TypedFrequencyRange range;
  if (!ParseTypedFrequencyRange(text, range, error)) return false;
  settings.frequency.autoRange = false;
  settings.frequency.low = range.low;
  settings.frequency.high = range.high;
  // typedUnit stays empty for plain numbers, which then follow whichever unit is chosen later
  // through TypedRange.
  settings.frequency.typedUnit = range.unit;
  return true;
}

bool ParseFrequencyUnitSetting(std::string_view text, ViewSettings& settings, std::string& error) {
  return ParseFrequencyUnit(text, settings.frequency.unit, error);
}

FrequencyRange FrequencySettings::TypedRange() const {
  // For example, low 0 and high 3 typed in Hertz and shown in rad/s both shift by the same log10
  // ratio. With no typed unit, the logs pass through unchanged.
  const double shift = typedUnit ? UnitShift(*typedUnit, unit) : 0.0;
  return {low + shift, high + shift, unit};
}

namespace {

struct ViewOption {
  std::string_view name;
  bool (*parse)(std::string_view, ViewSettings&, std::string&);
};
// IsViewOption and ParseViewOption both search this table, so an option added here is at once
// accepted and parsed. Its name must include the dashes.
constexpr ViewOption kViewOptions[] = {
    {"--response", ParseResponse},
    {"--span", ParseSpan},
    {"--amplitude", ParseAmplitude},
    {"--method", ParseMethod},
    {"--view", ParseView},
    {"--freq-range", ParseFrequencyRangeSetting},
    {"--freq-unit", ParseFrequencyUnitSetting},
};

}  // namespace

bool IsViewOption(std::string_view option) {
  for (const ViewOption& o : kViewOptions) {
    if (o.name == option) return true;
  }
  return false;
}

// The test is by prefix alone, so it is true for any name beginning "--freq-", whether or not it
// is in kViewOptions.
bool IsFrequencyOption(std::string_view option) { return option.starts_with("--freq-"); }

bool ParseViewOption(std::string_view option, std::string_view value, ViewSettings& settings, std::string& error) {
  for (const ViewOption& o : kViewOptions) {
    if (o.name != option) continue;
    if (o.parse(value, settings, error)) return true;
    // The parser's message gets the option name in front, as in "--span: '5 xs' is not a time
    // span: ...".
    error = std::string(option) + ": " + error;
    return false;
  }
  error = "unknown option " + std::string(option);
  return false;
}

std::string ResponseText(Response response) { return response == Response::Step ? "step" : "impulse"; }

std::string MethodText(Method method) { return method == Method::Accurate ? "accurate" : "five-pole"; }

// %.6g keeps six significant digits, so 0.005 reads "0.005" but 1.23456789 reads "1.23457". The
// remembered view writes 17 digits instead.
std::string SpanText(const ViewSettings& settings) { return settings.autoSpan ? "auto" : Format("%.6g", settings.span); }

std::string AmplitudeText(const ViewSettings& settings) {
  if (settings.autoAmplitude) return "auto";
  return settings.fullScale == kDefaultFullScale ? "fixed" : Format("%.6g", settings.fullScale);
}

}  // namespace tdplot
