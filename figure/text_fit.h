// Text as the figure lays it out before any back end draws it: made valid
// UTF-8 (a legend may hold whatever was typed, and cairo refuses a whole
// drawing over one bad byte), measured by an estimate that needs no font,
// and shortened with an ellipsis to fit a width.  One estimate for every
// back end keeps the layout of a figure the same in PNG, SVG and PDF.
#pragma once

#include <string>
#include <string_view>

namespace tdplot {

// text with every byte that is not part of a well-formed UTF-8 sequence,
// and every control character, replaced by U+FFFD.
std::string CleanText(std::string_view text);

// The width of text at font size `size`: 0.62 em per character (the
// average of digits, lower-case letters and signs in DejaVu Sans is 0.55 to
// 0.64 em), 0.68 em in bold.  A slight overestimate, so that labels laid
// out by it do not touch.
double TextWidth(std::string_view text, double size, bool bold = false);

// text itself when it fits into width, else its longest beginning that
// fits with "…" appended (just "…" when nothing else fits).
std::string FitText(std::string_view text, double width, double size, bool bold = false);

}  // namespace tdplot
