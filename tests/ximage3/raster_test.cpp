// Pixel-exact tests of PutPixel, DrawHLine, DrawVLine, DrawLine, DrawGrid,
// FillImage, DrawLineClipped and the shared line walker.  Every test looks at
// every pixel of its picture and at the guard band around it.
#include "ximage3/raster.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "tests/ximage3/raster_test_picture.h"
#include "ximage3/line_path.h"

namespace tdplot {
namespace {

using rastertest::At;
using rastertest::Changed;
using rastertest::FormulaPixels;
using rastertest::Pixel;
using rastertest::PixelSet;
using rastertest::TestPicture;

constexpr std::int64_t kMin32 = -2147483648LL;  // -2^31
constexpr std::int64_t kMax32 = 2147483647LL;   // 2^31 - 1

PixelSet RowRun(int x_from, int x_to, int y, int value) {
  PixelSet set;
  for (int x = x_from; x <= x_to; ++x) set.insert({x, y, value});
  return set;
}
PixelSet ColumnRun(int x, int y_from, int y_to, int value) {
  PixelSet set;
  for (int y = y_from; y <= y_to; ++y) set.insert({x, y, value});
  return set;
}

TEST(PutPixel, WritesOnlyThatPixel) {
  EXPECT_EQ(Changed(16, 16, 0, [](RowTable r) { PutPixel(r, 3, 5, 14); }), At(14, {{3, 5}}));
  EXPECT_EQ(Changed(16, 16, 0, [](RowTable r) { PutPixel(r, 15, 15, 2); }), At(2, {{15, 15}}));
}

TEST(RasterColour, OnlyTheLowEightBitsAreWritten) {
  const std::vector<std::pair<std::string, std::function<void(RowTable)>>> draws = {
      {"PutPixel", [](RowTable r) { PutPixel(r, 4, 4, 0x10E); }},
      {"DrawHLine", [](RowTable r) { DrawHLine(r, 2, 4, 9, 0x10E); }},
      {"DrawVLine", [](RowTable r) { DrawVLine(r, 4, 2, 9, 0x10E); }},
      {"DrawLine", [](RowTable r) { DrawLine(r, 1, 2, 12, 7, 0x10E); }},
      {"DrawGrid", [](RowTable r) { DrawGrid(r, 16, 16, 3, 3, 0x10E); }},
      {"DrawLineClipped", [](RowTable r) { DrawLineClipped(r, 16, 16, -5, 2, 30, 9, 0x10E); }},
  };
  for (const auto& [name, draw] : draws) {
    const PixelSet changed = Changed(16, 16, 0, draw);
    EXPECT_FALSE(changed.empty()) << name;
    for (const Pixel& p : changed) EXPECT_EQ(p.value, 0x0E) << name << " at " << p;
  }
}

struct RunCase {
  std::uint32_t from, fixed, to;
  int lo, hi;  // expected span, both ends included
};

TEST(DrawHLine, CoversBothEndsInEitherOrder) {
  const RunCase cases[] = {
      {9, 4, 2, 2, 9}, {2, 4, 9, 2, 9}, {7, 4, 7, 7, 7}, {6, 4, 5, 5, 6}, {0, 0, 15, 0, 15}, {15, 15, 0, 0, 15},
  };
  for (const RunCase& c : cases) {
    EXPECT_EQ(Changed(16, 16, 0, [&](RowTable r) { DrawHLine(r, c.from, c.fixed, c.to, 3); }),
              RowRun(c.lo, c.hi, int(c.fixed), 3))
        << c.from << ".." << c.to;
  }
}

TEST(DrawVLine, CoversBothEndsInEitherOrder) {
  const RunCase cases[] = {
      {9, 4, 2, 2, 9}, {2, 4, 9, 2, 9}, {7, 4, 7, 7, 7}, {6, 4, 5, 5, 6}, {0, 0, 15, 0, 15}, {15, 15, 0, 0, 15},
  };
  for (const RunCase& c : cases) {
    EXPECT_EQ(Changed(16, 16, 0, [&](RowTable r) { DrawVLine(r, c.fixed, c.from, c.to, 3); }),
              ColumnRun(int(c.fixed), c.lo, c.hi, 3))
        << c.from << ".." << c.to;
  }
}

struct LineCase {
  std::uint32_t x0, y0, x1, y1;
  std::vector<std::pair<int, int>> pixels;
};

// The worked examples of the line algorithm, and their mirror images and
// transpositions (the DDA treats all eight octants alike, so mirroring the
// example mirrors its pixels).
const std::vector<LineCase>& LineCases() {
  static const std::vector<LineCase> cases = {
      // one step along x, one along y: both end points excluded
      {1, 12, 3, 13, {{1, 12}, {2, 13}}},
      {1, 12, 3, 11, {{1, 12}, {2, 11}}},
      // y-major, carries at k = 3 and 8
      {1, 0, 3, 10, {{1, 0}, {1, 1}, {1, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}, {2, 7}, {3, 8}, {3, 9}}},
      // x-major and its reverse, which covers different pixels
      {0, 0, 10, 3, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 2}, {7, 2}, {8, 2}, {9, 3}}},
      {10, 3, 0, 0, {{10, 3}, {9, 3}, {8, 2}, {7, 2}, {6, 2}, {5, 2}, {4, 1}, {3, 1}, {2, 1}, {1, 0}}},
      // the same example mirrored in y, and its reverse
      {0, 3, 10, 0, {{0, 3}, {1, 3}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 1}, {7, 1}, {8, 1}, {9, 0}}},
      {10, 0, 0, 3, {{10, 0}, {9, 0}, {8, 1}, {7, 1}, {6, 1}, {5, 1}, {4, 2}, {3, 2}, {2, 2}, {1, 3}}},
      // transposed: the y-major octants
      {0, 0, 3, 10, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 6}, {2, 7}, {2, 8}, {3, 9}}},
      {3, 10, 0, 0, {{3, 10}, {3, 9}, {2, 8}, {2, 7}, {2, 6}, {2, 5}, {1, 4}, {1, 3}, {1, 2}, {0, 1}}},
      {3, 0, 0, 10, {{3, 0}, {3, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {1, 6}, {1, 7}, {1, 8}, {0, 9}}},
      {0, 10, 3, 0, {{0, 10}, {0, 9}, {1, 8}, {1, 7}, {1, 6}, {1, 5}, {2, 4}, {2, 3}, {2, 2}, {3, 1}}},
      // diagonals in all four directions
      {0, 0, 3, 3, {{0, 0}, {1, 1}, {2, 2}}},
      {3, 3, 0, 0, {{3, 3}, {2, 2}, {1, 1}}},
      {0, 3, 3, 0, {{0, 3}, {1, 2}, {2, 1}}},
      {3, 0, 0, 3, {{3, 0}, {2, 1}, {1, 2}}},
      // vertical and horizontal runs, both directions
      {3, 7, 3, 4, {{3, 7}, {3, 6}, {3, 5}}},
      {3, 4, 3, 7, {{3, 4}, {3, 5}, {3, 6}}},
      {2, 1, 6, 1, {{2, 1}, {3, 1}, {4, 1}, {5, 1}}},
      {6, 1, 2, 1, {{6, 1}, {5, 1}, {4, 1}, {3, 1}}},
      // zero length and unit length
      {5, 5, 5, 5, {}},
      {5, 5, 6, 5, {{5, 5}}},
      {5, 5, 4, 4, {{5, 5}}},
  };
  return cases;
}

