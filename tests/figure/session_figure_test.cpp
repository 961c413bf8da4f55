// The figure and the data of what a session shows: every curve since Clear
// in plotting order with its verdict, at the view shown, the points being
// the session's own samples and columns.
#include "figure/session_figure.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "expr/evaluator.h"
#include "texts/presets.h"
#include "texts/session_data.h"
#include "time_view/plot_area.h"

namespace tdplot {
namespace {

// The tapered RC line: its check disagrees near t = 1.3 s (the window's
// verdict test shows the same).
const char* const kTapered = kCircuitPresets[11].expression;

class SessionFigureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetEvaluator();
    SetUpPlotArea(store);
    SetUpSecondPicture(store, 1);
    session.Clear();
    for (const char* text : {"1/(s+1)", "1/s^0.5*", kTapered}) session.Plot(text);
  }
  XImage3Store store{2};
  PlotSession session{store, 1};
};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<double> Numbers(const std::string& line) {
  std::vector<double> numbers;
  const char* p = line.c_str();
  while (*p != '\0') {
    char* end = nullptr;
    numbers.push_back(std::strtod(p, &end));
    p = *end == ',' ? end + 1 : end;
    if (end == p && *p != '\0') break;
  }
  return numbers;
}

TEST_F(SessionFigureTest, TimeFigureHoldsEveryCurveWithItsSamplesAndVerdict) {
  const FigureModel model = FigureOfSession(session, true);
  EXPECT_EQ(model.kind, FigureKind::Time);
  EXPECT_EQ(model.title, "Impulse response, span 10 s, method five-pole");
  ASSERT_EQ(model.curves.size(), 2u);
  EXPECT_EQ(model.curves[0].legend, "1/(s+1)");
  EXPECT_EQ(model.curves[1].legend, kTapered);
  EXPECT_EQ(model.curves[0].verdict, "");
  EXPECT_EQ(model.curves[1].verdict, "inaccurate");
  EXPECT_FALSE(model.marks.empty());
  EXPECT_EQ(model.curves[1].style, 1);
  const PlotScale& scale = session.Scale();
  const std::vector<FigurePoint>& points = model.curves[0].panes.at(0);
  // The samples the picture draws.
  ASSERT_EQ(points.size(), static_cast<std::size_t>(kDrawnSegments + 1));
  for (int k = 0; k <= kDrawnSegments; k += 37) {
    EXPECT_EQ(points[static_cast<std::size_t>(k)].x, scale.SampleTime(k));
    EXPECT_EQ(points[static_cast<std::size_t>(k)].y, session.Curve(0).samples[k]);
  }
  // Without colour, line styles by place.
  const FigureModel plain = FigureOfSession(session, false);
  EXPECT_FALSE(plain.colour);
  EXPECT_EQ(plain.curves[1].style, -1);
}

TEST_F(SessionFigureTest, FrequencyFigureHasBothPanesOfEveryCurve) {
  ViewSettings frequency;
  frequency.view = ViewKind::Frequency;
  session.SetView(frequency);
  const FigureModel model = FigureOfSession(session, true);
  EXPECT_EQ(model.kind, FigureKind::Frequency);
  EXPECT_EQ(model.title, "Frequency response, rad/s");
  ASSERT_EQ(model.panes.size(), 2u);
  EXPECT_EQ(model.panes[0].unit, "dB");
  ASSERT_EQ(model.curves.size(), 2u);
  const FrequencyColumns& columns = session.Frequency()->Curve(1).columns;
  ASSERT_EQ(model.curves[1].panes.size(), 2u);
  EXPECT_EQ(model.curves[1].panes[1].at(200).y, columns.phase[200]);
}

// One column per curve at the sampler's times, numbers that read back to
// the samples exactly; the frequency view's w and two columns per curve.
TEST_F(SessionFigureTest, DataHasAColumnPerCurve) {
  const std::vector<std::string> lines = Lines(SessionDataCsv(session, SessionTitle(session)));
  ASSERT_EQ(lines.size(), 2u + kPictureSamples);
  EXPECT_EQ(lines[0], "# Impulse response, span 10 s, method five-pole");
  EXPECT_EQ(lines[1], std::string("t,\"1/(s+1)\",") + CsvField(kTapered));
  for (int k = 0; k < kPictureSamples; k += 33) {
    const std::vector<double> row = Numbers(lines[static_cast<std::size_t>(2 + k)]);
    ASSERT_EQ(row.size(), 3u) << k;
    EXPECT_EQ(row[0], session.Scale().SampleTime(k));
    EXPECT_EQ(row[1], session.Curve(0).samples[k]);
    EXPECT_EQ(row[2], session.Curve(1).samples[k]);
  }
  EXPECT_EQ(CsvField("a\"b,c"), "\"a\"\"b,c\"");

  ViewSettings frequency;
  frequency.view = ViewKind::Frequency;
  frequency.frequency.unit = FrequencyUnit::Hertz;
  session.SetView(frequency);
  const std::vector<std::string> bode = Lines(SessionDataCsv(session, SessionTitle(session)));
  ASSERT_EQ(bode.size(), 2u + kFrequencyColumns);
  EXPECT_EQ(bode[0], "# Frequency response, Hz");
  EXPECT_EQ(bode[1].substr(0, 30), "f,\"1/(s+1) dB\",\"1/(s+1) deg\",\"");
  const std::vector<double> row = Numbers(bode[2 + 100]);
  ASSERT_EQ(row.size(), 5u);
  EXPECT_EQ(row[1], session.Frequency()->Curve(0).columns.db[100]);
}

}  // namespace
}  // namespace tdplot
