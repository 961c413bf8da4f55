/*
 * Draws a figure model on a Canvas at the places LayOutFigure computes. RenderFigure fills the
 * background and draws the title and legend. Then, for each pane, it draws the grid, the curves,
 * the frame and the ticks, and finally the marks under the last pane and the impulse arrows in the
 * first. Style carries the model, layout and theme through every drawing step and derives strokes
 * and text styles from them. Curves pass through CurvePieces, which turns points into pane
 * fractions, clips each segment with ClipSegment and PointAt, converts back to pixels and joins
 * the kept segments into polylines.
 */
#include "figure/figure_render.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "figure/text_fit.h"

namespace tdplot {
namespace {

bool Finite(Point p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Where a segment a + t (b - a), 0 <= t <= 1, is inside a box: Liang and
// Barsky's clipping, Y.-D. Liang, B. A. Barsky, "A new concept and method
// for line clipping", ACM Transactions on Graphics 3 (1984) 1-22.  Each end
// is the segment's own or lies on an edge; there the edge's coordinate is
// taken exactly and only the other one is interpolated, from the nearer
// end: a segment from 1e300 down into the box has its t rounded to 1, but
// its entry still lies on the edge.
struct Cut {
  double t;
  int edge;  // 0..3: left, right, top, bottom; -1: the segment's own end
};

// For each edge k, p is the segment's motion toward the outside and q is the distance of a inside
// that edge, so r = q / p is where the segment crosses it. A p < 0 is an entry and may raise
// enter; a p > 0 is an exit and may lower leave. Example: box x 0..1, a.x = -1, b.x = 1: the left
// edge sets enter t = 0.5, and the right edge gives r = 1, which leaves leave at the segment's
// end.
bool ClipSegment(Point a, Point b, const Box& bounds, Cut& enter, Cut& leave) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double p[4] = {-dx, dx, -dy, dy};
  const double q[4] = {a.x - bounds.left, bounds.Right() - a.x, a.y - bounds.top, bounds.Bottom() - a.y};
  enter = {0, -1};
  leave = {1, -1};
  for (int k = 0; k < 4; ++k) {
    // Parallel to this edge: the segment is wholly outside when q < 0, and otherwise this edge
    // does not limit t.
    if (p[k] == 0) {
      if (q[k] < 0) return false;
      continue;
    }
    const double r = q[k] / p[k];
    if (p[k] < 0 && r > enter.t) enter = {r, k};
    if (p[k] > 0 && r < leave.t) leave = {r, k};
  }
  // An entry after the exit means no part lies inside.
  return enter.t <= leave.t;
}

Point PointAt(Point a, Point b, const Cut& cut, const Box& bounds) {
  // A cut with edge -1 kept its starting value: t 0 for enter, 1 for leave.
  if (cut.edge < 0) return cut.t == 0 ? a : b;
  const auto along = [&](double from, double to) {
    return cut.t <= 0.5 ? from + cut.t * (to - from) : to - (1 - cut.t) * (to - from);
  };
  const double edges[4] = {bounds.left, bounds.Right(), bounds.top, bounds.Bottom()};
  if (cut.edge < 2) return {edges[cut.edge], along(a.y, b.y)};
  return {along(a.x, b.x), edges[cut.edge]};
}

// Holds references, so the model and layout must outlive it, as they do inside RenderFigure.
struct Style {
  const FigureModel& model;
  const FigureLayout& layout;
  FigureTheme theme;