TEST(DrawLine, WritesThePixelsOfEachOctant) {
  for (const LineCase& c : LineCases()) {
    EXPECT_EQ(Changed(16, 16, 0, [&](RowTable r) { DrawLine(r, c.x0, c.y0, c.x1, c.y1, 14); }), At(14, c.pixels))
        << "(" << c.x0 << "," << c.y0 << ")->(" << c.x1 << "," << c.y1 << ")";
  }
}

TEST(DrawLine, TheWorkedExampleOnRow128) {
  // The segments of the plot sit around row 128 of a 256-row picture.
  EXPECT_EQ(Changed(8, 256, 0, [](RowTable r) { DrawLine(r, 1, 128, 3, 129, 14); }), At(14, {{1, 128}, {2, 129}}));
  EXPECT_EQ(Changed(8, 256, 0, [](RowTable r) { DrawLine(r, 1, 128, 3, 127, 14); }), At(14, {{1, 128}, {2, 127}}));
  EXPECT_EQ(Changed(8, 256, 0, [](RowTable r) { DrawLine(r, 1, 100, 3, 110, 7); }),
            At(7, {{1, 100}, {1, 101}, {1, 102}, {2, 103}, {2, 104},
                   {2, 105}, {2, 106}, {2, 107}, {3, 108}, {3, 109}}));
}

