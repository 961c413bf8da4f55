// Pixel-exact tests of the wider drawing vocabulary: pixel operations,
// brushes, line variants, dash patterns, point lists, chains and fills.
#include "ximage3/raster_more.h"

#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/ximage3/raster_test_picture.h"

namespace tdplot {
namespace {

using rastertest::At;
using rastertest::Changed;
using rastertest::FormulaPixels;
using rastertest::Pixel;
using rastertest::PixelSet;
using rastertest::TestPicture;

// ---- single pixels ----

struct PixelOpCase {
  std::string name;
  std::function<void(RowTable)> op;  // applied at (5, 6)
  std::uint8_t before, after;
};

TEST(PixelOps, ChangeOnlyTheirPixelAsTabled) {
  std::array<std::uint8_t, 256> reverse{};
  for (std::size_t i = 0; i < 256; ++i) reverse[i] = static_cast<std::uint8_t>(255 - i);
  const std::vector<PixelOpCase> cases = {
      {"IncPixel", [](RowTable r) { IncPixel(r, 5, 6); }, 7, 8},
      {"IncPixel saturates", [](RowTable r) { IncPixel(r, 5, 6); }, 255, 255},
      {"DecPixel", [](RowTable r) { DecPixel(r, 5, 6); }, 7, 6},
      {"DecPixel saturates", [](RowTable r) { DecPixel(r, 5, 6); }, 0, 0},
      {"AddPixel", [](RowTable r) { AddPixel(r, 5, 6, 30); }, 100, 130},
      {"AddPixel saturates", [](RowTable r) { AddPixel(r, 5, 6, 200); }, 100, 255},
      {"AddPixel low 8 bits", [](RowTable r) { AddPixel(r, 5, 6, 0x10E); }, 100, 114},
      {"SubPixel", [](RowTable r) { SubPixel(r, 5, 6, 30); }, 100, 70},
      {"SubPixel saturates", [](RowTable r) { SubPixel(r, 5, 6, 200); }, 100, 0},
      {"XorPixel low 8 bits", [](RowTable r) { XorPixel(r, 5, 6, 0x13C); }, 0xF0, 0xCC},
      {"NegPixel of 0", [](RowTable r) { NegPixel(r, 5, 6); }, 0, 0},
      {"NegPixel of 1", [](RowTable r) { NegPixel(r, 5, 6); }, 1, 255},
      {"NegPixel of 128", [](RowTable r) { NegPixel(r, 5, 6); }, 128, 128},
      {"MapPixel", [&reverse](RowTable r) { MapPixel(r, 5, 6, reverse); }, 10, 245},
      {"HalvePixel raised to floor", [](RowTable r) { HalvePixel(r, 5, 6, 6); }, 9, 6},
      {"HalvePixel", [](RowTable r) { HalvePixel(r, 5, 6, 6); }, 200, 100},
      {"HalvePixel rounds down", [](RowTable r) { HalvePixel(r, 5, 6, 0); }, 13, 6},
      {"DoublePixel lowered to ceiling", [](RowTable r) { DoublePixel(r, 5, 6, 250); }, 200, 250},
      {"DoublePixel", [](RowTable r) { DoublePixel(r, 5, 6, 250); }, 100, 200},
      {"DoublePixel past 255", [](RowTable r) { DoublePixel(r, 5, 6, 255); }, 128, 255},
      {"DoublePixel 127", [](RowTable r) { DoublePixel(r, 5, 6, 255); }, 127, 254},
  };
  for (const PixelOpCase& c : cases) {
    TestPicture picture(16, 16, 0x33);
    picture.at(5, 6) = c.before;
    const auto before = picture.Snapshot();
    c.op(picture.rows());
    const PixelSet expected = c.after == c.before ? PixelSet{} : PixelSet{{5, 6, c.after}};
    EXPECT_EQ(picture.Diff(before), expected) << c.name;
    EXPECT_TRUE(picture.GuardIntact()) << c.name;
  }
}

TEST(PixelOps, ReadPixelReturnsTheStoredIndex) {
  TestPicture picture(16, 16, 0);
  picture.at(15, 0) = 200;
  picture.at(0, 15) = 1;
  EXPECT_EQ(ReadPixel(picture.rows(), 15, 0), 200);
  EXPECT_EQ(ReadPixel(picture.rows(), 0, 15), 1);
  EXPECT_EQ(ReadPixel(picture.rows(), 7, 7), 0);
}

// ---- brushes ----

struct BrushCase {
  std::string name;
  void (*brush)(RowTable, std::uint32_t, std::uint32_t, int);
  std::vector<std::pair<int, int>> footprint;  // (dx, dy), dy upwards
};

std::vector<std::pair<int, int>> Rect(int dx0, int dx1, int dy0, int dy1) {
  std::vector<std::pair<int, int>> cells;
  for (int dy = dy0; dy <= dy1; ++dy)
    for (int dx = dx0; dx <= dx1; ++dx) cells.emplace_back(dx, dy);
  return cells;
}

std::vector<std::pair<int, int>> Rows(std::initializer_list<std::array<int, 3>> spans) {  // {dy, dx0, dx1}
  std::vector<std::pair<int, int>> cells;
  for (const auto& [dy, dx0, dx1] : spans)
    for (int dx = dx0; dx <= dx1; ++dx) cells.emplace_back(dx, dy);
  return cells;
}

const std::vector<std::pair<int, int>> kCross = {{0, -1}, {-1, 0}, {0, 0}, {1, 0}, {0, 1}};

const std::vector<BrushCase>& PutBrushes() {
  static const std::vector<BrushCase> cases = {
      {"PutBlock2", PutBlock2, Rect(0, 1, 0, 1)},
      {"PutCross", PutCross, kCross},
      {"PutBlock3", PutBlock3, Rect(-1, 1, -1, 1)},
      {"PutBlock4", PutBlock4, Rect(0, 3, 0, 3)},
      {"PutDisc4", PutDisc4, Rows({{0, 1, 2}, {1, 0, 3}, {2, 0, 3}, {3, 1, 2}})},
      {"PutDisc5", PutDisc5, Rows({{0, 1, 3}, {1, 0, 4}, {2, 0, 4}, {3, 0, 4}, {4, 1, 3}})},
      {"PutBlock6", PutBlock6, Rect(0, 5, 0, 5)},
      {"PutDisc6", PutDisc6, Rows({{0, 2, 3}, {1, 1, 4}, {2, 0, 5}, {3, 0, 5}, {4, 1, 4}, {5, 2, 3}})},
  };
  return cases;
}

PixelSet Footprint(int x, int y, int value, const std::vector<std::pair<int, int>>& cells) {
  PixelSet set;
  for (const auto& [dx, dy] : cells) set.insert({x + dx, y + dy, value});
  return set;
}

TEST(Brushes, SetExactlyTheirFootprint) {
  for (const BrushCase& c : PutBrushes()) {
    // Low 8 bits of the colour; at (8, 8) and where the brush reaches the
    // picture's edges.
    EXPECT_EQ(Changed(24, 24, 0, [&](RowTable r) { c.brush(r, 8, 8, 0x1A5); }), Footprint(8, 8, 0xA5, c.footprint))
        << c.name;
    const int left = c.name == "PutCross" || c.name == "PutBlock3" ? 1 : 0;
    const auto corner = static_cast<std::uint32_t>(left);
    EXPECT_EQ(Changed(24, 24, 0, [&](RowTable r) { c.brush(r, corner, corner, 7); }),
              Footprint(left, left, 7, c.footprint))
        << c.name << " at the bottom left";
    EXPECT_EQ(Changed(24, 24, 0, [&](RowTable r) { c.brush(r, 18, 18, 7); }), Footprint(18, 18, 7, c.footprint))
        << c.name << " near the top right";
  }
}

TEST(Brushes, AddBrushesSaturateOverTheirFootprint) {
  struct AddCase {
    std::string name;
    void (*brush)(RowTable, std::uint32_t, std::uint32_t, int);
    std::vector<std::pair<int, int>> footprint;
  };
  const AddCase cases[] = {{"AddBlock2", AddBlock2, Rect(0, 1, 0, 1)}, {"AddCross", AddCross, kCross}};
  for (const AddCase& c : cases) {
    EXPECT_EQ(Changed(16, 16, 100, [&](RowTable r) { c.brush(r, 8, 8, 20); }), Footprint(8, 8, 120, c.footprint))
        << c.name;
    EXPECT_EQ(Changed(16, 16, 100, [&](RowTable r) { c.brush(r, 8, 8, 200); }), Footprint(8, 8, 255, c.footprint))
        << c.name;
  }
}

TEST(Brushes, AddSoftPointWeighsCentreEdgesAndCorners) {
  // Colour 200 over 100: centre +200 (saturates), edges +100, corners +50.
  PixelSet expected = Footprint(8, 8, 150, {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}});
  for (const Pixel p : Footprint(8, 8, 200, {{0, -1}, {-1, 0}, {1, 0}, {0, 1}})) expected.insert(p);
  expected.insert({8, 8, 255});
  EXPECT_EQ(Changed(16, 16, 100, [](RowTable r) { AddSoftPoint(r, 8, 8, 200); }), expected);
  // Colour 7 over 0: halves and quarters round down (3 and 1).
  PixelSet small = Footprint(3, 4, 1, {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}});
  for (const Pixel p : Footprint(3, 4, 3, {{0, -1}, {-1, 0}, {1, 0}, {0, 1}})) small.insert(p);
  small.insert({3, 4, 7});
  EXPECT_EQ(Changed(16, 16, 0, [](RowTable r) { AddSoftPoint(r, 3, 4, 7); }), small);
}

