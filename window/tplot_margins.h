// The window's client area behind the controls: it paints the scale of the
// plot picture in the free margins around it (amplitude labels to the left,
// time labels above, with small ticks, and "Step" in the corner when the
// picture shows step responses) and, just under the picture, a red mark
// where the check says the latest curve is not to be trusted.  Nothing of
// it is drawn over the picture or a control.
#pragma once

#include <QRect>
#include <QWidget>
#include <utility>
#include <vector>

#include "commands/plot_scale.h"

namespace tdplot {

class TPlotMargins : public QWidget {
  Q_OBJECT

 public:
  // picture: where the 400 x 256 plot picture sits, in this widget's pixels.
  TPlotMargins(QWidget* parent, QRect picture);

  // The scale whose labels the margins show.
  void SetScale(const PlotScale& scale);
  const PlotScale& Scale() const { return scale_; }

  // Picture columns [first, last] to mark as doubtful; empty: no marks.
  void SetDoubtfulColumns(std::vector<std::pair<int, int>> spans);
  const std::vector<std::pair<int, int>>& DoubtfulColumns() const { return doubtful_; }

  // The band under the picture that holds the marks, in this widget's pixels.
  QRect MarkBand() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect picture_;
  PlotScale scale_;
  std::vector<std::pair<int, int>> doubtful_;
};

}  // namespace tdplot
