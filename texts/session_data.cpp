/*
 * Writes a plot session's curves as CSV text: a "# title" line, then a header row and one row per
 * sample point. SessionDataCsv picks the frequency table when that view is chosen and has plots,
 * else the time table. Every header field goes through CsvField.
 */
#include "texts/session_data.h"

#include <cmath>
#include <vector>

#include "laplace/time_grid.h"
#include "texts/text_format.h"

namespace tdplot {
namespace {

// %.17g gives enough digits to read the double back unchanged.
std::string Number(double v) { return std::isnan(v) ? std::string("nan") : Format("%.17g", v); }

std::string TimeData(const PlotSession& session) {
  const PlotScale& scale = session.Scale();
  std::vector<const SessionCurve*> columns;
  std::string csv = "t";
  for (int i = 0; i < session.CurveCount(); ++i) {
    const SessionCurve& curve = session.Curve(i);
    // Samples taken at another span or response, a constant F or a failed sampling leave the
    // column's cells empty, though its header is still written.
    const bool hasSamples = curve.sampling.sampled && curve.sampledAt.span == scale.span &&
                            curve.sampledAt.response == scale.response && !curve.constant;
    columns.push_back(hasSamples ? &curve : nullptr);
    csv += "," + CsvField(curve.text);
  }
  csv += "\n";
  // The sampler's own times, accumulated as it walks them, across the
  // picture (0 < t <= S): beyond it the accurate method computes nothing.
  WalkTimeGrid(scale.Step(), scale.End(), scale.Step(), kPictureSamples, [&](int k, double t) {
    csv += Number(t);
    for (const SessionCurve* curve : columns) {
      csv += ",";
      // The grid callback's index k addresses each curve's samples directly.
      if (curve != nullptr) csv += Number(curve->samples[k]);
    }
    csv += "\n";
  });
  return csv;
}

std::string FrequencyData(const FrequencyPlots& plots) {
  const FrequencyRange& range = plots.Range();
  std::string csv = range.unit == FrequencyUnit::Hertz ? "f" : "w";
  for (int i = 0; i < plots.CurveCount(); ++i) {
    const std::string& text = plots.Curve(i).text;
    csv += "," + CsvField(text + " dB") + "," + CsvField(text + " deg");
  }
  csv += "\n";
  // Converts the columns' angular frequencies to the range's unit for the first column.
  const double perUnit = RadPerUnit(range.unit);
  // With no curves the first column's values come from the range itself.
  for (int x = 0; x < kFrequencyColumns; ++x) {
    // Every curve shares the range's columns.
    csv += Number(plots.CurveCount() > 0 ? plots.Curve(0).columns.points[x].w / perUnit : range.ColumnValue(x));
    for (int i = 0; i < plots.CurveCount(); ++i) {
      const FrequencyColumns& columns = plots.Curve(i).columns;
      csv += "," + Number(columns.db[x]) + "," + Number(columns.phase[x]);
    }
    csv += "\n";
  }
  return csv;
}

}  // namespace

std::string CsvField(std::string_view text) {
  std::string field = "\"";
  for (const char c : text) {
    // Each quote is doubled: a"b becomes "a""b".
    if (c == '"') field += '"';
    field += c;
  }
  return field + "\"";
}

std::string SessionDataCsv(const PlotSession& session, std::string_view title) {
  const std::string first = "# " + std::string(title) + "\n";
  if (session.Settings().view == ViewKind::Frequency && session.Frequency() != nullptr) {
    return first + FrequencyData(*session.Frequency());
  }
  return first + TimeData(session);
}

}  // namespace tdplot