TEST(Brushes, AddBar4CoversFourColumnsOfTheRowRange) {
  EXPECT_EQ(Changed(16, 16, 250, [](RowTable r) { AddBar4(r, 3, 2, 5, 3); }), Footprint(3, 2, 253, Rect(0, 3, 0, 3)));
  EXPECT_EQ(Changed(16, 16, 250, [](RowTable r) { AddBar4(r, 12, 15, 15, 10); }),
            Footprint(12, 15, 255, Rect(0, 3, 0, 0)));
}

TEST(ColourSpread, EveryEntryIsEightCopiesOfItsIndex) {
  for (int c = 0; c < 256; ++c) {
    for (const std::uint8_t b : ColourSpread[static_cast<std::size_t>(c)]) ASSERT_EQ(b, c);
  }
}

// ---- patterned runs ----

TEST(PatternRuns, HorizontalRunTakesOneBitPerPixelLeftToRight) {
  for (const auto& ends : {std::pair{0u, 15u}, std::pair{15u, 0u}}) {
    std::uint16_t pattern = 0x00FF;
    const PixelSet changed =
        Changed(16, 16, 0, [&](RowTable r) { PatternHLine(r, ends.first, 3, ends.second, 9, pattern); });
    EXPECT_EQ(changed, At(9, {{0, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 3}}))
        << ends.first << ".." << ends.second;
    EXPECT_EQ(pattern, 0x00FF);  // 16 rotations
  }
}

