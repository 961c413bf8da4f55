// A figure as the bytes of a PNG, SVG or PDF file, and the texts that
// choose its size and format.  PNG is drawn by cairo at width x height
// pixels (800 x 500 by default); SVG and PDF take the same numbers as
// points, one PDF page.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "figure/figure_model.h"

namespace tdplot {

enum class FigureFormat { Png, Svg, Pdf };

struct FigureSize {
  int width = 800;
  int height = 500;
  bool operator==(const FigureSize&) const = default;
};
inline constexpr FigureSize kSmallestFigure{200, 120};
inline constexpr int kLargestFigureSide = 8000;

// The bytes of a file, or why there are none: error is empty on success.
struct FigureBytes {
  std::vector<std::uint8_t> bytes;
  std::string error;
};

// A size outside kSmallestFigure .. 8000 x 8000 is refused with the
// message of ParseFigureSize; a failure of cairo's gives its own words.
FigureBytes WriteFigure(const FigureModel& model, FigureFormat format, int width, int height);
FigureBytes WriteFigure(const FigureModel& model, FigureFormat format, FigureSize size = {});

// Each sets its result from text and returns true, or leaves it as it was
// and puts a message naming the accepted forms into error.  Blanks around
// the text do not matter.
//   size:    "WIDTHxHEIGHT" in pixels ("x" or "X", whole numbers without a
//            sign), from 200x120 to 8000x8000
//   format:  "png", "svg" or "pdf", in any case
//   path:    a file name ending in .png, .svg or .pdf, in any case
bool ParseFigureSize(std::string_view text, FigureSize& size, std::string& error);
bool ParseFigureFormat(std::string_view text, FigureFormat& format, std::string& error);
bool FigureFormatOfPath(std::string_view path, FigureFormat& format, std::string& error);

// "png", "svg", "pdf".
const char* FigureFormatName(FigureFormat format);

// Frees the fonts that cairo and fontconfig keep for the rest of the
// process once a PNG or PDF was drawn, so that LeakSanitizer sees a clean
// end.  Only as the last thing a program does, and only in one whose other
// parts do not use fontconfig (a Qt window does).
void ReleaseFontCaches();

}  // namespace tdplot
