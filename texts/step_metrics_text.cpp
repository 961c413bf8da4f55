/*
 * Turns step metrics into two texts: a tab-separated line of the seven numbers followed by the
 * expression, and a readable sentence for the status line. The sentence either explains why there
 * is no final value, through a reason table indexed by the Unsettled value, or lists the final
 * value and whichever other metrics are defined, with times written against the view's span.
 */
#include "texts/step_metrics_text.h"

#include <cmath>
#include <string>

#include "texts/scale_text.h"
#include "texts/text_format.h"

namespace tdplot {
namespace {

// Significant places for the status sentence's percentages, peak and times.
constexpr int kDigits = 3;

std::string Number(double v) {
  // Checked here so a NaN of either sign prints as "nan", as the line's readers expect.
  if (std::isnan(v)) return "nan";
  return Format("%.9g", v);
}

// "0", "1", "-0.5 ± 2i", "±1i".
std::string PoleText(Complex p) {
  // A real pole is written as its real part alone.
  if (p.im == 0) return CompactNumber(p.re);
  const std::string im = "\xC2\xB1" + CompactNumber(std::fabs(p.im)) + "i";
  // A zero real part is left out together with its space.
  return p.re == 0 ? im : CompactNumber(p.re) + " " + im;
}

// What each reason says, indexed by Unsettled; a pole follows where the
// reason has one and it is known.
struct ReasonText {
  const char* text;
  const char* beforePole;  // nullptr: no pole in the text
};
// StepMetricsText indexes this by the cast Unsettled value, so the entries must follow the
// enumerators' order; the static_assert below checks only their count.
constexpr ReasonText kReasons[] = {
    {"", nullptr},                                             // None
    {"pole at s = 0", nullptr},                                // PoleAtZero
    {"unstable pole", " at s = "},                             // UnstablePole
    {"undamped pole", " at s = "},                             // Undamped
    {"oscillation too lightly damped to follow", " at s = "},  // LightlyDamped
    {"the response does not settle within 1e9 s", nullptr},    // NotSettled
    {"the two numerical inversions disagree", nullptr},        // Unresolved
    {"F has no value near s = 0", nullptr},                    // NoValue
};
static_assert(std::size(kReasons) == static_cast<std::size_t>(Unsettled::NoValue) + 1, "one text per reason");

}  // namespace

std::string StepInfoLine(const StepMetrics& m, std::string_view expression) {
  std::string line;
  // The field order is fixed; each number ends with a tab, so the expression is always the eighth
  // field.
  for (const double v : {m.final, m.rise, m.settling, m.overshoot, m.undershoot, m.peak, m.peakTime}) {
    line += Number(v);
    line += '\t';
  }
  line += expression;
  line += '\n';
  return line;
}

std::string StepMetricsText(const StepMetrics& m, double span) {
  if (std::isnan(m.final)) {
    const ReasonText& reason = kReasons[static_cast<std::size_t>(m.reason)];
    std::string text = std::string("No final value: ") + reason.text;
    // The pole is added only when the reason's text takes one and its real part is not NaN; an
    // unstable pole at 1 gives "No final value: unstable pole at s = 1".
    if (reason.beforePole != nullptr && !std::isnan(m.pole.re)) text += reason.beforePole + PoleText(m.pole);
    return text;
  }
  // Times go through the span so their unit matches the time view's labels.
  auto time = [span](double t) { return TimeToDigits(t, span, kDigits); };
  std::string text = "Final " + CompactNumber(m.final);
  if (!std::isnan(m.rise)) text += ", rise " + time(m.rise);
  if (!std::isnan(m.settling)) text += ", settling " + time(m.settling);
  if (!std::isnan(m.overshoot)) text += ", overshoot " + SignificantNumber(m.overshoot, kDigits) + " %";
  // A plain comparison rather than a NaN test: a zero or NaN undershoot fails it and is left out.
  if (m.undershoot > 0) text += ", undershoot " + SignificantNumber(m.undershoot, kDigits) + " %";
  if (!std::isnan(m.peak)) {
    text += ", peak " + SignificantNumber(m.peak, kDigits);
    // An infinite peak time means the peak is only approached, so no time is given for it.
    if (std::isinf(m.peakTime)) {
      text += " as t \xE2\x86\x92 \xE2\x88\x9E";
    } else if (!std::isnan(m.peakTime)) {
      text += " at " + time(m.peakTime);
    }
  }
  return text;
}

}  // namespace tdplot
