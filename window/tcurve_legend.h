// The legend of the curves under Colour Curves: each curve's colour as a
// short line and its text, in plotting order, on the picture's black so
// that the colours read as they do in it.  Items flow from left to right
// and onto further rows as the width needs; the widget says how high it
// must be, so that the window can grow by that without moving a control.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>
#include <vector>

namespace tdplot {

struct LegendItem {
  QColor colour;
  QString text;  // the expression, and its verdict when it is not ok
};

class TCurveLegend : public QWidget {
  Q_OBJECT

 public:
  explicit TCurveLegend(QWidget* parent);

  void SetItems(std::vector<LegendItem> items);
  const std::vector<LegendItem>& Items() const { return items_; }
  // The height the items need at this widget's width; 0 without items.
  int NeededHeight() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Where each item starts (its swatch), rows one line apart.
  std::vector<QPoint> Positions(int& rows) const;

  std::vector<LegendItem> items_;
};

}  // namespace tdplot
