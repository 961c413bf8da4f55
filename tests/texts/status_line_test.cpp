// What the window says after a Plot, a view change and under the mouse,
// from the session's own reports: one session, both views.
#include "texts/status_line.h"

#include <gtest/gtest.h>

#include <string>

#include "texts/frequency_report.h"
#include "texts/plot_report.h"
#include "time_view/plot_area.h"
#include "ximage3/ximage3_store.h"

namespace tdplot {
namespace {

class StatusLine : public ::testing::Test {
 protected:
  StatusLine() {
    ResetEvaluator();
    SetUpPlotArea(store);
    SetUpSecondPicture(store, 1);
    session.Clear();
  }
  PlotFeedback Plot(const char* text) {
    const PlotReport report = session.Plot(text);
    return PlotFeedbackOf(text, report, session, session.Variables());
  }

  XImage3Store store{2};
  PlotSession session{store, 1};
};

constexpr const char* kAgrees = "Checked by a second method: agrees within 0.0001";

// Drawn, out of range, rejected: which box, and what the line says.
TEST_F(StatusLine, AfterAPlotInTheTimeView) {
  const PlotFeedback stored = Plot("k=0.5");
  EXPECT_TRUE(stored.drawn);
  EXPECT_EQ(stored.status, std::string("k = 0.5 stored.  ") + kAgrees);
  EXPECT_TRUE(stored.message.empty());

  const PlotFeedback high = Plot("2/s");
  EXPECT_FALSE(high.drawn);
  EXPECT_EQ(high.message, "Amplitude out of range!");
  EXPECT_FALSE(high.errorBox);
  EXPECT_EQ(high.status, OutOfRangeText(2.0, 0.05) + ".  " + AutoAmplitudeHintText());

  const PlotFeedback typo = Plot("1/(s^2+2s+1)");
  EXPECT_FALSE(typo.drawn);
  EXPECT_TRUE(typo.errorBox);
  EXPECT_EQ(typo.message, "Unbalanced parenthesis at position 9");
  EXPECT_EQ(typo.status, "Multiplication must be written: 2*s, not 2s (position 9)");
}

// Away from the default view a constant F is no curve: the line says so,
// with what it stored, and no box comes up.
TEST_F(StatusLine, AfterAConstantOutsideTheDefaultView) {
  ViewSettings view;
  view.autoAmplitude = true;
  session.SetView(view);
  const PlotFeedback stored = Plot("k=0.5");
  EXPECT_FALSE(stored.drawn);
  EXPECT_TRUE(stored.message.empty());
  EXPECT_EQ(stored.status, "k = 0.5 stored; a constant F is an impulse at t = 0: nothing to draw");
  EXPECT_EQ(Plot("Sin(1)").status, "A constant F is an impulse at t = 0: nothing to draw");
}

// With the accurate method the line says how each curve was obtained: a
// constant F is its exact response, zero with an impulse; after a view
// change the latest curve's account follows the method.
TEST_F(StatusLine, WithTheAccurateMethod) {
  ViewSettings view;
  view.method = Method::Accurate;
  view.autoAmplitude = true;
  session.SetView(view);
  EXPECT_EQ(Plot("k=0.5").status,
            "k = 0.5 stored.  Exact: rational, order 0, plus 0.5\u00b7\u03b4(t) at t = 0, not drawn");
  EXPECT_EQ(Plot("Exp(-s)/(s+1)").status, "Exact: delayed rational, order 1, delay 1 s");
  const std::string numerical = Plot("1/(s*Cosh(Sqrt(s)))").status;
  EXPECT_EQ(numerical.rfind("Agrees within ", 0), 0u) << numerical;
  view.method = Method::FivePole;
  view.autoAmplitude = false;
  EXPECT_EQ(ViewStatusText(session.SetView(view), session).rfind("Checked by a second method: agrees within ", 0), 0u);
  EXPECT_EQ(Plot("Exp(-s)/(s+1)").status,
            "May be off by up to 0.412 near t = 1.05 s: a second inversion method disagrees.  "
            "The accurate method draws it: View, Method Accurate");
}

TEST_F(StatusLine, AfterAPlotInTheFrequencyView) {
  ViewSettings frequency;
  frequency.view = ViewKind::Frequency;
  session.SetView(frequency);
  const PlotFeedback drawn = Plot("1/(s^2+0.1*s+1)");
  EXPECT_TRUE(drawn.drawn);
  EXPECT_EQ(drawn.status, FrequencyReadoutsText(session.Frequency()->Latest()->readouts, FrequencyUnit::RadPerSecond));
  EXPECT_NE(drawn.status.find("peak 20.01 dB at 0.997 rad/s"), std::string::npos);
  const PlotFeedback unknown = Plot("q");
  EXPECT_FALSE(unknown.drawn);
  EXPECT_TRUE(unknown.errorBox);
  EXPECT_EQ(unknown.message, "Unknown variable at position 1");
}

// A view that leaves the latest curve out says so instead of its verdict.
TEST_F(StatusLine, AfterAViewChange) {
  Plot("1/s");
  ViewSettings view;
  EXPECT_EQ(ViewStatusText(session.SetView(view), session), kAgrees);
  view.fullScale = 0.5;
  EXPECT_EQ(ViewStatusText(session.SetView(view), session), "Not drawn at this view: 1/s (Amplitude out of range!)");
}

TEST_F(StatusLine, UnderTheMouse) {
  EXPECT_EQ(MouseStatusText(session, -1, 0), "");
  EXPECT_EQ(MouseStatusText(session, 400, 0), "");
  EXPECT_EQ(MouseStatusText(session, 0, 256), "");
  EXPECT_EQ(MouseStatusText(session, 39, 228), ReadoutText(39, 228, std::nan("")));
  Plot("1/s");
  EXPECT_EQ(MouseStatusText(session, 39, 228).rfind("t = 1.000 s    f(t) = 1.0000", 0), 0u);
}

TEST(StatusLineParts, EmptyPartsAreLeftOut) {
  EXPECT_EQ(JoinStatus({}), "");
  EXPECT_EQ(JoinStatus({"", "a", "", "b", ""}), "a.  b");
}

}  // namespace
}  // namespace tdplot
