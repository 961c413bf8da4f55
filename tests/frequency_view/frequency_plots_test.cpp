// The frequency view of a session: the evaluator left as found, curves
// redrawn with the variables of their own Plot, Auto fitting every curve,
// and a failed Plot changing nothing.
#include "frequency_view/frequency_plots.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "time_view/plot_area.h"
#include "time_view/plot_command.h"
#include "session/plot_session.h"
#include "expr/evaluator.h"

namespace tdplot {
namespace {

struct Fixture {
  XImage3Store store{1};
  std::unique_ptr<FrequencyPlots> plots;
  Fixture() {
    ResetEvaluator();
    SetUpPlotArea(store);
    plots = std::make_unique<FrequencyPlots>(store, 0);
    plots->Clear();
  }
  std::vector<std::uint8_t> Pixels() const { return PixelsOf(store.Bitmaps[0]); }
};

Complex Evaluate(const char* text) {
  Complex value;
  int offset = 0;
  EXPECT_EQ(EvaluateExpression(text, value, offset), StatusOk) << text;
  return value;
}

// The user's variables (here the module's, handed to Plot), "ans", the
// latest expression and value are as before a Plot, a change of settings
// and a value at a frequency.
TEST(FrequencyPlots, KeepsTheEvaluatorState) {
  Fixture f;
  Evaluate("k=0.5");
  Evaluate("s=7");
  Evaluate("40+2");
  std::strcpy(CurrentExpression, "earlier");
  TransferValue = Complex(3, 4);
  ASSERT_TRUE(f.plots->Plot("k/(s+1)", SaveEvaluatorState()).drawn);
  FrequencySettings hz;
  hz.unit = FrequencyUnit::Hertz;
  f.plots->SetSettings(hz);
  f.plots->ValueAt(*f.plots->Latest(), 1);
  EXPECT_EQ(Evaluate("ans").re, 42);  // "ans" before this evaluation
  EXPECT_EQ(Evaluate("s").re, 7);
  EXPECT_EQ(Evaluate("k").re, 0.5);
  EXPECT_STREQ(CurrentExpression, "earlier");
  EXPECT_EQ(TransferValue, Complex(3, 4));
}

// A curve is redrawn with the variables its Plot saw, whatever they are
// now: k/(s+1) with k = 0.5 is -6.02 dB at low frequencies.
TEST(FrequencyPlots, RedrawsWithItsOwnVariables) {
  Fixture f;
  Evaluate("k=0.5");
  ASSERT_TRUE(f.plots->Plot("k/(s+1)", SaveEvaluatorState()).drawn);
  Evaluate("k=100");
  FrequencySettings typed;
  typed.autoRange = false;
  typed.low = -3;
  typed.high = 0;
  f.plots->SetSettings(typed);
  EXPECT_NEAR(f.plots->Latest()->columns.db[0], -6.0206, 1e-3);
  EXPECT_NEAR(f.plots->Latest()->readouts.dcDb, -6.0206, 1e-3);
}

// Auto joins the ranges of every curve; a Plot that fails leaves picture
// and range as they were.
TEST(FrequencyPlots, AutoFitsEveryCurveAndFailuresChangeNothing) {
  Fixture f;
  ASSERT_TRUE(f.plots->Plot("1/(s+1)", SaveEvaluatorState()).drawn);
  const FrequencyRange first = f.plots->Range();
  ASSERT_TRUE(f.plots->Plot("1/(s/1e4+1)", SaveEvaluatorState()).drawn);
  EXPECT_EQ(f.plots->Range().low, first.low);
  EXPECT_GT(f.plots->Range().high, first.high + 3);
  const auto before = f.Pixels();
  const FrequencyRange range = f.plots->Range();
  for (const char* text : {"0*s", "1/(s+", "1/(s-s)"}) {
    EXPECT_FALSE(f.plots->Plot(text, SaveEvaluatorState()).drawn) << text;
    EXPECT_EQ(f.Pixels(), before) << text;
    EXPECT_EQ(f.plots->Range(), range) << text;
    EXPECT_EQ(f.plots->CurveCount(), 2) << text;
  }
  f.plots->Clear();
  EXPECT_EQ(f.plots->CurveCount(), 0);
  EXPECT_EQ(f.plots->Range(), (FrequencyRange{-1, 1, FrequencyUnit::RadPerSecond}));
}

}  // namespace
}  // namespace tdplot

namespace tdplot {
namespace {

// A session with both views: a Plot reaches both pictures; switching the
// view shown touches neither; a frequency setting redraws only its own;
// Clear empties both.
TEST(SessionWithFrequencyView, BothViewsFromOnePlot) {
  ResetEvaluator();
  XImage3Store store(2);
  SetUpPlotArea(store);
  SetUpSecondPicture(store, 1);
  PlotSession session(store, 1);
  session.Clear();
  const auto clearedTime = PixelsOf(store.Bitmaps[0]);
  const auto clearedFrequency = PixelsOf(store.Bitmaps[1]);
  const PlotReport report = session.Plot("1/(s^3+2*s^2+2*s+1)");
  ASSERT_EQ(report.outcome.kind, PlotOutcome::Drawn);
  ASSERT_TRUE(report.frequency.drawn);
  const auto time = PixelsOf(store.Bitmaps[0]);
  const auto frequency = PixelsOf(store.Bitmaps[1]);
  EXPECT_NE(time, clearedTime);
  EXPECT_NE(frequency, clearedFrequency);

  ViewSettings shown = session.Settings();
  shown.view = ViewKind::Frequency;
  session.SetView(shown);
  EXPECT_EQ(PixelsOf(store.Bitmaps[0]), time);
  EXPECT_EQ(PixelsOf(store.Bitmaps[1]), frequency);

  ViewSettings hz = shown;
  hz.frequency.unit = FrequencyUnit::Hertz;
  session.SetView(hz);
  EXPECT_EQ(PixelsOf(store.Bitmaps[0]), time);
  EXPECT_NE(PixelsOf(store.Bitmaps[1]), frequency);

  // A curve the time view refuses (out of range) still reaches the
  // frequency view, which always shows F itself.
  const PlotReport ramp = session.Plot("1/(s^2*(s+1))");
  EXPECT_EQ(ramp.outcome.kind, PlotOutcome::AmplitudeOutOfRange);
  EXPECT_TRUE(ramp.frequency.drawn);
  EXPECT_EQ(session.Frequency()->CurveCount(), 2);

  session.Clear();
  EXPECT_EQ(PixelsOf(store.Bitmaps[0]), clearedTime);
  EXPECT_EQ(session.Frequency()->CurveCount(), 0);
}

}  // namespace
}  // namespace tdplot
