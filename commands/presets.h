// The Circuit menu: captions and the expressions they put into the box.
#pragma once

#include <span>

namespace tdplot {

struct Preset {
  const char* caption;     // menu item text
  const char* expression;  // text put into the expression box
  bool separatorBefore;    // a separator line stands above the item
};

std::span<const Preset> CircuitPresets();

// The text in the expression box at start-up.
inline constexpr const char* kStartupExpression = "1/(s^3+2*s^2+2*s+1)";

}  // namespace tdplot
