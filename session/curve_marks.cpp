/*
 * Turns each time span where the latest shown curve's check disagrees into picture columns at the
 * session's current scale, and gives none outside the time view.
 */
#include "session/curve_marks.h"

namespace tdplot {

std::vector<std::pair<int, int>> DoubtfulColumns(const PlotSession& session) {
  std::vector<std::pair<int, int>> columns;
  const SessionCurve* latest = session.Settings().view == ViewKind::Time ? session.Latest() : nullptr;
  if (latest == nullptr) return columns;
  for (const TimeSpan& span : latest->check.disagreements) {
    columns.push_back(session.Scale().ColumnsOfSpan(span.from, span.to));
  }
  return columns;
}

}  // namespace tdplot
