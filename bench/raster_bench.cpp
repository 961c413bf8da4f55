// Speed of the raster primitives on the plot's 400 x 256 picture: the clear
// against memset of the same block, DDA lines, and the whole Clear command
// (clear plus both graticules).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "ximage3/raster.h"

namespace {

using tdplot::RowTable;

constexpr std::uint32_t kWidth = 400, kHeight = 256;

// Laid out like the window's bottom-up bitmap: row 0 (the bottom row, the
// last scan line) at the lowest address, the stride positive.
struct BenchPicture {
  std::vector<std::uint8_t> pixels = std::vector<std::uint8_t>(std::size_t{kWidth} * kHeight);
  std::vector<std::uint8_t*> row_table = std::vector<std::uint8_t*>(kHeight);
  BenchPicture() {
    for (std::uint32_t r = 0; r < kHeight; ++r) row_table[r] = pixels.data() + std::size_t{r} * kWidth;
  }
  RowTable rows() const { return row_table.data(); }
};

void BM_FillImage(benchmark::State& state) {
  BenchPicture picture;
  for (auto _ : state) {
    tdplot::FillImage(picture.rows(), kHeight, kWidth);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_FillImage);

void BM_Memset(benchmark::State& state) {
  BenchPicture picture;
  for (auto _ : state) {
    benchmark::DoNotOptimize(picture.pixels.data());
    std::memset(picture.rows()[0], 0, std::size_t{kWidth} * kHeight);
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_Memset);

// Lines from the centre to every 8th border pixel: all octants, all slopes.
void BM_DrawLine(benchmark::State& state) {
  BenchPicture picture;
  struct Line {
    std::uint32_t x0, y0, x1, y1;
  };
  std::vector<Line> fan;
  std::int64_t pixels_per_fan = 0;
  const std::uint32_t cx = kWidth / 2, cy = kHeight / 2;
  auto add = [&](std::uint32_t x, std::uint32_t y) {
    fan.push_back({cx, cy, x, y});
    const std::int64_t ax = x > cx ? x - cx : cx - x, ay = y > cy ? y - cy : cy - y;
    pixels_per_fan += ax > ay ? ax : ay;
  };
  for (std::uint32_t x = 0; x < kWidth; x += 8) {
    add(x, 0);
    add(x, kHeight - 1);
  }
  for (std::uint32_t y = 0; y < kHeight; y += 8) {
    add(0, y);
    add(kWidth - 1, y);
  }
  int colour = 0;
  for (auto _ : state) {
    for (const Line& l : fan) tdplot::DrawLine(picture.rows(), l.x0, l.y0, l.x1, l.y1, ++colour);
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * pixels_per_fan);
}
BENCHMARK(BM_DrawLine);

void BM_Clear(benchmark::State& state) {
  BenchPicture picture;
  for (auto _ : state) {
    tdplot::FillImage(picture.rows(), kHeight, kWidth);
    tdplot::DrawGrid(picture.rows(), kHeight, kWidth, 11, 9, 2);
    tdplot::DrawGrid(picture.rows(), kHeight, kWidth, 2, 3, 10);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_Clear);

}  // namespace
