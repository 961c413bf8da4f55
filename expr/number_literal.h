// The value of a number literal of the expression language: digits with
// at most one "." and at least one digit, then an optional exponent ("e" or
// "E", one optional sign, any digits; none means 0, so "2e" is 2).
#pragma once

namespace tdplot {

// The decimal value of [start, end), a literal as the scanner delimits it,
// correctly rounded to double, however long.  Beyond the range of double it
// is +infinity (1e999) or 0 (1e-999); nothing is reported.  The character
// at end must be no digit (the scanner's delimiting guarantees it).  Never
// raises a floating-point fault, with the traps live or not.
double NumberLiteralValue(const char* start, const char* end);

}  // namespace tdplot
