// Number literals to double.
//
// Method: Clinger's fast path (W. D. Clinger, "How to read floating point
// numbers accurately", PLDI 1990) for the short literals that texts are
// made of ("3.236", "1e-3"); everything else goes to std::from_chars, which
// rounds correctly too.  Where from_chars gives no value (beyond the range
// of double) the order of magnitude decides between infinity and zero.
#include "expr/number_literal.h"

#include <charconv>
#include <limits>
#include <system_error>

#include "expr/float_traps.h"

namespace tdplot {
namespace {

bool IsDigit(const char* p) { return *p >= '0' && *p <= '9'; }

// std::from_chars reports a literal beyond the range of double without a
// value.  Rounded to double, such a decimal is +infinity when it is too
// large and 0 when it is too small; nothing else is reported.  The two
// cases lie over 600 decades apart, so the order of magnitude of the first
// non-zero digit (its place plus the exponent) tells them apart.
double BeyondRangeValue(const char* p, const char* end) {
  long long integerDigits = 0;  // mantissa digits before the "."
  long long digitIndex = 0;
  long long firstNonZero = -1;
  bool seenDot = false;
  for (; p < end && *p != 'e' && *p != 'E'; ++p) {
    if (*p == '.') {
      seenDot = true;
      continue;
    }
    if (*p != '0' && firstNonZero < 0) firstNonZero = digitIndex;
    ++digitIndex;
    if (!seenDot) ++integerDigits;
  }
  if (firstNonZero < 0) return 0.0;
  long long exponent = 0;
  bool negative = false;
  if (p < end) ++p;  // the "e"
  if (p < end && (*p == '+' || *p == '-')) negative = *p++ == '-';
  // Saturate: any exponent this large already decides the case.
  for (; p < end && exponent < 1000000000; ++p) exponent = exponent * 10 + (*p - '0');
  const long long order = integerDigits - firstNonZero - 1 + (negative ? -exponent : exponent);
  return order >= 0 ? std::numeric_limits<double>::infinity() : 0.0;
}

constexpr double PowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                  1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int MaxExactPower = 22;   // 10^22 is the largest exact power of ten
constexpr int MaxExactDigits = 15;  // 10^15 < 2^53

// With at most 15 significant digits the digits form an exact integer
// m < 2^53, and 10^k is exact for k <= 22, so m * 10^k or m / 10^k is one
// correctly rounded operation that can neither overflow nor divide by
// zero.  Returns false for anything longer or farther out.  The literal
// ends at a character that is no digit, so the walk needs no end bound.
bool ReadShortNumber(const char* p, double& value) {
  unsigned long long mantissa = 0;
  int digits = 0;
  int fractionDigits = 0;
  while (*p == '0') ++p;  // leading zeros are not significant
  for (; IsDigit(p); ++p) {
    if (++digits > MaxExactDigits) return false;
    mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
  }
  if (*p == '.') {
    ++p;
    if (mantissa == 0) {
      for (; *p == '0'; ++p) {
        if (++fractionDigits > MaxExactPower) return false;
      }
    }
    for (; IsDigit(p); ++p, ++fractionDigits) {
      if (++digits > MaxExactDigits) return false;
      mantissa = mantissa * 10 + static_cast<unsigned>(*p - '0');
    }
  }
  int exponent = 0;
  if (*p == 'e' || *p == 'E') {
    ++p;
    const bool negative = *p == '-';
    if (*p == '+' || *p == '-') ++p;
    for (; IsDigit(p); ++p) {
      exponent = exponent * 10 + (*p - '0');
      if (exponent > 1000) return false;
    }
    if (negative) exponent = -exponent;
  }
  const int power = exponent - fractionDigits;
  if (power < -MaxExactPower || power > MaxExactPower) return false;
  const double m = static_cast<double>(mantissa);
  value = power < 0 ? m / PowersOfTen[-power] : m * PowersOfTen[power];
  return true;
}

}  // namespace

// std::from_chars runs with the traps masked so that it can never fault,
// whatever the library does inside.
double NumberLiteralValue(const char* start, const char* end) {
  double value = 0.0;
  if (ReadShortNumber(start, value)) return value;
  const unsigned saved = MaskFloatTraps();
  const std::from_chars_result read = std::from_chars(start, end, value);
  RestoreFloatTraps(saved);
  if (read.ec == std::errc::result_out_of_range) value = BeyondRangeValue(start, end);
  return value;
}

}  // namespace tdplot
