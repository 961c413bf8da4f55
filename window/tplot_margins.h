// The window's client area behind the controls: it paints the scale of the
// plot picture in the free margins around it (amplitude labels to the left,
// time labels above, with small ticks, and "Step" in the corner when the
// picture shows step responses) and, just under the picture, a red mark
// where the check says the latest curve is not to be trusted.  In the
// frequency view it shows that view's scales instead: the decades under
// the picture and the unit after them, dB left of the magnitude pane and
// degrees right of the phase pane.  Nothing of it is drawn over the picture or a
// control.
#pragma once

#include <QRect>
#include <QString>
#include <QWidget>
#include <utility>
#include <vector>

#include "time_view/plot_scale.h"
#include "frequency_view/frequency_axes.h"
#include "frequency/frequency_range.h"

namespace tdplot {

class TPlotMargins : public QWidget {
  Q_OBJECT

 public:
  // picture: where the 400 x 256 plot picture sits, in this widget's pixels.
  TPlotMargins(QWidget* parent, QRect picture);

  // The scale whose labels the margins show.
  void SetScale(const PlotScale& scale);
  const PlotScale& Scale() const { return scale_; }

  // Whether the frequency view is shown, and its range and scales.
  void SetFrequencyView(bool shown, const FrequencyRange& range, const FrequencyAxes& axes);
  bool FrequencyShown() const { return frequencyShown_; }

  // Picture columns [first, last] to mark as doubtful; empty: no marks.
  void SetDoubtfulColumns(std::vector<std::pair<int, int>> spans);
  const std::vector<std::pair<int, int>>& DoubtfulColumns() const { return doubtful_; }

  // The band under the picture that holds the marks, in this widget's pixels.
  QRect MarkBand() const;

  // The frequency axis's labels, in this widget's pixels: each decade
  // centred under its column, and the unit after the last one, clear of
  // every label and of the picture.
  struct LabelBox {
    QRect box;
    QString text;
  };
  std::vector<LabelBox> DecadeBoxes() const;
  LabelBox UnitBox() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QRect picture_;
  PlotScale scale_;
  std::vector<std::pair<int, int>> doubtful_;
  bool frequencyShown_ = false;
  FrequencyRange range_;
  FrequencyAxes axes_;

  void PaintFrequencyScales(class QPainter& painter);
};

}  // namespace tdplot
