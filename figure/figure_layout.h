// Where the parts of a figure go at a given size: the panes and the data
// each maps to them, the title, the legend, the band of marks.  Text sizes
// and margins grow with the figure (12 px labels at 800 x 500, never below
// 7 px), and widths of text are estimated (text_fit.h), so that a figure
// has the same layout in every format.
#pragma once

#include <string>
#include <vector>

#include "figure/canvas.h"
#include "figure/figure_model.h"

namespace tdplot {

// An axis placed on the picture: value `low` at pixel `from`, `high` at
// `to`, linear in the value or in its logarithm.
struct AxisMap {
  double low = 0, high = 1;
  bool logarithmic = false;
  double from = 0, to = 1;

  // Where the value lies from low (0) to high (1); NaN where it has no
  // place (0 or less on a logarithmic axis, an empty axis).
  double Fraction(double v) const;
  double ToPixel(double v) const;
  double ToValue(double pixel) const;
};

struct PaneFrame {
  Box box;
  AxisMap x, y;  // y: low at the bottom of box, high at its top
};

struct LegendEntry {
  Point at;  // the left end of the line sample, at the middle of the text
  int curve = 0;
  std::string text;     // the legend, fitted to the room
  std::string verdict;  // empty when the curve passed its check
};

struct FigureLayout {
  int width = 0, height = 0;
  double fontSize = 12;
  double lineWidth = 1.5;  // curves
  double frameWidth = 1;   // frame, ticks, grid
  double tickLength = 4;
  Point title;  // the middle of its top edge
  double titleSize = 14.4;  // bold
  std::string titleText;
  std::vector<LegendEntry> legend;
  std::string legendMore;  // "+3 more" when not every curve fits
  Point legendMoreAt;
  double sampleLength = 26;  // of the line before each legend text
  std::vector<PaneFrame> panes;
  Box markBand;  // under the last pane of a time figure; empty otherwise
};

FigureLayout LayOutFigure(const FigureModel& model, int width, int height);

// v moved to where a line of this width along it covers whole pixels: the
// middle of a pixel for an odd width, the edge between two for an even one.
double OnPixelGrid(double v, double lineWidth);

// Which ticks get a label when not all fit: every k-th (k = 1, 2, 5, 10,
// 20, ...) counted from the tick at value 0 if there is one, else from the
// first, k the smallest for which no two labelled texts of these extents
// (half extents along the axis, in pixels) come closer than gap.  Positions
// in pixels, in the ticks' order.  true for the ticks to label.
std::vector<bool> LabelledTicks(const std::vector<FigureTick>& ticks, const std::vector<double>& positions,
                                const std::vector<double>& halfExtents, double gap);

}  // namespace tdplot
