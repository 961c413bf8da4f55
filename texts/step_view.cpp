#include "texts/step_view.h"

#include <cmath>

#include "metrics/curve_step_metrics.h"
#include "time_view/plot_area.h"

namespace tdplot {
namespace {

// The column whose sample time is nearest t; -1 when t is not finite or
// nearer no column of the picture.
int ColumnOf(double t, const PlotScale& scale) {
  if (!std::isfinite(t)) return -1;
  const double column = std::round(scale.ColumnOfTime(t));
  return column >= 0 && column < kPictureWidth ? static_cast<int>(column) : -1;
}

}  // namespace

std::optional<StepMetrics> ShownStepMetrics(PlotSession& session) {
  const ViewSettings& view = session.Settings();
  if (view.view != ViewKind::Time || view.response != Response::Step) return std::nullopt;
  const SessionCurve* latest = session.Latest();
  const CurveStructure* structure = session.LatestStructure();
  if (latest == nullptr || structure == nullptr) return std::nullopt;
  return CurveStepMetrics(latest->expression, latest->before, *structure);
}

StepTicks StepTickColumns(const StepMetrics& metrics, const PlotScale& scale) {
  return {ColumnOf(metrics.peakTime, scale), ColumnOf(metrics.settling, scale)};
}

}  // namespace tdplot
