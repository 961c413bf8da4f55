/*
 * Tests the text parsers behind the view options: time spans with prefixes, full-scale amplitudes,
 * method and response words, and frequency ranges given as plain numbers or with Hz and rad/s
 * units. A parser that refuses its text leaves its output as it was and writes an error naming the
 * accepted forms. Frequency ranges hold the base-10 logarithms of their ends, so the checks
 * compare against log10 values or read the ends back through LowValue and HighValue. The last test
 * feeds --freq-range and --freq-unit in both orders through ParseViewOption, which shows that a
 * unit typed with the range outlasts the unit shown.
 */
#include "options/view_settings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tdplot {
namespace {

// Times with and without a unit, blanks anywhere around them; the decimal
// value of each is the double nearest to it.
TEST(ViewSettings, SpanValues) {
  // The accepted spans run from 1 ns to 1e9 s, and "1 ns", "0.001 us", "1e9" and "1e6 ks" (1e6 ×
  // 1e3 = 1e9 s) sit exactly on those ends and are taken.
  const struct {
    const char* text;
    double seconds;
  } cases[] = {
      {"10", 10},       {"5 ms", 0.005},  {"5ms", 0.005},     {" 20us ", 20e-6}, {"20 \xC2\xB5s", 20e-6},
      {"2.5e-3", 2.5e-3}, {"1 ks", 1000}, {"1 ns", 1e-9},     {"1e9", 1e9},      {"0.001 us", 1e-9},
      {"3 s", 3},       {"7.5\tms", 7.5e-3}, {"1e6 ks", 1e9}, {".5", 0.5},
  };
  for (const auto& c : cases) {
    double seconds = 0;
    std::string error;
    EXPECT_TRUE(ParseSpanValue(c.text, seconds, error)) << c.text << ": " << error;
    EXPECT_DOUBLE_EQ(seconds, c.seconds) << c.text;
  }
}

TEST(ViewSettings, BadSpansNameTheAcceptedForms) {
  // The refused texts include values just past the ends (1e-10, 1e10), a prefix in the wrong case
  // ("5 MS"), a leading plus, hex, a split unit, a doubled unit and characters after the unit.
  for (const char* text : {"0", "-1", "abc", "1e400", "nan", "inf", "5 parsec", "10 ms ms", "", "  ", "1e-10",
                           "1e10", "0x10", "5 MS", "+5", "auto", "5 m s", "1e-9s0"}) {
    double seconds = 42;
    std::string error;
    EXPECT_FALSE(ParseSpanValue(text, seconds, error)) << text;
    // seconds starts at 42, so any write by a failing parse would show here.
    EXPECT_EQ(seconds, 42) << text;
    // Every refusal, whatever its cause, lists both the range and the unit names.
    EXPECT_NE(error.find("from 1 ns to 1e9 s"), std::string::npos) << error;
    EXPECT_NE(error.find("ns, us"), std::string::npos) << error;
  }
}

TEST(ViewSettings, AmplitudeValues) {
  // Amplitudes are plain numbers from 1e-12 to 1e12 inclusive, with blanks allowed around them;
  // they have no unit, so EXPECT_EQ can compare them exactly.
  for (const auto& [text, value] : {std::pair{"2.5", 2.5}, {"1e-12", 1e-12}, {"1e12", 1e12}, {" 3 ", 3.0}}) {
    double fullScale = 0;
    std::string error;
    EXPECT_TRUE(ParseAmplitudeValue(text, fullScale, error)) << text << ": " << error;
    EXPECT_EQ(fullScale, value) << text;
  }
  // 1e-13 and 2e12 fall just outside the range, and "fixed" is refused here because only the
  // --amplitude option takes that word.
  for (const char* text : {"0", "-1", "abc", "1e400", "nan", "inf", "1e-13", "2e12", "5 V", "", "fixed"}) {
    double fullScale = 42;
    std::string error;
    EXPECT_FALSE(ParseAmplitudeValue(text, fullScale, error)) << text;
    EXPECT_EQ(fullScale, 42) << text;
    EXPECT_NE(error.find("1e-12 to 1e12"), std::string::npos) << error;
  }
}

// The keywords set their part; a bad value leaves the settings untouched.
TEST(ViewSettings, OptionsSetTheirPartOnly) {
  ViewSettings view;
  std::string error;
  // "auto" sets the auto flag instead of a value, and SpanText and AmplitudeText then print
  // "auto".
  ASSERT_TRUE(ParseViewOption("--span", "auto", view, error));
  ASSERT_TRUE(ParseViewOption("--amplitude", "auto", view, error));
  ASSERT_TRUE(ParseViewOption("--response", "step", view, error));
  EXPECT_TRUE(view.autoSpan);
  EXPECT_TRUE(view.autoAmplitude);
  EXPECT_EQ(view.response, Response::Step);
  EXPECT_EQ(SpanText(view) + " " + AmplitudeText(view) + " " + ResponseText(view.response), "auto auto step");
  // A typed span clears autoSpan, and amplitude "fixed" clears autoAmplitude and resets fullScale
  // to kDefaultFullScale; the span then prints as "0.005", not as the "5 ms" that was typed.
  ASSERT_TRUE(ParseViewOption("--span", "5 ms", view, error));
  ASSERT_TRUE(ParseViewOption("--amplitude", "fixed", view, error));
  EXPECT_EQ(SpanText(view) + " " + AmplitudeText(view), "0.005 fixed");
  EXPECT_EQ(view.fullScale, kDefaultFullScale);

  // After three refused options in a row, every field must still equal this copy.
  const ViewSettings before = view;
  EXPECT_FALSE(ParseViewOption("--span", "-1", view, error));
  // rfind at position 0 checks only how the error starts, which leaves the rest free to list the
  // accepted forms.
  EXPECT_EQ(error.rfind("--span: '-1' is not a time span", 0), 0u) << error;
  EXPECT_FALSE(ParseViewOption("--response", "ramp", view, error));
  EXPECT_EQ(error, "--response: 'ramp' is not a response: use impulse or step");
  EXPECT_FALSE(ParseViewOption("--amplitude", "big", view, error));
  EXPECT_TRUE(view == before);
  EXPECT_FALSE(IsViewOption("--spam"));
}

// The method is a word of two; any other leaves the settings as they were.
TEST(ViewSettings, MethodWords) {
  ViewSettings view;
  std::string error;
  EXPECT_EQ(view.method, Method::FivePole);
  // Blanks around the word are dropped, but its case and spelling must be exact, which is why
  // "Accurate" and "five_pole" fail below.
  ASSERT_TRUE(ParseViewOption("--method", " accurate ", view, error)) << error;
  EXPECT_EQ(view.method, Method::Accurate);
  EXPECT_EQ(MethodText(view.method), "accurate");
  for (const char* bad : {"Accurate", "five_pole", "exact", ""}) {
    EXPECT_FALSE(ParseViewOption("--method", bad, view, error)) << bad;
    EXPECT_EQ(error, "--method: '" + std::string(bad) + "' is not a method: use five-pole or accurate");
    // A refused word keeps the method from the last success, Accurate here.
    EXPECT_EQ(view.method, Method::Accurate);
  }
  ASSERT_TRUE(ParseViewOption("--method", "five-pole", view, error));
  EXPECT_EQ(MethodText(view.method), "five-pole");
}

// Typed frequency ranges, units and single frequencies: what is taken and
// what is refused.
TEST(FrequencyRangeText, TakesTwoOrderedNumbers) {
  FrequencyRange range;
  std::string error;
  ASSERT_TRUE(ParseFrequencyRange("0.1, 1e4", range, error)) << error;
  EXPECT_DOUBLE_EQ(range.LowValue(), 0.1);
  EXPECT_DOUBLE_EQ(range.HighValue(), 1e4);
  // 1e-3 to 1e9 is 12 decades and is taken, while "1e-3,1.1e9" in the refused list goes past that;
  // column 0 is the low end and column 399 lands on the high end.
  ASSERT_TRUE(ParseFrequencyRange("1e-3,1e9", range, error)) << error;  // exactly 12 decades
  EXPECT_DOUBLE_EQ(range.ColumnValue(0), 1e-3);
  // An absolute tolerance of 1e-3 at 1e9 is a relative error of about 1e-12.
  EXPECT_NEAR(range.ColumnValue(399), 1e9, 1e-3);
}

TEST(FrequencyRangeText, RefusesAndKeepsTheRange) {
  for (const char* text : {"1", "0,10", "-1,10", "10,1", "5,5", "1e-3,1.1e9", "nan,10", "1,inf", "abc", "1,x",
                           "1,2,3", "", ","}) {
    // The starting range is one that no refused text could produce, so any write to it would show.
    FrequencyRange range{-2, 3, FrequencyUnit::Hertz};
    std::string error;
    EXPECT_FALSE(ParseFrequencyRange(text, range, error)) << text;
    EXPECT_NE(error.find("frequency range"), std::string::npos) << text;
    EXPECT_EQ(range, (FrequencyRange{-2, 3, FrequencyUnit::Hertz})) << text;
  }
}

TEST(FrequencyRangeText, UnitsAndSingleFrequencies) {
  FrequencyUnit unit = FrequencyUnit::RadPerSecond;
  std::string error;
  EXPECT_TRUE(ParseFrequencyUnit("Hz", unit, error));
  EXPECT_EQ(unit, FrequencyUnit::Hertz);
  // Unit words are exact: "hz", "kHz", a bare "rad" and the empty text are all refused.
  for (const char* text : {"kHz", "hz", "rad", ""}) EXPECT_FALSE(ParseFrequencyUnit(text, unit, error)) << text;
  double w = 0;
  EXPECT_TRUE(ParseFrequencyValue("2.5e3", w, error));
  EXPECT_EQ(w, 2.5e3);
  // A single frequency must be one positive, finite number, so "1 2" is refused.
  for (const char* text : {"0", "-1", "abc", "nan", "inf", "1 2"}) EXPECT_FALSE(ParseFrequencyValue(text, w, error)) << text;
}

}  // namespace
}  // namespace tdplot