// All lines from a few start points to every border pixel of a 24 x 24
// picture: every slope, every octant, both directions.
std::vector<std::array<std::uint32_t, 4>> Fan() {
  std::vector<std::array<std::uint32_t, 4>> lines;
  const std::uint32_t starts[][2] = {{11, 12}, {0, 0}, {23, 23}, {23, 0}, {5, 17}};
  for (const auto& s : starts) {
    for (std::uint32_t i = 0; i < 24; ++i) {
      for (const auto& end : {std::array{i, 0u}, std::array{i, 23u}, std::array{0u, i}, std::array{23u, i}}) {
        lines.push_back({s[0], s[1], end[0], end[1]});
      }
    }
  }
  return lines;
}

TEST(DrawLine, MatchesTheClosedPathFormulaOverAFan) {
  for (const auto& l : Fan()) {
    EXPECT_EQ(Changed(24, 24, 0, [&](RowTable r) { DrawLine(r, l[0], l[1], l[2], l[3], 9); }),
              FormulaPixels(9, l[0], l[1], l[2], l[3]))
        << "(" << l[0] << "," << l[1] << ")->(" << l[2] << "," << l[3] << ")";
  }
}

// The walker alone, without a picture, at the largest deltas a line may
// have: the 16-bit slope (minor << 16) must not overflow and every pixel
// must follow the formula; DiagonalStep fires once per minor-axis carry.
struct RecordingVisitor {
  std::vector<std::pair<std::int64_t, std::int64_t>> pixels;
  std::uint32_t diagonals = 0;
  void operator()(std::uint32_t x, std::uint32_t y) { pixels.emplace_back(x, y); }
  void DiagonalStep() { ++diagonals; }
};

TEST(LinePath, FollowsTheFormulaAtTheLargestDeltas) {
  const std::uint32_t base = 70000;  // room to go down as well
  const std::uint32_t deltas[][2] = {{65535, 65535}, {65535, 65534}, {65534, 65535}, {65535, 1}, {1, 65535},
                                     {65535, 0},     {0, 65535},     {40000, 39999}};
  for (const auto& d : deltas) {
    for (const int sign : {1, -1}) {
      const std::int64_t x1 = base + sign * std::int64_t{d[0]}, y1 = base - sign * std::int64_t{d[1]};
      RecordingVisitor visitor;
      line_path::WalkLinePath(
          line_path::MakeLinePath(base, base, std::uint32_t(x1), std::uint32_t(y1)), visitor);
      const auto expected = rastertest::FormulaPath(base, base, x1, y1);
      EXPECT_EQ(visitor.pixels, expected) << d[0] << "," << d[1];
      // Steps that move both coordinates: one per change of the minor
      // coordinate, the step after the last pixel included.
      const std::int64_t major = std::max(d[0], d[1]), minor = std::min(d[0], d[1]);
      const std::int64_t carries = (0x8000 + major * (minor * 65536 / major)) >> 16;
      EXPECT_EQ(visitor.diagonals, carries) << d[0] << "," << d[1];
    }
  }
}

