// The SVG back end: writes the drawing as SVG 1.1 text directly, because
// cairo's SVG surface turns every label into glyph outlines.  Here text
// stays text (<text>, searchable and selectable), each line is a <line>,
// each polyline a <path>, rectangles are <rect>, clips <clipPath>s.  The
// size is given in points, so that an SVG and a PDF of the same numbers
// print alike.
#pragma once

#include <string>

#include "figure/canvas.h"

namespace tdplot {

class SvgCanvas : public Canvas {
 public:
  SvgCanvas(int width, int height);

  void FillRectangle(const Box& box, Rgb colour) override;
  void Rectangle(const Box& box, const Stroke& stroke) override;
  void Line(Point from, Point to, const Stroke& stroke) override;
  void Polyline(std::span<const Point> points, const Stroke& stroke) override;
  void Text(Point at, std::string_view text, const TextStyle& style) override;
  void PushClip(const Box& box) override;
  void PopClip() override;

  // The whole document, every open clip closed.
  std::string Finish();

 private:
  std::string svg_;
  int clips_ = 0;      // clip paths made so far, for their ids
  int openClips_ = 0;  // groups still open
};

// text with the five characters that XML reserves written as entities.
std::string XmlEscape(std::string_view text);

}  // namespace tdplot
