// Raster primitives: single pixels, straight runs, DDA lines, the graticule
// and the clear.
//
// Method: DrawLine and DrawLineClipped follow the 16-bit fraction DDA of
// line_path.h.  DrawGrid places its lines by accumulating a 32-bit float
// step; that float rounding is deliberate (it decides which rows and columns
// are hit) and is the weak spot of the method: positions drift by the
// accumulated rounding rather than landing on the exact fractions.
// The precise contract is at the top of raster.h.
#include "ximage3/raster.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

#include "ximage3/line_path.h"
#include "ximage3/pixel_access.h"

namespace tdplot {

namespace {

using pixel_access::Low8;
using pixel_access::Stride;

// floor(a / b) and ceil(a / b) for b > 0, any sign of a.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && a < 0) ? q - 1 : q;
}
std::int64_t CeilDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t q = a / b;
  return (a % b != 0 && a > 0) ? q + 1 : q;
}

// The closed range [lo, hi] of t with start + step * t in [0, extent), for
// step = +1 or -1.
struct Range {
  std::int64_t lo, hi;
};
Range InsideSteps(std::int64_t start, std::int64_t step, std::int64_t extent) {
  if (step > 0) return {-start, extent - 1 - start};
  return {start - (extent - 1), start};
}

}  // namespace

void PutPixel(RowTable rows, std::uint32_t x, std::uint32_t y, int colour) { rows[y][x] = Low8(colour); }

void DrawHLine(RowTable rows, std::uint32_t x0, std::uint32_t y, std::uint32_t x1, int colour) {
  const std::uint32_t a = std::min(x0, x1);
  const std::size_t n = std::max(x0, x1) - a;
  std::memset(rows[y] + a, Low8(colour), n + 1);
}

void DrawVLine(RowTable rows, std::uint32_t x, std::uint32_t y0, std::uint32_t y1, int colour) {
  const std::uint8_t c = Low8(colour);
  const std::uint32_t b = std::min(y0, y1);
  std::uint32_t n = std::max(y0, y1) - b;
  std::uint8_t* p = rows[b] + x;
  *p = c;
  if (n == 0) return;  // a one-row picture has no rows[1] to take the stride from
  const std::ptrdiff_t stride = Stride(rows);
  for (; n != 0; --n) {
    p += stride;
    *p = c;
  }
}

void DrawLine(RowTable rows, std::uint32_t x0, std::uint32_t y0, std::uint32_t x1, std::uint32_t y1,
              int colour) {
  const std::uint8_t c = Low8(colour);
  line_path::WalkLinePath(line_path::MakeLinePath(x0, y0, x1, y1),
                          [rows, c](std::uint32_t x, std::uint32_t y) { rows[y][x] = c; });
}

void DrawGrid(RowTable rows, std::uint32_t height, std::uint32_t width, std::uint32_t ncols,
              std::uint32_t nrows, int colour) {
  // Each sum is stored in a float variable, which rounds it to 32 bits (no
  // excess precision is carried on SSE targets, and C++ requires the store
  // to round where it is); the step and the +0.5 are formed in long double.
  const float row_step = static_cast<float>(static_cast<long double>(height - 1) / (nrows - 1));
  for (float p = 0.0f; p < static_cast<long double>(height); p = row_step + p) {
    const auto y = static_cast<std::uint32_t>(static_cast<long double>(p) + 0.5L);
    DrawHLine(rows, 0, y, width - 1, colour);
  }
  const float col_step = static_cast<float>(static_cast<long double>(width - 1) / (ncols - 1));
  for (float q = 0.0f; q < static_cast<long double>(width); q = col_step + q) {
    const auto x = static_cast<std::uint32_t>(static_cast<long double>(q) + 0.5L);
    DrawVLine(rows, x, 0, height - 1, colour);
  }
}

void FillImage(RowTable rows, std::uint32_t height, std::uint32_t /*width*/) {
  const std::uint32_t bytes = height * static_cast<std::uint32_t>(Stride(rows));
  std::uint8_t* p = rows[0];
  constexpr std::uint32_t zero = 0;
  for (std::uint32_t n = bytes / 4; n != 0; --n, p += 4) std::memcpy(p, &zero, 4);
}

void DrawLineClipped(RowTable rows, std::uint32_t width, std::uint32_t height, std::int64_t x0,
                     std::int64_t y0, std::int64_t x1, std::int64_t y1, int colour) {
  const std::int64_t ax = x1 >= x0 ? x1 - x0 : x0 - x1;
  const std::int64_t ay = y1 >= y0 ? y1 - y0 : y0 - y1;
  const std::int64_t sx = x1 >= x0 ? 1 : -1;
  const std::int64_t sy = y1 >= y0 ? 1 : -1;
  const bool x_major = ax >= ay;
  const std::int64_t major = x_major ? ax : ay;
  if (major == 0) return;
  const std::int64_t minor = x_major ? ay : ax;
  // Deltas reach 2^32, so minor << 16 and k * slope stay below 2^49.
  const std::int64_t slope = (minor << 16) / major;

  // Pixel k (0 <= k < major) lies at major0 + k * smajor on the major axis and
  // at minor0 + sminor * q(k), q(k) = floor((0x8000 + k * slope) / 65536), on
  // the minor one.  Both are monotonic in k, so the pixels inside the picture
  // form one run of k, found from the two axes' bounds directly.
  const Range along = InsideSteps(x_major ? x0 : y0, x_major ? sx : sy, x_major ? width : height);
  const Range across = InsideSteps(x_major ? y0 : x0, x_major ? sy : sx, x_major ? height : width);
  std::int64_t k_lo = std::max<std::int64_t>(0, along.lo);
  std::int64_t k_hi = std::min(major - 1, along.hi);
  if (slope == 0) {
    if (across.lo > 0 || across.hi < 0) return;  // q(k) is 0 throughout
  } else {
    // q(k) >= lo  <=>  k * slope >= lo * 65536 - 0x8000
    // q(k) <= hi  <=>  k * slope <= hi * 65536 + 0x7FFF
    k_lo = std::max(k_lo, CeilDiv(across.lo * 65536 - 0x8000, slope));
    k_hi = std::min(k_hi, FloorDiv(across.hi * 65536 + 0x7FFF, slope));
  }
  if (k_lo > k_hi) return;

  const std::int64_t start = 0x8000 + k_lo * slope;
  const std::int64_t major_at = (x_major ? x0 : y0) + k_lo * (x_major ? sx : sy);
  const std::int64_t minor_at = (x_major ? y0 : x0) + (start >> 16) * (x_major ? sy : sx);
  line_path::LinePath path;
  path.x = static_cast<std::uint32_t>(x_major ? major_at : minor_at);
  path.y = static_cast<std::uint32_t>(x_major ? minor_at : major_at);
  path.sx = static_cast<std::uint32_t>(sx);
  path.sy = static_cast<std::uint32_t>(sy);
  path.slope = static_cast<std::uint32_t>(slope);
  path.fraction = static_cast<std::uint32_t>(start & 0xFFFF);
  path.count = static_cast<std::uint32_t>(k_hi - k_lo + 1);
  path.x_major = x_major;
  const std::uint8_t c = Low8(colour);
  line_path::WalkLinePath(path, [rows, c](std::uint32_t x, std::uint32_t y) { rows[y][x] = c; });
}

}  // namespace tdplot