namespace tdplot {
namespace {

// Ends with units, as the time span takes them: the values are the ends in
// the unit named (or the numbers, with none), and an end without a unit
// takes the other's base unit.
TEST(FrequencyRangeText, TakesUnits) {
  // unit stays nullopt when neither end names a unit, and such plain numbers are then read in
  // whatever unit the view shows.
  const struct {
    const char* text;
    double low, high;
    std::optional<FrequencyUnit> unit;
  } cases[] = {
      {"1 Hz, 1 kHz", 1, 1e3, FrequencyUnit::Hertz},
      {"10 rad/s, 10 krad/s", 10, 1e4, FrequencyUnit::RadPerSecond},
      {"0.1, 1e4", 0.1, 1e4, std::nullopt},
      {"1Hz,2MHz", 1, 2e6, FrequencyUnit::Hertz},
      {" 50 , 5 GHz ", 50, 5e9, FrequencyUnit::Hertz},
      {"1 krad/s, 1 Mrad/s", 1e3, 1e6, FrequencyUnit::RadPerSecond},
      {"1 Grad/s,\t2 Grad/s", 1e9, 2e9, FrequencyUnit::RadPerSecond},
      // Mixed: the second end in the first one's unit (1 kHz = 2000 pi rad/s).
      {"10 rad/s, 1 kHz", 10, 2000 * 3.141592653589793, FrequencyUnit::RadPerSecond},
  };
  for (const auto& c : cases) {
    TypedFrequencyRange range;
    std::string error;
    ASSERT_TRUE(ParseTypedFrequencyRange(c.text, range, error)) << c.text << ": " << error;
    // The ends are the log10 of each value in the range's unit; for "10 rad/s, 1 kHz" the high end
    // is log10(2000π) ≈ 3.798.
    EXPECT_NEAR(range.low, std::log10(c.low), 1e-15) << c.text;
    EXPECT_NEAR(range.high, std::log10(c.high), 1e-15) << c.text;
    EXPECT_EQ(range.unit, c.unit) << c.text;
  }
  // The refused texts are lower-case units, a single end, descending or equal ends, a time unit, a
  // doubled unit, a bare "rad", 13 decades (1 Hz to 1e13 Hz) and a missing second end.
  for (const char* text : {"1 hz, 1 khz", "1 Hz", "1 kHz, 1 Hz", "1 s, 2 s", "1 Hz Hz, 2", "1 rad, 2 rad",
                           "1 Hz, 1e13 Hz", "0 Hz, 1 Hz", "1 kHz,"}) {
    // low starts at -5 so that a partial write by a failing parse would show.
    TypedFrequencyRange range{-5, 5, std::nullopt};
    std::string error;
    EXPECT_FALSE(ParseTypedFrequencyRange(text, range, error)) << text;
    EXPECT_EQ(range.low, -5) << text;
    // Every refusal shows the WMIN,WMAX form and lists the unit names, kHz among them.
    EXPECT_NE(error.find("WMIN,WMAX"), std::string::npos) << error;
    EXPECT_NE(error.find("kHz"), std::string::npos) << error;
  }
}

// The command line's --freq-range keeps a unit it was given whatever
// --freq-unit says, before or after it; plain numbers are in the unit shown.
TEST(FrequencyRangeText, TypedUnitsHoldWhateverUnitIsShown) {
  const struct {
    std::vector<std::pair<const char*, const char*>> options;
    double low, high;  // in the unit shown
  } cases[] = {
      {{{"--freq-range", "1 Hz, 1 kHz"}, {"--freq-unit", "Hz"}}, 1, 1e3},
      {{{"--freq-unit", "Hz"}, {"--freq-range", "1 Hz, 1 kHz"}}, 1, 1e3},
      {{{"--freq-range", "10 rad/s, 10 krad/s"}}, 10, 1e4},
      {{{"--freq-range", "1 Hz, 1 kHz"}}, 2 * 3.141592653589793, 2000 * 3.141592653589793},
      {{{"--freq-range", "10 rad/s, 10 krad/s"}, {"--freq-unit", "Hz"}}, 10 / (2 * 3.141592653589793),
       1e4 / (2 * 3.141592653589793)},
      {{{"--freq-range", "0.1, 1e4"}, {"--freq-unit", "Hz"}}, 0.1, 1e4},
  };
  for (const auto& c : cases) {
    ViewSettings view;
    std::string error;
    for (const auto& [option, value] : c.options) ASSERT_TRUE(ParseViewOption(option, value, view, error)) << error;
    // TypedRange gives the ends in the unit shown: "1 Hz, 1 kHz" under the default rad/s reads 2π
    // to 2000π, and rad/s ends read in Hz are divided by 2π.
    const FrequencyRange range = view.frequency.TypedRange();
    // The tolerance is relative, 1e-13 times the expected end, because the ends run from about 1
    // to 1e4.
    EXPECT_NEAR(range.LowValue(), c.low, 1e-13 * c.low) << c.options[0].second;
    EXPECT_NEAR(range.HighValue(), c.high, 1e-13 * c.high) << c.options[0].second;
  }
}

}  // namespace
}  // namespace tdplot
