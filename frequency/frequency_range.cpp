#include "frequency/frequency_range.h"

#include <charconv>
#include <cmath>
#include <numbers>

namespace tdplot {
namespace {

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  return text;
}

// The whole of text as one finite number (no inf, nan, hex).
bool WholeNumber(std::string_view text, double& value) {
  text = Trimmed(text);
  if (text.empty() || text.front() == '+') return false;
  const char* end = text.data() + text.size();
  const auto [stop, problem] = std::from_chars(text.data(), end, value, std::chars_format::general);
  return problem == std::errc() && stop == end && std::isfinite(value);
}

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

}  // namespace

double RadPerUnit(FrequencyUnit unit) { return unit == FrequencyUnit::Hertz ? 2 * std::numbers::pi : 1.0; }

const char* UnitName(FrequencyUnit unit) { return unit == FrequencyUnit::Hertz ? "Hz" : "rad/s"; }

double FrequencyRange::ColumnValue(int x) const {
  return std::pow(10.0, low + (high - low) * x / (kFrequencyColumns - 1));
}

double FrequencyRange::ColumnFrequency(int x) const { return ColumnValue(x) * RadPerUnit(unit); }

double FrequencyRange::LowValue() const { return std::pow(10.0, low); }

double FrequencyRange::HighValue() const { return std::pow(10.0, high); }

bool ParseFrequencyUnit(std::string_view text, FrequencyUnit& unit, std::string& error) {
  const std::string_view word = Trimmed(text);
  if (word == "rad/s" || word == "Hz") {
    unit = word == "Hz" ? FrequencyUnit::Hertz : FrequencyUnit::RadPerSecond;
    return true;
  }
  error = Quoted(text) + " is not a frequency unit: use rad/s or Hz";
  return false;
}

bool ParseFrequencyRange(std::string_view text, FrequencyRange& range, std::string& error) {
  const std::size_t comma = text.find(',');
  double lowest = 0;
  double highest = 0;
  if (comma != std::string_view::npos && WholeNumber(text.substr(0, comma), lowest) &&
      WholeNumber(text.substr(comma + 1), highest) && lowest > 0 && highest > lowest &&
      highest <= lowest * std::pow(10.0, kWidestTypedRange)) {
    range.low = std::log10(lowest);
    range.high = std::log10(highest);
    return true;
  }
  error = Quoted(text) +
          " is not a frequency range: use auto or WMIN,WMAX, two numbers with 0 < WMIN < WMAX <= 1e12 WMIN "
          "(\"0.1,1e4\")";
  return false;
}

bool ParseFrequencyValue(std::string_view text, double& value, std::string& error) {
  double v = 0;
  if (WholeNumber(text, v) && v > 0) {
    value = v;
    return true;
  }
  error = Quoted(text) + " is not a frequency: use a number above 0 (\"1\", \"2.5e3\")";
  return false;
}

}  // namespace tdplot
