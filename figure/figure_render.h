// Draws a figure model on a canvas: title, legend, then per pane its grid,
// curves, frame, ticks and labels, the marks under the time axis and the
// impulse arrows.  Curves are cut to their panes before they reach the
// canvas (a sample of 1e300 has no place on any picture): broken where a
// coordinate is not finite, and clipped segment by segment with Liang and
// Barsky's method (ACM Transactions on Graphics 3, 1984) in fractions of
// the pane, where any finite value stays finite.  Weak where two
// neighbouring values differ by more than the largest double (1e308 next
// to -1e308 on a small scale): that segment is left out.
#pragma once

#include <vector>

#include "figure/canvas.h"
#include "figure/figure_layout.h"
#include "figure/figure_model.h"

namespace tdplot {

void RenderFigure(const FigureModel& model, Canvas& canvas, int width, int height);

// The pieces of a pane's polyline that lie in its frame, in pixels: broken
// where a coordinate is not finite and cut at the frame's edges (widened by
// `overhang` pixels, so that a line's end at an edge is cut by the
// canvas's clip rather than short of it).
std::vector<std::vector<Point>> CurvePieces(const std::vector<FigurePoint>& points, const PaneFrame& frame,
                                            double overhang);

}  // namespace tdplot
