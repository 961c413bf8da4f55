// The SVG writer through the whole renderer: well-formed XML, text as
// <text>, each curve a <path> in its colour whose points are the model's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "figure/figure_colours.h"
#include "figure/figure_file.h"
#include "figure/figure_layout.h"
#include "figure/svg_canvas.h"
#include "tests/figure/figure_models.h"
#include "tests/figure/xml_reader.h"

namespace tdplot {
namespace {

using testing_support::FrequencyModel;
using testing_support::kFirstLegend;
using testing_support::kSecondLegend;
using testing_support::ReadXml;
using testing_support::TimeModel;
using testing_support::XmlDocument;
using testing_support::XmlElement;

std::string Hex(Rgb c) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", c.red, c.green, c.blue);
  return text;
}

XmlDocument Svg(const FigureModel& model, FigureSize size = {}) {
  const FigureBytes file = WriteFigure(model, FigureFormat::Svg, size);
  EXPECT_EQ(file.error, "");
  XmlDocument doc = ReadXml(std::string(file.bytes.begin(), file.bytes.end()));
  EXPECT_EQ(doc.problem, "");
  return doc;
}

std::multiset<std::string> Texts(const XmlDocument& doc) {
  std::multiset<std::string> texts;
  for (const XmlElement& e : doc.elements) {
    if (e.name == "text") texts.insert(e.text);
  }
  return texts;
}

// The points of a path "M x y L x y x y ...".
std::vector<Point> PathPoints(const std::string& d) {
  std::istringstream in(d);
  std::vector<Point> points;
  std::string word;
  while (in >> word) {
    if (word == "M" || word == "L") continue;
    Point p;
    p.x = std::stod(word);
    in >> p.y;
    points.push_back(p);
  }
  return points;
}

std::vector<const XmlElement*> PathsOfColour(const XmlDocument& doc, Rgb colour) {
  std::vector<const XmlElement*> paths;
  for (const XmlElement& e : doc.elements) {
    if (e.name == "path" && e.attributes.at("stroke") == Hex(colour)) paths.push_back(&e);
  }
  return paths;
}

TEST(FigureSvg, TimeFigureHoldsItsTextsAsText) {
  const XmlDocument doc = Svg(TimeModel());
  ASSERT_FALSE(doc.elements.empty());
  const XmlElement& root = doc.elements.front();
  EXPECT_EQ(root.name, "svg");
  EXPECT_EQ(root.attributes.at("width"), "800pt");
  EXPECT_EQ(root.attributes.at("height"), "500pt");
  EXPECT_EQ(root.attributes.at("viewBox"), "0 0 800 500");
  const std::multiset<std::string> texts = Texts(doc);
  // The time view's labels at 10 s (scale_text.h): 0 .. 10, the unit
  // apart; the amplitudes -1 .. 1 by 0.5 (0 and 1 are on both axes).
  const std::pair<const char*, std::size_t> labels[] = {{"0", 2}, {"1", 2},    {"5", 1},   {"10", 1},
                                                        {"s", 1}, {"-1", 1}, {"-0.5", 1}, {"0.5", 1}};
  for (const auto& [label, count] : labels) EXPECT_EQ(texts.count(label), count) << label;
  // Both legends, decoded back from their entities, the verdict and the
  // impulse's name.
  EXPECT_EQ(texts.count(kFirstLegend), 1u);
  EXPECT_EQ(texts.count(kSecondLegend), 1u);
  EXPECT_EQ(texts.count("inaccurate"), 1u);
  EXPECT_EQ(texts.count("1\xC2\xB7\xCE\xB4(t)"), 1u);
  EXPECT_EQ(texts.count("Impulse response, span 10 s, method five-pole"), 1u);
}

TEST(FigureSvg, CurvesArePathsOfTheirOwnColours) {
  const FigureModel model = TimeModel();
  const XmlDocument doc = Svg(model);
  const auto colours = CurveColours(FigureBackground::White);
  ASSERT_NE(colours[0], colours[1]);
  EXPECT_EQ(PathsOfColour(doc, colours[0]).size(), 1u);
  EXPECT_EQ(PathsOfColour(doc, colours[1]).size(), 1u);
  // The marked stretch 2.5 .. 3.5 s, in the mark colour under the pane.
  const FigureLayout layout = LayOutFigure(model, 800, 500);
  int marks = 0;
  for (const XmlElement& e : doc.elements) {
    if (e.name != "rect" || !e.attributes.contains("fill") || e.attributes.at("fill") != Hex(ThemeOf(FigureBackground::White).mark)) continue;
    ++marks;
    EXPECT_NEAR(std::stod(e.attributes.at("x")), layout.panes[0].x.ToPixel(2.5), 0.01);
    EXPECT_NEAR(std::stod(e.attributes.at("width")), layout.panes[0].x.ToPixel(3.5) - layout.panes[0].x.ToPixel(2.5), 0.02);
    EXPECT_GT(std::stod(e.attributes.at("y")), layout.panes[0].box.Bottom());
  }
  EXPECT_EQ(marks, 1);
}

// Every point of a curve's path, mapped back through the pane's axes,
// lands within half a pixel of the model's point.
void ExpectPathsFollowModel(const FigureModel& model, const XmlDocument& doc, const FigureLayout& layout) {
  const auto colours = CurveColours(FigureBackground::White);
  for (std::size_t c = 0; c < model.curves.size(); ++c) {
    const std::vector<const XmlElement*> paths = PathsOfColour(doc, colours[c]);
    ASSERT_EQ(paths.size(), model.panes.size()) << "curve " << c;
    for (std::size_t p = 0; p < paths.size(); ++p) {
      const std::vector<Point> points = PathPoints(paths[p]->attributes.at("d"));
      const std::vector<FigurePoint>& data = model.curves[c].panes[p];
      ASSERT_EQ(points.size(), data.size()) << "curve " << c << " pane " << p;
      const PaneFrame& frame = layout.panes[p];
      // Half a pixel in data units, at each point (the x axis may be
      // logarithmic).
      for (std::size_t k = 0; k < points.size(); ++k) {
        const double x = frame.x.ToValue(points[k].x), y = frame.y.ToValue(points[k].y);
        const double halfX = std::fabs(frame.x.ToValue(points[k].x + 0.5) - x);
        const double halfY = std::fabs(frame.y.ToValue(points[k].y + 0.5) - y);
        EXPECT_NEAR(x, data[k].x, halfX) << "curve " << c << " pane " << p << " point " << k;
        EXPECT_NEAR(y, data[k].y, halfY) << "curve " << c << " pane " << p << " point " << k;
      }
    }
  }
}

TEST(FigureSvg, PathPointsMapBackToTheModel) {
  for (const FigureSize size : {FigureSize{800, 500}, FigureSize{200, 120}, FigureSize{1234, 777}}) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    const FigureModel time = TimeModel();
    ExpectPathsFollowModel(time, Svg(time, size), LayOutFigure(time, size.width, size.height));
    const FigureModel frequency = FrequencyModel();
    ExpectPathsFollowModel(frequency, Svg(frequency, size), LayOutFigure(frequency, size.width, size.height));
  }
}

