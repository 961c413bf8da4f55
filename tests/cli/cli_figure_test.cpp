// tdplot-cli's figures: --figure in the three formats, at the size asked
// for, with the view's axes, units and legend as text, the curves where
// --samples puts them; --colour in the picture; and every bad figure
// option a usage error that leaves no file behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "figure/figure_colours.h"
#include "tests/cli/run_tool.h"
#include "tests/figure/xml_reader.h"
#include "tests/picture_files/png_reader.h"
#include "tests/support/picture_support.h"
#include "tests/support/scratch_folder.h"
#include "time_view/plot_area.h"
#include "time_view/plot_command.h"

namespace tdplot {
namespace {

using testing_support::CliRun;
using testing_support::ReadFile;
using testing_support::RunTool;
using testing_support::XmlDocument;
using testing_support::XmlElement;

// The "--" ends the options and the two expressions follow it, so kTwo[0] is the separator and the
// expressions are kTwo[1] and kTwo[2]; the colour test's loop starts at 1 for this reason.
const std::vector<std::string> kTwo = {"--", "1/(s+1)", "1/(s^2+s+1)"};

// Takes the options by value and appends the tail to that copy, so the caller's vector is left as
// it was; with the default tail, every call ends in "-- 1/(s+1) 1/(s^2+s+1)".
std::vector<std::string> With(std::vector<std::string> options, const std::vector<std::string>& tail = kTwo) {
  options.insert(options.end(), tail.begin(), tail.end());
  return options;
}

// Copies the bytes one for one into a string, so a file can be read as text or compared exactly
// with what the tool wrote to standard output.
std::string Text(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// Each test gets its own scratch folder and writes every file under it; gtest runs TearDown even
// after a failed ASSERT, so the folder and all it holds are removed whatever the outcome.
class CliFigureTest : public ::testing::Test {
 protected:
  void TearDown() override { std::filesystem::remove_all(folder); }
  std::string Path(const std::string& name) const { return folder + "/" + name; }

  // Set once per test object; BadFigureOptionsAreUsageErrors relies on this folder starting empty,
  // so that its emptiness afterwards shows no refused run left a file.
  const std::string folder = testing_support::ScratchFolder("tdplot_cli_figure");
};

// A set, so repeated labels collapse into one entry and the tests can check only that a text is
// present, not how often it appears.
std::set<std::string> TextsOf(const XmlDocument& svg) {
  std::set<std::string> texts;
  for (const XmlElement& e : svg.elements) {
    if (e.name == "text") texts.insert(e.text);
  }
  return texts;
}

// The pointers point into svg.elements, so they stay valid only while that document lives
// unchanged.
std::vector<const XmlElement*> Named(const XmlDocument& svg, const std::string& name) {
  std::vector<const XmlElement*> found;
  for (const XmlElement& e : svg.elements) {
    if (e.name == name) found.push_back(&e);
  }
  return found;
}

// The frames: the stroked rectangles, one per pane.
std::vector<const XmlElement*> Frames(const XmlDocument& svg) {
  std::vector<const XmlElement*> frames;
  // An unstroked rect is skipped, so only the outlined rectangles are counted as frames.
  for (const XmlElement* rect : Named(svg, "rect")) {
    if (rect->attributes.contains("stroke")) frames.push_back(rect);
  }
  return frames;
}

struct SvgPoint {
  double x, y;
};

// Splits the d attribute on whitespace, drops every "M" and "L" word and pairs the remaining
// numbers as x,y; "M 1 2 L 3 4" gives (1,2),(3,4). Commands and numbers must be separate words,
// and an odd trailing number is dropped because the loop needs k+1 in range.
std::vector<SvgPoint> PointsOf(const XmlElement& path) {
  std::vector<SvgPoint> points;
  std::istringstream in(path.attributes.at("d"));
  std::string word;
  std::vector<double> numbers;
  while (in >> word) {
    if (word != "M" && word != "L") numbers.push_back(std::stod(word));
  }
  for (std::size_t k = 0; k + 1 < numbers.size(); k += 2) points.push_back({numbers[k], numbers[k + 1]});
  return points;
}

TEST_F(CliFigureTest, ColouredSvgHasAxesLegendAndTwoCurves) {
  const CliRun run = RunTool(With({"--colour", "--figure", Path("a.svg")}));
  ASSERT_EQ(run.status, 0) << run.err;
  const XmlDocument svg = testing_support::ReadXml(Text(ReadFile(Path("a.svg"))));
  ASSERT_EQ(svg.problem, "");
  const std::set<std::string> texts = TextsOf(svg);
  // The time axis ticks 0, 5 and 10 with unit s, the value ticks, and both expressions as legend
  // entries.
  for (const char* text : {"0", "5", "10", "s", "-1", "0.5", "1/(s+1)", "1/(s^2+s+1)"}) {
    EXPECT_TRUE(texts.contains(text)) << text;
  }
  const std::vector<const XmlElement*> paths = Named(svg, "path");
  ASSERT_EQ(paths.size(), 2u);
  // With --colour, the two curves must have different stroke colours.
  EXPECT_NE(paths[0]->attributes.at("stroke"), paths[1]->attributes.at("stroke"));
  // The time view draws one pane, so there is one stroked frame.
  EXPECT_EQ(Frames(svg).size(), 1u);
}

// The accurate method's title, and the impulse an exact curve cannot draw
// as a labelled arrow.
TEST_F(CliFigureTest, AccurateFigureNamesItsImpulse) {
  // s/(s+1) is 1 - 1/(s+1), so its impulse response holds a δ of weight 1, which the figure labels
  // with that weight.
  const CliRun run = RunTool({"--method", "accurate", "--figure", Path("i.svg"), "--", "s/(s+1)"});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::set<std::string> texts = TextsOf(testing_support::ReadXml(Text(ReadFile(Path("i.svg")))));
  EXPECT_TRUE(texts.contains("Impulse response, span 10 s, method accurate"));
  EXPECT_TRUE(texts.contains("1\u00b7\u03b4(t)"));
}

TEST_F(CliFigureTest, FrequencySvgHasTwoPanesInDecibelsAndDegrees) {
  const CliRun run = RunTool(With({"--colour", "--view", "frequency", "--figure", Path("b.svg")}));
  ASSERT_EQ(run.status, 0) << run.err;
  const XmlDocument svg = testing_support::ReadXml(Text(ReadFile(Path("b.svg"))));
  ASSERT_EQ(svg.problem, "");
  const std::set<std::string> texts = TextsOf(svg);
  for (const char* text : {"dB", "deg", "rad/s", "1/(s+1)", "1/(s^2+s+1)"}) EXPECT_TRUE(texts.contains(text)) << text;
  // One frame for the magnitude pane and one for the phase pane.
  EXPECT_EQ(Frames(svg).size(), 2u);
  // Each curve in both panes.
  EXPECT_EQ(Named(svg, "path").size(), 4u);
}

// Each point of the SVG path, read back through the frame (the axes' ends
// at its edges), is a sample of --samples within half a pixel.
TEST_F(CliFigureTest, SvgCurveFollowsTheSamples) {
  const CliRun run = RunTool({"--figure", Path("c.svg"), "--samples", Path("c.csv"), "--", "1/(s^2+s+1)"});
  ASSERT_EQ(run.status, 0) << run.err;
  const XmlDocument svg = testing_support::ReadXml(Text(ReadFile(Path("c.svg"))));
  ASSERT_EQ(Frames(svg).size(), 1u);
  const auto& frame = Frames(svg)[0]->attributes;
  // The frame's edges in SVG units; the axes' ends sit on them, so a point maps back to (t, v)
  // linearly.
  const double left = std::stod(frame.at("x")), top = std::stod(frame.at("y"));
  const double width = std::stod(frame.at("width")), height = std::stod(frame.at("height"));
  const double span = 10, fullScale = 1.28;  // the default view
  // Half a pixel in each unit: one unit of x is span/width seconds and one unit of y is
  // 2*fullScale/height. For a frame 400 wide and 256 high, halfT is 0.0125 s and halfV is 0.005.
  const double halfT = 0.5 * span / width, halfV = 0.5 * 2 * fullScale / height;

  std::vector<double> times, values;
  std::istringstream csv(Text(ReadFile(Path("c.csv"))));
  std::string line;
  std::getline(csv, line);  // the header
  // One CSV row per sample, in order, so row k is compared with path point k; each strtod call
  // leaves end on the separator after its field, and end + 1 steps past it to the next field.
  while (std::getline(csv, line)) {
    const char* p = line.c_str();
    char* end = nullptr;
    std::strtod(p, &end);              // expression
    std::strtod(end + 1, &end);        // k
    times.push_back(std::strtod(end + 1, &end));
    values.push_back(std::strtod(end + 1, &end));
  }
  ASSERT_EQ(times.size(), static_cast<std::size_t>(kPlotSampleCount));

  const std::vector<const XmlElement*> paths = Named(svg, "path");
  ASSERT_EQ(paths.size(), 1u);
  const std::vector<SvgPoint> points = PointsOf(*paths[0]);
  // The samples the picture draws, 0 .. 197.
  ASSERT_EQ(points.size(), static_cast<std::size_t>(kDrawnSegments + 1));
  for (std::size_t k = 0; k < points.size(); ++k) {
    // x = left gives t = 0 and x = left + width gives t = span.
    const double t = (points[k].x - left) / width * span;
    // y runs downwards: y = top gives +fullScale, y = top + height gives -fullScale, and the
    // middle gives 0.
    const double v = fullScale - (points[k].y - top) / height * 2 * fullScale;
    EXPECT_NEAR(t, times[k], halfT) << k;
    EXPECT_NEAR(v, values[k], halfV) << k;
  }
}

TEST_F(CliFigureTest, PngAtTheSizeAskedForAndOnePagePdf) {
  // WIDTHxHEIGHT sets the PNG's pixel dimensions directly.
  ASSERT_EQ(RunTool(With({"--figure", Path("d.png"), "--figure-size", "1200x800"})).status, 0);
  const testing_support::DecodedPng png = testing_support::DecodePng(ReadFile(Path("d.png")));
  EXPECT_EQ(png.width, 1200);
  EXPECT_EQ(png.height, 800);
  // The ending in any case; the default size.
  ASSERT_EQ(RunTool(With({"--figure", Path("e.PNG")})).status, 0);
  // Without --figure-size, the PNG is 800 pixels wide.
  EXPECT_EQ(testing_support::DecodePng(ReadFile(Path("e.PNG"))).width, 800);

  ASSERT_EQ(RunTool(With({"--figure", Path("f.pdf")})).status, 0);
  const std::string pdf = Text(ReadFile(Path("f.pdf")));
  ASSERT_TRUE(pdf.starts_with("%PDF-"));
  std::size_t pages = 0;
  // Each match is searched for again from one past its start, so every "/Type /Page" is found
  // once. That text is also the prefix of the page tree's "/Type /Pages", twelve characters long,
  // which the next line leaves out of the count.
  for (std::size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1)) {
    if (pdf.compare(at, 12, "/Type /Pages") != 0) ++pages;
  }
  EXPECT_EQ(pages, 1u);
}

// "--figure -" writes the file's bytes to standard output in the format
// --format names.
TEST_F(CliFigureTest, FigureToStandardOutput) {
  // Each format is first written to a named file, whose ending chooses the format, and then piped,
  // where --format must choose it.
  for (const char* format : {"svg", "png", "pdf"}) {
    const std::string file = Path(std::string("g.") + format);
    ASSERT_EQ(RunTool(With({"--figure", file})).status, 0);
    const CliRun piped = RunTool(With({"--format", format, "--figure", "-"}));
    EXPECT_EQ(piped.status, 0) << piped.err;
    if (std::string(format) == "pdf") {
      // cairo dates each PDF: the same size and beginning.
      EXPECT_EQ(piped.out.size(), ReadFile(file).size());
      EXPECT_TRUE(piped.out.starts_with("%PDF-"));
    } else {
      // SVG and PNG output carries no date, so the piped bytes must equal the file's.
      EXPECT_EQ(piped.out, Text(ReadFile(file))) << format;
    }
  }
}

// The picture without --colour is the Plot command's, bit for bit, figure
// or not; with it, each curve has a palette index of its own and the PNG's
// palette holds the curve colours there.
TEST_F(CliFigureTest, ColourOnlyWithColour) {
  // The reference picture is drawn in-process by PlotCommand, with no tool run involved.
  testing_support::PlotPicture alone;
  double samples[kSampleCapacity];
  // Starts at 1 to skip the "--"; both expressions are drawn into the one picture, as the tool
  // does with several expressions.
  for (std::size_t i = 1; i < kTwo.size(); ++i) ASSERT_EQ(PlotCommand(alone.rows(), kTwo[i], samples).kind, PlotOutcome::Drawn);
  // The PGM is written together with an SVG figure, so the comparison also shows that asking for a
  // figure leaves the picture unchanged.
  ASSERT_EQ(RunTool(With({"-o", Path("plain.pgm"), "--figure", Path("plain.svg")})).status, 0);
  ASSERT_EQ(RunTool(With({"-o", Path("plain.png")})).status, 0);
  ASSERT_EQ(RunTool(With({"-o", Path("colour.png"), "--colour"})).status, 0);
  const std::vector<std::uint8_t> pgm = ReadFile(Path("plain.pgm"));
  const std::vector<std::uint8_t> pixels = PixelsOf(alone.store.Bitmaps[0]);
  // Both top row first: the PGM's pixels after its header.
  ASSERT_GE(pgm.size(), pixels.size());
  // Compares the last pixels.size() bytes of the PGM, so the header is skipped whatever its
  // length.
  EXPECT_TRUE(std::equal(pixels.begin(), pixels.end(), pgm.end() - static_cast<long>(pixels.size())));
  const testing_support::DecodedPng plain = testing_support::DecodePng(ReadFile(Path("plain.png")));
  const testing_support::DecodedPng colour = testing_support::DecodePng(ReadFile(Path("colour.png")));
  // The sets of palette indices that the pixels actually use.
  const std::set<std::uint8_t> plainIndices(plain.rows.begin(), plain.rows.end());
  const std::set<std::uint8_t> colourIndices(colour.rows.begin(), colour.rows.end());
  EXPECT_EQ(plainIndices, (std::set<std::uint8_t>{0, 2, 10, 14}));
  // With --colour, the set holds two indices of the curves' own in place of the single shared 14.
  EXPECT_EQ(colourIndices, (std::set<std::uint8_t>{0, 2, 10, kFirstCurveColourIndex, kFirstCurveColourIndex + 1}));
  for (int k = 0; k < 2; ++k) {
    // Curve k's colour for a black background; the palette is stored as RGB triples, so index i
    // starts at byte 3*i.
    const Rgb want = CurveColours(FigureBackground::Black)[static_cast<std::size_t>(k)];
    const std::size_t at = 3 * static_cast<std::size_t>(CurveColourIndex(k));
    EXPECT_EQ(colour.palette.at(at), want.red);
    EXPECT_EQ(colour.palette.at(at + 1), want.green);
    EXPECT_EQ(colour.palette.at(at + 2), want.blue);
    // In the plain PNG those palette entries hold 0 in red.
    EXPECT_EQ(plain.palette.at(at), 0);
  }
}

TEST_F(CliFigureTest, BadFigureOptionsAreUsageErrors) {
  const struct {
    std::vector<std::string> args;
    const char* error;  // a part of the message
  } cases[] = {
      {{"--figure", "a.gif"}, "--figure: "},
      {{"--figure", "a"}, "--figure: "},
      {{"--figure", "a.svg", "--figure-size", "100x100"}, "--figure-size: "},
      {{"--figure", "a.svg", "--figure-size", "800"}, "--figure-size: "},
      {{"--figure", "a.svg", "--figure-size", "8001x500"}, "--figure-size: "},
      {{"--figure", "a.svg", "--figure-size", "800x500x2"}, "--figure-size: "},
      {{"--figure-size", "800x500"}, "--figure-size needs --figure FILE"},
      {{"--figure", "-"}, "--figure - needs --format png, svg or pdf"},
      {{"--figure", "-", "--format", "jpeg"}, "--format: 'jpeg' is not a figure format: use png, svg or pdf"},
      {{"--figure", "-", "-o", "-", "--format", "png"}, "-o - and --figure - both write to standard output"},
      {{"--figure", "-", "--format", "svg", "--check"}, "--figure - and --check both write to standard output"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = c.args;
    for (std::string& a : args) {
      // Only names beginning with "a." are moved into the scratch folder; "a" and "-" are left as
      // they are, since these runs must be refused before any file is written.
      if (a.starts_with("a.")) a = Path(a);
    }
    const CliRun run = RunTool(With(args, {"--", "1/(s+1)"}));
    // Exit status 2 marks a usage error.
    EXPECT_EQ(run.status, 2) << c.error;
    // Nothing reaches standard output either, even in the "--figure -" cases.
    EXPECT_EQ(run.out, "") << c.error;
    EXPECT_NE(run.err.find(c.error), std::string::npos) << run.err;
  }
  // No refused case created a file in the folder.
  EXPECT_TRUE(std::filesystem::is_empty(folder));

  // A file that cannot be written: the system's reason, and no file.
  const CliRun run = RunTool({"--figure", Path("missing/a.svg"), "--", "1/(s+1)"});
  // A missing folder is not created: the write fails with the system's text for a missing
  // directory, and the folder stays empty.
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("No such file or directory"), std::string::npos) << run.err;
  EXPECT_TRUE(std::filesystem::is_empty(folder));
}

}  // namespace
}  // namespace tdplot
