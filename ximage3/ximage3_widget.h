// The image component: the picture data of XImage3Store plus a screen.
// Drawing into a bitmap through its row table changes nothing on the screen;
// ShowBitmap copies a bitmap into the widget's own picture, and paintEvent
// only puts that picture on the screen.
#pragma once

#include <QImage>
#include <QWidget>

#include "ximage3/tcanvas.h"
#include "ximage3/ximage3_store.h"

namespace tdplot {

class TXImage3 : public QWidget, public XImage3Store {
  Q_OBJECT

 public:
  // The size a new image control has on a form until its owner sizes it,
  // the platform image control's own default (the window's design place).
  static constexpr int kDefaultWidth = 105;
  static constexpr int kDefaultHeight = 105;

  explicit TXImage3(QWidget* owner);
  TXImage3(QWidget* owner, int count);

  // Lets the user pick a palette file (proposing PaletteFileName, or
  // "color1.pal" when it is empty) and reads it into Palette.  A cancel
  // changes nothing.  The colours reach a bitmap only with AssignPalette.
  void LoadPalette();

  // Replaces the displayed picture with bitmap index, row 0 of its row
  // table at the bottom, in the colours of its colour table, and makes the
  // widget the picture's size.
  void ShowBitmap(int index);
  const QImage& Picture() const { return picture_; }

  // The component's name for the canvas operation; it touches no field.
  static void SetFontAngle(TCanvas& canvas, int angle) { tdplot::SetFontAngle(canvas, angle); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
};

}  // namespace tdplot
