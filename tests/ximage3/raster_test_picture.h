// A small picture for the raster tests: pixel rows inside a guard band of
// sentinel bytes (guard columns on both sides of every row, guard rows below
// and above), with its own row table, so that a test can list every pixel an
// operation changed and see that nothing outside the picture was touched.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <set>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ximage3/raster.h"

namespace tdplot::rastertest {

struct Pixel {
  int x = 0, y = 0, value = 0;
  friend auto operator<=>(const Pixel&, const Pixel&) = default;
  friend std::ostream& operator<<(std::ostream& os, const Pixel& p) {
    return os << "(" << p.x << "," << p.y << ")=" << p.value;
  }
};
using PixelSet = std::set<Pixel>;

// The given positions, all with one value.
inline PixelSet At(int value, std::initializer_list<std::pair<int, int>> positions) {
  PixelSet set;
  for (const auto& [x, y] : positions) set.insert({x, y, value});
  return set;
}
inline PixelSet At(int value, const std::vector<std::pair<int, int>>& positions) {
  PixelSet set;
  for (const auto& [x, y] : positions) set.insert({x, y, value});
  return set;
}

class TestPicture {
 public:
  static constexpr std::uint8_t kGuardByte = 0xA5;

  TestPicture(int width, int height, std::uint8_t fill = 0, int guard = 3)
      : width_(width), height_(height), guard_(guard), stride_(width + 2 * guard),
        bytes_(static_cast<std::size_t>(stride_) * static_cast<std::size_t>(height + 2 * guard), kGuardByte),
        row_table_(static_cast<std::size_t>(height)) {
    for (int y = 0; y < height; ++y) {
      row_table_[static_cast<std::size_t>(y)] = bytes_.data() + Offset(0, y);
      for (int x = 0; x < width; ++x) at(x, y) = fill;
    }
  }
  TestPicture(const TestPicture&) = delete;
  TestPicture& operator=(const TestPicture&) = delete;

  RowTable rows() const { return row_table_.data(); }
  int width() const { return width_; }
  int height() const { return height_; }
  std::uint8_t& at(int x, int y) { return bytes_[Offset(x, y)]; }

  // Index into bytes() of pixel (x, y); the guard lies outside 0..width-1
  // and 0..height-1.
  std::size_t Offset(int x, int y) const {
    return static_cast<std::size_t>(y + guard_) * static_cast<std::size_t>(stride_) +
           static_cast<std::size_t>(x + guard_);
  }
  const std::vector<std::uint8_t>& bytes() const { return bytes_; }

  std::vector<std::uint8_t> Snapshot() const { return bytes_; }

  // Every pixel whose value differs from the snapshot.
  PixelSet Diff(const std::vector<std::uint8_t>& before) const {
    PixelSet changed;
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        const std::size_t i = Offset(x, y);
        if (bytes_[i] != before[i]) changed.insert({x, y, bytes_[i]});
      }
    }
    return changed;
  }

  bool GuardIntact() const {
    const auto stride = static_cast<std::size_t>(stride_);
    for (std::size_t i = 0; i < bytes_.size(); ++i) {
      const int y = static_cast<int>(i / stride) - guard_;
      const int x = static_cast<int>(i % stride) - guard_;
      const bool inside = x >= 0 && x < width_ && y >= 0 && y < height_;
      if (!inside && bytes_[i] != kGuardByte) return false;
    }
    return true;
  }

 private:
  int width_, height_, guard_, stride_;
  std::vector<std::uint8_t> bytes_;
  std::vector<std::uint8_t*> row_table_;
};

// Runs draw(rows) over a width x height picture of `fill` and returns the
// pixels it changed; a write outside the picture fails the calling test.
template <class Draw>
PixelSet Changed(int width, int height, std::uint8_t fill, Draw draw) {
  TestPicture picture(width, height, fill);
  const auto before = picture.Snapshot();
  draw(picture.rows());
  EXPECT_TRUE(picture.GuardIntact()) << "a write landed outside the picture";
  return picture.Diff(before);
}

// The pixels of DrawLine's path, k = 0 .. max(|dx|,|dy|) - 1, straight from
// the closed formula (64-bit, one division per pixel), as (x, y) positions.
inline std::vector<std::pair<std::int64_t, std::int64_t>> FormulaPath(std::int64_t x0, std::int64_t y0,
                                                                       std::int64_t x1, std::int64_t y1) {
  const std::int64_t ax = x1 >= x0 ? x1 - x0 : x0 - x1, ay = y1 >= y0 ? y1 - y0 : y0 - y1;
  const std::int64_t sx = x1 >= x0 ? 1 : -1, sy = y1 >= y0 ? 1 : -1;
  std::vector<std::pair<std::int64_t, std::int64_t>> path;
  if (ax >= ay) {
    for (std::int64_t k = 0; k < ax; ++k) {
      path.emplace_back(x0 + k * sx, y0 + sy * ((0x8000 + k * (ay * 65536 / ax)) >> 16));
    }
  } else {
    for (std::int64_t k = 0; k < ay; ++k) {
      path.emplace_back(x0 + sx * ((0x8000 + k * (ax * 65536 / ay)) >> 16), y0 + k * sy);
    }
  }
  return path;
}

inline PixelSet FormulaPixels(int value, std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
  PixelSet set;
  for (const auto& [x, y] : FormulaPath(x0, y0, x1, y1)) set.insert({int(x), int(y), value});
  return set;
}

}  // namespace tdplot::rastertest