TEST(PatternRuns, VerticalRunGoesBottomToTop) {
  std::uint16_t pattern = 0x0001;
  EXPECT_EQ(Changed(16, 16, 0, [&](RowTable r) { PatternVLine(r, 4, 9, 2, 9, pattern); }), At(9, {{4, 2}}));
  EXPECT_EQ(pattern, 0x0100);  // 8 rotations
  pattern = 0x0006;
  EXPECT_EQ(Changed(16, 16, 0, [&](RowTable r) { PatternVLine(r, 4, 7, 7, 9, pattern); }), PixelSet{});
  EXPECT_EQ(pattern, 0x0003);  // a single pixel takes a single bit
}

// ---- line variants ----

// Lines between (7, 7) and every point of the square border 0..14, both
// ways; ThickLine's blocks reach column and row 15.
std::vector<std::array<std::uint32_t, 4>> Fan() {
  std::vector<std::array<std::uint32_t, 4>> lines;
  for (std::uint32_t i = 0; i < 15; ++i) {
    for (const auto& end : {std::array{i, 0u}, std::array{i, 14u}, std::array{0u, i}, std::array{14u, i}}) {
      lines.push_back({7, 7, end[0], end[1]});
      lines.push_back({end[0], end[1], 7, 7});
    }
  }
  return lines;
}

