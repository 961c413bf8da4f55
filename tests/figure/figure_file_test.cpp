// Figure files: PNG, PDF and SVG bytes, and the texts that choose them.
#include "figure/figure_file.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/figure/figure_models.h"
#include "tests/picture_files/png_reader.h"

namespace tdplot {
namespace {

using testing_support::DecodePng;
using testing_support::FrequencyModel;
using testing_support::TimeModel;

// Copies the bytes one for one into a string, so the PDF and SVG checks below can search them as
// text.
std::string AsText(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

std::size_t Count(const std::string& text, const std::string& word) {
  std::size_t count = 0;
  // The next search starts one past the last match rather than past its end, so overlapping
  // occurrences are each counted: "aaa" holds "aa" twice.
  for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1)) ++count;
  return count;
}

TEST(FigureFile, PngHasTheSizeAskedFor) {
  struct Case {
    FigureSize size;
  };
  // FigureSize{} stands for the default size, so the decoded PNG must match whatever that default
  // is; the last check pins it to 800x500.
  for (const FigureSize size : {FigureSize{1200, 800}, FigureSize{}, FigureSize{200, 120}}) {
    const FigureBytes file = WriteFigure(FrequencyModel(), FigureFormat::Png, size);
    ASSERT_EQ(file.error, "");
    const auto png = DecodePng(file.bytes);
    EXPECT_EQ(png.width, size.width);
    EXPECT_EQ(png.height, size.height);
  }
  EXPECT_EQ(FigureSize{}, (FigureSize{800, 500}));
}

TEST(FigureFile, PdfIsOnePage) {
  // This overload takes width and height as two numbers instead of a FigureSize.
  const FigureBytes file = WriteFigure(TimeModel(), FigureFormat::Pdf, 800, 500);
  ASSERT_EQ(file.error, "");
  const std::string pdf = AsText(file.bytes);
  EXPECT_EQ(pdf.rfind("%PDF-", 0), 0u);
  // "/Type /Page" also matches inside every "/Type /Pages", so the page tree's entries are
  // subtracted: one page object and one pages object give 2 - 1 = 1.
  EXPECT_EQ(Count(pdf, "/Type /Page") - Count(pdf, "/Type /Pages"), 1u);
  EXPECT_NE(pdf.find("/Count 1"), std::string::npos);
  // 800 x 500 points.
  EXPECT_NE(pdf.find("/MediaBox [ 0 0 800 500 ]"), std::string::npos);
  EXPECT_NE(pdf.find("%%EOF"), std::string::npos);
}

TEST(FigureFile, SizesOutsideTheRangeAreRefused) {
  const std::string svgStart = "<?xml";
  // The smallest size, the largest, and a mix of the largest width with the smallest height all
  // lie on the range's edges and must still be written.
  for (const FigureSize size : {FigureSize{200, 120}, FigureSize{8000, 8000}, FigureSize{8000, 120}}) {
    const FigureBytes file = WriteFigure(TimeModel(), FigureFormat::Svg, size);
    EXPECT_EQ(file.error, "");
    EXPECT_EQ(AsText(file.bytes).rfind(svgStart, 0), 0u);
  }
  // One pixel past each bound, zero and a negative width must be refused by every format alike,
  // with no bytes and the message naming the size as given.
  for (const FigureSize size : {FigureSize{199, 120}, FigureSize{200, 119}, FigureSize{8001, 500},
                                FigureSize{800, 8001}, FigureSize{0, 0}, FigureSize{-800, 500}}) {
    for (const FigureFormat format : {FigureFormat::Png, FigureFormat::Svg, FigureFormat::Pdf}) {
      const FigureBytes file = WriteFigure(TimeModel(), format, size);
      EXPECT_TRUE(file.bytes.empty());
      EXPECT_EQ(file.error, "'" + std::to_string(size.width) + "x" + std::to_string(size.height) +
                                "' is not a figure size: use WIDTHxHEIGHT in pixels from 200x120 to 8000x8000 "
                                "(\"800x500\")");
    }
  }
}

TEST(FigureSizeText, AcceptsWidthByHeightWithinTheRange) {
  struct Case {
    const char* text;
    bool accepted;
    FigureSize size;
  };
  const Case cases[] = {
      {"800x500", true, {800, 500}},
      {"1200X800", true, {1200, 800}},
      {"  200x120\t", true, {200, 120}},
      {"8000x8000", true, {8000, 8000}},
      {"0800x0500", true, {800, 500}},
      {"199x120", false, {}},
      {"200x119", false, {}},
      {"8001x500", false, {}},
      {"800", false, {}},
      {"800x", false, {}},
      {"x500", false, {}},
      {"800 x 500", false, {}},
      {"+800x500", false, {}},
      {"800x-500", false, {}},
      {"800.0x500", false, {}},
      {"800x500x2", false, {}},
      {"800\xC3\x97" "500", false, {}},  // the multiplication sign
      {"99999999999999999999x500", false, {}},
      {"", false, {}},
  };
  for (const Case& c : cases) {
    // The size starts at {1, 2}, which no case expects, so a refused text can be seen to leave it
    // untouched and an accepted one to overwrite it.
    FigureSize size{1, 2};
    std::string error;
    EXPECT_EQ(ParseFigureSize(c.text, size, error), c.accepted) << c.text;
    if (c.accepted) {
      EXPECT_EQ(size, c.size) << c.text;
      EXPECT_EQ(error, "");
    } else {
      EXPECT_EQ(size, (FigureSize{1, 2})) << c.text;
      EXPECT_EQ(error, "'" + std::string(c.text) +
                           "' is not a figure size: use WIDTHxHEIGHT in pixels from 200x120 to 8000x8000 (\"800x500\")");
    }
  }
}

// A bare word chooses a format through ParseFigureFormat and a file name through
// FigureFormatOfPath; neither accepts the other's kind of text, and "png." is accepted by neither.
TEST(FigureFormatText, WordsAndFileEndingsInAnyCase) {
  struct Case {
    const char* text;
    bool word, path;
    FigureFormat format;
  };
  const Case cases[] = {
      {"png", true, false, FigureFormat::Png},
      {" SVG ", true, false, FigureFormat::Svg},
      {"Pdf", true, false, FigureFormat::Pdf},
      {"figure.png", false, true, FigureFormat::Png},
      {"out/Step.SVG", false, true, FigureFormat::Svg},
      {"a.b.PdF", false, true, FigureFormat::Pdf},
      {".png", false, true, FigureFormat::Png},
      {"jpg", false, false, FigureFormat::Png},
      {"figure.jpg", false, false, FigureFormat::Png},
      {"figure.png.txt", false, false, FigureFormat::Png},
      {"figurepng", false, false, FigureFormat::Png},
      {"png.", false, false, FigureFormat::Png},
      {"", false, false, FigureFormat::Png},
  };
  using Parser = bool (*)(std::string_view, FigureFormat&, std::string&);
  // One parser on one text: the format when accepted; else the format as
  // it was (one the case does not name) and the message.
  const auto expect = [](Parser parse, const Case& c, bool accepted, const std::string& message) {
    // The starting format always differs from the case's, Pdf for an Svg case and Svg otherwise,
    // so a parser that accepts without writing the format fails the check below.
    const FigureFormat before = c.format == FigureFormat::Svg ? FigureFormat::Pdf : FigureFormat::Svg;
    FigureFormat format = before;
    std::string error;
    EXPECT_EQ(parse(c.text, format, error), accepted) << c.text;
    EXPECT_EQ(format, accepted ? c.format : before) << c.text;
    EXPECT_EQ(error, accepted ? "" : "'" + std::string(c.text) + message) << c.text;
  };
  for (const Case& c : cases) {
    // Every text goes through both parsers, each judged against its own column of the case.
    expect(ParseFigureFormat, c, c.word, "' is not a figure format: use png, svg or pdf");
    expect(FigureFormatOfPath, c, c.path, "' does not name a figure file: end it in .png, .svg or .pdf");
  }
  // The name of a format is its lower-case word, the same one ParseFigureFormat accepts.
  EXPECT_STREQ(FigureFormatName(FigureFormat::Pdf), "pdf");
}

}  // namespace
}  // namespace tdplot
