/*
 * Implements the canvas interface on a cairo context: each shape call builds a cairo path and then
 * fills it, or strokes it through StrokePath, which sets colour, width, round joins and dashes
 * afresh each time, so no style carries over from one call to the next. Text is measured with
 * cairo's own extents, placed by its horizontal anchor and shifted by BaselineShift. Clips are
 * cairo save and restore pairs counted in openClips_, so PushClip and PopClip must nest.
 */
#include "figure/cairo_canvas.h"

#include <string>
#include <vector>

#include "figure/text_fit.h"

namespace tdplot {

void CairoCanvas::SetColour(Rgb colour) {
  // cairo takes channels from 0 to 1, so a channel of 255 becomes 1.0 and 0 stays 0.
  cairo_set_source_rgb(cr_, colour.red / 255.0, colour.green / 255.0, colour.blue / 255.0);
}

void CairoCanvas::StrokePath(const Stroke& stroke) {
  SetColour(stroke.colour);
  cairo_set_line_width(cr_, stroke.width);
  cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
  // Lengths are in line widths, so they are scaled to the stroke: Dashed {5, 3} at width 1.5
  // becomes 7.5 on and 4.5 off.
  const std::span<const double> pattern = DashPattern(stroke.dash);
  std::vector<double> lengths;
  for (const double length : pattern) lengths.push_back(length * stroke.width);
  // Solid gives an empty pattern, and a count of zero turns dashing off in cairo, so an earlier
  // dash does not leak into a solid line.
  cairo_set_dash(cr_, lengths.data(), static_cast<int>(lengths.size()), 0);
  cairo_stroke(cr_);
}

void CairoCanvas::FillRectangle(const Box& box, Rgb colour) {
  SetColour(colour);
  cairo_rectangle(cr_, box.left, box.top, box.width, box.height);
  cairo_fill(cr_);
}

void CairoCanvas::Rectangle(const Box& box, const Stroke& stroke) {
  cairo_rectangle(cr_, box.left, box.top, box.width, box.height);
  StrokePath(stroke);
}

void CairoCanvas::Line(Point from, Point to, const Stroke& stroke) {
  cairo_move_to(cr_, from.x, from.y);
  cairo_line_to(cr_, to.x, to.y);
  StrokePath(stroke);
}

void CairoCanvas::Polyline(std::span<const Point> points, const Stroke& stroke) {
  // With fewer than two points there is no segment to stroke, so nothing is drawn.
  if (points.size() < 2) return;
  cairo_move_to(cr_, points[0].x, points[0].y);
  for (std::size_t k = 1; k < points.size(); ++k) cairo_line_to(cr_, points[k].x, points[k].y);
  StrokePath(stroke);
}

void CairoCanvas::Text(Point at, std::string_view text, const TextStyle& style) {
  const std::string clean = CleanText(text);
  cairo_select_font_face(cr_, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL,
                         style.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr_, style.size);
  cairo_text_extents_t extents;
  cairo_text_extents(cr_, clean.c_str(), &extents);
  // The share of the advance left of the anchor: none, half or all.
  const double share = style.h == HAnchor::Left ? 0 : style.h == HAnchor::Centre ? 0.5 : 1;
  SetColour(style.colour);
  // For centred text 40 pixels wide anchored at x = 100, the text starts at 80.
  cairo_move_to(cr_, at.x - share * extents.x_advance, at.y + BaselineShift(style.v, style.size));
  cairo_show_text(cr_, clean.c_str());
  // Drops the current point cairo_show_text leaves at the end of the text, so the next shape
  // starts from an empty path.
  cairo_new_path(cr_);
}

void CairoCanvas::PushClip(const Box& box) {
  // Saving first lets the matching PopClip's restore undo exactly this clip.
  cairo_save(cr_);
  cairo_rectangle(cr_, box.left, box.top, box.width, box.height);
  cairo_clip(cr_);
  ++openClips_;
}

void CairoCanvas::PopClip() {
  // A PopClip without a matching PushClip does nothing.
  if (openClips_ == 0) return;
  cairo_restore(cr_);
  --openClips_;
}

}  // namespace tdplot
