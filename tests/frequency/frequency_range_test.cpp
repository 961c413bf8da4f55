// Typed ranges, units and frequencies: what is taken and what is refused.
#include <gtest/gtest.h>

#include <string>

#include "frequency/frequency_range.h"

namespace tdplot {
namespace {

// The bounds come back as values; both parse calls must succeed, and the stream shows the error
// text if one does not.
TEST(FrequencyRangeText, TakesTwoOrderedNumbers) {
  FrequencyRange range;
  std::string error;
  ASSERT_TRUE(ParseFrequencyRange("0.1, 1e4", range, error)) << error;
  EXPECT_DOUBLE_EQ(range.LowValue(), 0.1);
  EXPECT_DOUBLE_EQ(range.HighValue(), 1e4);
  // These bounds are 12 decades apart and accepted, while "1e-3,1.1e9" in the refusal list goes
  // past that; column 399 is the last one and lands on the high bound.
  ASSERT_TRUE(ParseFrequencyRange("1e-3,1e9", range, error)) << error;  // exactly 12 decades
  EXPECT_DOUBLE_EQ(range.ColumnValue(0), 1e-3);
  EXPECT_NEAR(range.ColumnValue(399), 1e9, 1e-3);
}

TEST(FrequencyRangeText, RefusesAndKeepsTheRange) {
  for (const char* text : {"1", "0,10", "-1,10", "10,1", "5,5", "1e-3,1.1e9", "nan,10", "1,inf", "abc", "1,x",
                           "1,2,3", "", ","}) {
    // The range starts away from its defaults, so a refused parse that reset it would be caught by
    // the check below.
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
  // Units are matched exactly, case included, so "hz" fails where "Hz" passes.
  for (const char* text : {"kHz", "hz", "rad", ""}) EXPECT_FALSE(ParseFrequencyUnit(text, unit, error)) << text;
  double w = 0;
  EXPECT_TRUE(ParseFrequencyValue("2.5e3", w, error));
  EXPECT_EQ(w, 2.5e3);
  // A single frequency must be one finite positive number: zero, a negative, NaN, infinity and two
  // numbers are all refused.
  for (const char* text : {"0", "-1", "abc", "nan", "inf", "1 2"}) EXPECT_FALSE(ParseFrequencyValue(text, w, error)) << text;
}

}  // namespace
}  // namespace tdplot
