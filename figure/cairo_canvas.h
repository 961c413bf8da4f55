// The cairo back end: draws on any cairo context (an image surface for
// PNG, a PDF surface), with cairo's own text for labels in DejaVu Sans.
#pragma once

#include <cairo.h>

#include "figure/canvas.h"

namespace tdplot {

class CairoCanvas : public Canvas {
 public:
  // Draws with cr, which stays the caller's.
  explicit CairoCanvas(cairo_t* cr) : cr_(cr) {}

  void FillRectangle(const Box& box, Rgb colour) override;
  void Rectangle(const Box& box, const Stroke& stroke) override;
  void Line(Point from, Point to, const Stroke& stroke) override;
  void Polyline(std::span<const Point> points, const Stroke& stroke) override;
  void Text(Point at, std::string_view text, const TextStyle& style) override;
  void PushClip(const Box& box) override;
  void PopClip() override;

 private:
  void SetColour(Rgb colour);
  void StrokePath(const Stroke& stroke);

  cairo_t* cr_;
  int openClips_ = 0;
};

}  // namespace tdplot
