/*
 * Builds the status-line texts from plot outcomes: the check verdict, a range breach, a case hint
 * for a function name and the mouse readout. Each text goes through Format, whose 160-byte
 * snprintf buffer cuts longer text short.
 */
#include "commands/plot_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "commands/plot_command.h"
#include "commands/plot_scale.h"
#include "expr/evaluator.h"

namespace tdplot {
namespace {

template <typename... Args>
std::string Format(const char* format, Args... args) {
  char text[160];
  std::snprintf(text, sizeof text, format, args...);
  return text;
}

// The deviation rounded up to one significant digit, so that "within"
// holds: 0.00027 reads 0.0003.  Anything below 0.0001 reads 0.0001.
std::string Within(double deviation) {
  // A NaN deviation lands here too, because the negated comparison is then true.
  if (!(deviation > 1e-4)) return "0.0001";
  const double unit = std::pow(10.0, std::floor(std::log10(deviation)));
  // The 1e-9 stops a quotient that lands just above a whole number from gaining a digit. Example:
  // 0.042 gives unit 0.01 and ceil(4.2) = 5, so the result is 0.05.
  const double rounded = std::ceil(deviation / unit - 1e-9) * unit;
  // A unit of 1e-4 gives 4 decimals, 0.01 gives 2, and 1 or more gives none.
  const int decimals = std::max(0, -static_cast<int>(std::floor(std::log10(unit) + 1e-9)));
  return Format("%.*f", decimals, rounded);
}

bool IsNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

std::string VerdictText(const CurveCheck& check) {
  switch (check.verdict) {
    case Verdict::Ok:
      return "Checked by a second method: agrees within " + Within(check.deviation);
    case Verdict::Inaccurate:
      return Format("May be off by up to %.3f near t = %.2f s: a second inversion method disagrees", check.deviation,
                    check.time);
    case Verdict::Unknown:
      break;
  }
  return "Accuracy unknown: the second method could not evaluate F(s)";
}

std::string OutOfRangeText(double value, double time) {
  return Format("f(t) = %.3g at t = %.2f s: the response must stay within \u00b1%.1f up to t = %.2f s", value, time,
                kAmplitudeLimit, SampleTime(kCheckedSamples - 1));
}

std::string FunctionHintText(std::string_view text, int errorOffset) {
  if (errorOffset < 0 || static_cast<std::size_t>(errorOffset) >= text.size()) return {};
  // Backs up from one past the offset over blanks. So "sin (t)" stopped at offset 3 and "sin(t)"
  // stopped at offset 2 both end the name at 3.
  std::size_t end = static_cast<std::size_t>(errorOffset) + 1;
  while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
  std::size_t start = end;
  while (start > 0 && IsNameChar(text[start - 1])) --start;
  if (start == end) return {};
  const std::string name(text.substr(start, end - start));
  const char* known = FunctionNameIgnoringCase(name.c_str(), static_cast<int>(name.size()));
  if (known == nullptr) return {};
  return "Function names are case-sensitive: did you mean " + std::string(known) + "?";
}

std::string ReadoutText(int column, int row, double curveValue) {
  const double t = TimeOfColumn(column);
  const double amplitude = ValueOfRow(row);
  // NaN means there is no curve value here, so it is left out.
  if (std::isnan(curveValue)) return Format("t = %.3f s    cursor at %.2f", t, amplitude);
  return Format("t = %.3f s    f(t) = %.4f    cursor at %.2f", t, curveValue, amplitude);
}

}  // namespace tdplot
