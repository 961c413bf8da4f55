// What the user chose to see: the view (the time response or the frequency
// response); for the time view the response shown, the time span across
// the picture and the amplitude at its top edge, each its default, Auto or
// a typed value; for the frequency view its range (Auto or typed) and
// unit.  And the texts that set them, as the command line and the window's
// "Other..." dialogs take them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "frequency/frequency_range.h"
#include "laplace/response.h"

namespace tdplot {

inline constexpr double kDefaultSpan = 10.0;        // seconds across the picture
inline constexpr double kDefaultFullScale = 1.28;   // value at the top edge: 100 rows a unit
inline constexpr double kSmallestSpan = 1e-9;
inline constexpr double kLargestSpan = 1e9;
inline constexpr double kSmallestFullScale = 1e-12;
inline constexpr double kLargestFullScale = 1e12;

enum class ViewKind { Time, Frequency };

// How the time view computes f(t): the five-pole sampler, or the accurate
// method (the exact response of F's structure, else two high-accuracy
// numerical inversions that check each other).
enum class Method { FivePole, Accurate };

// The frequency view's range and unit.  A range typed as plain numbers
// keeps its numbers in whatever unit is chosen; one typed with a unit ("1
// Hz, 1 kHz") keeps its frequencies, shown in the unit chosen.
struct FrequencySettings {
  bool autoRange = true;
  double low = -1;  // log10 of the typed ends, when not autoRange
  double high = 1;
  // The unit low and high are in when the range was typed with one.
  std::optional<FrequencyUnit> typedUnit;
  FrequencyUnit unit = FrequencyUnit::RadPerSecond;

  bool operator==(const FrequencySettings&) const = default;
  // The typed range in the unit (the Auto range is the view's to choose).
  FrequencyRange TypedRange() const;
};

struct ViewSettings {
  Response response = Response::Impulse;
  bool autoSpan = false;
  double span = kDefaultSpan;  // when not autoSpan
  bool autoAmplitude = false;
  double fullScale = kDefaultFullScale;  // when not autoAmplitude; the range check holds at 110/128 of it
  ViewKind view = ViewKind::Time;
  FrequencySettings frequency;
  Method method = Method::FivePole;
  // Each curve since Clear in a colour of its own (and a legend beside the
  // picture) rather than all in the picture's yellow.
  bool colourCurves = false;

  bool operator==(const ViewSettings&) const = default;
};

// Each sets its part of settings from text and returns true, or leaves
// settings as they were and puts a message naming the accepted forms into
// error.  Blanks around the text do not matter; letters do.
//   response:  "impulse" or "step"
//   span:      "auto", or a time: a number with an optional unit ns, us, µs,
//              ms, s or ks ("5 ms", "20us", "2.5e-3"), from 1 ns to 1e9 s
//   amplitude: "fixed" (1.28), "auto", or a number from 1e-12 to 1e12
bool ParseResponse(std::string_view text, ViewSettings& settings, std::string& error);
bool ParseSpan(std::string_view text, ViewSettings& settings, std::string& error);
bool ParseAmplitude(std::string_view text, ViewSettings& settings, std::string& error);
//   method:      "five-pole" or "accurate"
bool ParseMethod(std::string_view text, ViewSettings& settings, std::string& error);
//   view:        "time" or "frequency"
//   freq-range:  "auto", or "WMIN,WMAX" with 0 < WMIN < WMAX <= 1e12 WMIN,
//                each a number with an optional unit (TypedFrequencyRange)
//   freq-unit:   "rad/s" or "Hz"
bool ParseView(std::string_view text, ViewSettings& settings, std::string& error);
bool ParseFrequencyRangeSetting(std::string_view text, ViewSettings& settings, std::string& error);
bool ParseFrequencyUnitSetting(std::string_view text, ViewSettings& settings, std::string& error);

// The command-line options that set the view, shared by tdplot and
// tdplot-cli: "--response", "--span", "--amplitude", "--method", "--view",
// "--freq-range", "--freq-unit".  ParseViewOption sets
// the option's part from value; a bad value gives false and an error that
// names the option.
bool IsViewOption(std::string_view option);
bool ParseViewOption(std::string_view option, std::string_view value, ViewSettings& settings, std::string& error);
// The options above that belong to the frequency view ("--freq-...").
bool IsFrequencyOption(std::string_view option);

// The typed values alone, as the window's "Other..." dialogs take them:
// a time (in seconds) and an amplitude, without the keywords.
bool ParseSpanValue(std::string_view text, double& seconds, std::string& error);
bool ParseAmplitudeValue(std::string_view text, double& fullScale, std::string& error);
// "rad/s" or "Hz" (exactly); false with a message naming both otherwise.
bool ParseFrequencyUnit(std::string_view text, FrequencyUnit& unit, std::string& error);
// A typed frequency range: "WMIN,WMAX", blanks around either end allowed,
// each a finite number with an optional unit: Hz, kHz, MHz, GHz, rad/s,
// krad/s, Mrad/s or Grad/s ("1 Hz, 1 kHz", "10 rad/s, 10 krad/s", "0.1,
// 1e4"), with 0 < WMIN < WMAX <= 1e12 WMIN.  An end without a unit takes
// the other end's base unit ("1, 2 kHz" is 1 Hz to 2 kHz); two ends in
// different units meet in the first one's.  low and high are log10 of the
// ends in unit, which is empty when neither end has one.
struct TypedFrequencyRange {
  double low = 0;
  double high = 0;
  std::optional<FrequencyUnit> unit;
};
bool ParseTypedFrequencyRange(std::string_view text, TypedFrequencyRange& range, std::string& error);
// The same into a range: plain numbers are taken in range.unit, ends with
// a unit are converted into it.  Sets low/high, keeps the unit.
bool ParseFrequencyRange(std::string_view text, FrequencyRange& range, std::string& error);
// A frequency for --freq-at: one finite number above 0.
bool ParseFrequencyValue(std::string_view text, double& value, std::string& error);

// The settings as the command line would write them ("--span 5e-3"):
// "impulse"/"step", "five-pole"/"accurate", "auto" or the span in seconds, "fixed"/"auto" or the
// value, each number with %.6g.
std::string ResponseText(Response response);
std::string MethodText(Method method);
std::string SpanText(const ViewSettings& settings);
std::string AmplitudeText(const ViewSettings& settings);

}  // namespace tdplot
