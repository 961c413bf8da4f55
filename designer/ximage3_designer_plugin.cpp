/*
 * Registers TXImage3 with Qt Designer. The strings name the class, its header and its widget box
 * group, domXml gives a dropped component its default size, and createWidget builds one at that
 * size. PlotIcon paints the widget box icon anew on each icon() call.
 */
#include "designer/ximage3_designer_plugin.h"

#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>

#include "ximage3/ximage3_widget.h"

namespace tdplot {
namespace {

// The widget box entry shows what the component is for: a yellow curve on
// a green graticule, in the plot's own colours.
QPixmap PlotIcon() {
  // A 32-pixel square: grid lines at 8, 16 and 24, and the zero line at row 16.
  constexpr int kSide = 32;
  QPixmap icon(kSide, kSide);
  icon.fill(Qt::black);
  QPainter painter(&icon);
  painter.setPen(QColor(0, 128, 0));
  for (int at = 8; at < kSide; at += 8) {
    painter.drawLine(at, 0, at, kSide - 1);
    painter.drawLine(0, at, kSide - 1, at);
  }
  painter.setPen(QColor(0, 255, 0));
  painter.drawRect(0, 0, kSide - 1, kSide - 1);
  painter.drawLine(0, kSide / 2, kSide - 1, kSide / 2);
  QPainterPath curve;
  for (int x = 0; x < kSide; ++x) {
    const double t = x / 5.0;
    // A damped sine around the middle row, at most 12 pixels high. For x = 8, t = 1.6 and y ≈ 16 -
    // 12·0.587·1.0 ≈ 9.0, which is above the axis because rows grow downward.
    const double y = kSide / 2 - 12.0 * std::exp(-t / 3.0) * std::sin(t);
    if (x == 0) curve.moveTo(x, y); else curve.lineTo(x, y);
  }
  // Antialiasing starts only here, so the grid and frame stay crisp single pixels.
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(QColor(255, 255, 0), 1.5));
  painter.drawPath(curve);
  return icon;
}

}  // namespace

// Must match the class name used in domXml, namespace included.
QString XImage3DesignerPlugin::name() const { return QStringLiteral("tdplot::TXImage3"); }

QString XImage3DesignerPlugin::group() const { return QStringLiteral("Samples"); }

QString XImage3DesignerPlugin::toolTip() const {
  return QStringLiteral("Image with 8-bit palette bitmaps drawn through row tables");
}

QString XImage3DesignerPlugin::whatsThis() const {
  return QStringLiteral(
      "TXImage3 holds 8-bit bitmaps with a 256-colour palette and a row table per bitmap, through "
      "which drawing code writes palette indices straight into pixel memory. ShowBitmap puts a "
      "bitmap on the screen.");
}

QString XImage3DesignerPlugin::includeFile() const { return QStringLiteral("ximage3/ximage3_widget.h"); }

QIcon XImage3DesignerPlugin::icon() const { return QIcon(PlotIcon()); }

QString XImage3DesignerPlugin::domXml() const {
  // The geometry is the size a dropped component starts with.
  return QStringLiteral(
             "<ui language=\"c++\">\n"
             " <widget class=\"tdplot::TXImage3\" name=\"xmg\">\n"
             "  <property name=\"geometry\">\n"
             "   <rect><x>0</x><y>0</y><width>%1</width><height>%2</height></rect>\n"
             "  </property>\n"
             " </widget>\n"
             "</ui>\n")
      .arg(TXImage3::kDefaultWidth)
      .arg(TXImage3::kDefaultHeight);
}

QWidget* XImage3DesignerPlugin::createWidget(QWidget* parent) {
  auto* widget = new TXImage3(parent);
  // The same size as the geometry in domXml.
  widget->resize(TXImage3::kDefaultWidth, TXImage3::kDefaultHeight);
  return widget;
}

}  // namespace tdplot
