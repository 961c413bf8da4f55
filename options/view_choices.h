// The View menu's choices as values: what each one does to the view
// settings, whether it asks for a typed value first, and whether the menu
// ticks it at given settings.  The window's View items each carry one, so
// one handler serves them all and the menu's ticks always follow the
// settings.
#pragma once

#include <string>
#include <string_view>

#include "options/view_settings.h"

namespace tdplot {

// In menu order.  Each radio group (response, span, amplitude, view shown,
// frequency unit, frequency range, method) has exactly one ticked choice;
// Colour Curves is ticked alone, on and off by turns; Reset View, back to
// the defaults, belongs to none.
enum class ViewChoice {
  ImpulseResponse,
  StepResponse,
  TimeSpan10s,
  TimeSpanAuto,
  TimeSpanOther,
  AmplitudeFixed,
  AmplitudeAuto,
  AmplitudeOther,
  TimeResponse,
  FrequencyResponse,
  FrequencyUnitRad,
  FrequencyUnitHz,
  FrequencyRangeAuto,
  FrequencyRangeOther,
  MethodFivePole,
  MethodAccurate,
  ColourCurves,
  ResetView,
};
inline constexpr int kViewChoiceCount = static_cast<int>(ViewChoice::ResetView) + 1;

// The "Other..." choices: they take a typed value (ApplyTypedChoice).
bool AsksForValue(ViewChoice choice);

// Sets the choice's part of settings; a choice that asks for a value
// changes nothing here.
void ApplyViewChoice(ViewChoice choice, ViewSettings& settings);

// Sets the typed choice's part of settings from text, as the command line
// takes it (ParseSpan, ParseAmplitude, ParseFrequencyRangeSetting), so that
// the forms an error message names are the forms the dialog takes.  False
// with that message, and settings as they were.
bool ApplyTypedChoice(ViewChoice choice, std::string_view text, ViewSettings& settings, std::string& error);

// Whether the choice is a radio item, one of a group that the menu ticks.
bool IsRadioChoice(ViewChoice choice);
// Whether the choice is an item ticked on its own, which each choosing
// turns on or off.
bool IsToggleChoice(ViewChoice choice);
// Whether the menu ticks choice at settings (never a choice that is
// neither a radio item nor a toggle).
bool IsTicked(ViewChoice choice, const ViewSettings& settings);

}  // namespace tdplot