TEST(LineVariants, VisitExactlyTheDrawLinePath) {
  struct Variant {
    std::string name;
    std::uint8_t background;
    std::function<void(RowTable, const std::array<std::uint32_t, 4>&)> draw;
    int value;  // each path pixel afterwards
  };
  const Variant variants[] = {
      {"IncLine", 0, [](RowTable r, const auto& l) { IncLine(r, l[0], l[1], l[2], l[3]); }, 1},
      {"DecLine wraps", 0, [](RowTable r, const auto& l) { DecLine(r, l[0], l[1], l[2], l[3]); }, 255},
      {"XorLine", 0x0F, [](RowTable r, const auto& l) { XorLine(r, l[0], l[1], l[2], l[3], 0x1F0); }, 0xFF},
      {"AddLine", 100, [](RowTable r, const auto& l) { AddLine(r, l[0], l[1], l[2], l[3], 200); }, 255},
      {"SubLine", 100, [](RowTable r, const auto& l) { SubLine(r, l[0], l[1], l[2], l[3], 200); }, 0},
      {"PatternLine solid", 0,
       [](RowTable r, const auto& l) {
         std::uint16_t pattern = 0xFFFF, phase = 0x1234;
         PatternLine(r, l[0], l[1], l[2], l[3], 6, pattern, phase);
       },
       6},
  };
  for (const Variant& v : variants) {
    for (const auto& line : Fan()) {
      EXPECT_EQ(Changed(16, 16, v.background, [&](RowTable r) { v.draw(r, line); }),
                FormulaPixels(v.value, line[0], line[1], line[2], line[3]))
          << v.name << " (" << line[0] << "," << line[1] << ")->(" << line[2] << "," << line[3] << ")";
    }
  }
}

TEST(LineVariants, ThickLineAnchorsATwoByTwoBlockAtEachPathPixel) {
  for (const auto& line : Fan()) {
    PixelSet expected;
    for (const Pixel& p : FormulaPixels(4, line[0], line[1], line[2], line[3])) {
      for (const auto& [dx, dy] : Rect(0, 1, 0, 1)) expected.insert({p.x + dx, p.y + dy, 4});
    }
    EXPECT_EQ(Changed(16, 16, 0, [&](RowTable r) { ThickLine(r, line[0], line[1], line[2], line[3], 4); }), expected)
        << "(" << line[0] << "," << line[1] << ")->(" << line[2] << "," << line[3] << ")";
  }
}

TEST(LineVariants, IncLineTwiceAddsTwoModulo256) {
  for (const auto& [background, after] : {std::pair{255, 1}, std::pair{0, 2}, std::pair{254, 0}}) {
    const PixelSet changed = Changed(16, 16, std::uint8_t(background), [](RowTable r) {
      IncLine(r, 0, 0, 10, 3);
      IncLine(r, 0, 0, 10, 3);
    });
    EXPECT_EQ(changed, FormulaPixels(after, 0, 0, 10, 3)) << "from " << background;
  }
}

TEST(LineVariants, APolylineTouchesEachVertexOnce) {
  // Closed square: the end point of each side is the start of the next, so
  // every pixel of the outline is incremented exactly once.
  const PixelSet changed = Changed(16, 16, 0, [](RowTable r) {
    IncLine(r, 2, 2, 12, 2);
    IncLine(r, 12, 2, 12, 12);
    IncLine(r, 12, 12, 2, 12);
    IncLine(r, 2, 12, 2, 2);
  });
  PixelSet outline;
  for (int i = 2; i <= 12; ++i) {
    for (const auto& [x, y] : {std::pair{i, 2}, std::pair{i, 12}, std::pair{2, i}, std::pair{12, i}})
      outline.insert({x, y, 1});
  }
  EXPECT_EQ(changed, outline);
}

TEST(LineVariants, XorLineTwiceRestoresThePicture) {
  TestPicture picture(16, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) picture.at(x, y) = static_cast<std::uint8_t>(x * 7 + y * 13);
  const auto before = picture.Snapshot();
  for (const auto& l : Fan()) XorLine(picture.rows(), l[0], l[1], l[2], l[3], 0x5A);
  EXPECT_FALSE(picture.Diff(before).empty());
  for (const auto& l : Fan()) XorLine(picture.rows(), l[0], l[1], l[2], l[3], 0x5A);
  EXPECT_TRUE(picture.Diff(before).empty());
  EXPECT_TRUE(picture.GuardIntact());
}

