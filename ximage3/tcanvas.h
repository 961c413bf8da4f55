// A drawing surface with a logical font, in the manner of a GDI device
// context: the font carries an escapement and an orientation in tenths of a
// degree, and TextOut draws with the top-left corner of the text cell at
// the reference point, the line of text turned counter-clockwise by the
// escapement about that point.  As in GDI's compatible graphics mode the
// orientation is stored but the escapement alone turns the text.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QPaintDevice;

namespace tdplot {

struct LogicalFont {
  QFont font;
  int escapement = 0;   // tenths of a degree, counter-clockwise
  int orientation = 0;  // tenths of a degree, counter-clockwise
};

class TCanvas {
 public:
  // device is not owned and must outlive the canvas.
  explicit TCanvas(QPaintDevice* device) : device_(device) {}

  const LogicalFont& Font() const { return font_; }
  void SetFont(const LogicalFont& font) { font_ = font; }
  const QColor& TextColour() const { return text_colour_; }
  void SetTextColour(const QColor& colour) { text_colour_ = colour; }

  // Draws text without filling its background.
  void TextOut(int x, int y, const QString& text);

 private:
  QPaintDevice* device_;
  LogicalFont font_;
  QColor text_colour_{Qt::black};
};

// Re-creates the canvas font with escapement = orientation = angle (tenths
// of a degree) and a preference for outline fonts; all else stays as it was.
void SetFontAngle(TCanvas& canvas, int angle);

}  // namespace tdplot
