#include "window/tplot_margins.h"

#include <QPainter>
#include <cmath>

#include "commands/plot_scale.h"

namespace tdplot {
namespace {

constexpr int kTick = 4;      // tick length, outside the picture
constexpr int kGap = 2;       // between a tick and its label
constexpr int kMarkGap = 2;   // between the picture and the marks
constexpr int kMarkHeight = 4;
const QColor kMarkColour(208, 0, 0);

struct AmplitudeLabel {
  double value;
  const char* text;
};
constexpr AmplitudeLabel kAmplitudeLabels[] = {
    {1.0, "1"}, {0.5, "0.5"}, {0.0, "0"}, {-0.5, "-0.5"}, {-1.0, "-1"},
};
constexpr int kLastSecond = 10;

}  // namespace

TPlotMargins::TPlotMargins(QWidget* parent, QRect picture) : QWidget(parent), picture_(picture) {}

void TPlotMargins::SetDoubtfulColumns(std::vector<std::pair<int, int>> spans) {
  doubtful_ = std::move(spans);
  update(MarkBand());
}

QRect TPlotMargins::MarkBand() const {
  return {picture_.left(), picture_.bottom() + 1 + kMarkGap, picture_.width(), kMarkHeight};
}

void TPlotMargins::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::WindowText));
  const QFontMetrics metrics(font());

  // Amplitude: a tick left of the picture at the row of each value.
  for (const AmplitudeLabel& label : kAmplitudeLabels) {
    const int row = static_cast<int>(std::trunc(RowOfValue(label.value)));
    const int y = picture_.top() + picture_.height() - 1 - row;
    painter.drawLine(picture_.left() - kTick, y, picture_.left() - 1, y);
    const QRect box(0, y - metrics.height(), picture_.left() - kTick - kGap, 2 * metrics.height());
    painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, QString::fromLatin1(label.text));
  }

  // Time: a tick above the picture at the column of each whole second.
  for (int second = 0; second <= kLastSecond; ++second) {
    const int x = picture_.left() + static_cast<int>(std::lround(ColumnOfTime(second)));
    painter.drawLine(x, picture_.top() - kTick, x, picture_.top() - 1);
    const QString text = second == kLastSecond ? QStringLiteral("%1 s").arg(second) : QString::number(second);
    const int width = metrics.horizontalAdvance(text);
    const int left = second == kLastSecond ? x - metrics.horizontalAdvance(QString::number(second)) / 2 : x - width / 2;
    painter.drawText(QRect(left, 0, width + 1, picture_.top() - kTick - 1), Qt::AlignLeft | Qt::AlignBottom, text);
  }

  // Where the check disagrees: under the columns of the doubtful samples.
  const QRect band = MarkBand();
  for (const auto& [first, last] : doubtful_) {
    painter.fillRect(QRect(band.left() + first, band.top(), last - first + 1, band.height()), kMarkColour);
  }
}

}  // namespace tdplot
