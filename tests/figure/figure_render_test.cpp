// The renderer and its layout, through a canvas that records what it is
// asked to draw.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "figure/figure_layout.h"
#include "figure/figure_render.h"
#include "figure/figure_ticks.h"
#include "tests/figure/figure_models.h"

namespace tdplot {
namespace {

using testing_support::FrequencyModel;
using testing_support::TimeModel;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
// The smallest, the default, the extremes of each side.
constexpr std::pair<int, int> kSizes[] = {{200, 120}, {800, 500}, {8000, 120}, {200, 8000}, {8000, 8000}};

// Records every coordinate and text; counts clips.
class RecordingCanvas : public Canvas {
 public:
  // Each recorded point is a box corner, a line end, a polyline vertex or a text anchor, so
  // ExpectAllInside can check every one against the picture.
  std::vector<Point> points;
  std::vector<std::string> texts;
  std::vector<double> widths;  // of boxes, lines and strokes
  int polylines = 0;
  // depth is the current clip nesting; deepest is the most it ever reached.
  int depth = 0, deepest = 0;

  // A fill has no stroke, so only its two corners are recorded.
  void FillRectangle(const Box& box, Rgb) override { Add(box); }
  void Rectangle(const Box& box, const Stroke& stroke) override {
    Add(box);
    widths.push_back(stroke.width);
  }
  void Line(Point from, Point to, const Stroke& stroke) override {
    points.push_back(from);
    points.push_back(to);
    widths.push_back(stroke.width);
  }
  // Every piece the renderer draws must have at least two points; a single point would be an
  // invisible line.
  void Polyline(std::span<const Point> line, const Stroke& stroke) override {
    ++polylines;
    EXPECT_GE(line.size(), 2u);
    points.insert(points.end(), line.begin(), line.end());
    widths.push_back(stroke.width);
  }
  // The text size goes into widths so that the same finite-and-positive check covers it.
  void Text(Point at, std::string_view text, const TextStyle& style) override {
    points.push_back(at);
    texts.emplace_back(text);
    widths.push_back(style.size);
  }
  void PushClip(const Box& box) override {
    Add(box);
    deepest = std::max(deepest, ++depth);
  }
  // A pop without a matching push fails here, before depth can go negative.
  void PopClip() override {
    EXPECT_GT(depth, 0);
    --depth;
  }

