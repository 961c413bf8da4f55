// The Circuit menu: captions and the expressions they put into the box, in
// menu order.  The window builds its menu from this one table.
#pragma once

#include <cstddef>
#include <span>

namespace tdplot {

struct Preset {
  const char* caption;     // menu item text
  const char* expression;  // text put into the expression box
  bool separatorBefore;    // a separator line stands above the item
};

inline constexpr Preset kCircuitPresets[] = {
    {"2nd Order Butterworth Filter", "1/(s^2+1.4142*s+1)", false},
    {"3rd Order Butterworth Filter", "1/(s^3+2*s^2+2*s+1)", false},
    {"4th Order Butterworth Filter", "1/(s^4+2.613*s^3+3.4142*s^2+2.613*s+1)", false},
    {"5th Order Butterworth Filter", "1/(s^5+3.236*s^4+5.236*s^3+5.236*s^2+3.236*s+1)", false},
    {"2nd Order Bessel Filter", "3/(s^2+3*s+3)", true},
    {"3rd Order Bessel Filter", "15/(s^3+6*s^2+15*s+15)", false},
    {"4th Order Bessel Filter", "105/(s^4+10*s^3+45*s^2+105*s+105)", false},
    {"5th Order Bessel Filter", "945/(s^5+15*s^4+105*s^3+420*s^2+945*s+945)", false},
    {"Resonant Circuit", "1/(s^2+1)", true},
    {"Integrator", "1/s", false},
    {"Uniform DIstributed RC Line", "1/(s*Cosh(Sqrt(s)))", false},
    {"Tapered RC Line", "4/(s*(Exp(-0.5)*(Cosh(Sqrt(s+0.5))+Sinh(Sqrt(s+0.5))/(2*Sqrt(s+0.5)))+5))", false},
};

inline constexpr std::size_t kPresetCount = std::size(kCircuitPresets);

constexpr std::size_t PresetSeparatorCount() {
  std::size_t n = 0;
  for (const Preset& p : kCircuitPresets) n += p.separatorBefore ? 1 : 0;
  return n;
}

inline std::span<const Preset> CircuitPresets() { return kCircuitPresets; }

// The text in the expression box at start-up.
inline constexpr const char* kStartupExpression = "1/(s^3+2*s^2+2*s+1)";

}  // namespace tdplot