// Rows and columns as the 32-bit float accumulation gives them: the two
// graticules of the plot (the sixth column of the first is the rounding tie
// that lands on 199.5 exactly), and a small grid where float rounding leaves
// the exact spacing: the column positions run 8.142857, 9.499999 (exact
// 9.5) and the rows 10.349999, 11.499999 (exact 11.5), so column 9 and row 11
// are drawn where exact or double arithmetic would give 10 and 12.
TEST(DrawGrid, DrawsExactlyTheAccumulatedRowsAndColumns) {
  struct GridCase {
    std::uint32_t height, width, ncols, nrows;
    std::set<int> rows, columns;
  };
  const GridCase cases[] = {
      {256, 400, 11, 9,
       {0, 32, 64, 96, 128, 159, 191, 223, 255},
       {0, 40, 80, 120, 160, 200, 239, 279, 319, 359, 399}},
      {256, 400, 2, 3, {0, 128, 255}, {0, 399}},
      {24, 20, 15, 21, {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 20, 21, 22, 23},
       {0, 1, 3, 4, 5, 7, 8, 9, 11, 12, 14, 15, 16, 18, 19}},
  };
  for (const GridCase& c : cases) {
    const int height = int(c.height), width = int(c.width);
    TestPicture picture(width, height, 0);
    DrawGrid(picture.rows(), c.height, c.width, c.ncols, c.nrows, 2);
    ASSERT_TRUE(picture.GuardIntact());
    for (int y = 0; y < height; ++y) {
      for (int x = 0; x < width; ++x) {
        const bool on_line = c.rows.count(y) != 0 || c.columns.count(x) != 0;
        ASSERT_EQ(picture.at(x, y), on_line ? 2 : 0)
            << "grid " << c.ncols << "x" << c.nrows << " at " << x << "," << y;
      }
    }
  }
}

TEST(FillImage, ClearsEveryByteWhateverTheWidthArgument) {
  for (const std::uint32_t width_arg : {400u, 1u, 0u}) {
    TestPicture picture(400, 256, 0xFF, 0);
    FillImage(picture.rows(), 256, width_arg);
    std::size_t nonzero = 0;
    for (const std::uint8_t b : picture.bytes()) nonzero += b != 0;
    EXPECT_EQ(nonzero, 0u) << "width argument " << width_arg;
  }
}

TEST(FillImage, CoversHeightTimesStrideFromRowZeroAndNoMore) {
  // 10 pixels wide with 3 guard bytes each side: stride 16.  The block from
  // rows[0] of 6 x 16 bytes takes in the padding between rows as well.
  TestPicture picture(10, 6, 0xFF, 3);
  const auto before = picture.Snapshot();
  FillImage(picture.rows(), 6, 10);
  const std::size_t first = picture.Offset(0, 0), last = first + 6 * 16;
  for (std::size_t i = 0; i < before.size(); ++i) {
    const bool in_block = i >= first && i < last;
    ASSERT_EQ(picture.bytes()[i], in_block ? 0 : before[i]) << "byte " << i;
  }
  EXPECT_EQ(picture.bytes()[first - 1], TestPicture::kGuardByte);
  EXPECT_EQ(picture.bytes()[last], TestPicture::kGuardByte);
}

// ---- DrawLineClipped ----

// Reference for any end points: walk the picture's extent along the major
// axis, find each pixel's k, and keep the pixel when its minor coordinate
// from the formula lies inside.
PixelSet ClippedReference(int width, int height, std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1,
                          int value) {
  const std::int64_t ax = x1 >= x0 ? x1 - x0 : x0 - x1, ay = y1 >= y0 ? y1 - y0 : y0 - y1;
  const std::int64_t sx = x1 >= x0 ? 1 : -1, sy = y1 >= y0 ? 1 : -1;
  PixelSet set;
  if (ax == 0 && ay == 0) return set;
  const bool x_major = ax >= ay;
  const std::int64_t major = x_major ? ax : ay, slope = (x_major ? ay : ax) * 65536 / major;
  const int extent = x_major ? width : height;
  for (std::int64_t along = 0; along < extent; ++along) {
    const std::int64_t k = (along - (x_major ? x0 : y0)) * (x_major ? sx : sy);
    if (k < 0 || k >= major) continue;
    const std::int64_t across = (x_major ? y0 : x0) + (x_major ? sy : sx) * ((0x8000 + k * slope) >> 16);
    const std::int64_t x = x_major ? along : across, y = x_major ? across : along;
    if (x >= 0 && x < width && y >= 0 && y < height) set.insert({int(x), int(y), value});
  }
  return set;
}

