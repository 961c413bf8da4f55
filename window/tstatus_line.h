// The status line under the buttons: a label whose text is never cut.  It
// breaks a long text into lines at blanks, and anywhere inside a word
// wider than the line (a long expression), and says how high it must be
// for a text, so that the window can give it the room.
#pragma once

#include <QLabel>
#include <QString>

namespace tdplot {

class TStatusLine : public QLabel {
  Q_OBJECT

 public:
  explicit TStatusLine(QWidget* parent);

  // The number of lines text takes at this label's width (at least one).
  int LinesFor(const QString& text) const;
  // The height those lines need, with the label's margins: never less than
  // one line's minimum, the height of the line as placed in the window.
  int HeightFor(const QString& text, int oneLineHeight) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace tdplot
