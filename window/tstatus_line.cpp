#include "window/tstatus_line.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>
#include <algorithm>

namespace tdplot {
namespace {

constexpr int kPadding = 2;  // above and below the lines

// Lays text out at width: at blanks where it can, anywhere inside a word
// wider than the line.  Lines sit one line spacing apart from the top.
int LayOut(QTextLayout& layout, int width) {
  QTextOption option;
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  layout.setTextOption(option);
  const int spacing = QFontMetrics(layout.font()).lineSpacing();
  int lines = 0;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    line.setPosition(QPointF(0, lines * spacing));
    ++lines;
  }
  layout.endLayout();
  return std::max(lines, 1);
}

}  // namespace

TStatusLine::TStatusLine(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }

int TStatusLine::LinesFor(const QString& text) const {
  QTextLayout layout(text, font());
  return LayOut(layout, width());
}

int TStatusLine::HeightFor(const QString& text, int oneLineHeight) const {
  const int lines = LinesFor(text);
  return std::max(oneLineHeight, lines * QFontMetrics(font()).lineSpacing() + 2 * kPadding);
}

void TStatusLine::paintEvent(QPaintEvent*) {
  QTextLayout layout(text(), font());
  const int lines = LayOut(layout, width());
  // Centred in the label, as one line always was.
  const int top = std::max(0, (height() - lines * QFontMetrics(font()).lineSpacing()) / 2);
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::WindowText));
  layout.draw(&painter, QPointF(0, top));
}

}  // namespace tdplot
