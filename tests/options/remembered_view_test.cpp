// The view kept between runs: written in the command line's words, read
// back to the same view, and a damaged entry counts for nothing.
#include "options/remembered_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace tdplot {
namespace {

std::string ValueOf(const std::vector<SettingEntry>& entries, const std::string& key) {
  for (const SettingEntry& e : entries) {
    if (e.key == key) return e.value;
  }
  return "(none)";
}

TEST(RememberedView, WrittenInTheOptionsWordsAndReadBack) {
  ViewSettings typed;
  typed.response = Response::Step;
  typed.span = 1.2345678e-3;  // more digits than any shorter form keeps
  typed.fullScale = 0.3;
  typed.view = ViewKind::Frequency;
  typed.frequency.unit = FrequencyUnit::Hertz;
  typed.frequency.autoRange = false;
  typed.frequency.low = 0;
  typed.frequency.high = 3;
  typed.frequency.typedUnit = FrequencyUnit::Hertz;
  typed.method = Method::Accurate;
  ViewSettings automatic;
  automatic.autoSpan = true;
  automatic.autoAmplitude = true;
  automatic.colourCurves = true;
  for (const ViewSettings& view : {ViewSettings{}, typed, automatic}) {
    const std::vector<SettingEntry> entries = RememberedEntries(view);
    ViewSettings read;
    read.span = 42;
    ASSERT_TRUE(ViewFromEntries(entries, read));
    // The range's ends go through 10^x and back: within an ulp or two.
    EXPECT_NEAR(read.frequency.low, view.frequency.low, 1e-15);
    EXPECT_NEAR(read.frequency.high, view.frequency.high, 1e-15);
    read.frequency.low = view.frequency.low;
    read.frequency.high = view.frequency.high;
    EXPECT_TRUE(read == view) << ValueOf(entries, "span");
  }
  const std::vector<SettingEntry> entries = RememberedEntries(typed);
  EXPECT_EQ(ValueOf(entries, "response"), "step");
  EXPECT_EQ(ValueOf(entries, "amplitude"), "0.29999999999999999");
  EXPECT_EQ(ValueOf(entries, "freq-range"), "1, 1000 Hz");
  EXPECT_EQ(ValueOf(entries, "freq-unit"), "Hz");
  EXPECT_EQ(ValueOf(entries, "method"), "accurate");
  EXPECT_EQ(ValueOf(RememberedEntries(automatic), "span"), "auto");
  EXPECT_EQ(ValueOf(RememberedEntries(automatic), "colour-curves"), "on");
  EXPECT_EQ(ValueOf(entries, "colour-curves"), "off");
}

// Missing entries keep their defaults, unknown keys are left alone, and
// one bad value makes the whole view the defaults.
TEST(RememberedView, MissingUnknownAndDamaged) {
  ViewSettings view;
  ASSERT_TRUE(ViewFromEntries({{"span", "5 ms"}, {"colour", "blue"}}, view));
  EXPECT_EQ(view.span, 5e-3);
  EXPECT_EQ(view.response, Response::Impulse);
  for (const std::vector<SettingEntry>& damaged :
       std::vector<std::vector<SettingEntry>>{{{"span", "5 ms"}, {"response", "ramp"}},
                                              {{"amplitude", ""}},
                                              {{"freq-range", "10, 1"}},
                                              {{"view", "\xff\xfe"}},
                                              {{"method", "exact"}},
                                              {{"colour-curves", "yes"}}}) {
    ViewSettings kept;
    kept.autoSpan = true;
    EXPECT_FALSE(ViewFromEntries(damaged, kept)) << damaged.back().key;
    EXPECT_TRUE(kept.autoSpan);
  }
}

}  // namespace
}  // namespace tdplot