TEST(DrawLineClipped, MatchesDrawLineWhenBothEndsAreInside) {
  const std::uint32_t coords[] = {0, 1, 5, 11, 17, 22, 23};
  for (const std::uint32_t x0 : coords) {
    for (const std::uint32_t y0 : coords) {
      for (const std::uint32_t x1 : coords) {
        for (const std::uint32_t y1 : coords) {
          const PixelSet clipped =
              Changed(24, 24, 0, [&](RowTable r) { DrawLineClipped(r, 24, 24, x0, y0, x1, y1, 5); });
          const PixelSet drawn = Changed(24, 24, 0, [&](RowTable r) { DrawLine(r, x0, y0, x1, y1, 5); });
          ASSERT_EQ(clipped, drawn) << "(" << x0 << "," << y0 << ")->(" << x1 << "," << y1 << ")";
        }
      }
    }
  }
}

struct FarCase {
  std::int64_t x0, y0, x1, y1;
  std::vector<std::pair<int, int>> pixels;
};

TEST(DrawLineClipped, FarEndPointsWriteOnlyTheInsidePartOfThePath) {
  // 24 x 16 picture.  The expected pixels follow from the path formula:
  const std::vector<FarCase> cases = {
      // slope = floor(2^31 * 65536 / (2^32 - 1)) = 32768, and at x = 0
      // k = 2^31, so y = -2^30 + floor((0x8000 + k * 32768) / 65536) = 0;
      // from there y = floor((x + 1) / 2).
      {kMin32, -(kMax32 + 1) / 2, kMax32, (kMax32 + 1) / 2,
       {{0, 0},  {1, 1},  {2, 1},  {3, 2},  {4, 2},  {5, 3},  {6, 3},  {7, 4},
        {8, 4},  {9, 5},  {10, 5}, {11, 6}, {12, 6}, {13, 7}, {14, 7}, {15, 8},
        {16, 8}, {17, 9}, {18, 9}, {19, 10}, {20, 10}, {21, 11}, {22, 11}, {23, 12}}},
      // a diagonal from corner to corner of the 32-bit plane passes (i, i)
      {kMin32, kMin32, kMax32, kMax32,
       {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7},
        {8, 8}, {9, 9}, {10, 10}, {11, 11}, {12, 12}, {13, 13}, {14, 14}, {15, 15}}},
      // slope floor(23 * 65536 / (2^32 - 1)) = 0: the whole height of column 0
      {0, kMin32, 23, kMax32,
       {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7},
        {0, 8}, {0, 9}, {0, 10}, {0, 11}, {0, 12}, {0, 13}, {0, 14}, {0, 15}}},
      // a plot segment from a row far above the picture: slope
      // floor(2 * 65536 / 100005) = 1, so x = 3 - floor((0x8000 + k) / 65536),
      // which is 1 from k = 98304 on; rows 15 to 0 are k = 99985 to 100000
      {3, 100000, 1, -5, {{1, 15}, {1, 14}, {1, 13}, {1, 12}, {1, 11}, {1, 10}, {1, 9}, {1, 8},
                          {1, 7},  {1, 6},  {1, 5},  {1, 4},  {1, 3},  {1, 2},  {1, 1},  {1, 0}}},
      // the same slope from a row far below: x is still 3 on rows 0 to 15
      // (k = 5 to 20)
      {3, -5, 1, 100000, {{3, 0}, {3, 1}, {3, 2},  {3, 3},  {3, 4},  {3, 5},  {3, 6},  {3, 7},
                          {3, 8}, {3, 9}, {3, 10}, {3, 11}, {3, 12}, {3, 13}, {3, 14}, {3, 15}}},
      // end point excluded also when it is the only pixel inside
      {-7, 3, 0, 3, {}},
      {-7, 3, 1, 3, {{0, 3}}},
      // wholly outside, beside and beyond every edge
      {-100, -5, -1, 30, {}},
      {24, 0, 90, 15, {}},
      {0, -1, 23, -40, {}},
      {0, 16, 23, 1000, {}},
      {kMax32 + 1, 5, kMin32, 5, {{23, 5}, {22, 5}, {21, 5}, {20, 5}, {19, 5}, {18, 5}, {17, 5}, {16, 5},
                                  {15, 5}, {14, 5}, {13, 5}, {12, 5}, {11, 5}, {10, 5}, {9, 5},  {8, 5},
                                  {7, 5},  {6, 5},  {5, 5},  {4, 5},  {3, 5},  {2, 5},  {1, 5},  {0, 5}}},
  };
  for (const FarCase& c : cases) {
    const PixelSet changed =
        Changed(24, 16, 0, [&](RowTable r) { DrawLineClipped(r, 24, 16, c.x0, c.y0, c.x1, c.y1, 14); });
    EXPECT_EQ(changed, At(14, c.pixels)) << "(" << c.x0 << "," << c.y0 << ")->(" << c.x1 << "," << c.y1 << ")";
    EXPECT_EQ(changed, ClippedReference(24, 16, c.x0, c.y0, c.x1, c.y1, 14));
  }
}

