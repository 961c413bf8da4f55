/*
 * Holds the curve palettes and figure themes as constant tables and picks among them by
 * background. CurveColours and ThemeOf select a table, and CurveLookOf folds any curve index into
 * the eight styles, returning either a solid palette colour or, for figures without colour, the
 * foreground or a grey shade together with a dash pattern.
 */
#include "figure/figure_colours.h"

namespace tdplot {
namespace {

// Okabe and Ito (2008), as published in 0..255.
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kOrange{230, 159, 0};
constexpr Rgb kSkyBlue{86, 180, 233};
constexpr Rgb kBluishGreen{0, 158, 115};
constexpr Rgb kYellow{240, 228, 66};
constexpr Rgb kBlue{0, 114, 178};
constexpr Rgb kVermillion{213, 94, 0};
constexpr Rgb kReddishPurple{204, 121, 167};
constexpr Rgb kWhite{255, 255, 255};

// Both palettes hold the same eight entries: on black, white takes black's place, and yellow and
// blue swap so the weaker one comes last.
constexpr Rgb kOnWhite[kCurveStyles] = {kBlack, kOrange,     kSkyBlue,      kBluishGreen,
                                        kBlue,  kVermillion, kReddishPurple, kYellow};
constexpr Rgb kOnBlack[kCurveStyles] = {kWhite,  kOrange,     kSkyBlue,      kBluishGreen,
                                        kYellow, kVermillion, kReddishPurple, kBlue};

// Without colour: four dash styles in the foreground colour, then four in
// grey, each grey style unlike the black one before it.
constexpr Dash kMonochromeDashes[kCurveStyles] = {Dash::Solid, Dash::Dashed,   Dash::Dotted, Dash::DashDot,
                                                  Dash::Solid, Dash::LongDash, Dash::Dotted, Dash::DashDotDot};
constexpr Rgb kGreyOnWhite{110, 110, 110};
constexpr Rgb kGreyOnBlack{160, 160, 160};

// Each row follows the FigureTheme field order (background, foreground, grid, minor grid, zero
// line, mark); row 0 is for white and row 1 for black, as ThemeOf indexes them.
constexpr FigureTheme kThemes[] = {
    {kWhite, kBlack, {217, 217, 217}, {238, 238, 238}, {128, 128, 128}, kVermillion},
    {kBlack, kWhite, {72, 72, 72}, {40, 40, 40}, {150, 150, 150}, kVermillion},
};

}  // namespace

std::span<const Rgb, kCurveStyles> CurveColours(FigureBackground background) {
  return background == FigureBackground::White ? std::span<const Rgb, kCurveStyles>(kOnWhite)
                                               : std::span<const Rgb, kCurveStyles>(kOnBlack);
}

CurveLook CurveLookOf(int index, bool colour, FigureBackground background) {
  // Styles repeat every eight curves: index 10 takes style 2.
  const int k = index % kCurveStyles;
  if (colour) return {CurveColours(background)[static_cast<std::size_t>(k)], Dash::Solid};
  // Styles 4 to 7 are grey: index 5 gives a grey LongDash, while index 1 gives a Dashed line in
  // the foreground colour.
  const bool grey = k >= kCurveStyles / 2;
  const Rgb black = background == FigureBackground::White ? kBlack : kWhite;
  const Rgb greyShade = background == FigureBackground::White ? kGreyOnWhite : kGreyOnBlack;
  return {grey ? greyShade : black, kMonochromeDashes[k]};
}

FigureTheme ThemeOf(FigureBackground background) { return kThemes[background == FigureBackground::White ? 0 : 1]; }

}  // namespace tdplot