// Expected pixels and words: the PatternLine steps followed by hand (draw on
// bit 0, rotate, step; +0x6A0A to the phase on each step that moves both
// coordinates, one more rotation on its carry).
TEST(PatternLine, DrawsThroughThePatternAndAdvancesThePhase) {
  struct Case {
    std::uint32_t x0, y0, x1, y1;
    std::uint16_t pattern, phase;
    std::vector<std::pair<int, int>> pixels;
    std::uint16_t pattern_after, phase_after;
  };
  const Case cases[] = {
      // horizontal: every other pixel, the phase untouched, 16 rotations
      {0, 0, 16, 0, 0x5555, 0x1234,
       {{0, 0}, {2, 0}, {4, 0}, {6, 0}, {8, 0}, {10, 0}, {12, 0}, {14, 0}}, 0x5555, 0x1234},
      // diagonal of 10 steps: phase + 10 * 0x6A0A = 0x42464 -> 0x2464 with 4
      // carries, so 14 rotations in all
      {0, 0, 10, 10, 0x0001, 0x0000, {{0, 0}}, 0x0004, 0x2464},
      // the first diagonal step carries (0x95F6 + 0x6A0A = 0x10000) and skips
      // a 0-bit, so the second pixel takes the 1-bit meant for the third
      {0, 0, 3, 3, 0x0005, 0x95F6, {{0, 0}, {1, 1}}, 0x5000, 0xD414},
      // a sloped line: its 3 minor-axis carries (the last step included) are
      // its diagonal steps, 3 * 0x6A0A = 0x13E1E: one extra rotation
      {0, 0, 10, 3, 0xFFFF, 0x0000,
       {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 2}, {7, 2}, {8, 2}, {9, 3}}, 0xFFFF, 0x3E1E},
      {0, 0, 10, 3, 0x0003, 0xA000, {{0, 0}, {1, 0}}, 0x0060, 0xDE1E},
      // the reverse line starts at its own first point
      {10, 3, 0, 0, 0x0001, 0x0000, {{10, 3}}, 0x0020, 0x3E1E},
      // vertical: bottom or top first as the line runs; no phase change
      {2, 9, 2, 1, 0x0003, 0x4321, {{2, 9}, {2, 8}}, 0x0300, 0x4321},
      // zero length: nothing drawn, both words written back unchanged
      {4, 4, 4, 4, 0xABCD, 0x1234, {}, 0xABCD, 0x1234},
  };
  for (const Case& c : cases) {
    std::uint16_t pattern = c.pattern, phase = c.phase;
    EXPECT_EQ(Changed(16, 16, 0, [&](RowTable r) { PatternLine(r, c.x0, c.y0, c.x1, c.y1, 11, pattern, phase); }),
              At(11, c.pixels))
        << "(" << c.x0 << "," << c.y0 << ")->(" << c.x1 << "," << c.y1 << ")";
    EXPECT_EQ(pattern, c.pattern_after) << "(" << c.x0 << "," << c.y0 << ")->(" << c.x1 << "," << c.y1 << ")";
    EXPECT_EQ(phase, c.phase_after) << "(" << c.x0 << "," << c.y0 << ")->(" << c.x1 << "," << c.y1 << ")";
  }
}

// ---- point lists ----

std::vector<const Point*> Pointers(const std::vector<Point>& points) {
  std::vector<const Point*> pointers;
  for (const Point& p : points) pointers.push_back(&p);
  return pointers;
}

TEST(PointLists, PlotSamplesPutsSampleIInColumnX0PlusI) {
  const std::int32_t values[] = {3, 4, 15, 0};
  EXPECT_EQ(Changed(16, 16, 0, [&](RowTable r) { PlotSamples(r, values, 2, 4, 0x108); }),
            At(8, {{2, 3}, {3, 4}, {4, 15}, {5, 0}}));
}