  Stroke Thin(Rgb colour) const { return {colour, layout.frameWidth, Dash::Solid}; }
  TextStyle Label(HAnchor h, VAnchor v) const { return {layout.fontSize, theme.foreground, h, v, false}; }
  // An explicit style wins; -1 falls back to the curve's index, so curve 2 without a style gets
  // look 2.
  CurveLook LookOf(int curve) const {
    const int style = model.curves[static_cast<std::size_t>(curve)].style;
    return CurveLookOf(style >= 0 ? style : curve, model.colour, model.background);
  }
  Stroke CurveStroke(int curve) const {
    const CurveLook look = LookOf(curve);
    return {look.colour, layout.lineWidth, look.dash};
  }
};

// The offsets here (the sample length, 0.5 em, and 0.6 em before the verdict) must stay in step
// with EntryWidth in the layout code, which reserved the room.
void DrawTitleAndLegend(const Style& s, Canvas& canvas) {
  const double f = s.layout.fontSize;
  if (!s.layout.titleText.empty()) {
    TextStyle title = s.Label(HAnchor::Centre, VAnchor::Top);
    title.size = s.layout.titleSize;
    title.bold = true;
    canvas.Text(s.layout.title, s.layout.titleText, title);
  }
  for (const LegendEntry& entry : s.layout.legend) {
    const double sampleEnd = entry.at.x + s.layout.sampleLength;
    canvas.Line(entry.at, {sampleEnd, entry.at.y}, s.CurveStroke(entry.curve));
    const Point textAt{sampleEnd + 0.5 * f, entry.at.y};
    canvas.Text(textAt, entry.text, s.Label(HAnchor::Left, VAnchor::Middle));
    if (!entry.verdict.empty()) {
      TextStyle verdict = s.Label(HAnchor::Left, VAnchor::Middle);
      verdict.colour = s.theme.mark;
      canvas.Text({textAt.x + TextWidth(entry.text, f) + 0.6 * f, entry.at.y}, entry.verdict, verdict);
    }
  }
  if (!s.layout.legendMore.empty()) {
    canvas.Text(s.layout.legendMoreAt, s.layout.legendMore, s.Label(HAnchor::Left, VAnchor::Middle));
  }
}

// Grid lines at the values of one axis, across the pane.
void DrawGridLines(Canvas& canvas, const PaneFrame& frame, const AxisMap& map, bool vertical,
                   const std::vector<double>& values, const Stroke& stroke) {
  for (const double v : values) {
    const double at = map.ToPixel(v);
    const double low = std::min(map.from, map.to), high = std::max(map.from, map.to);
    // Within half a pixel of the frame a line would double it; NaN positions, such as 0 on a
    // logarithmic axis, also fail the test.
    if (!(at > low + 0.5 && at < high - 0.5)) continue;  // on the frame or outside
    // Snapped by the grid stroke's own width.
    const double line = OnPixelGrid(at, stroke.width);
    if (vertical) {
      canvas.Line({line, frame.box.top}, {line, frame.box.Bottom()}, stroke);
    } else {
      canvas.Line({frame.box.left, line}, {frame.box.Right(), line}, stroke);
    }
  }
}

std::vector<double> TickValues(const FigureAxis& axis) {
  std::vector<double> values;
  for (const FigureTick& tick : axis.ticks) values.push_back(tick.value);
  return values;
}

// Minor lines go first so major lines lie over them; the zero line is drawn even with the grid
// off, but only on a linear axis that spans 0.
void DrawGrid(const Style& s, Canvas& canvas, const PaneFrame& frame, const FigureAxis& y) {
  if (s.model.grid) {
    DrawGridLines(canvas, frame, frame.x, true, s.model.x.minorTicks, s.Thin(s.theme.minorGrid));
    DrawGridLines(canvas, frame, frame.y, false, y.minorTicks, s.Thin(s.theme.minorGrid));
    DrawGridLines(canvas, frame, frame.x, true, TickValues(s.model.x), s.Thin(s.theme.grid));
    DrawGridLines(canvas, frame, frame.y, false, TickValues(y), s.Thin(s.theme.grid));
  }
  if (!y.logarithmic && y.low < 0 && y.high > 0) {
    DrawGridLines(canvas, frame, frame.y, false, {0.0}, s.Thin(s.theme.zeroLine));
  }
}

void DrawCurves(const Style& s, Canvas& canvas, const PaneFrame& frame, std::size_t pane) {
  // Clipping to the frame cuts the overhang left by CurvePieces exactly at the edges.
  canvas.PushClip(frame.box);
  for (std::size_t c = 0; c < s.model.curves.size(); ++c) {
    const FigureCurve& curve = s.model.curves[c];
    // A curve with fewer polylines than panes draws nothing in this pane.
    if (pane >= curve.panes.size()) continue;
    const Stroke stroke = s.CurveStroke(static_cast<int>(c));
    // An overhang of twice the line width lets line ends reach past the edge, where the clip cuts
    // them.
    for (const std::vector<Point>& piece : CurvePieces(curve.panes[pane], frame, 2 * s.layout.lineWidth)) {
      canvas.Polyline(piece, stroke);
    }
  }
  canvas.PopClip();
}

// Ticks into the pane from its left and bottom edges, the labels beside
// them that have room; the x labels only under the last pane.
void DrawTicks(const Style& s, Canvas& canvas, const PaneFrame& frame, const FigureAxis& y, bool xLabels) {
  const double f = s.layout.fontSize;
  const Stroke stroke = s.Thin(s.theme.foreground);
  const double length = s.layout.tickLength;
  // Every y label shares a half height of half an em, while x labels use half their text width.
  std::vector<double> rows, halfHeights;
  for (const FigureTick& tick : y.ticks) {
    rows.push_back(frame.y.ToPixel(tick.value));
    halfHeights.push_back(0.5 * f);
  }
  // The gap is 0.3 em between y labels, against 0.8 em between x labels.
  const std::vector<bool> yLabelled = LabelledTicks(y.ticks, rows, halfHeights, 0.3 * f);
  const double labelRight = frame.box.left - 0.5 * f;
  for (std::size_t i = 0; i < y.ticks.size(); ++i) {
    // Ticks more than half a pixel outside the frame, or at NaN, are skipped; the tick line is
    // snapped, but the label stays at the exact row.
    if (!(rows[i] >= frame.box.top - 0.5 && rows[i] <= frame.box.Bottom() + 0.5)) continue;
    const double row = OnPixelGrid(rows[i], stroke.width);
    canvas.Line({frame.box.left, row}, {frame.box.left + length, row}, stroke);
    if (yLabelled[i]) {
      // Fitted to the room between 0.8 em from the picture's left edge and the label's right end.
      canvas.Text({labelRight, rows[i]}, FitText(y.ticks[i].label, labelRight - 0.8 * f, f),
                  s.Label(HAnchor::Right, VAnchor::Middle));
    }
  }
  if (!y.unit.empty()) {
    // The unit sits on a baseline 0.4 em above the frame, in the room that kUnitRoom left.
    canvas.Text({frame.box.left, frame.box.top - 0.4 * f}, y.unit, s.Label(HAnchor::Left, VAnchor::Baseline));
  }

  const FigureAxis& x = s.model.x;
  std::vector<double> columns, halfWidths;
  for (const FigureTick& tick : x.ticks) {
    columns.push_back(frame.x.ToPixel(tick.value));
    halfWidths.push_back(TextWidth(tick.label, f) / 2);
  }
  const std::vector<bool> xLabelled = LabelledTicks(x.ticks, columns, halfWidths, 0.8 * f);
  // Labels go under the mark band when there is one; the band exists only under the last pane,
  // which is the only pane given x labels.
  const double labelTop = (s.layout.markBand.height > 0 ? s.layout.markBand.Bottom() : frame.box.Bottom()) + 0.5 * f;
  // x.ticks.size() stands for no label drawn.
  std::size_t lastLabel = x.ticks.size();
  for (std::size_t i = 0; i < x.ticks.size(); ++i) {
    if (!(columns[i] >= frame.box.left - 0.5 && columns[i] <= frame.box.Right() + 0.5)) continue;
    const double column = OnPixelGrid(columns[i], stroke.width);
    canvas.Line({column, frame.box.Bottom()}, {column, frame.box.Bottom() - length}, stroke);
    if (xLabels && xLabelled[i]) {
      canvas.Text({columns[i], labelTop}, x.ticks[i].label, s.Label(HAnchor::Centre, VAnchor::Top));
      lastLabel = i;
    }
  }
  // The unit after the last label, as the window writes "10 s".
  if (xLabels && !x.unit.empty()) {
    // The unit goes right after the last label drawn, or after the frame's right edge when none
    // was drawn.
    const double after = lastLabel < x.ticks.size() ? columns[lastLabel] + halfWidths[lastLabel] : frame.box.Right();
    canvas.Text({after + 0.35 * f, labelTop}, x.unit, s.Label(HAnchor::Left, VAnchor::Top));
  }
}

void DrawMarks(const Style& s, Canvas& canvas, const PaneFrame& frame) {
  const Box& band = s.layout.markBand;
  // No band: the figure is not a time figure, or it has no panes.
  if (band.height <= 0) return;
  for (const FigureInterval& mark : s.model.marks) {
    double from = std::max(frame.x.ToPixel(mark.from), band.left);
    double to = std::min(frame.x.ToPixel(mark.to), band.Right());
    // Covers marks wholly off the axis and NaN ends.
    if (!(from <= to)) continue;  // outside the axis, or not a number
    // A single sample still shows: two pixels at the least.
    const double middle = (from + to) / 2;
    // Example: from = to = 100.2 gives 99.2 to 101.2, two pixels wide, still kept inside the band.
    from = std::max(band.left, std::min(from, middle - 1));
    to = std::min(band.Right(), std::max(to, middle + 1));
    canvas.FillRectangle({from, band.top, to - from, band.height}, s.theme.mark);
  }
}

void DrawImpulses(const Style& s, Canvas& canvas, const PaneFrame& frame) {
  const double f = s.layout.fontSize;
  // The zero line, or the pane's bottom when it has none.
  const double zeroAt = frame.y.ToPixel(0);
  // A NaN position, as on a logarithmic axis, puts the base at the pane's bottom; otherwise zero
  // is clamped into the pane.
  const double zero = std::isfinite(zeroAt) ? std::clamp(zeroAt, frame.box.top, frame.box.Bottom()) : frame.box.Bottom();
  for (const FigureImpulse& impulse : s.model.impulses) {
    const double x = frame.x.ToPixel(impulse.time);
    if (!(x >= frame.box.left - 0.5 && x <= frame.box.Right() + 0.5)) continue;
    // Only an index that names an existing curve takes that curve's colour.
    const bool curveColour = impulse.curve >= 0 && static_cast<std::size_t>(impulse.curve) < s.model.curves.size();
    Stroke stroke = curveColour ? s.CurveStroke(impulse.curve) : s.Thin(s.theme.foreground);
    // Impulses use the curve line width and a solid line, whatever the curve's dash.
    stroke.width = s.layout.lineWidth;
    stroke.dash = Dash::Solid;
    // Up from the zero line, or down for a negative weight; turned back
    // where the pane ends.
    double direction = impulse.weight >= 0 ? -1 : 1;
    const double length = 0.35 * frame.box.height;
    // Example: with zero at the pane's top, a positive weight would leave the pane upward, so the
    // arrow points down instead. Since the length is 35% of the pane, at least one direction
    // always fits.
    if (direction < 0 && zero - length < frame.box.top) direction = 1;
    if (direction > 0 && zero + length > frame.box.Bottom()) direction = -1;
    const Point tip{x, zero + direction * length};
    canvas.Line({x, zero}, tip, stroke);
    // Two head strokes go 0.4 em to each side and 0.8 em back toward the base.
    canvas.Line(tip, {x - 0.4 * f, tip.y - direction * 0.8 * f}, stroke);
    canvas.Line(tip, {x + 0.4 * f, tip.y - direction * 0.8 * f}, stroke);
    TextStyle label = s.Label(HAnchor::Left, VAnchor::Middle);
    label.colour = stroke.colour;
    double labelX = x + 0.6 * f;
    // A label that would run past the frame's right edge moves to the left of the arrow, anchored
    // at its right end.
    if (labelX + TextWidth(impulse.label, f) > frame.box.Right()) {
      label.h = HAnchor::Right;
      labelX = x - 0.6 * f;
    }
    canvas.Text({labelX, tip.y}, impulse.label, label);
  }
}

}  // namespace

std::vector<std::vector<Point>> CurvePieces(const std::vector<FigurePoint>& points, const PaneFrame& frame,
                                            double overhang) {
  // The frame is widened by the overhang on all four sides.
  const Box bounds{frame.box.left - overhang, frame.box.top - overhang, frame.box.width + 2 * overhang,
                   frame.box.height + 2 * overhang};
  // In fractions of the pane first: finite for any finite value on a sane
  // axis, where pixels might not be.
  const auto place = [&](const FigurePoint& p) {
    // Fraction gives NaN for values with no place, which breaks the line there.
    return Point{frame.x.Fraction(p.x), frame.y.Fraction(p.y)};
  };
  // The widened frame in fractions. Because the y map runs from the bottom pixel upward, the box's
  // top field holds the lowest fraction and its height is positive. Example: box left 100, width
  // 600, overhang 3 gives left = -0.005 and width = 1.01.
  const Box unit{(bounds.left - frame.x.from) / (frame.x.to - frame.x.from),
                 (bounds.Bottom() - frame.y.from) / (frame.y.to - frame.y.from),
                 bounds.width / (frame.x.to - frame.x.from), bounds.height / (frame.y.from - frame.y.to)};
  const auto toPixel = [&](Point u) {
    return Point{frame.x.from + u.x * (frame.x.to - frame.x.from), frame.y.from + u.y * (frame.y.to - frame.y.from)};
  };
  std::vector<std::vector<Point>> pieces;
  bool open = false;  // the last piece ends where the next segment starts
  for (std::size_t k = 0; k + 1 < points.size(); ++k) {
    const Point a = place(points[k]), b = place(points[k + 1]);
    Cut enter, leave;
    if (!Finite(a) || !Finite(b) || !ClipSegment(a, b, unit, enter, leave)) {
      open = false;
      continue;
    }
    const Point from = toPixel(PointAt(a, b, enter, unit));
    const Point to = toPixel(PointAt(a, b, leave, unit));
    if (!Finite(from) || !Finite(to)) {  // a difference beyond the doubles
      open = false;
      continue;
    }
    // A new piece starts when the previous segment ended on an edge or was dropped, or when this
    // segment enters through an edge; otherwise the segment continues the last piece.
    if (!open || enter.edge >= 0) pieces.push_back({from});
    pieces.back().push_back(to);
    // Open only when the segment kept its own end, that is, when the end lies inside. Example: A
    // and B inside, C outside: AB gives [A, B] and stays open, BC appends its exit point and
    // closes, so a later re-entry starts a new piece.
    open = leave.edge < 0;
  }
  return pieces;
}

void RenderFigure(const FigureModel& model, Canvas& canvas, int width, int height) {
  const FigureLayout layout = LayOutFigure(model, width, height);
  const Style s{model, layout, ThemeOf(model.background)};
  canvas.FillRectangle({0, 0, static_cast<double>(width), static_cast<double>(height)}, s.theme.background);
  DrawTitleAndLegend(s, canvas);
  for (std::size_t p = 0; p < layout.panes.size(); ++p) {
    const PaneFrame& frame = layout.panes[p];
    // model.panes and layout.panes share indices, since LayOutFigure makes one frame per model
    // pane.
    DrawGrid(s, canvas, frame, model.panes[p]);
    DrawCurves(s, canvas, frame, p);
    // The frame is drawn over the curves, so it covers their clipped ends at the edges.
    canvas.Rectangle(frame.box, s.Thin(s.theme.foreground));
    // Only the last pane gets x labels.
    DrawTicks(s, canvas, frame, model.panes[p], p + 1 == layout.panes.size());
  }
  if (!layout.panes.empty()) {
    // Marks use the last pane's x map and band; impulses go in the first pane.
    DrawMarks(s, canvas, layout.panes.back());
    DrawImpulses(s, canvas, layout.panes.front());
  }
}

}  // namespace tdplot