TEST(FigureSvg, FrequencyFigureHasTwoPanesWithTheirUnits) {
  const FigureModel model = FrequencyModel();
  const XmlDocument doc = Svg(model);
  const std::multiset<std::string> texts = Texts(doc);
  for (const char* label : {"dB", "deg", "rad/s", "0.1", "1", "10", "100", "-180", "-80"}) {
    EXPECT_EQ(texts.count(label), 1u) << label;
  }
  // Two frames, one above the other, and each curve in both.
  std::vector<const XmlElement*> frames;
  for (const XmlElement& e : doc.elements) {
    if (e.name == "rect" && e.attributes.contains("stroke")) frames.push_back(&e);
  }
  ASSERT_EQ(frames.size(), 2u);
  const double firstBottom = std::stod(frames[0]->attributes.at("y")) + std::stod(frames[0]->attributes.at("height"));
  EXPECT_LT(firstBottom, std::stod(frames[1]->attributes.at("y")));
  const auto colours = CurveColours(FigureBackground::White);
  EXPECT_EQ(PathsOfColour(doc, colours[0]).size(), 2u);
  EXPECT_EQ(PathsOfColour(doc, colours[1]).size(), 2u);
}

// Text that is not valid UTF-8 or holds control characters still makes a
// well-formed document: the bad bytes become U+FFFD.
TEST(FigureSvg, AnyLegendBytesStayWellFormed) {
  FigureModel model = TimeModel();
  const char legend[] = "a\0b\x01\xFF<]]>&amp;";
  model.curves[0].legend = std::string(legend, sizeof legend - 1);
  model.title = "\xC3";
  const XmlDocument doc = Svg(model);
  const std::multiset<std::string> texts = Texts(doc);
  EXPECT_EQ(texts.count("a\xEF\xBF\xBD" "b\xEF\xBF\xBD\xEF\xBF\xBD<]]>&amp;"), 1u);
}

TEST(FigureSvg, EscapesTheReservedCharacters) {
  EXPECT_EQ(XmlEscape("<a href=\"x\">&'</a>"), "&lt;a href=&quot;x&quot;&gt;&amp;&apos;&lt;/a&gt;");
}

}  // namespace
}  // namespace tdplot
