/*
 * Formats the picture's scale numbers for reading. UnitOf picks an SI time unit from the kUnits
 * table by span; the decimals come from the span's digits in that unit or from the full scale's
 * decade. The axis labels take their positions from PlotScale's column and row mapping.
 * CompactNumber is the shared short form for labels, span names and SignificantNumber's exponent.
 */
#include "texts/scale_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "texts/text_format.h"
#include "laplace/nice_value.h"

namespace tdplot {
namespace {

struct TimeUnit {
  double seconds;
  const char* name;
};
// Ascending by size, which UnitOf relies on to end at the largest unit the span reaches.
constexpr TimeUnit kUnits[] = {
    {1e-9, "ns"}, {1e-6, "\xC2\xB5s"}, {1e-3, "ms"}, {1, "s"}, {1e3, "ks"}, {1e6, "Ms"}, {1e9, "Gs"},
};

// A relative slack of a few ulps for spans typed as 1e-3 and the like.
constexpr double kSlack = 1e-9;

const TimeUnit& UnitOf(double span) {
  const TimeUnit* unit = &kUnits[0];
  for (const TimeUnit& u : kUnits) {
    // A span below 1 ns, zero, negative or NaN matches nothing and stays in ns; 0.005 ends at ms.
    if (span >= u.seconds * (1 - kSlack)) unit = &u;
  }
  return *unit;
}

// Digits of x before the decimal point beyond the first, for x >= 1:
// 0 for 1..9.99, 1 for 10..99.9, counting a hair below a power of ten as it.
int ExtraDigits(double x) { return std::max(0, static_cast<int>(std::floor(std::log10(x) + kSlack))); }

// Negative decimals clamp to 0; beyond 12 the %.3g form takes over.
std::string Fixed(double v, int decimals) {
  return decimals > 12 ? Format("%.3g", v) : Format("%.*f", std::max(0, decimals), v);
}

}  // namespace

std::string TimeText(double t, double span, int decimalsAt10s) {
  const TimeUnit& unit = UnitOf(span);
  // A 10 s span is 10 in seconds, one extra digit, so decimals = decimalsAt10s; a 5 ms span is 5
  // in ms, giving one decimal more.
  const int decimals = decimalsAt10s + 1 - ExtraDigits(span / unit.seconds);
  return Fixed(t / unit.seconds, decimals) + " " + unit.name;
}

std::string SignificantNumber(double v, int digits) {
  if (v == 0) return "0";
  // %# keeps trailing zeros and the point; a bare trailing point, as in "100.", is dropped below.
  std::string text = Format("%#.*g", digits, v);
  std::string exponent;
  if (const std::size_t e = text.find('e'); e != std::string::npos) {
    // "e+06" is read back as 1e+06, compacted to "1e6", and its leading 1 cut off.
    exponent = CompactNumber(std::stod("1" + text.substr(e))).substr(1);  // "e6", "e-5"
    text.resize(e);
  }
  if (!text.empty() && text.back() == '.') text.pop_back();
  return text + exponent;
}

std::string TimeToDigits(double t, double span, int digits) {
  const TimeUnit* unit = &UnitOf(span);
  const double inUnit = std::fabs(t) / unit->seconds;
  // Only a nonzero finite t changes unit: 796000 s under a 5 ms span is 7.96e8 ms, so ks is chosen
  // instead.
  if (t != 0 && std::isfinite(t) && (inUnit >= 1e4 || inUnit < 1e-3)) unit = &UnitOf(std::fabs(t));
  return SignificantNumber(t / unit->seconds, digits) + " " + unit->name;
}

std::string SpanName(double span) {
  const TimeUnit& unit = UnitOf(span);
  return CompactNumber(span / unit.seconds) + " " + unit.name;
}

// The shift is rounded to the nearest decade: a full scale of 0.128 gives shift -1, one decimal
// more.
std::string ValueText(double v, double fullScale, int decimalsAtDefault) {
  // One decimal more for every tenfold smaller full scale than 1.28.
  const int shift = static_cast<int>(std::floor(std::log10(fullScale / kDefaultFullScale) + 0.5));
  return Fixed(v, decimalsAtDefault - shift);
}

std::string CompactNumber(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.3g", v);
  // "5e-05" -> "5e-5", "2e+06" -> "2e6".
  if (char* e = std::strchr(text, 'e')) {
    char* digits = e + 1;
    const bool negative = *digits == '-';
    // Leading exponent zeros are then skipped but the last digit is kept, so "e+00" becomes "e0".
    if (*digits == '+' || *digits == '-') ++digits;
    while (*digits == '0' && digits[1] != '\0') ++digits;
    char exponent[16];
    std::snprintf(exponent, sizeof exponent, "%s%s", negative ? "-" : "", digits);
    std::snprintf(e + 1, sizeof text - static_cast<std::size_t>(e + 1 - text), "%s", exponent);
  }
  return text;
}

std::vector<AxisLabel> TimeLabels(const PlotScale& scale) {
  const TimeUnit& unit = UnitOf(scale.span);
  std::vector<AxisLabel> labels;
  for (int i = 0; i <= 10; ++i) {
    const double t = scale.span * i / 10;
    std::string text = CompactNumber(t / unit.seconds);
    if (i == 10) text += std::string(" ") + unit.name;
    labels.push_back({scale.ColumnOfTime(t), text});
  }
  return labels;
}

std::vector<AxisLabel> AmplitudeLabels(const PlotScale& scale) {
  // At full scale 1.28, top is 1.27, top / 3 rounds up to the step 0.5, and all five values -1 ..
  // 1 fit.
  const double top = scale.fullScale * 127 / 128;  // the highest value with a row
  const double step = NiceAtOrAbove(top / 3);
  std::vector<AxisLabel> labels;
  for (int i = 2; i >= -2; --i) {
    const double v = step * i;
    // Values past top by more than the relative slack get no label.
    if (std::fabs(v) > top * (1 + kSlack)) continue;
    labels.push_back({std::trunc(scale.RowOfValue(v)), CompactNumber(v)});
  }
  return labels;
}

}  // namespace tdplot