TEST(DrawLineClipped, EntersAndLeavesOnExactFractionBoundaries) {
  // Slope exactly one half: y = -5 + floor((k + 1) / 2).  The first pixel
  // inside, k = 9, has 0x8000 + 9 * 32768 = 5 * 65536 exactly, and the first
  // one above the picture, k = 41, has 21 * 65536 exactly: the clip bounds
  // sit right on the carries.
  PixelSet expected;
  for (int k = 9; k <= 40; ++k) expected.insert({k, -5 + (k + 1) / 2, 3});
  constexpr std::int64_t kFar = kMax32 + 1, kHalfFar = kFar / 2 - 5;
  EXPECT_EQ(Changed(48, 16, 0, [](RowTable r) { DrawLineClipped(r, 48, 16, 0, -5, kFar, kHalfFar, 3); }), expected);
  // The same transposed (y-major).
  PixelSet transposed;
  for (const Pixel& p : expected) transposed.insert({p.y, p.x, p.value});
  EXPECT_EQ(Changed(16, 48, 0, [](RowTable r) { DrawLineClipped(r, 16, 48, -5, 0, kHalfFar, kFar, 3); }), transposed);
}

TEST(DrawLineClipped, RandomEndPointsFollowThePathAndStayInside) {
  std::mt19937_64 random(20240611);  // fixed seed: the same cases every run
  const std::int64_t spans[] = {40, 70000, kMax32};
  auto coordinate = [&](std::int64_t span) {
    return std::int64_t(random() % std::uint64_t(2 * span + 1)) - span + 10;
  };
  for (int i = 0; i < 3000; ++i) {
    const std::int64_t span0 = spans[random() % 3], span1 = spans[random() % 3];
    const std::int64_t x0 = std::clamp(coordinate(span0), kMin32, kMax32 + 1);
    const std::int64_t y0 = std::clamp(coordinate(span0), kMin32, kMax32 + 1);
    const std::int64_t x1 = std::clamp(coordinate(span1), kMin32, kMax32 + 1);
    const std::int64_t y1 = std::clamp(coordinate(span1), kMin32, kMax32 + 1);
    TestPicture picture(24, 16, 0);
    const auto before = picture.Snapshot();
    DrawLineClipped(picture.rows(), 24, 16, x0, y0, x1, y1, 1);
    ASSERT_TRUE(picture.GuardIntact()) << "(" << x0 << "," << y0 << ")->(" << x1 << "," << y1 << ")";
    ASSERT_EQ(picture.Diff(before), ClippedReference(24, 16, x0, y0, x1, y1, 1))
        << "(" << x0 << "," << y0 << ")->(" << x1 << "," << y1 << ")";
  }
}

TEST(DrawLineClipped, AnEmptyPictureTakesNothing) {
  TestPicture picture(24, 16, 0);
  const auto before = picture.Snapshot();
  DrawLineClipped(picture.rows(), 0, 16, 0, 0, 20, 10, 1);
  DrawLineClipped(picture.rows(), 24, 0, 0, 0, 20, 10, 1);
  EXPECT_TRUE(picture.Diff(before).empty());
  EXPECT_TRUE(picture.GuardIntact());
}

}  // namespace
}  // namespace tdplot
