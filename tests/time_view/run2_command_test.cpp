#include "time_view/run2_command.h"

#include <gtest/gtest.h>

#include "tests/support/picture_support.h"

namespace tdplot {
namespace {

using testing_support::ChangesFromStartup;
using testing_support::PlotPicture;
using testing_support::Pixel;
using testing_support::StartupIndex;

// The rows of the 50 dots at columns 4, 8, ..., 200: 32 sin(0.2 (n + 1)) + 128
// truncated, as listed for the command.
constexpr int kDotRows[50] = {134, 140, 146, 150, 154, 157, 159, 159, 159, 157, 153, 149, 144,
                              138, 132, 126, 119, 113, 108, 103, 100, 97,  96,  96,  97,  99,
                              103, 107, 113, 119, 125, 131, 137, 143, 149, 153, 156, 158, 159,
                              159, 158, 155, 151, 146, 141, 135, 128, 122, 116, 110};

TEST(Run2Command, DrawsFiftyYellowDotsAndNothingElse) {
  PlotPicture picture;
  ASSERT_EQ(Run2Command(picture.rows()), "");
  for (int n = 0; n < 50; ++n) EXPECT_EQ(picture.at(4 * n + 4, kDotRows[n]), kCurveIndex) << n;
  // Every changed pixel is one of the dots (a dot on a yellow-free grid
  // pixel changes it; none lands on another dot).
  int changed = 0;
  for (const Pixel& p : ChangesFromStartup(picture.store.Bitmaps[0])) {
    ASSERT_EQ(p.x % 4, 0);
    ASSERT_EQ(p.y, kDotRows[p.x / 4 - 1]);
    ++changed;
  }
  int onGrid = 0;
  for (int n = 0; n < 50; ++n) onGrid += StartupIndex(4 * n + 4, kDotRows[n]) == kCurveIndex;
  EXPECT_EQ(changed, 50 - onGrid);
}

TEST(Run2Command, RunningAgainDrawsTheSameDots) {
  PlotPicture picture;
  Run2Command(picture.rows());
  const auto once = ChangesFromStartup(picture.store.Bitmaps[0]).size();
  Run2Command(picture.rows());
  EXPECT_EQ(ChangesFromStartup(picture.store.Bitmaps[0]).size(), once);
}

}  // namespace
}  // namespace tdplot
