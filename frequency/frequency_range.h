// The frequency axis of the picture: a logarithmic range in the user's
// unit (rad/s, or Hz with f = w / 2 pi), 400 columns from one end to the
// other.  Column x (0..399) is 10^(a + (b - a) x / 399) in the unit, where
// a and b are the decimal logarithms of the ends (integers under Auto).
#pragma once

namespace tdplot {

enum class FrequencyUnit { RadPerSecond, Hertz };

inline constexpr int kFrequencyColumns = 400;
// A typed range spans at most this many decades.
inline constexpr double kWidestTypedRange = 12;

struct FrequencyRange {
  double low = -1;   // log10 of the low end, in the unit
  double high = 1;   // log10 of the high end
  FrequencyUnit unit = FrequencyUnit::RadPerSecond;

  bool operator==(const FrequencyRange&) const = default;

  // The column's frequency in the unit, and in rad/s.
  double ColumnValue(int x) const;
  double ColumnFrequency(int x) const;
  // The ends in the unit.
  double LowValue() const;
  double HighValue() const;
};

// rad/s per unit: 1, or 2 pi for Hz.
double RadPerUnit(FrequencyUnit unit);
// "rad/s" or "Hz".
const char* UnitName(FrequencyUnit unit);

}  // namespace tdplot
