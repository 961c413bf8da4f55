// The one path walker behind every straight line of the raster code.
//
// Method: a digital differential analyser with a 16-bit fraction.  The major
// axis is the one with the larger extent (x on a tie); the minor coordinate
// advances by `slope` / 65536 per pixel, the fraction starting at one half
// (0x8000), so pixel k of a line lies at
//   major0 + k * smajor,  minor0 + sminor * floor((0x8000 + k * slope) / 65536).
// Horizontal, vertical and diagonal lines are the same loop with slope 0 and
// 65536, which keeps their order and their "both coordinates moved" steps
// consistent with the sloped case.  The end point is never visited.
//
// Weak spots: the slope is truncated to 16 bits, so a line longer than 65535
// pixels drifts off the exact segment (MakeLinePath therefore requires deltas
// below 65536; DrawLineClipped computes its own start state in 64 bits), and
// a line and its reverse need not cover the same pixels.
//
// Internal to the raster code: not part of the public interface.
#pragma once

#include <cstdint>

namespace tdplot::line_path {

struct LinePath {
  std::uint32_t x = 0, y = 0;    // first pixel visited
  std::uint32_t sx = 1, sy = 1;  // +1 or -1 modulo 2^32
  std::uint32_t slope = 0;       // minor-axis advance per pixel, 0..65536
  std::uint32_t fraction = 0;    // current fraction, 0..65535
  std::uint32_t count = 0;       // pixels to visit
  bool x_major = true;
};

// The path of the unclipped line from (x0, y0) towards (x1, y1): unsigned
// coordinates, deltas below 65536, one division.
inline LinePath MakeLinePath(std::uint32_t x0, std::uint32_t y0, std::uint32_t x1, std::uint32_t y1) {
  LinePath path;
  path.x = x0;
  path.y = y0;
  const std::uint32_t ax = x1 >= x0 ? x1 - x0 : x0 - x1;
  const std::uint32_t ay = y1 >= y0 ? y1 - y0 : y0 - y1;
  path.sx = x1 >= x0 ? 1u : ~0u;
  path.sy = y1 >= y0 ? 1u : ~0u;
  path.x_major = ax >= ay;
  const std::uint32_t major = path.x_major ? ax : ay;
  const std::uint32_t minor = path.x_major ? ay : ax;
  path.count = major;
  path.fraction = 0x8000;
  if (major != 0) path.slope = (minor << 16) / major;  // 65536 when diagonal
  return path;
}

// A visitor may also declare DiagonalStep(), called after every step that
// moved both coordinates (fraction carry), the last step included.
template <class Visit>
concept TracksDiagonals = requires(Visit& visit) { visit.DiagonalStep(); };

template <bool XMajor, class Visit>
inline void WalkAxis(const LinePath& path, Visit& visit) {
  std::uint32_t major = XMajor ? path.x : path.y;
  std::uint32_t minor = XMajor ? path.y : path.x;
  const std::uint32_t smajor = XMajor ? path.sx : path.sy;
  const std::uint32_t sminor = XMajor ? path.sy : path.sx;
  const std::uint32_t slope = path.slope;
  std::uint32_t fraction = path.fraction;
  for (std::uint32_t n = path.count; n != 0; --n) {
    if constexpr (XMajor) {
      visit(major, minor);
    } else {
      visit(minor, major);
    }
    major += smajor;
    fraction += slope;
    const std::uint32_t carry = fraction >> 16;
    fraction &= 0xFFFFu;
    minor += sminor & (0u - carry);
    if constexpr (TracksDiagonals<Visit>) {
      if (carry != 0) visit.DiagonalStep();
    }
  }
}

// Calls visit(x, y) for each pixel of the path in order.
template <class Visit>
inline void WalkLinePath(const LinePath& path, Visit&& visit) {
  if (path.x_major) {
    WalkAxis<true>(path, visit);
  } else {
    WalkAxis<false>(path, visit);
  }
}

}  // namespace tdplot::line_path
