// What a figure shows, as plain data: everything in data units (seconds,
// values, rad/s or Hz, dB, degrees) and finished texts, so that the
// renderer decides nothing but where things go.  view_axes.h fills the
// axes from a view's scale the way the window labels it.
#pragma once

#include <string>
#include <vector>

#include "figure/figure_colours.h"

namespace tdplot {

struct FigureTick {
  double value = 0;
  std::string label;
};

struct FigureAxis {
  double low = 0, high = 1;  // low < high; both above 0 on a logarithmic axis
  bool logarithmic = false;
  std::vector<FigureTick> ticks;   // labelled, each with a grid line
  std::vector<double> minorTicks;  // grid lines alone
  std::string unit;                // "s", "ms", "rad/s", "dB", "deg"; empty for none
};

// A point of a curve in data units; a NaN or infinite coordinate breaks
// the line there.
struct FigurePoint {
  double x = 0, y = 0;
};

struct FigureCurve {
  std::string legend;  // the expression
  // One polyline per pane, in the panes' order.
  std::vector<std::vector<FigurePoint>> panes;
  // Which curve colour or line style (figure_colours.h); -1: the curve's
  // place among the figure's curves.
  int style = -1;
  // Empty when the curve passed its check; otherwise what the legend says
  // of it ("inaccurate", "unknown").
  std::string verdict;
};

// A stretch of the time axis where a curve is not to be trusted: marked
// under the axis.
struct FigureInterval {
  double from = 0, to = 0;
};

// An impulse the curve cannot draw: an arrow at `time`, up for a weight
// of 0 or more and down otherwise, labelled ("1·δ(t)").
struct FigureImpulse {
  double time = 0;
  double weight = 1;
  std::string label;
  int curve = -1;  // whose colour it takes; -1: the foreground's
};

enum class FigureKind { Time, Frequency };

struct FigureModel {
  FigureKind kind = FigureKind::Time;
  std::string title;
  FigureAxis x;
  // The vertical axes from top to bottom: the amplitude for a time figure,
  // magnitude and phase for a frequency figure.
  std::vector<FigureAxis> panes;
  std::vector<FigureCurve> curves;
  std::vector<FigureInterval> marks;      // on the time axis
  std::vector<FigureImpulse> impulses;    // in the first pane
  bool grid = true;
  bool colour = true;  // false: black and grey line styles
  FigureBackground background = FigureBackground::White;
};

}  // namespace tdplot
