#include "window/tplot_margins.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

#include "texts/frequency_report.h"
#include "texts/scale_text.h"

namespace tdplot {
namespace {

constexpr int kTick = 4;     // tick length, outside the picture
constexpr int kGap = 2;      // between a tick and its label
constexpr int kMarkGap = 2;  // between the picture and the marks
constexpr int kMarkHeight = 4;
constexpr int kUnitGap = 6;  // between the last decade and the unit
const QColor kMarkColour(208, 0, 0);

}  // namespace

TPlotMargins::TPlotMargins(QWidget* parent, QRect picture) : QWidget(parent), picture_(picture) {}

void TPlotMargins::SetScale(const PlotScale& scale) {
  if (scale == scale_) return;
  scale_ = scale;
  update();
}

void TPlotMargins::SetFrequencyView(bool shown, const FrequencyRange& range, const FrequencyAxes& axes) {
  frequencyShown_ = shown;
  range_ = range;
  axes_ = axes;
  update();
}

void TPlotMargins::SetDoubtfulColumns(std::vector<std::pair<int, int>> spans) {
  doubtful_ = std::move(spans);
  update(MarkBand());
}

QRect TPlotMargins::MarkBand() const {
  return {picture_.left(), picture_.bottom() + 1 + kMarkGap, picture_.width(), kMarkHeight};
}

void TPlotMargins::PaintFrequencyScales(QPainter& painter) {
  const QFontMetrics metrics(font());
  const int leftWidth = picture_.left() - kTick - kGap;
  const int rightLeft = picture_.right() + 1 + kTick + kGap;
  const int rightWidth = width() - rightLeft;
  const int bottom = picture_.top() + picture_.height() - 1;
  // dB to the left of the magnitude pane, degrees to the right of the
  // phase pane, each at its division rows; the units above the picture.
  const auto rowLabels = [&](const std::vector<AxisLabel>& labels, bool left) {
    for (const AxisLabel& label : labels) {
      const int y = bottom - static_cast<int>(label.position);
      if (left) {
        painter.drawLine(picture_.left() - kTick, y, picture_.left() - 1, y);
      } else {
        painter.drawLine(picture_.right() + 1, y, picture_.right() + kTick, y);
      }
      const QString text = QString::fromStdString(label.text);
      // A label at the bottom edge sits above it, clear of the decades.
      const int centre = std::min(y, bottom - metrics.height() / 2);
      const QRect box(left ? 0 : rightLeft, centre - metrics.height(), left ? leftWidth : rightWidth,
                      2 * metrics.height());
      if (left) {
        painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, text);
      } else {
        painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, text);
      }
    }
  };
  rowLabels(MagnitudeLabels(axes_.magnitude), true);
  rowLabels(PhaseLabels(axes_.phase), false);
  const int aboveHeight = picture_.top() - kTick - 1;
  painter.drawText(QRect(0, 0, leftWidth, aboveHeight), Qt::AlignRight | Qt::AlignBottom, QStringLiteral("dB"));
  painter.drawText(QRect(rightLeft, 0, rightWidth, aboveHeight), Qt::AlignLeft | Qt::AlignBottom,
                   QString::fromUtf8("deg"));
  for (const LabelBox& label : DecadeBoxes()) painter.drawText(label.box, Qt::AlignLeft | Qt::AlignTop, label.text);
  const LabelBox unit = UnitBox();
  painter.drawText(unit.box, Qt::AlignLeft | Qt::AlignTop, unit.text);
}

std::vector<TPlotMargins::LabelBox> TPlotMargins::DecadeBoxes() const {
  const QFontMetrics metrics(font());
  const int top = picture_.bottom() + 1;
  std::vector<LabelBox> boxes;
  for (const AxisLabel& decade : DecadeLabels(range_)) {
    const QString text = QString::fromStdString(decade.text);
    const int x = picture_.left() + static_cast<int>(decade.position);
    const int width = metrics.horizontalAdvance(text);
    boxes.push_back({QRect(x - width / 2, top, width + 1, metrics.height()), text});
  }
  return boxes;
}

TPlotMargins::LabelBox TPlotMargins::UnitBox() const {
  const QFontMetrics metrics(font());
  const QString text = QString::fromUtf8(UnitName(range_.unit));
  const int width = metrics.horizontalAdvance(text) + 1;
  // Where the axis ends: right of the picture and of the last decade.  A
  // margin too narrow for it puts it before the first decade instead.
  const std::vector<LabelBox> decades = DecadeBoxes();
  int left = picture_.right() + 1 + kTick + kGap;
  if (!decades.empty()) left = std::max(left, decades.back().box.right() + 1 + kUnitGap);
  if (left + width > this->width() && !decades.empty()) {
    left = std::max(0, std::min(picture_.left() - kTick - kGap, decades.front().box.left() - kUnitGap) - width);
  }
  return {QRect(left, picture_.bottom() + 1, width, metrics.height()), text};
}

void TPlotMargins::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(palette().color(QPalette::WindowText));
  if (frequencyShown_) {
    PaintFrequencyScales(painter);
    return;
  }
  const QFontMetrics metrics(font());
  const int labelWidth = picture_.left() - kTick - kGap;

  // Amplitude: a tick left of the picture at the row of each value.
  for (const AxisLabel& label : AmplitudeLabels(scale_)) {
    const int y = picture_.top() + picture_.height() - 1 - static_cast<int>(label.position);
    painter.drawLine(picture_.left() - kTick, y, picture_.left() - 1, y);
    const QString text = QString::fromStdString(label.text);
    if (metrics.horizontalAdvance(text) > labelWidth) continue;  // the tick alone
    const QRect box(0, y - metrics.height(), labelWidth, 2 * metrics.height());
    painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, text);
  }

  // Time: a tick above the picture at each vertical grid line; the last
  // label carries the unit, its number centred on the tick like the others.
  const std::vector<AxisLabel> times = TimeLabels(scale_);
  for (std::size_t i = 0; i < times.size(); ++i) {
    const int x = picture_.left() + static_cast<int>(std::lround(times[i].position));
    painter.drawLine(x, picture_.top() - kTick, x, picture_.top() - 1);
    const QString text = QString::fromStdString(times[i].text);
    const QString number = text.section(' ', 0, 0);
    const int width = metrics.horizontalAdvance(text);
    const int left = x - metrics.horizontalAdvance(number) / 2;
    painter.drawText(QRect(left, 0, width + 1, picture_.top() - kTick - 1), Qt::AlignLeft | Qt::AlignBottom, text);
  }

  // Step responses are not what the picture shows by default: say so in
  // the corner above the amplitude labels.
  if (scale_.response == Response::Step) {
    painter.drawText(QRect(0, 0, labelWidth, picture_.top() - kTick - 1), Qt::AlignLeft | Qt::AlignBottom,
                     QStringLiteral("Step"));
  }

  // Where the check disagrees: under the columns of the doubtful samples.
  const QRect band = MarkBand();
  for (const auto& [first, last] : doubtful_) {
    painter.fillRect(QRect(band.left() + first, band.top(), last - first + 1, band.height()), kMarkColour);
  }
}

}  // namespace tdplot
