// The frequency picture: the same 400 x 256 palette picture as the time
// view, split at row 128 into the magnitude pane (rows 128..255, counted
// from the bottom) and the phase pane (rows 0..128), drawn with the raster
// primitives in the time view's four palette indices.
#pragma once

#include "frequency_view/frequency_axes.h"
#include "time_view/plot_area.h"
#include "frequency/frequency_columns.h"
#include "ximage3/raster.h"

namespace tdplot {

// The columns of the interior decades of a range: floor(399 (d - a) /
// (b - a) + 0.5) for every whole d strictly between the ends a and b.
int DecadeColumns(const FrequencyRange& range, int (&columns)[16]);

// Blanks the picture and draws the graticule: the fine rows 32, 64, 96,
// 159, 191, 223 and the interior decades in index 2, then the frame and the
// bold row 128 in index 10.
void ClearFrequencyPicture(RowTable rows, const FrequencyRange& range);

// Magnitude and phase of one curve in index 14 (or the curve's own index
// when the curves are told apart, plot_area.h), consecutive columns joined
// as DrawLine joins them, nothing drawn outside its pane, a missing value
// breaking the curve.
void DrawFrequencyCurve(RowTable rows, const FrequencyAxes& axes, const FrequencyColumns& columns,
                        int index = kCurveIndex);

// The extremes a curve puts on each scale.
Extremes MagnitudeExtremes(const FrequencyColumns& columns);
Extremes PhaseExtremes(const FrequencyColumns& columns);

}  // namespace tdplot
