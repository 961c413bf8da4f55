/*
 * Maps each View menu choice to a rule in a table indexed by the enum's value. A rule holds a
 * function that sets the settings directly or one that parses typed text, and a predicate that
 * says whether the menu ticks it. The public functions only look up the rule and call or test its
 * parts, so a new choice needs an enum value and a rule at the same place in kRules.
 */
#include "options/view_choices.h"

#include <iterator>

namespace tdplot {
namespace {

using Apply = void (*)(ViewSettings&);
using ApplyTyped = bool (*)(std::string_view, ViewSettings&, std::string&);
using Ticked = bool (*)(const ViewSettings&);

// Each rule in kRules sets exactly one of apply and typed. A rule written with three initialisers
// keeps toggle false.
struct ChoiceRule {
  Apply apply;       // nullptr for a typed choice
  ApplyTyped typed;  // nullptr for a direct one
  Ticked ticked;     // nullptr for an item without a tick
  bool toggle = false;  // ticked on its own, not one of a radio group
};

// Indexed by ViewChoice.
constexpr ChoiceRule kRules[] = {
    // Response
    {[](ViewSettings& s) { s.response = Response::Impulse; }, nullptr,
     [](const ViewSettings& s) { return s.response == Response::Impulse; }},
    {[](ViewSettings& s) { s.response = Response::Step; }, nullptr,
     [](const ViewSettings& s) { return s.response == Response::Step; }},
    // Time span: a typed 10 s ticks "10 s", not "Other...".
    {[](ViewSettings& s) {
       s.autoSpan = false;
       s.span = kDefaultSpan;
     },
     nullptr, [](const ViewSettings& s) { return !s.autoSpan && s.span == kDefaultSpan; }},
    {[](ViewSettings& s) { s.autoSpan = true; }, nullptr, [](const ViewSettings& s) { return s.autoSpan; }},
    {nullptr, ParseSpan, [](const ViewSettings& s) { return !s.autoSpan && s.span != kDefaultSpan; }},
    // Amplitude
    {[](ViewSettings& s) {
       // As with the span, Fixed and Other... split on whether fullScale equals the default, so a
       // typed 1.28 ticks Fixed.
       s.autoAmplitude = false;
       s.fullScale = kDefaultFullScale;
     },
     nullptr, [](const ViewSettings& s) { return !s.autoAmplitude && s.fullScale == kDefaultFullScale; }},
    {[](ViewSettings& s) { s.autoAmplitude = true; }, nullptr, [](const ViewSettings& s) { return s.autoAmplitude; }},
    {nullptr, ParseAmplitude,
     [](const ViewSettings& s) { return !s.autoAmplitude && s.fullScale != kDefaultFullScale; }},
    // The view shown
    {[](ViewSettings& s) { s.view = ViewKind::Time; }, nullptr,
     [](const ViewSettings& s) { return s.view == ViewKind::Time; }},
    {[](ViewSettings& s) { s.view = ViewKind::Frequency; }, nullptr,
     [](const ViewSettings& s) { return s.view == ViewKind::Frequency; }},
    // Frequency unit
    {[](ViewSettings& s) { s.frequency.unit = FrequencyUnit::RadPerSecond; }, nullptr,
     [](const ViewSettings& s) { return s.frequency.unit == FrequencyUnit::RadPerSecond; }},
    {[](ViewSettings& s) { s.frequency.unit = FrequencyUnit::Hertz; }, nullptr,
     [](const ViewSettings& s) { return s.frequency.unit == FrequencyUnit::Hertz; }},
    // Frequency range
    {[](ViewSettings& s) { s.frequency.autoRange = true; }, nullptr,
     [](const ViewSettings& s) { return s.frequency.autoRange; }},
    {nullptr, ParseFrequencyRangeSetting, [](const ViewSettings& s) { return !s.frequency.autoRange; }},
    // Method
    {[](ViewSettings& s) { s.method = Method::FivePole; }, nullptr,
     [](const ViewSettings& s) { return s.method == Method::FivePole; }},
    {[](ViewSettings& s) { s.method = Method::Accurate; }, nullptr,
     [](const ViewSettings& s) { return s.method == Method::Accurate; }},
    // Colour Curves
    {[](ViewSettings& s) { s.colourCurves = !s.colourCurves; }, nullptr,
     [](const ViewSettings& s) { return s.colourCurves; }, true},
    // Reset View
    {[](ViewSettings& s) { s = ViewSettings{}; }, nullptr, nullptr},
};
// The assert checks the count only. The rules must also stand in the enum's order, or an item
// would apply and tick another item's rule.
static_assert(std::size(kRules) == kViewChoiceCount, "one rule per View choice");

// choice must be one of the named values, whose numbers run from 0 to kViewChoiceCount - 1.
const ChoiceRule& RuleOf(ViewChoice choice) { return kRules[static_cast<int>(choice)]; }

}  // namespace

bool AsksForValue(ViewChoice choice) { return RuleOf(choice).typed != nullptr; }

void ApplyViewChoice(ViewChoice choice, ViewSettings& settings) {
  // The "Other..." rules have no apply, so they change nothing here until their text comes through
  // ApplyTypedChoice.
  if (const Apply apply = RuleOf(choice).apply) apply(settings);
}

bool ApplyTypedChoice(ViewChoice choice, std::string_view text, ViewSettings& settings, std::string& error) {
  const ApplyTyped typed = RuleOf(choice).typed;
  if (typed == nullptr) return false;
  // A direct choice has already returned false, leaving error as it was. Parsing into a copy keeps
  // settings untouched unless the parser succeeds, whatever it wrote before failing.
  ViewSettings changed = settings;
  if (!typed(text, changed, error)) return false;
  settings = changed;
  return true;
}

// Colour Curves has a tick but is a toggle, so it is the one ticked choice this excludes. Reset
// View has no tick at all.
bool IsRadioChoice(ViewChoice choice) { return RuleOf(choice).ticked != nullptr && !RuleOf(choice).toggle; }

bool IsToggleChoice(ViewChoice choice) { return RuleOf(choice).toggle; }

bool IsTicked(ViewChoice choice, const ViewSettings& settings) {
  const Ticked ticked = RuleOf(choice).ticked;
  return ticked != nullptr && ticked(settings);
}

}  // namespace tdplot
