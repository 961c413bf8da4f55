// The step view's metrics of the latest curve and the columns of their
// ticks, on a real session.
#include "texts/step_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "expr/evaluator.h"
#include "texts/step_metrics_text.h"
#include "time_view/plot_area.h"
#include "ximage3/ximage3_store.h"

namespace tdplot {
namespace {

class StepView : public ::testing::Test {
 protected:
  StepView() {
    ResetEvaluator();
    SetUpPlotArea(store);
    SetUpSecondPicture(store, 1);
    session.Clear();
  }
  ViewSettings Step(Method method) {
    ViewSettings view;
    view.response = Response::Step;
    view.span = 1;
    view.autoAmplitude = true;  // its peak, 1.6, is beyond the fixed 1.28
    view.method = method;
    return view;
  }

  XImage3Store store{2};
  PlotSession session{store, 1};
};

// Only the time view's step responses have them, of the latest curve, and
// the same whichever method draws (the figures of the overshoot case of
// the metrics' own tests, 1000/(s^2+10s+1000)).
TEST_F(StepView, MetricsOfTheLatestCurveInTheStepViewOnly) {
  EXPECT_FALSE(ShownStepMetrics(session));  // no curve
  session.Plot("1/(s+1)");
  EXPECT_FALSE(ShownStepMetrics(session));  // the impulse view
  session.SetView(Step(Method::FivePole));
  session.Plot("1000/(s^2+10*s+1000)");
  for (const Method method : {Method::FivePole, Method::Accurate}) {
    session.SetView(Step(method));
    const auto metrics = ShownStepMetrics(session);
    ASSERT_TRUE(metrics);
    EXPECT_EQ(StepMetricsText(*metrics, 1),
              "Final 1, rise 0.0367 s, settling 0.732 s, overshoot 60.5 %, peak 1.60 at 0.101 s");
  }
  ViewSettings frequency = Step(Method::Accurate);
  frequency.view = ViewKind::Frequency;
  session.SetView(frequency);
  EXPECT_FALSE(ShownStepMetrics(session));
  session.SetView(Step(Method::FivePole));
  session.Clear();
  EXPECT_FALSE(ShownStepMetrics(session));
}

// Column c shows t = (c + 1) S / 400: a time ticks at its nearest column,
// none outside the span or when only approached.
TEST(StepTicks, ColumnsInTheSpanOnly) {
  StepMetrics metrics;
  metrics.peakTime = 0.1006115;  // 39.24 columns at S = 1
  metrics.settling = 0.7317091;  // 291.68
  PlotScale scale;
  scale.span = 1;
  StepTicks ticks = StepTickColumns(metrics, scale);
  EXPECT_EQ(ticks.peak, 39);
  EXPECT_EQ(ticks.settling, 292);
  scale.span = 0.5;  // the settling time beyond the span
  ticks = StepTickColumns(metrics, scale);
  EXPECT_EQ(ticks.peak, 79);
  EXPECT_EQ(ticks.settling, -1);
  metrics.peakTime = std::numeric_limits<double>::infinity();
  metrics.settling = 1e-4;  // before the first column's time, 1.25 ms
  EXPECT_EQ(StepTickColumns(metrics, scale).peak, -1);
  EXPECT_EQ(StepTickColumns(metrics, scale).settling, -1);
  metrics.settling = 0.5;  // the last column
  EXPECT_EQ(StepTickColumns(metrics, scale).settling, kPictureWidth - 1);
  EXPECT_EQ(StepTickColumns(StepMetrics{}, scale).settling, -1);  // NaN
}

}  // namespace
}  // namespace tdplot