TEST(PointLists, PlotPointsSetsEveryRecord) {
  const std::vector<Point> points = {{1, 1}, {15, 0}, {0, 15}, {7, 9}};
  const auto pointers = Pointers(points);
  EXPECT_EQ(Changed(16, 16, 0, [&](RowTable r) { PlotPoints(r, pointers.data(), 4, 3); }),
            At(3, {{1, 1}, {15, 0}, {0, 15}, {7, 9}}));
}

TEST(PointLists, PlotColouredPointsGoesLastToFirstSoTheFirstRecordWins) {
  const ColouredPoint a{1, 1, 5}, b{2, 2, 6}, c{1, 1, 7}, d{3, 0, 0x109};
  const ColouredPoint* pointers[] = {&a, &b, &c, &d};
  EXPECT_EQ(Changed(16, 16, 0, [&](RowTable r) { PlotColouredPoints(r, pointers, 4); }),
            (PixelSet{{1, 1, 5}, {2, 2, 6}, {3, 0, 9}}));
}

TEST(PointLists, WaveAccumulatorsSaturate) {
  const std::int32_t values[] = {3, 3, 9};
  struct WaveCase {
    std::string name;
    std::function<void(RowTable)> twice;  // called two times
    std::uint8_t background, after;
  };
  const WaveCase cases[] = {
      {"IncWave", [&](RowTable r) { IncWave(r, values, 4, 3); }, 10, 12},
      {"IncWave saturates", [&](RowTable r) { IncWave(r, values, 4, 3); }, 254, 255},
      {"DecWave", [&](RowTable r) { DecWave(r, values, 4, 3); }, 10, 8},
      {"DecWave saturates", [&](RowTable r) { DecWave(r, values, 4, 3); }, 1, 0},
      {"AddWave", [&](RowTable r) { AddWave(r, values, 4, 3, 20); }, 10, 50},
      {"AddWave saturates", [&](RowTable r) { AddWave(r, values, 4, 3, 200); }, 10, 255},
      {"SubWave", [&](RowTable r) { SubWave(r, values, 4, 3, 3); }, 10, 4},
      {"SubWave saturates", [&](RowTable r) { SubWave(r, values, 4, 3, 200); }, 250, 0},
  };
  for (const WaveCase& c : cases) {
    EXPECT_EQ(Changed(16, 16, c.background, [&](RowTable r) {
      c.twice(r);
      c.twice(r);
    }),
              At(c.after, {{4, 3}, {5, 3}, {6, 9}}))
        << c.name;
  }
}

// ---- chains ----

// Expected results of the chains: the steps followed by hand as for
// PatternLine.
TEST(PatternChain, TakesOneBitPerPointAndOneMoreOnPhaseCarries) {
  const std::vector<Point> chain = {{0, 0}, {1, 1}, {2, 2}, {3, 2}, {4, 2}, {5, 3}, {6, 3}, {7, 3}};
  const auto pointers = Pointers(chain);
  struct Case {
    std::uint16_t pattern, phase;
    std::vector<std::pair<int, int>> pixels;
    std::uint16_t pattern_after, phase_after;
  };
  const Case cases[] = {
      // the step to (1, 1) carries (0x95F6 + 0x6A0A = 0x10000) and skips a bit
      {0x0005, 0x95F6, {{0, 0}, {1, 1}}, 0x0280, 0xD414},
      // three diagonal moves from phase 0: one carry, on the third
      {0x0033, 0x0000, {{0, 0}, {1, 1}, {4, 2}}, 0x1980, 0x3E1E},
  };
  for (const Case& c : cases) {
    std::uint16_t pattern = c.pattern, phase = c.phase;
    EXPECT_EQ(Changed(16, 16, 0, [&](RowTable r) { PatternChain(r, pointers.data(), 8, 12, pattern, phase); }),
              At(12, c.pixels));
    EXPECT_EQ(pattern, c.pattern_after);
    EXPECT_EQ(phase, c.phase_after);
  }
  // One point: one bit, nothing to the phase.
  const Point single{3, 3};
  const Point* one[] = {&single};
  std::uint16_t pattern = 0x0001, phase = 0x7777;
  EXPECT_EQ(Changed(16, 16, 0, [&](RowTable r) { PatternChain(r, one, 1, 12, pattern, phase); }), At(12, {{3, 3}}));
  EXPECT_EQ(pattern, 0x8000);
  EXPECT_EQ(phase, 0x7777);
}

