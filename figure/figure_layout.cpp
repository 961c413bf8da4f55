/*
 * Places the parts of a figure at a given pixel size and maps data values to pixels. LayOutFigure
 * derives a scale from the smaller of width/800 and height/500, and sets the font, line and tick
 * sizes from it. It sizes the left and right margins from the widest labels, places the title, and
 * lets FlowLegend fill the legend rows. It then splits the remaining height into equal panes
 * separated by gaps, each with one AxisMap per direction. The renderer reads the resulting
 * FigureLayout, converts values with AxisMap and thins tick labels with LabelledTicks, and its
 * text offsets must agree with EntryWidth here.
 */
#include "figure/figure_layout.h"

#include <algorithm>
#include <cmath>

#include "texts/text_format.h"
#include "figure/text_fit.h"

namespace tdplot {
namespace {

// At 800 x 500 (the default size): 12 px labels, 1.5 px curves.
constexpr double kReferenceWidth = 800;
constexpr double kReferenceHeight = 500;
constexpr double kReferenceFont = 12;
constexpr double kSmallestFont = 7;

// In font sizes (em):
constexpr double kMargin = 0.8;      // around everything
constexpr double kTitleSize = 1.2;   // the title's font
constexpr double kRowHeight = 1.45;  // a line of the legend
constexpr double kLabelGap = 0.5;    // between a tick and its label
constexpr double kUnitRoom = 1.3;    // above a pane, for its unit
constexpr double kPaneGap = 1.6;     // between two panes
constexpr double kSample = 2.2;      // the line sample of a legend entry
constexpr double kEntryGap = 1.6;    // between legend entries
// Gap above, and height of, the band of marks under the last pane of a time figure.
constexpr double kBandGap = 0.25;
constexpr double kBandHeight = 0.45;
// The legend takes at most this share of the height.
constexpr double kLegendShare = 0.25;

// On a logarithmic axis, 0 gives minus infinity and a negative value gives NaN; Fraction rejects
// both before calling this.
double LogOrValue(double v, bool logarithmic) { return logarithmic ? std::log10(v) : v; }

double WidestLabel(const FigureAxis& axis, double size) {
  double widest = 0;
  for (const FigureTick& tick : axis.ticks) widest = std::max(widest, TextWidth(tick.label, size));
  return widest;
}

// Must match where DrawTitleAndLegend puts things: the sample and half an em, then the text, then
// 0.6 em and the verdict.
double EntryWidth(const LegendEntry& entry, double f) {
  double width = (kSample + 0.5) * f + TextWidth(entry.text, f);
  if (!entry.verdict.empty()) width += 0.6 * f + TextWidth(entry.verdict, f);
  return width;
}

// Legend entries flowed into rows of the given width, starting at (left,
// top); at most `rows` rows, the last one ending in "+N more" when not
// every curve fits.  Returns the rows used.
int FlowLegend(const FigureModel& model, FigureLayout& layout, double left, double top, double width, int rows) {
  const double f = layout.fontSize;
  // Only the text is fitted to the row, less the sample, and never to less than one em; the
  // verdict is not counted, so an entry with one can be wider than the row.
  const double textRoom = std::max(f, width - (kSample + 0.5) * f);
  double x = left;
  int row = 0;
  for (std::size_t c = 0; c < model.curves.size(); ++c) {
    const FigureCurve& curve = model.curves[c];
    LegendEntry entry{{}, static_cast<int>(c), FitText(CleanText(curve.legend), textRoom, f),
                      CleanText(curve.verdict)};
    const double entryWidth = EntryWidth(entry, f);
    // A row breaks only after it holds at least one entry, so an entry wider than the row still
    // gets a row to itself.
    if (x > left && x + entryWidth > left + width) {
      x = left;
      ++row;
    }
    // This entry and every later one are dropped and counted in the "+N more" text.
    if (row == rows) break;
    entry.at = {x, top + (row + 0.5) * kRowHeight * f};
    layout.legend.push_back(std::move(entry));
    x += entryWidth + kEntryGap * f;
  }
  // Every curve fits: the rows used are the last row's index plus one, or 0 when there are no
  // curves.
  if (layout.legend.size() == model.curves.size()) return row + (model.curves.empty() ? 0 : 1);
  // Room for the count after the last entry kept, which may take the
  // place of entries of the last row.
  for (;;) {
    // Recomputed after each pop: with 10 curves and 6 kept it reads "+4 more"; if that does not
    // fit behind the sixth entry, the sixth is dropped and it becomes "+5 more". The first entry
    // is never dropped, so the count may overrun the row.
    layout.legendMore = Format("+%zu more", model.curves.size() - layout.legend.size());
    const LegendEntry& last = layout.legend.back();
    const double end = last.at.x + EntryWidth(last, f) + kEntryGap * f;
    if (end + TextWidth(layout.legendMore, f) <= left + width || layout.legend.size() == 1) {
      layout.legendMoreAt = {end, last.at.y};
      return rows;
    }
    layout.legend.pop_back();
  }
}

}  // namespace

double OnPixelGrid(double v, double lineWidth) {
  // Width 1 and v = 10.7 give 10.5; width 2 gives 11. The width is rounded first, so 1.5 counts as
  // 2.
  return static_cast<long long>(std::round(lineWidth)) % 2 == 1 ? std::floor(v) + 0.5 : std::round(v);
}

double AxisMap::Fraction(double v) const {
  // The test !(v > 0) also catches NaN.
  if (logarithmic && !(v > 0)) return std::nan("");
  const double a = LogOrValue(low, logarithmic);
  const double b = LogOrValue(high, logarithmic);
  // NaN bounds and low >= high also give NaN. Example: low 1, high 100, logarithmic, v = 10 gives
  // (1 - 0) / (2 - 0) = 0.5.
  if (!(a < b)) return std::nan("");
  return (LogOrValue(v, logarithmic) - a) / (b - a);
}

double AxisMap::ToPixel(double v) const { return from + Fraction(v) * (to - from); }

// The inverse of ToPixel, without its checks: from == to divides by zero.
double AxisMap::ToValue(double pixel) const {
  const double a = LogOrValue(low, logarithmic);
  const double b = LogOrValue(high, logarithmic);
  const double u = a + (pixel - from) / (to - from) * (b - a);
  return logarithmic ? std::pow(10.0, u) : u;
}

std::vector<bool> LabelledTicks(const std::vector<FigureTick>& ticks, const std::vector<double>& positions,
                                const std::vector<double>& halfExtents, double gap) {
  const std::size_t n = ticks.size();
  // The last tick whose value is 0 wins; with none, the count starts at the first tick.
  std::size_t anchor = 0;
  for (std::size_t i = 0; i < n; ++i) {
    if (ticks[i].value == 0) anchor = i;
  }
  std::vector<bool> labelled(n, false);
  // k runs 1, 2, 5, 10, 20, 50, and so on; once k >= n only the anchor can be labelled, so the
  // loop always ends, and an empty tick list returns at k = 1. Example: ticks 30 px apart, half
  // extents 20, gap 5: k = 1 needs 45 px and fails, while k = 2 gives 60 px and labels every
  // second tick.
  for (std::size_t decade = 1;; decade *= 10) {
    for (const std::size_t m : {std::size_t{1}, std::size_t{2}, std::size_t{5}}) {
      const std::size_t k = m * decade;
      for (std::size_t i = 0; i < n; ++i) labelled[i] = (i > anchor ? i - anchor : anchor - i) % k == 0;
      bool clear = true;
      std::size_t previous = n;
      for (std::size_t i = 0; i < n && clear; ++i) {
        if (!labelled[i]) continue;
        if (previous < n) {
          // Only neighbouring labelled ticks are compared, by distance in either direction.
          clear = std::fabs(positions[i] - positions[previous]) >= halfExtents[i] + halfExtents[previous] + gap;
        }
        previous = i;
      }
      if (clear || k >= n) return labelled;
    }
  }
}

FigureLayout LayOutFigure(const FigureModel& model, int width, int height) {
  FigureLayout layout;
  layout.width = width;
  layout.height = height;
  // Example: 400 x 250 gives scale 0.5 and a 6 px font, which is raised to 7; 1600 x 500 stays at
  // scale 1, because the height limits it.
  const double scale = std::min(width / kReferenceWidth, height / kReferenceHeight);
  const double f = std::max(kSmallestFont, kReferenceFont * scale);
  layout.fontSize = f;
  layout.lineWidth = std::max(1.0, 1.5 * scale);
  // Whole pixels only, so frames and ticks drawn with OnPixelGrid stay sharp.
  layout.frameWidth = std::max(1.0, std::floor(scale));
  layout.tickLength = 0.35 * f;
  layout.sampleLength = kSample * f;
  layout.titleSize = kTitleSize * f;

  // Left: the widest label of any pane; right: room for the last x label
  // and the unit written after it.
  double widest = 0;
  for (const FigureAxis& axis : model.panes) widest = std::max(widest, WidestLabel(axis, f));
  // Capped at 30% of the width so long labels cannot squeeze the panes; DrawTicks fits each label
  // to the room it has.
  widest = std::min(widest, 0.3 * width);
  const double left = kMargin * f + widest + kLabelGap * f;
  double lastHalf = 0;
  if (!model.x.ticks.empty()) lastHalf = TextWidth(model.x.ticks.back().label, f) / 2;
  const double unitWidth = model.x.unit.empty() ? 0 : 0.35 * f + TextWidth(model.x.unit, f);
  // The right margin holds half the last x label plus the unit after it, and is at least kMargin.
  const double right = width - std::max(kMargin * f, 0.5 * f + lastHalf + unitWidth);

  double y = kMargin * f;
  layout.titleText = FitText(CleanText(model.title), width - 2 * kMargin * f, layout.titleSize, true);
  layout.title = {width / 2.0, y};
  // Space is taken for the title only when there is one.
  if (!model.title.empty()) y += layout.titleSize * 1.3;
  // Legend rows may take up to a quarter of the height, and at least one row: at 800 x 500 with 12
  // px text, 125 / 17.4 gives 7 rows.
  const int mostRows = std::max(1, static_cast<int>(kLegendShare * height / (kRowHeight * f)));
  const int rows = FlowLegend(model, layout, left, y, right - left, mostRows);
  y += rows * kRowHeight * f;

  bool anyUnit = false;
  for (const FigureAxis& axis : model.panes) anyUnit = anyUnit || !axis.unit.empty();
  // A pane with a unit needs room above its top edge for the unit text.
  const double top = y + (anyUnit ? kUnitRoom : 0.7) * f;
  // Below the last pane: the margin, one em of x labels and the gap to them.
  double bottom = height - kMargin * f - f - kLabelGap * f;
  if (model.kind == FigureKind::Time) bottom -= kBandGap * f + kBandHeight * f;

  const std::size_t panes = model.panes.size();
  const double gaps = panes > 1 ? static_cast<double>(panes - 1) * kPaneGap * f : 0;
  // Example: top 60, bottom 470, two panes at f = 12 give (410 - 19.2) / 2 = 195.4 px each, never
  // less than 1.
  const double paneHeight = panes > 0 ? std::max(1.0, (bottom - top - gaps) / static_cast<double>(panes)) : 0;
  for (std::size_t p = 0; p < panes; ++p) {
    const double paneTop = top + static_cast<double>(p) * (paneHeight + kPaneGap * f);
    PaneFrame frame;
    const double w = layout.frameWidth;
    // Edges are snapped by the frame width, and width and height are taken from the snapped edges
    // so the right and bottom lines land on the pixel grid too.
    frame.box.left = OnPixelGrid(left, w);
    frame.box.top = OnPixelGrid(paneTop, w);
    frame.box.width = OnPixelGrid(right, w) - frame.box.left;
    frame.box.height = OnPixelGrid(paneTop + paneHeight, w) - frame.box.top;
    frame.x = {model.x.low, model.x.high, model.x.logarithmic, frame.box.left, frame.box.Right()};
    const FigureAxis& axis = model.panes[p];
    // from is the bottom pixel and to is the top, so larger values go up.
    frame.y = {axis.low, axis.high, axis.logarithmic, frame.box.Bottom(), frame.box.top};
    layout.panes.push_back(frame);
  }
  if (model.kind == FigureKind::Time && !layout.panes.empty()) {
    const Box& last = layout.panes.back().box;
    layout.markBand = {last.left, last.Bottom() + kBandGap * f, last.width, kBandHeight * f};
  }
  return layout;
}

}  // namespace tdplot
