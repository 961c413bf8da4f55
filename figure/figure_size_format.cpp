// The texts that choose a figure's size and format.
#include <charconv>
#include <string>

#include "figure/figure_file.h"

namespace tdplot {
namespace {

// One table serves parsing by name, parsing by path and naming; the names are lower case, as
// SameLetters needs.
struct FormatName {
  FigureFormat format;
  std::string_view name;
};
constexpr FormatName kFormats[] = {{FigureFormat::Png, "png"}, {FigureFormat::Svg, "svg"}, {FigureFormat::Pdf, "pdf"}};

// Only spaces and tabs count as blanks; text made only of blanks becomes empty.
std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t");
  return first == std::string_view::npos ? std::string_view() : text.substr(first, text.find_last_not_of(" \t") + 1 - first);
}

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

// Only a is lowered, and only ASCII letters, so b must already be lower case: ("PnG", "png")
// matches, but ("png", "PNG") does not.
bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t k = 0; k < a.size(); ++k) {
    const char lower = a[k] >= 'A' && a[k] <= 'Z' ? static_cast<char>(a[k] - 'A' + 'a') : a[k];
    if (lower != b[k]) return false;
  }
  return true;
}

// Digits alone (no sign, no blank) as an int; false beyond its range.
bool WholeNumber(std::string_view digits, int& value) {
  // The leading digit check rejects a sign or a blank, since from_chars would accept a minus.
  if (digits.empty() || digits.front() < '0' || digits.front() > '9') return false;
  const char* end = digits.data() + digits.size();
  const auto [stop, problem] = std::from_chars(digits.data(), end, value);
  // stop == end rejects trailing text such as "500px"; a value beyond int's range gives
  // result_out_of_range.
  return problem == std::errc() && stop == end;
}

}  // namespace

bool ParseFigureSize(std::string_view text, FigureSize& size, std::string& error) {
  const std::string_view trimmed = Trimmed(text);
  // The first x splits the text, so "800x500x2" leaves "500x2" as the height, which fails.
  const std::size_t x = trimmed.find_first_of("xX");
  FigureSize parsed;
  if (x != std::string_view::npos && WholeNumber(trimmed.substr(0, x), parsed.width) &&
      WholeNumber(trimmed.substr(x + 1), parsed.height) && parsed.width >= kSmallestFigure.width &&
      parsed.height >= kSmallestFigure.height && parsed.width <= kLargestFigureSide &&
      parsed.height <= kLargestFigureSide) {
    size = parsed;
    return true;
  }
  // The message quotes the text untrimmed, and size keeps its old value.
  error = Quoted(text) + " is not a figure size: use WIDTHxHEIGHT in pixels from 200x120 to 8000x8000 (\"800x500\")";
  return false;
}

bool ParseFigureFormat(std::string_view text, FigureFormat& format, std::string& error) {
  for (const FormatName& f : kFormats) {
    if (SameLetters(Trimmed(text), f.name)) {
      format = f.format;
      return true;
    }
  }
  error = Quoted(text) + " is not a figure format: use png, svg or pdf";
  return false;
}

bool FigureFormatOfPath(std::string_view path, FigureFormat& format, std::string& error) {
  const std::string_view trimmed = Trimmed(path);
  // The last dot counts: "plot.tar.PNG" is a PNG.
  const std::size_t dot = trimmed.rfind('.');
  if (dot != std::string_view::npos) {
    for (const FormatName& f : kFormats) {
      if (SameLetters(trimmed.substr(dot + 1), f.name)) {
        format = f.format;
        return true;
      }
    }
  }
  error = Quoted(path) + " does not name a figure file: end it in .png, .svg or .pdf";
  return false;
}

const char* FigureFormatName(FigureFormat format) {
  for (const FormatName& f : kFormats) {
    // The names are string literals, so data() ends in a null.
    if (f.format == format) return f.name.data();
  }
  return "";
}

}  // namespace tdplot
