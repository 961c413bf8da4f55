// The plot area: a 400 x 256 picture in palette indices, its colours, and
// the Clear command that blanks it and draws the graticule.
#pragma once

#include <span>

#include "ximage3/raster.h"
#include "ximage3/ximage3_store.h"

namespace tdplot {

inline constexpr int kPictureWidth = 400;
inline constexpr int kPictureHeight = 256;

// Palette indices of the picture.
inline constexpr int kBackgroundIndex = 0;  // black
inline constexpr int kFineGridIndex = 2;    // dark green
inline constexpr int kFrameIndex = 10;      // green frame and zero line
inline constexpr int kCurveIndex = 14;      // yellow curves
// With Colour Curves, curve k since Clear takes index 16 + k mod 8, whose
// entries only then hold the curve colours (SetCurvePalette): a picture
// without them keeps its palette as it always was.
inline constexpr int kFirstCurveColourIndex = 16;
inline constexpr int kCurveColourCount = 8;
constexpr int CurveColourIndex(int curve) { return kFirstCurveColourIndex + curve % kCurveColourCount; }

// What the window does to its image component when it is created, short
// of showing it: size bitmap 0, write palette entries 0, 2, 10 and 14,
// assign the palette, rebuild the row table.  The caller then runs Clear.
void SetUpPlotArea(XImage3Store& store);

// Sets up a further bitmap of the store (the frequency view's) as the
// first: 400 x 256 with the plot palette.  Run after SetUpPlotArea.
void SetUpSecondPicture(XImage3Store& store, int index);

// Writes the curve colours into the palette
// entries of CurveColourIndex, or zeros with colours empty, and assigns
// the palette to every bitmap of the store that has a size; the pixels
// stay as they are.
void SetCurvePalette(XImage3Store& store, std::span<const RgbColour> colours);

// Blanks the picture and draws the fine grid, then the frame and the zero
// line at row 128 over it.
void ClearCommand(RowTable rows);

}  // namespace tdplot
