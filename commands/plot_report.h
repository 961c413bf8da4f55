// What the status line under the buttons says: the verdict of the check
// after a plot, why a plot left the amplitude range, a hint after a
// misspelt function name, and the readout under the mouse.  Plain text
// (UTF-8); the window only shows it.
#pragma once

#include <string>
#include <string_view>

#include "laplace/curve_check.h"

namespace tdplot {

// "Checked by a second method: agrees within 0.0003",
// "May be off by up to 0.040 near t = 1.30 s: a second inversion method
// disagrees", "Accuracy unknown: the second method could not evaluate F(s)".
std::string VerdictText(const CurveCheck& check);

// Which sample broke the amplitude limit, and when.
std::string OutOfRangeText(double value, double time);

// After an unknown function whose name matches a known one but for case
// ("sin" for "Sin"): names the right one.  "" otherwise.  errorOffset is
// where the evaluation stopped, on the name or a blank after it.
std::string FunctionHintText(std::string_view text, int errorOffset);

// The readout for the mouse over picture pixel (column, row), rows counted
// from the bottom: the time, the latest curve's value there (left out when
// there is no curve or no value, curveValue NaN) and the amplitude of the
// pointed row.
std::string ReadoutText(int column, int row, double curveValue);

}  // namespace tdplot
