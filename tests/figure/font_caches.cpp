// cairo and fontconfig keep the fonts of the figures drawn until the
// process ends; freeing them after the last test keeps LeakSanitizer's
// report to what the figure code itself leaves behind.
#include <gtest/gtest.h>

#include "figure/figure_file.h"

namespace tdplot {
namespace {

class FontCaches : public ::testing::Environment {
 public:
  void TearDown() override { ReleaseFontCaches(); }
};

const auto* const kFontCaches = ::testing::AddGlobalTestEnvironment(new FontCaches);

}  // namespace
}  // namespace tdplot
