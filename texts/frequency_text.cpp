/*
 * Formats the frequency view's machine-readable lines. There is a CSV header and one CSV row per
 * picture column, each at full %.17g precision. There is a TAB-separated info line of the range,
 * readouts and axes, and a line for a single frequency. Each line ends with the expression or its
 * index and a line end. The local helpers print NaN unsigned so that a negative NaN never shows as
 * "-nan".
 */
#include "texts/frequency_text.h"

#include <cmath>
#include <cstdio>

namespace tdplot {
namespace {

// A NaN prints as "nan" whatever its sign bit.
double Unsigned(double v) { return std::isnan(v) ? std::fabs(v) : v; }

// The three number forms of the lines, each followed by a TAB.
std::string Hz9(double v) {
  // Nine significant digits, followed by a TAB.
  char text[64];
  std::snprintf(text, sizeof text, "%.9g\t", Unsigned(v));
  return text;
}
std::string Fixed6(double v) {
  // The buffer is large because %.6f prints every integer digit, and a double near its maximum has
  // about 309 of them.
  char text[400];
  std::snprintf(text, sizeof text, "%.6f\t", Unsigned(v));
  return text;
}
std::string Plain(double v) {
  char text[64];
  std::snprintf(text, sizeof text, "%g\t", Unsigned(v));
  return text;
}

}  // namespace

std::string FrequencySamplesHeader(FrequencyUnit unit) {
  return unit == FrequencyUnit::Hertz ? "expression,k,f,magnitude_db,phase_deg\n"
                                      : "expression,k,w,magnitude_db,phase_deg\n";
}

void AppendFrequencySamples(std::string& csv, std::size_t expression, const FrequencyColumns& columns) {
  // The samples hold w in rad/s; dividing by RadPerUnit writes them in the range's unit.
  const double perUnit = RadPerUnit(columns.range.unit);
  char line[128];
  for (int x = 0; x < kFrequencyColumns; ++x) {
    // Each row is the expression's index, the column number, the frequency, the dB value and the
    // phase, all at %.17g, so they read back exactly.
    std::snprintf(line, sizeof line, "%zu,%d,%.17g,%.17g,%.17g\n", expression, x, columns.points[x].w / perUnit,
                  Unsigned(columns.db[x]), Unsigned(columns.phase[x]));
    csv += line;
  }
}

std::string FrequencyInfoLine(const FrequencyRange& range, const FrequencyReadouts& r, const FrequencyAxes& axes,
                              std::string_view expression) {
  const double perUnit = RadPerUnit(range.unit);
  // Fields follow the header's order. Readout frequencies are divided into the range's unit, and a
  // missing readout prints as "nan".
  std::string line = Hz9(range.LowValue()) + Hz9(range.HighValue()) + Hz9(r.bandwidth / perUnit) +
                     Fixed6(r.peakDb) + Hz9(r.peakW / perUnit) + Fixed6(r.dcDb) +
                     Fixed6(r.gainMarginDb) + Hz9(r.phaseCrossoverW / perUnit) +
                     Fixed6(r.phaseMarginDeg) + Hz9(r.gainCrossoverW / perUnit) +
                     Plain(axes.magnitude.top) + Plain(axes.magnitude.division) +
                     Plain(axes.phase.top) + Plain(axes.phase.division);
  // The expression comes last, after the final TAB, so it may contain anything but a line end.
  line += expression;
  line += '\n';
  return line;
}

std::string FrequencyAtLine(double w, const FrequencyValue& value, std::string_view expression) {
  // w is printed as given, with no unit conversion here.
  std::string line = Hz9(w) + Fixed6(value.db) + Fixed6(value.phase);
  line += expression;
  line += '\n';
  return line;
}

}  // namespace tdplot
