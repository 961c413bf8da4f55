// The View menu's choices: what each one sets, and that the menu ticks
// exactly one item of each radio group whatever the settings are.
#include "options/view_choices.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tdplot {
namespace {

const std::vector<std::vector<ViewChoice>> kGroups = {
    {ViewChoice::ImpulseResponse, ViewChoice::StepResponse},
    {ViewChoice::TimeSpan10s, ViewChoice::TimeSpanAuto, ViewChoice::TimeSpanOther},
    {ViewChoice::AmplitudeFixed, ViewChoice::AmplitudeAuto, ViewChoice::AmplitudeOther},
    {ViewChoice::TimeResponse, ViewChoice::FrequencyResponse},
    {ViewChoice::FrequencyUnitRad, ViewChoice::FrequencyUnitHz},
    {ViewChoice::FrequencyRangeAuto, ViewChoice::FrequencyRangeOther},
    {ViewChoice::MethodFivePole, ViewChoice::MethodAccurate},
};

void ExpectOneTickPerGroup(const ViewSettings& settings) {
  for (const auto& group : kGroups) {
    int ticked = 0;
    for (const ViewChoice choice : group) ticked += IsTicked(choice, settings) ? 1 : 0;
    EXPECT_EQ(ticked, 1) << "group of choice " << static_cast<int>(group.front());
  }
}

// Every direct choice, applied to the default settings and to settings
// away from them, leaves itself ticked and one tick in each group.
TEST(ViewChoices, DirectChoicesTickThemselves) {
  ViewSettings away;
  away.response = Response::Step;
  away.autoSpan = true;
  away.autoAmplitude = true;
  away.view = ViewKind::Frequency;
  away.frequency.unit = FrequencyUnit::Hertz;
  away.frequency.autoRange = false;
  away.method = Method::Accurate;
  for (const ViewSettings& start : {ViewSettings{}, away}) {
    ExpectOneTickPerGroup(start);
    for (int i = 0; i < kViewChoiceCount; ++i) {
      const auto choice = static_cast<ViewChoice>(i);
      if (AsksForValue(choice)) continue;
      ViewSettings settings = start;
      ApplyViewChoice(choice, settings);
      EXPECT_EQ(IsTicked(choice, settings), IsRadioChoice(choice) || IsToggleChoice(choice)) << i;
      ExpectOneTickPerGroup(settings);
    }
  }
}

// Colour Curves is no radio item: each choosing turns it over, the tick
// follows, and nothing else of the view changes.
TEST(ViewChoices, ColourCurvesTurnsOnAndOff) {
  ViewSettings settings;
  settings.response = Response::Step;
  EXPECT_TRUE(IsToggleChoice(ViewChoice::ColourCurves));
  EXPECT_FALSE(IsRadioChoice(ViewChoice::ColourCurves));
  EXPECT_FALSE(IsTicked(ViewChoice::ColourCurves, settings));
  ApplyViewChoice(ViewChoice::ColourCurves, settings);
  EXPECT_TRUE(settings.colourCurves);
  EXPECT_TRUE(IsTicked(ViewChoice::ColourCurves, settings));
  ApplyViewChoice(ViewChoice::ColourCurves, settings);
  ViewSettings expected;
  expected.response = Response::Step;
  EXPECT_TRUE(settings == expected);
  ApplyViewChoice(ViewChoice::ColourCurves, settings);
  ApplyViewChoice(ViewChoice::ResetView, settings);
  EXPECT_FALSE(settings.colourCurves);
}

TEST(ViewChoices, ResetViewGoesBackToTheDefaults) {
  ViewSettings settings;
  settings.response = Response::Step;
  settings.span = 1e-3;
  settings.frequency.typedUnit = FrequencyUnit::Hertz;
  settings.method = Method::Accurate;
  ApplyViewChoice(ViewChoice::ResetView, settings);
  EXPECT_TRUE(settings == ViewSettings{});
  EXPECT_FALSE(IsRadioChoice(ViewChoice::ResetView));
}

// A typed value ticks "Other...", unless it is the default value, which
// ticks the item of that value; bad text changes nothing.
TEST(ViewChoices, TypedChoices) {
  const struct {
    ViewChoice choice;
    const char* text;
    ViewChoice ticked;
  } cases[] = {
      {ViewChoice::TimeSpanOther, "5 ms", ViewChoice::TimeSpanOther},
      {ViewChoice::TimeSpanOther, "10", ViewChoice::TimeSpan10s},
      {ViewChoice::AmplitudeOther, "0.5", ViewChoice::AmplitudeOther},
      {ViewChoice::AmplitudeOther, "1.28", ViewChoice::AmplitudeFixed},
      {ViewChoice::FrequencyRangeOther, "0.1, 1e4", ViewChoice::FrequencyRangeOther},
      {ViewChoice::FrequencyRangeOther, "auto", ViewChoice::FrequencyRangeAuto},
      // The dialogs take the command line's keywords too.
      {ViewChoice::TimeSpanOther, "auto", ViewChoice::TimeSpanAuto},
      {ViewChoice::AmplitudeOther, "fixed", ViewChoice::AmplitudeFixed},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(AsksForValue(c.choice));
    ViewSettings settings;
    settings.autoSpan = true;  // a typed span is not Auto any more
    settings.autoAmplitude = true;
    std::string error;
    ASSERT_TRUE(ApplyTypedChoice(c.choice, c.text, settings, error)) << c.text << ": " << error;
    EXPECT_TRUE(IsTicked(c.ticked, settings)) << c.text;
    ExpectOneTickPerGroup(settings);
  }
  for (const auto& [choice, text] : {std::pair{ViewChoice::TimeSpanOther, "5 parsec"},
                                     {ViewChoice::AmplitudeOther, "abc"},
                                     {ViewChoice::FrequencyRangeOther, "10, 1"}}) {
    ViewSettings settings;
    std::string error;
    EXPECT_FALSE(ApplyTypedChoice(choice, text, settings, error)) << text;
    EXPECT_FALSE(error.empty()) << text;
    EXPECT_TRUE(settings == ViewSettings{}) << text;
  }
}

}  // namespace
}  // namespace tdplot
