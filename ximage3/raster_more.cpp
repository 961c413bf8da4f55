// The wider drawing vocabulary; contract and footprints in raster_more.h.
//
// Method: every line variant walks line_path.h's DDA with its own per-pixel
// operation; the dash patterns advance by path length through a 16-bit phase
// word that adds 0x6A0A (sqrt(2) - 1 to about 1e-5) per diagonal step.  That
// constant is the weak spot: over a long diagonal run the dash phase drifts
// from the true Euclidean length by that relative error, and horizontal and
// vertical runs never touch the phase at all.
#include "ximage3/raster_more.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>

#include "ximage3/line_path.h"
#include "ximage3/pixel_access.h"

namespace tdplot {

namespace {

using Spread = std::array<std::uint8_t, 8>;

using pixel_access::Low8;
using pixel_access::Stride;

// Both operands promote to int, so p + c reaches at most 510 before the clamp; e.g. 200 + 100
// stores 255 rather than wrapping to 44.
std::uint8_t SatAdd(std::uint8_t p, std::uint8_t c) { return static_cast<std::uint8_t>(std::min(p + c, 255)); }
// Likewise p - c may go negative as an int before the clamp: 10 - 30 stores 0.
std::uint8_t SatSub(std::uint8_t p, std::uint8_t c) { return static_cast<std::uint8_t>(std::max(p - c, 0)); }

// Bit 0 moves to bit 15, so a pattern word repeats after 16 rotations.
std::uint16_t Rotate(std::uint16_t word) { return std::rotr(word, 1); }

// Adds step to the phase word; true when the sum carried out of 16 bits.
bool AdvancePhase(std::uint16_t& phase, std::uint16_t step) {
  // Summing in unsigned keeps the carry: phase 0xF000 plus 0x6A0A gives 0x15A0A, leaving 0x5A0A
  // and reporting a carry.
  const unsigned sum = unsigned{phase} + step;
  phase = static_cast<std::uint16_t>(sum);
  return sum > 0xFFFFu;
}

constexpr std::uint16_t kDiagonalExcess = 0x6A0A;  // 27146 / 65536 ~ sqrt(2) - 1

// A run of up to 7 equal pixels in at most three stores of 4, 2 and 1 bytes;
// with a constant width the tests fold away.
void StoreRun(std::uint8_t* p, const Spread& value, unsigned width) {
  // The width bits choose the stores: 3 writes 2 then 1 byte, 6 writes 4 then 2; every byte of
  // value is the same, so any prefix of it serves.
  if (width & 4u) {
    std::memcpy(p, value.data(), 4);
    p += 4;
  }
  if (width & 2u) {
    std::memcpy(p, value.data(), 2);
    p += 2;
  }
  if (width & 1u) *p = value[0];
}

// A brush footprint as one span per row, from row y + first_dy upwards.
struct Span {
  // Offset of the row's first pixel from x; may be negative.
  int dx;
  // Pixels in the row, from 1 to 6 in the brushes below.
  unsigned width;
};
struct Brush {
  // Offset of the lowest row from y; -1 for the brushes centred on (x, y).
  int first_dy;
  unsigned height;
  // Entries past height stay zero-initialised and are never read, since the walks stop at height.
  std::array<Span, 6> spans;
};

// Each initialiser is {first_dy, height, spans}, with the spans given as {dx, width} from the
// lowest row up.
constexpr Brush kBlock2{0, 2, {{{0, 2}, {0, 2}}}};
constexpr Brush kCross{-1, 3, {{{0, 1}, {-1, 3}, {0, 1}}}};
constexpr Brush kBlock3{-1, 3, {{{-1, 3}, {-1, 3}, {-1, 3}}}};
constexpr Brush kBlock4{0, 4, {{{0, 4}, {0, 4}, {0, 4}, {0, 4}}}};
constexpr Brush kDisc4{0, 4, {{{1, 2}, {0, 4}, {0, 4}, {1, 2}}}};
constexpr Brush kDisc5{0, 5, {{{1, 3}, {0, 5}, {0, 5}, {0, 5}, {1, 3}}}};
constexpr Brush kBlock6{0, 6, {{{0, 6}, {0, 6}, {0, 6}, {0, 6}, {0, 6}, {0, 6}}}};
constexpr Brush kDisc6{0, 6, {{{2, 2}, {1, 4}, {0, 6}, {0, 6}, {1, 4}, {2, 2}}}};

// The brush's rows are reached from one row pointer by stride.
template <const Brush& B>
void PutBrush(RowTable rows, std::uint32_t x, std::uint32_t y, int colour) {
  // The spread holds eight copies of the colour byte, so StoreRun can fill up to four pixels with
  // one copy.
  const Spread& value = ColourSpread[Low8(colour)];
  const std::ptrdiff_t stride = Stride(rows);
  // A first_dy of -1 converts to 0xFFFFFFFF, and unsigned addition wraps that back to y - 1, so y
  // must be at least 1 for such brushes.
  std::uint8_t* row = rows[y + static_cast<std::uint32_t>(B.first_dy)] + x;
  for (unsigned r = 0; r < B.height; ++r) {
    StoreRun(row + B.spans[r].dx, value, B.spans[r].width);
    // The last row does not step, so the pointer never moves past the brush's top row.
    if (r + 1 < B.height) row += stride;
  }
}

// Same footprint walk as PutBrush, but byte by byte, because each pixel is read and saturated on
// its own.
template <const Brush& B>
void AddBrush(RowTable rows, std::uint32_t x, std::uint32_t y, int colour) {
  const std::uint8_t c = Low8(colour);
  const std::ptrdiff_t stride = Stride(rows);
  std::uint8_t* row = rows[y + static_cast<std::uint32_t>(B.first_dy)] + x;
  for (unsigned r = 0; r < B.height; ++r) {
    std::uint8_t* p = row + B.spans[r].dx;
    for (unsigned i = 0; i < B.spans[r].width; ++i) p[i] = SatAdd(p[i], c);
    if (r + 1 < B.height) row += stride;
  }
}

// Applies pixel_op(pixel) along DrawLine's path.
template <class PixelOp>
void ForLinePixels(RowTable rows, std::uint32_t x0, std::uint32_t y0, std::uint32_t x1, std::uint32_t y1,
                   PixelOp pixel_op) {
  // Visits exactly DrawLine's path, so every line variant below shares its pixels and order;
  // pixel_op receives a reference to each byte.
  line_path::WalkLinePath(line_path::MakeLinePath(x0, y0, x1, y1),
                          [rows, &pixel_op](std::uint32_t x, std::uint32_t y) { pixel_op(rows[y][x]); });
}

// Applies pixel_op(pixel) at (x0 + i, values[i]) for each sample.
template <class PixelOp>
void ForSamples(RowTable rows, const std::int32_t* values, std::uint32_t x0, std::uint32_t n, PixelOp pixel_op) {
  // Each sample's value is the row for column x0 + i, used through an unsigned cast.
  for (std::uint32_t i = 0; i < n; ++i) pixel_op(rows[static_cast<std::uint32_t>(values[i])][x0 + i]);
}

std::uint8_t& PixelAt(RowTable rows, const Point& point) {
  // Point fields are signed; they are cast to unsigned before indexing, matching the unsigned
  // coordinates of the contract.
  return rows[static_cast<std::uint32_t>(point.y)][static_cast<std::uint32_t>(point.x)];
}

// Compares the full 32-bit coordinates, unlike ChainLength, which looks at the low 16 bits only.
bool MovesBoth(const Point& a, const Point& b) { return a.x != b.x && a.y != b.y; }

}  // namespace

// ---- single pixels ----

std::uint8_t ReadPixel(RowTable rows, std::uint32_t x, std::uint32_t y) { return rows[y][x]; }

// Saturates, whereas IncLine wraps: 255 stays 255 here but becomes 0 there.
void IncPixel(RowTable rows, std::uint32_t x, std::uint32_t y) { rows[y][x] = SatAdd(rows[y][x], 1); }

void DecPixel(RowTable rows, std::uint32_t x, std::uint32_t y) { rows[y][x] = SatSub(rows[y][x], 1); }

void AddPixel(RowTable rows, std::uint32_t x, std::uint32_t y, int colour) {
  rows[y][x] = SatAdd(rows[y][x], Low8(colour));
}

void SubPixel(RowTable rows, std::uint32_t x, std::uint32_t y, int colour) {
  rows[y][x] = SatSub(rows[y][x], Low8(colour));
}

void XorPixel(RowTable rows, std::uint32_t x, std::uint32_t y, int colour) { rows[y][x] ^= Low8(colour); }

void NegPixel(RowTable rows, std::uint32_t x, std::uint32_t y) {
  // 256 - p is formed in int, so p = 0 gives 256, which the cast stores as 0; p = 1 gives 255.
  rows[y][x] = static_cast<std::uint8_t>(256 - rows[y][x]);
}

void MapPixel(RowTable rows, std::uint32_t x, std::uint32_t y, const std::array<std::uint8_t, 256>& table) {
  // The pixel's current value indexes the table, and the entry found replaces it.
  rows[y][x] = table[rows[y][x]];
}

void HalvePixel(RowTable rows, std::uint32_t x, std::uint32_t y, int floor) {
  // p / 2 rounds down: p = 9 with floor 6 gives max(4, 6) = 6.
  rows[y][x] = std::max(static_cast<std::uint8_t>(rows[y][x] / 2), Low8(floor));
}

void DoublePixel(RowTable rows, std::uint32_t x, std::uint32_t y, int ceiling) {
  // Doubling happens in int, so 200 * 2 = 400 is clamped by a ceiling of 255 to 255 instead of
  // wrapping.
  rows[y][x] = static_cast<std::uint8_t>(std::min(rows[y][x] * 2, int{Low8(ceiling)}));
}

// ---- brushes ----

void PutBlock2(RowTable rows, std::uint32_t x, std::uint32_t y, int colour) { PutBrush<kBlock2>(rows, x, y, colour); }
void PutCross(RowTable rows, std::uint32_t x, std::uint32_t y, int colour) { PutBrush<kCross>(rows, x, y, colour); }
void PutBlock3(RowTable rows, std::uint32_t x, std::uint32_t y, int colour) { PutBrush<kBlock3>(rows, x, y, colour); }
void PutBlock4(RowTable rows, std::uint32_t x, std::uint32_t y, int colour) { PutBrush<kBlock4>(rows, x, y, colour); }
void PutDisc4(RowTable rows, std::uint32_t x, std::uint32_t y, int colour) { PutBrush<kDisc4>(rows, x, y, colour); }
void PutDisc5(RowTable rows, std::uint32_t x, std::uint32_t y, int colour) { PutBrush<kDisc5>(rows, x, y, colour); }
void PutBlock6(RowTable rows, std::uint32_t x, std::uint32_t y, int colour) { PutBrush<kBlock6>(rows, x, y, colour); }
void PutDisc6(RowTable rows, std::uint32_t x, std::uint32_t y, int colour) { PutBrush<kDisc6>(rows, x, y, colour); }
void AddBlock2(RowTable rows, std::uint32_t x, std::uint32_t y, int colour) { AddBrush<kBlock2>(rows, x, y, colour); }
void AddCross(RowTable rows, std::uint32_t x, std::uint32_t y, int colour) { AddBrush<kCross>(rows, x, y, colour); }

void AddSoftPoint(RowTable rows, std::uint32_t x, std::uint32_t y, int colour) {
  const std::uint8_t c = Low8(colour);
  // For c = 200 the centre gets +200, edges +100 and corners +50; c = 3 gives edges +1 and corners
  // +0.
  const std::uint8_t edge = c / 2, corner = c / 4;
  const std::array<std::array<std::uint8_t, 3>, 3> weights{{
      {corner, edge, corner},
      {edge, c, edge},
      {corner, edge, corner},
  }};
  const std::ptrdiff_t stride = Stride(rows);
  // Starts at the lower-left corner of the 3x3 block and climbs by stride; the weights are
  // symmetric, so the row order does not change the result.
  std::uint8_t* row = rows[y - 1] + x - 1;
  for (const auto& line : weights) {
    for (unsigned i = 0; i < 3; ++i) row[i] = SatAdd(row[i], line[i]);
    // No step after the top row, keeping the pointer inside the block.
    if (&line != &weights.back()) row += stride;
  }
}

void AddBar4(RowTable rows, std::uint32_t x, std::uint32_t y0, std::uint32_t y1, int colour) {
  const std::uint8_t c = Low8(colour);
  // Walks down from y1 and tests y0 only after writing, so y0 == y1 writes one row; rows come from
  // rows[y], not from the stride.
  for (std::uint32_t y = y1;; --y) {
    std::uint8_t* p = rows[y] + x;
    for (unsigned i = 0; i < 4; ++i) p[i] = SatAdd(p[i], c);
    if (y == y0) break;
  }
}

// ---- patterned runs ----

void PatternHLine(RowTable rows, std::uint32_t x0, std::uint32_t y, std::uint32_t x1, int colour,
                  std::uint16_t& pattern) {
  const std::uint8_t c = Low8(colour);
  const std::uint32_t a = std::min(x0, x1);
  const std::size_t n = std::max(x0, x1) - a;
  std::uint8_t* p = rows[y] + a;
  // i runs up to n inclusive, so both ends are drawn; each pixel, drawn or not, rotates the
  // pattern once.
  for (std::size_t i = 0; i <= n; ++i) {
    const bool draw = (pattern & 1u) != 0;
    pattern = Rotate(pattern);
    if (draw) p[i] = c;
  }
}

void PatternVLine(RowTable rows, std::uint32_t x, std::uint32_t y0, std::uint32_t y1, int colour,
                  std::uint16_t& pattern) {
  const std::uint8_t c = Low8(colour);
  const std::uint32_t b = std::min(y0, y1);
  std::uint32_t n = std::max(y0, y1) - b;
  // The stride is read only when there is more than one row, so a one-row run never reaches
  // rows[1]; with n = 0 the loop breaks after one pixel.
  const std::ptrdiff_t stride = n != 0 ? Stride(rows) : 0;
  for (std::uint8_t* p = rows[b] + x;; p += stride, --n) {
    const bool draw = (pattern & 1u) != 0;
    pattern = Rotate(pattern);
    if (draw) *p = c;
    if (n == 0) break;
  }
}

// ---- line variants ----

void IncLine(RowTable rows, std::uint32_t x0, std::uint32_t y0, std::uint32_t x1, std::uint32_t y1) {
  // Wraps: 255 + 1 stores 0.
  ForLinePixels(rows, x0, y0, x1, y1, [](std::uint8_t& p) { p = static_cast<std::uint8_t>(p + 1); });
}

void DecLine(RowTable rows, std::uint32_t x0, std::uint32_t y0, std::uint32_t x1, std::uint32_t y1) {
  // Wraps: 0 - 1 stores 255.
  ForLinePixels(rows, x0, y0, x1, y1, [](std::uint8_t& p) { p = static_cast<std::uint8_t>(p - 1); });
}

void XorLine(RowTable rows, std::uint32_t x0, std::uint32_t y0, std::uint32_t x1, std::uint32_t y1, int colour) {
  const std::uint8_t c = Low8(colour);
  ForLinePixels(rows, x0, y0, x1, y1, [c](std::uint8_t& p) { p ^= c; });
}

void AddLine(RowTable rows, std::uint32_t x0, std::uint32_t y0, std::uint32_t x1, std::uint32_t y1, int colour) {
  const std::uint8_t c = Low8(colour);
  ForLinePixels(rows, x0, y0, x1, y1, [c](std::uint8_t& p) { p = SatAdd(p, c); });
}

void SubLine(RowTable rows, std::uint32_t x0, std::uint32_t y0, std::uint32_t x1, std::uint32_t y1, int colour) {
  const std::uint8_t c = Low8(colour);
  ForLinePixels(rows, x0, y0, x1, y1, [c](std::uint8_t& p) { p = SatSub(p, c); });
}

void ThickLine(RowTable rows, std::uint32_t x0, std::uint32_t y0, std::uint32_t x1, std::uint32_t y1,
               int colour) {
  // Neighbouring path pixels give overlapping 2x2 blocks, so pixels are written repeatedly where
  // the blocks overlap.
  line_path::WalkLinePath(line_path::MakeLinePath(x0, y0, x1, y1),
                          [rows, colour](std::uint32_t x, std::uint32_t y) { PutBlock2(rows, x, y, colour); });
}

namespace {

// The PatternLine visitor: draws through the pattern word and lets diagonal
// steps advance the phase word.
struct PatternPen {
  RowTable rows;
  std::uint8_t colour;
  // Pattern and phase here are the pen's own copies; PatternLine copies them in and reads them
  // back out.
  std::uint16_t pattern;
  std::uint16_t phase;

