/*
 * Composes the frequency view's status texts and margin labels. FrequencyReadoutsText lists only
 * the readouts that are not NaN. FrequencyMouseText describes the column and row under the
 * pointer. The label builders place decade, dB and degree labels at picture columns, or at rows
 * counted from the bottom. The magnitude pane spans 127 rows from kPaneSplitRow up and the phase
 * pane 128 rows from row 0; the mouse text and the labels use the same spans, so they agree.
 */
#include "texts/frequency_report.h"

#include <algorithm>
#include <cmath>

#include "texts/text_format.h"
#include "frequency_view/frequency_picture.h"

namespace tdplot {
namespace {

// Frequencies are held in rad/s; dividing by RadPerUnit gives the unit's value, printed with three
// significant digits and then the unit's name.
std::string Frequency(double w, FrequencyUnit unit) { return Format("%.3g ", w / RadPerUnit(unit)) + UnitName(unit); }

}  // namespace

std::string FrequencyReadoutsText(const FrequencyReadouts& r, FrequencyUnit unit) {
  std::vector<std::string> parts;
  // NaN marks a readout that does not exist. Each one that does is appended in a fixed order: DC,
  // bandwidth, peak, gain margin, phase margin.
  if (!std::isnan(r.dcDb)) parts.push_back("DC " + Format("%.2f", r.dcDb) + " dB");
  if (!std::isnan(r.bandwidth)) parts.push_back("bandwidth " + Frequency(r.bandwidth, unit));
  // An infinite peak is checked before NaN and prints only its frequency, with no dB figure.
  if (std::isinf(r.peakDb)) {
    parts.push_back("unbounded peak at " + Frequency(r.peakW, unit));
  } else if (!std::isnan(r.peakDb)) {
    parts.push_back("peak " + Format("%.2f", r.peakDb) + " dB at " + Frequency(r.peakW, unit));
  }
  if (!std::isnan(r.gainMarginDb)) {
    parts.push_back("GM " + Format("%.2f", r.gainMarginDb) + " dB at " + Frequency(r.phaseCrossoverW, unit));
  }
  if (!std::isnan(r.phaseMarginDeg)) {
    parts.push_back("PM " + Format("%.1f", r.phaseMarginDeg) + "\u00b0 at " + Frequency(r.gainCrossoverW, unit));
  }
  if (parts.empty()) return "No DC level, peak or crossover";
  std::string text;
  for (const std::string& part : parts) text += (text.empty() ? "" : ", ") + part;
  return text;
}

std::string FrequencyMouseText(int column, int row, const FrequencyRange& range, const FrequencyAxes& axes,
                               const FrequencyColumns* latest) {
  std::string text = (range.unit == FrequencyUnit::Hertz ? "f = " : "w = ") +
                     Format("%.3g ", range.ColumnValue(column)) + UnitName(range.unit);
  if (latest != nullptr) {
    // column indexes the latest curve's samples, so it must lie within that curve's columns.
    const double db = latest->db[column];
    const double deg = latest->phase[column];
    // A magnitude of -inf dB, where F is 0, prints as "-inf"; a NaN magnitude or phase is left
    // out.
    if (!std::isnan(db)) text += ": " + (std::isinf(db) ? std::string("-inf") : Format("%.2f", db)) + " dB";
    if (!std::isnan(deg)) text += ", " + Format("%.1f", deg) + "\u00b0";
  }
  // At kPaneSplitRow + 127 the cursor value is Bottom() + kPaneDivisions * division, the top of
  // the magnitude ladder; below the split, row 128 would be the top of the phase ladder.
  if (row >= kPaneSplitRow) {
    const LadderScale& m = axes.magnitude;
    text += "  (cursor " + Format("%.2f", m.Bottom() + (row - kPaneSplitRow) * kPaneDivisions * m.division / 127) + " dB)";
  } else {
    const LadderScale& p = axes.phase;
    text += "  (cursor " + Format("%.1f", p.Bottom() + row * kPaneDivisions * p.division / 128) + "\u00b0)";
  }
  return text;
}

std::string DecadeText(double exponent) {
  // One style over the decades people name: a plain number, then the
  // prefix k; beyond them, powers of ten.
  static constexpr const char* kNamed[] = {"0.1", "1", "10", "100", "1k", "10k"};
  // The cast drops any fraction toward zero; the callers pass whole decades.
  const int e = static_cast<int>(exponent);
  // Exponents -1 to 4 index the table: 3 gives kNamed[4], "1k"; 5 gives "1e5".
  if (e >= -1 && e <= 4) return kNamed[e + 1];
  return "1e" + std::to_string(e);
}

std::vector<AxisLabel> DecadeLabels(const FrequencyRange& range) {
  std::vector<AxisLabel> labels;
  const double width = range.high - range.low;
  // d runs over every whole decade from low to high. The 1e-9 keeps an end that is a whole number
  // but arrives slightly off by rounding.
  for (double d = std::ceil(range.low - 1e-9); d <= range.high + 1e-9; ++d) {
    // The low end maps to column 0 and the high end to the last column, rounded to the nearest
    // column; the clamp keeps the result inside the picture.
    const int x = static_cast<int>(std::floor((kFrequencyColumns - 1) * (d - range.low) / width + 0.5));
    labels.push_back({static_cast<double>(std::clamp(x, 0, kFrequencyColumns - 1)), DecadeText(d)});
  }
  return labels;
}

std::vector<AxisLabel> MagnitudeLabels(const LadderScale& scale) {
  std::vector<AxisLabel> labels;
  for (int k = 0; k <= kPaneDivisions; ++k) {
    // Label k sits round(127k / kPaneDivisions) rows above the split, so k = 0 falls at the split
    // and the last label 127 rows higher.
    labels.push_back({kPaneSplitRow + std::floor(127.0 * k / kPaneDivisions + 0.5),
                      Format("%g", scale.Bottom() + k * scale.division)});
  }
  return labels;
}

std::vector<AxisLabel> PhaseLabels(const LadderScale& scale) {
  std::vector<AxisLabel> labels;
  for (int k = 0; k <= kPaneDivisions; ++k) {
    // Phase labels start at row 0 and the last one falls at row 128.
    labels.push_back({std::floor(128.0 * k / kPaneDivisions + 0.5),
                      Format("%g", scale.Bottom() + k * scale.division)});
  }
  return labels;
}

}  // namespace tdplot