 private:
  // Only the top-left and bottom-right corners are kept; a negative width or height would put the
  // second corner before the first.
  void Add(const Box& box) {
    points.push_back({box.left, box.top});
    points.push_back({box.Right(), box.Bottom()});
    EXPECT_GE(box.width, 0);
    EXPECT_GE(box.height, 0);
  }
};

// Nothing that reaches the canvas lies outside the picture (a line may
// overhang it by a few pixels where the clip cuts it) or is not a number.
void ExpectAllInside(const RecordingCanvas& canvas, int width, int height) {
  // A depth of zero after rendering means every PushClip had its PopClip.
  EXPECT_EQ(canvas.depth, 0);
  for (const Point& p : canvas.points) {
    ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    // The 8-pixel slack is the overhang a clipped line may have past the picture's edge.
    EXPECT_GE(p.x, -8);
    EXPECT_LE(p.x, width + 8);
    EXPECT_GE(p.y, -8);
    EXPECT_LE(p.y, height + 8);
  }
  for (const double w : canvas.widths) EXPECT_TRUE(std::isfinite(w) && w > 0);
}

TEST(FigureRender, EverySizeKeepsEverythingInThePicture) {
  for (const FigureModel& model : {TimeModel(), FrequencyModel()}) {
    for (const auto& [width, height] : kSizes) {
      SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
      RecordingCanvas canvas;
      RenderFigure(model, canvas, width, height);
      ExpectAllInside(canvas, width, height);
      const FigureLayout layout = LayOutFigure(model, width, height);
      ASSERT_EQ(layout.panes.size(), model.panes.size());
      for (std::size_t p = 0; p < layout.panes.size(); ++p) {
        const Box& box = layout.panes[p].box;
        // Even at 200 pixels wide, each pane keeps more than half the width for the plot.
        EXPECT_GT(box.width, 0.5 * width);
        EXPECT_GT(box.height, 0);
        if (p > 0) {
          // Panes are stacked top to bottom with a gap: each one's bottom lies strictly above the
          // next one's top.
          EXPECT_LT(layout.panes[p - 1].box.Bottom(), box.top);
        }
      }
      // With two short legends, every curve gets its legend entry at every size.
      EXPECT_EQ(layout.legend.size(), model.curves.size());
    }
  }
}

// Values no picture can hold, axes with nothing to show, more curves than
// the legend has room for: still nothing outside, nothing not a number.
TEST(FigureRender, HostileModelsDrawNothingOutside) {
  FigureModel wild = TimeModel();
  // The samples reach the limits of double, infinity and NaN, and one NaN is in x rather than y.
  wild.curves[0].panes[0] = {{0, 1e308}, {1, -1e308}, {2, kInf}, {3, kNaN}, {4, 1e-308}, {kNaN, 0},
                             {5, std::numeric_limits<double>::max()}, {6, -std::numeric_limits<double>::max()}};
  // A mark with a NaN end, one far wider than the axis, and one whose ends are reversed.
  wild.marks = {{kNaN, 1}, {-1e300, 1e300}, {5, 4}};
  wild.impulses.push_back({kInf, -1, "x", 99});
  wild.impulses.push_back({9.99, -1, std::string(300, 'w'), 1});
  // Sixty more curves with 200-character legends make 62, more than the legend can list.
  for (int k = 0; k < 60; ++k) wild.curves.push_back({std::string(200, static_cast<char>('a' + k % 26)), {{{0, 0}, {10, 1}}}, k, "?"});

  FigureModel empty = FrequencyModel();
  // An x axis whose low and high are equal.
  empty.x = {1, 1, true, {{1, "1"}}, {}, "Hz"};
  // A magnitude axis from NaN to infinity.
  empty.panes[0] = {kNaN, kInf, false, {{0, "0"}}, {kNaN}, "dB"};
  empty.panes[1].logarithmic = true;  // down to -180 degrees: no logarithm
  empty.impulses = {{1, 1, "i", 0}};

  // No panes, no curves, and a title far wider than any picture.
  FigureModel bare;
  bare.panes = {};
  bare.title = std::string(1000, 'T');

  for (const FigureModel& model : {wild, empty, bare}) {
    for (const auto& [width, height] : {kSizes[0], kSizes[1]}) {
      RecordingCanvas canvas;
      RenderFigure(model, canvas, width, height);
      ExpectAllInside(canvas, width, height);
    }
  }
  const FigureLayout layout = LayOutFigure(wild, 800, 500);
  EXPECT_LT(layout.legend.size(), wild.curves.size());
  // The overflow names the curves not listed, e.g. 62 curves with 10 listed gives "+52 more".
  EXPECT_EQ(layout.legendMore, "+" + std::to_string(wild.curves.size() - layout.legend.size()) + " more");
}

// A pane of 100 x 100 pixels at (0, 0) over 0..10 in x and -1..1 in y.
PaneFrame SquarePane(bool logarithmic = false) {
  PaneFrame frame;
  frame.box = {0, 0, 100, 100};
  // The fields are low, high, logarithmic, then the pixels of low and high, so x is 10 pixels a
  // unit, or with logarithm sqrt(10) lands at 50.
  frame.x = {logarithmic ? 1.0 : 0.0, 10, logarithmic, 0, 100};
  // y = -1 at pixel 100 and y = 1 at pixel 0, so y = 0 is pixel 50.
  frame.y = {-1, 1, false, 100, 0};
  return frame;
}

TEST(CurvePieces, BreaksAtNonFiniteAndCutsAtTheFrame) {
  const PaneFrame frame = SquarePane();
  struct Case {
    const char* what;
    std::vector<FigurePoint> points;
    std::vector<std::vector<Point>> pieces;
  };
  // For "through the top", 0 to 3 crosses 1 a third of the way, at x = 5/3, pixel 50/3. For "a
  // sample of 1e300", the crossing is only 1/1e300 of the way, so x stays at pixel 40. A piece
  // left with one point, such as (0, 50) before the infinity, is dropped.
  const Case cases[] = {
      {"inside", {{0, 0}, {5, 1}, {10, -1}}, {{{0, 50}, {50, 0}, {100, 100}}}},
      {"a NaN breaks the line", {{0, 0}, {2, 0}, {3, kNaN}, {4, 0}, {5, 0}}, {{{0, 50}, {20, 50}}, {{40, 50}, {50, 50}}}},
      {"an infinity too", {{0, 0}, {2, kInf}, {4, 0}, {5, 0}}, {{{40, 50}, {50, 50}}}},
      // Out over the top edge and back: cut at the edge (overhang 0), two pieces.
      {"through the top", {{0, 0}, {5, 3}, {10, 0}}, {{{0, 50}, {50.0 / 3, 0}}, {{250.0 / 3, 0}, {100, 50}}}},
      {"a sample of 1e300", {{4, 0}, {5, 1e300}, {6, 0}}, {{{40, 50}, {40, 0}}, {{60, 0}, {60, 50}}}},
      {"wholly outside", {{0, 2}, {10, 3}}, {}},
      {"a single point", {{5, 0}}, {}},
  };
  for (const Case& c : cases) {
    const auto pieces = CurvePieces(c.points, frame, 0);
    ASSERT_EQ(pieces.size(), c.pieces.size()) << c.what;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
      ASSERT_EQ(pieces[i].size(), c.pieces[i].size()) << c.what;
      for (std::size_t k = 0; k < pieces[i].size(); ++k) {
        EXPECT_NEAR(pieces[i][k].x, c.pieces[i][k].x, 1e-9) << c.what;
        EXPECT_NEAR(pieces[i][k].y, c.pieces[i][k].y, 1e-6) << c.what;
      }
    }
  }
}

TEST(CurvePieces, LogarithmicAxisBreaksAtZeroAndBelow) {
  const PaneFrame frame = SquarePane(true);
  // The x values 0 and -1 have no logarithm and break the line; sqrt(10) is half of the one
  // decade, pixel 50.
  const auto pieces = CurvePieces({{1, 0}, {std::sqrt(10.0), 0}, {0, 0}, {-1, 0}, {std::sqrt(10.0), 1}, {10, 1}},
                                  frame, 0);
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_NEAR(pieces[0][1].x, 50, 1e-9);
  EXPECT_NEAR(pieces[1][0].x, 50, 1e-9);
  EXPECT_NEAR(pieces[1][1].x, 100, 1e-9);
}

TEST(AxisMap, LinearAndLogarithmicRoundTrip) {
  // Pixel 400 at -1.28 and 10 at 1.28 put 0 at the midpoint, 205.
  const AxisMap linear{-1.28, 1.28, false, 400, 10};
  EXPECT_DOUBLE_EQ(linear.ToPixel(-1.28), 400);
  EXPECT_DOUBLE_EQ(linear.ToPixel(0), 205);
  EXPECT_DOUBLE_EQ(linear.ToValue(linear.ToPixel(0.7)), 0.7);
  // Three decades over 300 pixels gives 100 pixels a decade, so pixel 150 is halfway from 1 to 10,
  // sqrt(10).
  const AxisMap decades{0.1, 100, true, 0, 300};
  EXPECT_NEAR(decades.ToPixel(1), 100, 1e-12);
  EXPECT_NEAR(decades.ToPixel(10), 200, 1e-12);
  EXPECT_NEAR(decades.ToValue(150), std::sqrt(10.0) * 1, 1e-12);
  EXPECT_TRUE(std::isnan(decades.ToPixel(0)));
  // A range of zero width yields NaN instead of dividing by zero.
  EXPECT_TRUE(std::isnan(AxisMap{1, 1, false, 0, 1}.Fraction(1)));
}

TEST(LabelledTicks, ThinsByOneTwoFiveCountingFromZero) {
  struct Case {
    double spacing;  // pixels between neighbouring ticks
    std::vector<bool> labelled;
  };
  // Eleven ticks -5 .. 5, each label 10 pixels wide, 4 pixels apart at least.
  const Case cases[] = {
      {14, {true, true, true, true, true, true, true, true, true, true, true}},
      {13.9, {false, true, false, true, false, true, false, true, false, true, false}},
      {6, {true, false, false, false, false, true, false, false, false, false, true}},
      {1, {false, false, false, false, false, true, false, false, false, false, false}},
  };
  std::vector<FigureTick> ticks;
  for (int k = -5; k <= 5; ++k) ticks.push_back({static_cast<double>(k), std::to_string(k)});
  for (const Case& c : cases) {
    std::vector<double> positions;
    for (int k = 0; k < 11; ++k) positions.push_back(c.spacing * k);
    // Every tick gets 5 as its width argument and 4 as the least gap.
    EXPECT_EQ(LabelledTicks(ticks, positions, std::vector<double>(11, 5), 4), c.labelled) << c.spacing;
  }
}

}  // namespace
}  // namespace tdplot
