// Fuzz target: the texts that choose a figure file, as a command line or a
// dialog hands them over.  The whole input is read as a size, a format
// word and a file name.
// Checks:
//   - an accepted size lies within 200x120 .. 8000x8000 and writes an SVG
//     of exactly that many points; a refused one leaves the size as it was
//     and gets the message that names the accepted form;
//   - an accepted format word is, blanks aside, the format's name in some
//     case; an accepted file name ends in a dot and that name;
//   - a refused word or name leaves the format as it was and gets its
//     message.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "figure/figure_file.h"
#include "fuzz/fuzz_check.h"

namespace tdplot {
namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

bool OnlyBlanks(std::string_view text) { return text.find_first_not_of(" \t") == std::string_view::npos; }

// text is word with blanks alone before and after it.
bool WordAmongBlanks(std::string_view text, std::string_view word) {
  const std::size_t at = text.find(word);
  return at != std::string_view::npos && OnlyBlanks(text.substr(0, at)) && OnlyBlanks(text.substr(at + word.size()));
}

void CheckSize(std::string_view text) {
  FigureSize size{-1, -1};
  std::string error;
  if (!ParseFigureSize(text, size, error)) {
    FuzzRequire(size == (FigureSize{-1, -1}), "a refused size changed the size");
    FuzzRequire(error.find("is not a figure size: use WIDTHxHEIGHT") != std::string::npos, "size message: %s",
                error.c_str());
    return;
  }
  FuzzRequire(size.width >= kSmallestFigure.width && size.height >= kSmallestFigure.height &&
                  size.width <= kLargestFigureSide && size.height <= kLargestFigureSide,
              "size %dx%d accepted", size.width, size.height);
  // A figure without curves at that size: its SVG says the size.
  FigureModel model;
  model.panes.resize(1);
  const FigureBytes svg = WriteFigure(model, FigureFormat::Svg, size);
  const std::string expected =
      "width=\"" + std::to_string(size.width) + "pt\" height=\"" + std::to_string(size.height) + "pt\"";
  FuzzRequire(svg.error.empty() && std::string(svg.bytes.begin(), svg.bytes.end()).find(expected) != std::string::npos,
              "SVG at %dx%d: %s", size.width, size.height, svg.error.c_str());
}

void CheckFormat(std::string_view text) {
  FigureFormat format = FigureFormat::Svg;
  std::string error;
  if (ParseFigureFormat(text, format, error)) {
    FuzzRequire(WordAmongBlanks(Lower(text), FigureFormatName(format)), "format word accepted as %s",
                FigureFormatName(format));
  } else {
    FuzzRequire(format == FigureFormat::Svg, "a refused format word changed the format");
    FuzzRequire(error.find("is not a figure format: use png, svg or pdf") != std::string::npos, "format message: %s",
                error.c_str());
  }
  format = FigureFormat::Svg;
  error.clear();
  if (FigureFormatOfPath(text, format, error)) {
    const std::string ending = std::string(".") + FigureFormatName(format);
    const std::string lower = Lower(text);
    const std::size_t at = lower.rfind(ending);
    FuzzRequire(at != std::string::npos && OnlyBlanks(std::string_view(lower).substr(at + ending.size())),
                "file name accepted as %s", FigureFormatName(format));
  } else {
    FuzzRequire(format == FigureFormat::Svg, "a refused file name changed the format");
    FuzzRequire(error.find("does not name a figure file") != std::string::npos, "file name message: %s",
                error.c_str());
  }
}

}  // namespace
}  // namespace tdplot

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  tdplot::CheckSize(text);
  tdplot::CheckFormat(text);
  return 0;
}
