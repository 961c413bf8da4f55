#include "ximage3/tcanvas.h"

#include <QFontMetrics>
#include <QPainter>

namespace tdplot {

void TCanvas::TextOut(int x, int y, const QString& text) {
  QPainter painter(device_);
  painter.setFont(font_.font);
  painter.setPen(text_colour_);
  painter.translate(x, y);
  // Qt turns clockwise for positive angles on a y-down surface.
  painter.rotate(-font_.escapement / 10.0);
  painter.drawText(0, QFontMetrics(font_.font, device_).ascent(), text);
}

void SetFontAngle(TCanvas& canvas, int angle) {
  LogicalFont font = canvas.Font();
  font.escapement = angle;
  font.orientation = angle;
  // The font-matching preference is one choice among these flags; the
  // antialiasing and shaping flags are left as they were.
  constexpr int kMatching = QFont::PreferDefault | QFont::PreferBitmap | QFont::PreferDevice |
                            QFont::PreferOutline | QFont::ForceOutline;
  const int strategy = (font.font.styleStrategy() & ~kMatching) | QFont::PreferOutline;
  font.font.setStyleStrategy(static_cast<QFont::StyleStrategy>(strategy));
  canvas.SetFont(font);
}

}  // namespace tdplot
