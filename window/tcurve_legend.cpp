/*
 * Lays out and paints the legend items. Positions flows the items left to right and starts a new
 * row when the next item would pass the inner width. NeededHeight and paintEvent both call it, so
 * the height the window makes room for matches the rows that get drawn.
 */
#include "window/tcurve_legend.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <utility>

namespace tdplot {
namespace {

constexpr int kPadding = 3;  // around the rows
constexpr int kSwatch = 16;  // the colour's line
constexpr int kGap = 4;      // between the line and its text
constexpr int kSpacing = 14; // between items
const QColor kBackground(0, 0, 0);
const QColor kText(224, 224, 224);

}  // namespace

TCurveLegend::TCurveLegend(QWidget* parent) : QWidget(parent) {}

void TCurveLegend::SetItems(std::vector<LegendItem> items) {
  items_ = std::move(items);
  update();
}

std::vector<QPoint> TCurveLegend::Positions(int& rows) const {
  const QFontMetrics metrics(font());
  const int room = width() - 2 * kPadding;
  std::vector<QPoint> at;
  int x = 0;
  // No items means no rows, so NeededHeight gives 0; otherwise the first item always opens row 1.
  rows = items_.empty() ? 0 : 1;
  for (const LegendItem& item : items_) {
    // An item wider than the whole inner width is capped at it, so it sits on a row alone and
    // paintEvent elides its text.
    const int w = std::min(room, kSwatch + kGap + metrics.horizontalAdvance(item.text));
    // The x > 0 test keeps the first item of a row on that row even when it does not fit, so no
    // row is ever empty. With room 200 and widths 120 and 100, the first ends with x at 120 + 14 =
    // 134, and 134 + 100 > 200 moves the second to row 2.
    if (x > 0 && x + w > room) {
      x = 0;
      ++rows;
    }
    at.emplace_back(kPadding + x, kPadding + (rows - 1) * metrics.lineSpacing());
    x += w + kSpacing;
  }
  return at;
}

int TCurveLegend::NeededHeight() const {
  int rows = 0;
  Positions(rows);
  // The rows are one line spacing apart, with padding above and below.
  return rows == 0 ? 0 : rows * QFontMetrics(font()).lineSpacing() + 2 * kPadding;
}

void TCurveLegend::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), kBackground);
  const QFontMetrics metrics(font());
  int rows = 0;
  const std::vector<QPoint> at = Positions(rows);
  for (std::size_t i = 0; i < items_.size(); ++i) {
    const int middle = at[i].y() + metrics.lineSpacing() / 2;
    painter.setPen(QPen(items_[i].colour, 2));
    painter.drawLine(at[i].x(), middle, at[i].x() + kSwatch, middle);
    painter.setPen(kText);
    const int left = at[i].x() + kSwatch + kGap;
    // The text may run to the right padding, and it is cut with an ellipsis when it would pass it.
    const QString text = metrics.elidedText(items_[i].text, Qt::ElideRight, width() - kPadding - left);
    painter.drawText(left, at[i].y() + metrics.ascent(), text);
  }
}

}  // namespace tdplot
