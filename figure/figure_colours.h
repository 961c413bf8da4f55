// The colours of figures.  Curves take the eight colours of Okabe and Ito,
// "Color Universal Design (CUD): how to make figures and presentations that
// are friendly to colorblind people" (2008, jfly.iam.u-tokyo.ac.jp/color),
// chosen to stay distinct under the common deficiencies of colour vision
// (protan, deutan, tritan).  They are used as published; on a black
// background their black becomes white.  Yellow is weak on white and blue
// on black, so each comes last there.  Figures without colour tell curves
// apart by black and grey line styles instead.
#pragma once

#include <span>

#include "figure/canvas.h"

namespace tdplot {

enum class FigureBackground { White, Black };

inline constexpr int kCurveStyles = 8;

// The eight curve colours in the order curves take them.
std::span<const Rgb, kCurveStyles> CurveColours(FigureBackground background);

struct CurveLook {
  Rgb colour;
  Dash dash = Dash::Solid;
};
// Curve `index` (any index >= 0; they repeat after kCurveStyles): its
// colour, solid; or, without colour, a black or grey line style.
CurveLook CurveLookOf(int index, bool colour, FigureBackground background);

// Everything else in a figure.
struct FigureTheme {
  Rgb background;
  Rgb foreground;  // text, frame, ticks
  Rgb grid;
  Rgb minorGrid;
  Rgb zeroLine;
  Rgb mark;  // where the curves are not to be trusted
};
FigureTheme ThemeOf(FigureBackground background);

}  // namespace tdplot