TEST(PatternChain, ScaledVersionStretchesOnlyTheGaps) {
  std::vector<Point> row;
  for (int x = 0; x < 12; ++x) row.push_back({x, 4});
  const auto pointers = Pointers(row);
  struct Case {
    std::uint16_t pattern, phase, rate;
    std::vector<std::pair<int, int>> pixels;
    std::uint16_t pattern_after, phase_after;
  };
  const Case cases[] = {
      // rate one half: each 0-bit lasts two points, each 1-bit one point
      {0x0005, 0x0000, 0x8000, {{0, 4}, {2, 4}}, 0x0500, 0x0000},
      // rate one quarter from 0xC000, pattern ...1101: the first 1-bit is
      // spent on the carry at point 0, the 0-bit lasts until the next carry
      // at point 4, the two 1-bits take points 5 and 6
      {0x000D, 0xC000, 0x4000, {{0, 4}, {5, 4}, {6, 4}}, 0x6800, 0xC000},
  };
  for (const Case& c : cases) {
    std::uint16_t pattern = c.pattern, phase = c.phase;
    EXPECT_EQ(Changed(16, 16, 0,
                      [&](RowTable r) { ScaledPatternChain(r, pointers.data(), 12, 12, pattern, phase, c.rate); }),
              At(12, c.pixels));
    EXPECT_EQ(pattern, c.pattern_after);
    EXPECT_EQ(phase, c.phase_after);
  }
}

TEST(ChainLength, CountsDiagonalStepsAsOnePlusTheExcess) {
  struct Case {
    std::vector<Point> chain;
    std::uint32_t length;
  };
  std::vector<Point> diagonal;
  for (int i = 0; i <= 10; ++i) diagonal.push_back({i, i});
  const Case cases[] = {
      {{{0, 0}, {1, 1}, {2, 2}}, 3},  // 2 + floor((0x8000 + 2 * 0x6A0A) / 65536)
      {{{0, 0}, {1, 0}, {2, 0}}, 2},  // no diagonal step
      {{{0, 0}, {1, 5}}, 1},          // 1 + floor((0x8000 + 0x6A0A) / 65536)
      {diagonal, 14},                 // 10 + floor((0x8000 + 10 * 0x6A0A) / 65536)
      // only the low 16 bits are compared: x differs by 65536, so no diagonal
      {{{0, 0}, {65536, 1}, {65537, 2}, {65538, 3}}, 4},  // 3 + floor((0x8000 + 2 * 0x6A0A) / 65536)
  };
  for (const Case& c : cases) {
    const auto pointers = Pointers(c.chain);
    EXPECT_EQ(ChainLength(pointers.data(), std::uint32_t(c.chain.size())), c.length) << c.chain.size() << " points";
  }
}

// ---- fill ----

TEST(FillImageColour, StoresWidthTimesHeightOverFourGroupsFromRowZero) {
  // 10 x 3 with stride 10: 30 / 4 = 7 stores, the last two pixels left.
  {
    TestPicture picture(10, 3, 0, 0);
    FillImageColour(picture.rows(), 10, 3, 0x1C3);
    for (std::size_t i = 0; i < picture.bytes().size(); ++i) EXPECT_EQ(picture.bytes()[i], i < 28 ? 0xC3 : 0) << i;
  }
  // 8 x 4 inside guard columns (stride 12): 32 bytes from rows[0] regardless
  // of the stride, so the fill runs into the row padding and stops short of
  // the last row.
  {
    TestPicture picture(8, 4, 0, 2);
    const auto before = picture.Snapshot();
    FillImageColour(picture.rows(), 8, 4, 0x44);
    const std::size_t first = picture.Offset(0, 0);
    for (std::size_t i = 0; i < before.size(); ++i) {
      const bool filled = i >= first && i < first + 32;
      ASSERT_EQ(picture.bytes()[i], filled ? 0x44 : before[i]) << "byte " << i;
    }
    EXPECT_EQ(picture.at(7, 2), 0x44);  // byte 2 * 12 + 7 = 31 of the block
    EXPECT_EQ(picture.at(0, 3), 0);     // byte 36: beyond it
  }
}

}  // namespace
}  // namespace tdplot
