// The one drawing interface of figures: what a report figure needs and no
// more (lines, polylines, rectangles, text with an anchor, clipping), in
// pixels of a picture whose origin is the top left corner, y downwards.
// Back ends: cairo (PNG and PDF, cairo_canvas.h) and a direct SVG writer
// (svg_canvas.h).  Both place text by the same fixed font metrics
// (BaselineShift), so that a figure comes out alike in every format.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace tdplot {

struct Rgb {
  std::uint8_t red = 0, green = 0, blue = 0;
  bool operator==(const Rgb&) const = default;
};

// Dash patterns, for figures without colour; lengths are multiples of the
// line width (DashPattern).
enum class Dash { Solid, Dashed, Dotted, DashDot, LongDash, DashDotDot };

struct Stroke {
  Rgb colour;
  double width = 1;
  Dash dash = Dash::Solid;
};

struct Point {
  double x = 0, y = 0;
};

struct Box {
  double left = 0, top = 0, width = 0, height = 0;
  double Right() const { return left + width; }
  double Bottom() const { return top + height; }
};

enum class HAnchor { Left, Centre, Right };
enum class VAnchor { Top, Middle, Baseline };

struct TextStyle {
  double size = 12;  // the font's em, in pixels
  Rgb colour;
  HAnchor h = HAnchor::Left;
  VAnchor v = VAnchor::Baseline;
  bool bold = false;
};

// How far below the anchor point the baseline of text of this size lies:
// the digits and capitals of a sans-serif font are about 0.72 em tall.
double BaselineShift(VAnchor anchor, double size);

// On and off lengths of a dash, in line widths; empty for a solid line.
std::span<const double> DashPattern(Dash dash);

class Canvas {
 public:
  virtual ~Canvas() = default;

  virtual void FillRectangle(const Box& box, Rgb colour) = 0;
  virtual void Rectangle(const Box& box, const Stroke& stroke) = 0;
  virtual void Line(Point from, Point to, const Stroke& stroke) = 0;
  // One connected line through the points (two or more).
  virtual void Polyline(std::span<const Point> points, const Stroke& stroke) = 0;
  // UTF-8 text on one line, the anchor point at (at.x, at.y).
  virtual void Text(Point at, std::string_view text, const TextStyle& style) = 0;
  // Until the matching PopClip, nothing is drawn outside box (nor outside
  // the clips pushed before it).
  virtual void PushClip(const Box& box) = 0;
  virtual void PopClip() = 0;
};

}  // namespace tdplot
