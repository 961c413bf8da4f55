#include "figure/text_fit.h"

#include <cstddef>
#include <cstdint>

namespace tdplot {
namespace {

constexpr double kEm = 0.62;
constexpr double kBoldEm = 0.68;
constexpr const char* kReplacement = "\xEF\xBF\xBD";
constexpr const char* kEllipsis = "\xE2\x80\xA6";

// The length of the well-formed UTF-8 sequence at text[at], 0 when the
// bytes there are not one (RFC 3629: no overlong forms, no surrogates,
// nothing above U+10FFFF).
std::size_t SequenceLength(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[at + k]); };
  const std::uint8_t lead = byte(0);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  std::uint8_t low = 0x80, high = 0xBF;  // the range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (at + length > text.size()) return 0;
  if (byte(1) < low || byte(1) > high) return 0;
  for (std::size_t k = 2; k < length; ++k) {
    if (byte(k) < 0x80 || byte(k) > 0xBF) return 0;
  }
  return length;
}

bool IsControl(std::string_view sequence) {
  const auto lead = static_cast<std::uint8_t>(sequence[0]);
  if (lead < 0x20 || lead == 0x7F) return true;
  // C1 controls, U+0080..U+009F: C2 80 .. C2 9F.
  return sequence.size() == 2 && lead == 0xC2 && static_cast<std::uint8_t>(sequence[1]) < 0xA0;
}

// Characters of already clean text: the bytes that do not continue one.
std::size_t CharacterCount(std::string_view text) {
  std::size_t count = 0;
  for (const char c : text) count += (static_cast<std::uint8_t>(c) & 0xC0) != 0x80 ? 1 : 0;
  return count;
}

}  // namespace

std::string CleanText(std::string_view text) {
  std::string clean;
  clean.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = SequenceLength(text, at);
    if (length == 0 || IsControl(text.substr(at, length))) {
      clean += kReplacement;
      at += length == 0 ? 1 : length;
    } else {
      clean += text.substr(at, length);
      at += length;
    }
  }
  return clean;
}

double TextWidth(std::string_view text, double size, bool bold) {
  return static_cast<double>(CharacterCount(text)) * size * (bold ? kBoldEm : kEm);
}

std::string FitText(std::string_view text, double width, double size, bool bold) {
  if (TextWidth(text, size, bold) <= width) return std::string(text);
  const double perCharacter = size * (bold ? kBoldEm : kEm);
  const double room = width / perCharacter - 1;  // characters before the ellipsis
  std::size_t kept = 0;
  std::size_t end = 0;
  while (end < text.size() && static_cast<double>(kept + 1) <= room) {
    ++end;
    while (end < text.size() && (static_cast<std::uint8_t>(text[end]) & 0xC0) == 0x80) ++end;
    ++kept;
  }
  return std::string(text.substr(0, end)) + kEllipsis;
}

}  // namespace tdplot