  void operator()(std::uint32_t x, std::uint32_t y) {
    // Bit 0 is tested before the rotation, so each pixel uses the bit it then spends.
    if ((pattern & 1u) != 0) rows[y][x] = colour;
    pattern = Rotate(pattern);
  }
  void DiagonalStep() {
    // Only a carry out of the phase spends an extra pattern bit; without one, a diagonal costs one
    // bit like any other step.
    if (AdvancePhase(phase, kDiagonalExcess)) pattern = Rotate(pattern);
  }
};

}  // namespace

void PatternLine(RowTable rows, std::uint32_t x0, std::uint32_t y0, std::uint32_t x1, std::uint32_t y1,
                 int colour, std::uint16_t& pattern, std::uint16_t& phase) {
  PatternPen pen{rows, Low8(colour), pattern, phase};
  line_path::WalkLinePath(line_path::MakeLinePath(x0, y0, x1, y1), pen);
  // The caller's words are updated from the pen after the walk, so the next segment continues the
  // same dash.
  pattern = pen.pattern;
  phase = pen.phase;
}

// ---- point lists ----

void PlotSamples(RowTable rows, const std::int32_t* values, std::uint32_t x0, std::uint32_t n, int colour) {
  const std::uint8_t c = Low8(colour);
  ForSamples(rows, values, x0, n, [c](std::uint8_t& p) { p = c; });
}

void PlotPoints(RowTable rows, const Point* const* points, std::uint32_t n, int colour) {
  const std::uint8_t c = Low8(colour);
  // i-- != 0 tests before decrementing: for n = 3 the indices are 2, 1, 0.
  for (std::uint32_t i = n; i-- != 0;) PixelAt(rows, *points[i]) = c;
}

void PlotColouredPoints(RowTable rows, const ColouredPoint* const* points, std::uint32_t n) {
  for (std::uint32_t i = n; i-- != 0;) {
    const ColouredPoint& point = *points[i];
    // Each record supplies its own colour, of which only the low 8 bits are stored.
    rows[static_cast<std::uint32_t>(point.y)][static_cast<std::uint32_t>(point.x)] = Low8(point.colour);
  }
}

void IncWave(RowTable rows, const std::int32_t* values, std::uint32_t x0, std::uint32_t n) {
  // All four wave functions saturate, unlike IncLine and DecLine, which wrap.
  ForSamples(rows, values, x0, n, [](std::uint8_t& p) { p = SatAdd(p, 1); });
}

void DecWave(RowTable rows, const std::int32_t* values, std::uint32_t x0, std::uint32_t n) {
  ForSamples(rows, values, x0, n, [](std::uint8_t& p) { p = SatSub(p, 1); });
}

void AddWave(RowTable rows, const std::int32_t* values, std::uint32_t x0, std::uint32_t n, int colour) {
  const std::uint8_t c = Low8(colour);
  ForSamples(rows, values, x0, n, [c](std::uint8_t& p) { p = SatAdd(p, c); });
}

void SubWave(RowTable rows, const std::int32_t* values, std::uint32_t x0, std::uint32_t n, int colour) {
  const std::uint8_t c = Low8(colour);
  ForSamples(rows, values, x0, n, [c](std::uint8_t& p) { p = SatSub(p, c); });
}

// ---- chains ----

void PatternChain(RowTable rows, const Point* const* points, std::uint32_t n, int colour, std::uint16_t& pattern,
                  std::uint16_t& phase) {
  const std::uint8_t c = Low8(colour);
  // Local copies; the caller's words are written back once, at the end.
  std::uint16_t pat = pattern, ph = phase;
  for (std::uint32_t i = 0; i < n; ++i) {
    const bool draw = (pat & 1u) != 0;
    pat = Rotate(pat);
    if (draw) PixelAt(rows, *points[i]) = c;
    // The diagonal test looks at the move to the next point, so it is skipped after the last one;
    // a carry spends one extra pattern bit.
    if (i + 1 < n && MovesBoth(*points[i], *points[i + 1]) && AdvancePhase(ph, kDiagonalExcess)) pat = Rotate(pat);
  }
  pattern = pat;
  phase = ph;
}

void ScaledPatternChain(RowTable rows, const Point* const* points, std::uint32_t n, int colour,
                        std::uint16_t& pattern, std::uint16_t& phase, std::uint16_t rate) {
  const std::uint8_t c = Low8(colour);
  std::uint16_t pat = pattern, ph = phase;
  for (std::uint32_t i = 0; i < n; ++i) {
    // A 1-bit is spent at once; a 0-bit only when the phase carries.
    const bool bit = (pat & 1u) != 0;
    // AdvancePhase stands first so the phase grows by rate at every point, even when the 1-bit
    // alone decides; with the operands swapped, 1-bits would skip it. Example: rate 0x4000 carries
    // every fourth point, so a 0-bit lasts about four points.
    if (AdvancePhase(ph, rate) || bit) {
      pat = Rotate(pat);
      if (bit) PixelAt(rows, *points[i]) = c;
    }
    // Diagonal moves add the excess to the same phase word that rate feeds, and a carry here
    // rotates the pattern directly.
    if (i + 1 < n && MovesBoth(*points[i], *points[i + 1]) && AdvancePhase(ph, kDiagonalExcess)) pat = Rotate(pat);
  }
  pattern = pat;
  phase = ph;
}

std::uint32_t ChainLength(const Point* const* points, std::uint32_t n) {
  std::uint32_t count = 0;
  // Starting at one half makes the carries round the diagonal total to nearest: two diagonal steps
  // go 0x8000, 0xEA0A, then carry, giving 2 + 1 = 3 for about 2.83.
  std::uint16_t fraction = 0x8000;
  // Pairs are taken from the last point back to the first; since each diagonal adds the same
  // constant, the order does not change the count.
  for (std::uint32_t i = n - 1; i != 0; --i) {
    const Point& a = *points[i - 1];
    const Point& b = *points[i];
    ++count;
    // A step is diagonal only when both low 16-bit halves differ, so points 65536 apart on an axis
    // count as not moving on it.
    const bool diagonal =
        static_cast<std::uint16_t>(a.x) != static_cast<std::uint16_t>(b.x) &&
        static_cast<std::uint16_t>(a.y) != static_cast<std::uint16_t>(b.y);
    if (diagonal && AdvancePhase(fraction, kDiagonalExcess)) ++count;
  }
  return count;
}

void FillImageColour(RowTable rows, std::uint32_t width, std::uint32_t height, int colour) {
  const Spread& value = ColourSpread[Low8(colour)];
  std::uint8_t* p = rows[0];
  // A remainder of width * height below four is left alone: 10 x 3 = 30 bytes gives 7 stores
  // covering 28 bytes.
  for (std::uint32_t n = (width * height) / 4; n != 0; --n, p += 4) std::memcpy(p, value.data(), 4);
}

}  // namespace tdplot
