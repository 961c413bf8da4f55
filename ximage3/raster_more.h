// The wider drawing vocabulary over 8-bit indexed pictures: read-modify-write
// pixels, fixed brushes, line variants, dash patterns, point lists and
// waveform accumulators.  The contract of raster.h holds here unchanged: row
// table first, unsigned 32-bit coordinates, the low 8 bits of a colour (and
// of a floor or ceiling) used, nothing clipped, checked or allocated.
//
// Arithmetic words: "saturating" add stores min(p + c, 255) and subtract
// max(p - c, 0); "wrapping" works modulo 256.
//
// Pattern word: bit 0 decides the current pixel (1 = draw), then the word
// rotates right by one.  Phase word: every step that moves both coordinates
// adds 0x6A0A (27146/65536 ~ sqrt(2) - 1); each carry out of 16 bits rotates
// the pattern once more, so dashes keep their length on diagonals.  Both
// words belong to the caller and are written back, so a pattern runs on
// across the segments of a polyline.
//
// Brush footprints, offsets (dx, dy) from (x, y), dy growing upwards:
//   PutBlock2, AddBlock2   dx 0..1, dy 0..1
//   PutCross, AddCross     (0,-1) (-1,0) (0,0) (1,0) (0,1)
//   PutBlock3              dx -1..1, dy -1..1
//   PutBlock4              dx 0..3, dy 0..3
//   PutDisc4               dy 0,3: dx 1..2;  dy 1,2: dx 0..3
//   PutDisc5               dy 0,4: dx 1..3;  dy 1..3: dx 0..4
//   PutBlock6              dx 0..5, dy 0..5
//   PutDisc6               dy 0,5: dx 2..3;  dy 1,4: dx 1..4;  dy 2,3: dx 0..5
//   AddSoftPoint           dx -1..1, dy -1..1: centre + c, edges + c/2,
//                          corners + c/4 (c/2, c/4 rounded down), saturating
#pragma once

#include <array>
#include <cstdint>

#include "ximage3/raster.h"

