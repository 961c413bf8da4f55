#include "figure/canvas.h"

#include <iterator>

namespace tdplot {
namespace {

// DejaVu Sans, the font the figures ask for first: capitals and digits are
// 0.729 em tall, so their middle is 0.365 em above the baseline.
constexpr double kCapHeight = 0.729;

struct DashRow {
  Dash dash;
  double lengths[6];
  int count;
};
// Dots and gaps long enough to tell apart at a line width of 1.5 pixels.
constexpr DashRow kDashes[] = {
    {Dash::Solid, {}, 0},
    {Dash::Dashed, {5, 3}, 2},
    {Dash::Dotted, {1, 2}, 2},
    {Dash::DashDot, {6, 2.5, 1, 2.5}, 4},
    {Dash::LongDash, {11, 4}, 2},
    {Dash::DashDotDot, {6, 2, 1, 2, 1, 2}, 6},
};

}  // namespace

double BaselineShift(VAnchor anchor, double size) {
  switch (anchor) {
    case VAnchor::Top:
      return kCapHeight * size;
    case VAnchor::Middle:
      return kCapHeight * size / 2;
    case VAnchor::Baseline:
      break;
  }
  return 0;
}

std::span<const double> DashPattern(Dash dash) {
  for (const DashRow& row : kDashes) {
    if (row.dash == dash) return {row.lengths, static_cast<std::size_t>(row.count)};
  }
  return {};
}

}  // namespace tdplot
