// Raster primitives over 8-bit indexed pictures.
//
// Contract for every function here (and in raster_more.h):
// - rows is a RowTable: rows[y] points at column 0 of pixel row y, row 0 is
//   the bottom row as displayed, and all rows lie in one block at a constant
//   positive stride = rows[1] - rows[0].  Pixel (x, y) is rows[y][x].
//   Functions that step by stride read rows[1], so their picture has at
//   least two rows (bitmap heights are always even).
// - Coordinates are unsigned 32-bit; comparisons between them are unsigned.
// - The colour is a palette index of which only the low 8 bits are written.
// - Nothing is clipped, checked, allocated or reported: every pixel written
//   must lie inside the picture, line deltas must stay below 65536 and grid
//   counts at least 2.  DrawLineClipped is the one exception, for callers
//   whose end points may lie anywhere.
#pragma once

#include <cstdint>

namespace tdplot {

using RowTable = std::uint8_t* const*;

void PutPixel(RowTable rows, std::uint32_t x, std::uint32_t y, int colour);
// Columns min(x0,x1)..max(x0,x1) of row y, both ends included.
void DrawHLine(RowTable rows, std::uint32_t x0, std::uint32_t y, std::uint32_t x1, int colour);
// Rows min(y0,y1)..max(y0,y1) of column x, both ends included.
void DrawVLine(RowTable rows, std::uint32_t x, std::uint32_t y0, std::uint32_t y1, int colour);
// 16-bit fraction DDA from (x0,y0) included towards (x1,y1) excluded:
// max(|dx|,|dy|) pixels, so consecutive segments share each vertex once.
// Pixel k of an x-major line is (x0 + k*sx, y0 + sy*floor((0x8000 + k*s) /
// 65536)) with s = floor(|dy| * 65536 / |dx|); y-major lines mirror it.
void DrawLine(RowTable rows, std::uint32_t x0, std::uint32_t y0, std::uint32_t x1, std::uint32_t y1,
              int colour);
// nrows evenly spaced full-width rows, then ncols full-height columns, the
// positions accumulated in 32-bit floats (the rounding of each sum decides
// which rows and columns are hit, so it is part of the result).
void DrawGrid(RowTable rows, std::uint32_t height, std::uint32_t width, std::uint32_t ncols,
              std::uint32_t nrows, int colour);
// Sets height * stride bytes from rows[0] on to 0, four at a time (the
// product taken modulo 2^32, a trailing remainder below 4 left alone);
// width is not used.
void FillImage(RowTable rows, std::uint32_t height, std::uint32_t width);

// The pixels that DrawLine would write for these end points (the same path
// formula, extended to any delta), restricted to 0 <= x < width and
// 0 <= y < height; nothing outside is touched.  The end points may lie
// anywhere within +-2^31; the work is proportional to the pixels written.
void DrawLineClipped(RowTable rows, std::uint32_t width, std::uint32_t height, std::int64_t x0,
                     std::int64_t y0, std::int64_t x1, std::int64_t y1, int colour);

}  // namespace tdplot
