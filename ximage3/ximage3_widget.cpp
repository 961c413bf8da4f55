#include "ximage3/ximage3_widget.h"

#include <QFile>
#include <QList>
#include <QPainter>
#include <cstddef>
#include <cstring>
#include <new>
#include <utility>

#include "ximage3/open_dialog.h"

namespace tdplot {

TXImage3::TXImage3(QWidget* owner) : TXImage3(owner, 3) {}

TXImage3::TXImage3(QWidget* owner, int count) : QWidget(owner), XImage3Store(count) {}

void TXImage3::LoadPalette() {
  const QString proposed = PaletteFileName.empty() ? QStringLiteral("color1.pal")
                                                   : QFile::decodeName(PaletteFileName.c_str());
  // Both spellings of the extension, whatever the file system's case rules.
  const QString chosen =
      CurrentOpenDialog().OpenFileName(this, QStringLiteral("Open Palette File"),
                                    QStringLiteral("Palette files (*.pal *.PAL)"), proposed);
  if (chosen.isEmpty()) return;
  PaletteFileName = QFile::encodeName(chosen).toStdString();
  // An unreadable file leaves Palette as it was, which is all there is to do.
  ReadPaletteFile(PaletteFileName.c_str(), Palette);
}

void TXImage3::ShowBitmap(int index) {
  const IndexedBitmap& bitmap = Bitmaps[static_cast<std::size_t>(index)];
  QImage picture(bitmap.Width(), bitmap.Height(), QImage::Format_Indexed8);
  if (picture.isNull() && bitmap.Width() > 0 && bitmap.Height() > 0) throw std::bad_alloc();
  QList<QRgb> table;
  table.reserve(static_cast<qsizetype>(bitmap.colours.size()));
  for (const RgbColour& c : bitmap.colours) table.append(qRgb(c.red, c.green, c.blue));
  picture.setColorTable(table);
  // Scan line 0 is the top row both here and in the bitmap; the row table
  // is what counts from the bottom.
  for (int line = 0; line < bitmap.Height(); ++line)
    std::memcpy(picture.scanLine(line), bitmap.ScanLine(line), static_cast<std::size_t>(bitmap.Width()));
  picture_ = std::move(picture);
  if (size() != picture_.size()) resize(picture_.size());
  update();
}

void TXImage3::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawImage(0, 0, picture_);
}

}  // namespace tdplot
