/*
 * Maps the 400 log-spaced columns of a FrequencyRange to frequencies in the user's unit and in
 * rad/s.
 */
#include "frequency/frequency_range.h"

#include <cmath>
#include <numbers>

namespace tdplot {

double RadPerUnit(FrequencyUnit unit) { return unit == FrequencyUnit::Hertz ? 2 * std::numbers::pi : 1.0; }

const char* UnitName(FrequencyUnit unit) { return unit == FrequencyUnit::Hertz ? "Hz" : "rad/s"; }

double FrequencyRange::ColumnValue(int x) const {
  // Example: low -1, high 1 gives column 0 at 0.1 and column 399 at 10; the product is a double,
  // so the division by 399 does not truncate.
  return std::pow(10.0, low + (high - low) * x / (kFrequencyColumns - 1));
}

double FrequencyRange::ColumnFrequency(int x) const { return ColumnValue(x) * RadPerUnit(unit); }

double FrequencyRange::LowValue() const { return std::pow(10.0, low); }

double FrequencyRange::HighValue() const { return std::pow(10.0, high); }

}  // namespace tdplot
