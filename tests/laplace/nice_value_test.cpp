#include "laplace/nice_value.h"

#include <gtest/gtest.h>

namespace tdplot {
namespace {

// 1, 2 and 5 times powers of ten, each the double nearest its decimal, and
// a value a hair off a nice one counts as it.
TEST(NiceValue, AboveAndBelow) {
  const struct {
    double x, above, below;
  } cases[] = {
      {1, 1, 1},           {1.01, 2, 1},        {3, 5, 2},          {5, 5, 5},         {7, 10, 5},
      {9.999, 10, 5},      {0.0046, 0.005, 0.002}, {0.1 * 3, 0.5, 0.2}, {10 * 1e-3, 0.01, 0.01},
      {1.9e-9, 2e-9, 1e-9}, {4.4e8, 5e8, 2e8},   {1e300, 1e300, 1e300},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NiceAtOrAbove(c.x), c.above) << c.x;
    EXPECT_EQ(NiceAtOrBelow(c.x), c.below) << c.x;
  }
}

}  // namespace
}  // namespace tdplot