namespace tdplot {

struct Point {
  std::int32_t x = 0, y = 0;
};
struct ColouredPoint {
  std::int32_t x = 0, y = 0;
  std::int32_t colour = 0;  // low 8 bits used
};

// Entry c holds eight copies of byte c: the block brushes copy 2 or 4 bytes of
// it to fill 2 or 4 pixels with one store.
inline constexpr std::array<std::array<std::uint8_t, 8>, 256> ColourSpread = [] {
  std::array<std::array<std::uint8_t, 8>, 256> table{};
  for (unsigned c = 0; c < 256; ++c) table[c].fill(static_cast<std::uint8_t>(c));
  return table;
}();

// Single pixels.
std::uint8_t ReadPixel(RowTable rows, std::uint32_t x, std::uint32_t y);
void IncPixel(RowTable rows, std::uint32_t x, std::uint32_t y);  // saturating at 255
void DecPixel(RowTable rows, std::uint32_t x, std::uint32_t y);  // saturating at 0
void AddPixel(RowTable rows, std::uint32_t x, std::uint32_t y, int colour);
void SubPixel(RowTable rows, std::uint32_t x, std::uint32_t y, int colour);
void XorPixel(RowTable rows, std::uint32_t x, std::uint32_t y, int colour);
void NegPixel(RowTable rows, std::uint32_t x, std::uint32_t y);  // (256 - p) mod 256
void MapPixel(RowTable rows, std::uint32_t x, std::uint32_t y, const std::array<std::uint8_t, 256>& table);
// max(p / 2, floor) and min(2p, ceiling).
void HalvePixel(RowTable rows, std::uint32_t x, std::uint32_t y, int floor);
void DoublePixel(RowTable rows, std::uint32_t x, std::uint32_t y, int ceiling);

// Brushes (footprints above).
void PutBlock2(RowTable rows, std::uint32_t x, std::uint32_t y, int colour);
void PutCross(RowTable rows, std::uint32_t x, std::uint32_t y, int colour);
void PutBlock3(RowTable rows, std::uint32_t x, std::uint32_t y, int colour);
void PutBlock4(RowTable rows, std::uint32_t x, std::uint32_t y, int colour);
void PutDisc4(RowTable rows, std::uint32_t x, std::uint32_t y, int colour);
void PutDisc5(RowTable rows, std::uint32_t x, std::uint32_t y, int colour);
void PutBlock6(RowTable rows, std::uint32_t x, std::uint32_t y, int colour);
void PutDisc6(RowTable rows, std::uint32_t x, std::uint32_t y, int colour);
void AddBlock2(RowTable rows, std::uint32_t x, std::uint32_t y, int colour);
void AddCross(RowTable rows, std::uint32_t x, std::uint32_t y, int colour);
void AddSoftPoint(RowTable rows, std::uint32_t x, std::uint32_t y, int colour);
// Columns x..x+3 of rows y1 down to y0 (y1 >= y0), saturating add.
void AddBar4(RowTable rows, std::uint32_t x, std::uint32_t y0, std::uint32_t y1, int colour);

// Runs like DrawHLine (left to right) and DrawVLine (bottom to top), each
// pixel through the pattern word, which is updated as the run goes.
void PatternHLine(RowTable rows, std::uint32_t x0, std::uint32_t y, std::uint32_t x1, int colour,
                  std::uint16_t& pattern);
void PatternVLine(RowTable rows, std::uint32_t x, std::uint32_t y0, std::uint32_t y1, int colour,
                  std::uint16_t& pattern);

// Line variants: exactly DrawLine's pixels in DrawLine's order (end point
// excluded, deltas below 65536); only the operation per pixel differs.
void IncLine(RowTable rows, std::uint32_t x0, std::uint32_t y0, std::uint32_t x1, std::uint32_t y1);  // wrapping
void DecLine(RowTable rows, std::uint32_t x0, std::uint32_t y0, std::uint32_t x1, std::uint32_t y1);  // wrapping
void XorLine(RowTable rows, std::uint32_t x0, std::uint32_t y0, std::uint32_t x1, std::uint32_t y1, int colour);
void AddLine(RowTable rows, std::uint32_t x0, std::uint32_t y0, std::uint32_t x1, std::uint32_t y1, int colour);
void SubLine(RowTable rows, std::uint32_t x0, std::uint32_t y0, std::uint32_t x1, std::uint32_t y1, int colour);
// PutBlock2 at every path pixel: one column right of and one row above it.
void ThickLine(RowTable rows, std::uint32_t x0, std::uint32_t y0, std::uint32_t x1, std::uint32_t y1,
               int colour);
// At each path pixel: draw if bit 0 of the pattern is set, rotate it, step;
// a step that moved both coordinates advances the phase word.  Both words are
// written back at the end, also for a zero-length line.
void PatternLine(RowTable rows, std::uint32_t x0, std::uint32_t y0, std::uint32_t x1, std::uint32_t y1,
                 int colour, std::uint16_t& pattern, std::uint16_t& phase);

// Point lists (n >= 1).  PlotSamples sets (x0 + i, values[i]); the point
// plotters go from the last record to the first, so on a shared pixel the
// first record wins.
void PlotSamples(RowTable rows, const std::int32_t* values, std::uint32_t x0, std::uint32_t n, int colour);
void PlotPoints(RowTable rows, const Point* const* points, std::uint32_t n, int colour);
void PlotColouredPoints(RowTable rows, const ColouredPoint* const* points, std::uint32_t n);

// Waveform accumulators: for i = 0..n-1 the pixel (x0 + i, values[i]) is
// incremented, decremented, added to or subtracted from, saturating, so that
// repeated sweeps over the same columns build up brightness where the trace
// dwells.
void IncWave(RowTable rows, const std::int32_t* values, std::uint32_t x0, std::uint32_t n);
void DecWave(RowTable rows, const std::int32_t* values, std::uint32_t x0, std::uint32_t n);
void AddWave(RowTable rows, const std::int32_t* values, std::uint32_t x0, std::uint32_t n, int colour);
void SubWave(RowTable rows, const std::int32_t* values, std::uint32_t x0, std::uint32_t n, int colour);

// Points 0..n-1 (n >= 1) each take one pattern bit (rotate, draw if the bit
// that left was 1); a move to a point that differs in both x and y advances
// the phase word.  ScaledPatternChain instead adds rate to the phase before
// each point: 1-bits last one point each, 0-bits until the phase carries.
void PatternChain(RowTable rows, const Point* const* points, std::uint32_t n, int colour, std::uint16_t& pattern,
                  std::uint16_t& phase);
void ScaledPatternChain(RowTable rows, const Point* const* points, std::uint32_t n, int colour,
                        std::uint16_t& pattern, std::uint16_t& phase, std::uint16_t rate);
// Length in pixels of the chain (n >= 2): (n - 1) + the diagonal steps (those
// whose points differ in the low 16 bits of both x and y) times 27146/65536,
// the sum rounded to nearest.
std::uint32_t ChainLength(const Point* const* points, std::uint32_t n);

// (width * height) / 4 four-byte stores of the colour from rows[0] on: the
// extent comes from width * height, not from the stride.
void FillImageColour(RowTable rows, std::uint32_t width, std::uint32_t height, int colour);

}  // namespace tdplot
