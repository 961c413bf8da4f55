// tdplot-cli --view frequency: the published cases through its lines, the
// picture against its own CSV and scales, and the refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "time_view/plot_command.h"
#include "expr/evaluator.h"
#include "tests/cli/run_tool.h"
#include "tests/support/frequency_cases.h"
#include "tests/support/picture_support.h"

namespace tdplot {
namespace {

using namespace testing_support;

// Uses std::getline with the separator, so a trailing separator adds no empty last part: "a\nb\n"
// gives {"a","b"}. Empty text gives no parts, and an empty line between two separators gives an
// empty part.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::string part;
  std::istringstream in(text);
  while (std::getline(in, part, separator)) parts.push_back(part);
  return parts;
}

// No check on where parsing stopped: text that is not a number reads as 0, while "nan", "inf" and
// "-inf" read as those values, which ExpectReadout depends on.
double Number(const std::string& text) { return std::strtod(text.c_str(), nullptr); }

// Fixed names in the system's temporary folder; the tests remove them at the end.
std::string TempPath(const std::string& name) {
  return (std::filesystem::temp_directory_path() / ("tdplot_freq_" + name)).string();
}

// An expected nan must be matched by nan, and an expected inf must be matched exactly, sign
// included. Otherwise the tolerance is absolute, or scaled by |expected| when relative is set: a
// tolerance of 1e-6 on an expected 2 allows 2e-6.
void ExpectReadout(double value, double expected, double tolerance, bool relative, const std::string& what) {
  if (std::isnan(expected)) {
    EXPECT_TRUE(std::isnan(value)) << what << " should be nan, is " << value;
  } else if (std::isinf(expected)) {
    EXPECT_EQ(value, expected) << what;
  } else {
    EXPECT_NEAR(value, expected, relative ? tolerance * std::fabs(expected) : tolerance) << what;
  }
}

// Every published case: the info line's range, readouts, and the --freq-at
// lines (exact values: mpmath, 40 digits; tolerances in frequency_cases.h).
TEST(CliFrequency, PublishedCasesThroughInfoAndAt) {
  for (const FrequencyCase& fc : kFrequencyCases) {
    std::vector<std::string> args = {"--view", "frequency", "--freq-info"};
    for (const FrequencyPoint& p : fc.points) {
      args.push_back("--freq-at");
      // std::to_string writes six decimal places, so the tool receives p.w rounded to that
      // precision.
      args.push_back(std::to_string(p.w));
    }
    args.push_back(fc.text);
    const CliRun run = RunTool(args);
    ASSERT_EQ(run.status, 0) << fc.text << run.err;
    const std::vector<std::string> lines = Split(run.out, '\n');
    // One info line followed by one line per --freq-at point, three per case, as the loop below
    // assumes.
    ASSERT_EQ(lines.size(), 4u) << fc.text << "\n" << run.out;
    const std::vector<std::string> info = Split(lines[0], '\t');
    // The info line holds 15 tab-separated fields, the last being the expression itself.
    ASSERT_EQ(info.size(), 15u) << lines[0];
    EXPECT_EQ(info[14], fc.text);
    const std::string name = fc.text;
    // Fields 0 and 1 are the range ends; both must be powers of ten, and their exponents must lie
    // within the case's bounds.
    const double low = std::log10(Number(info[0]));
    const double high = std::log10(Number(info[1]));
    EXPECT_NEAR(low, std::round(low), 1e-9) << name;
    EXPECT_GE(std::round(low), fc.lowFrom) << name;
    EXPECT_LE(std::round(low), fc.lowTo) << name;
    EXPECT_GE(std::round(high), fc.highFrom) << name;
    EXPECT_LE(std::round(high), fc.highTo) << name;
    // Fields 2 to 9 are the readouts; field 5 is not checked here.
    ExpectReadout(Number(info[2]), fc.bandwidth, kBandwidthTolerance, true, name + " bandwidth");
    ExpectReadout(Number(info[3]), fc.peakDb, kDbTolerance, false, name + " peak dB");
    ExpectReadout(Number(info[4]), fc.peakW, kFrequencyTolerance, true, name + " peak w");
    ExpectReadout(Number(info[6]), fc.gmDb, kDbTolerance, false, name + " GM");
    ExpectReadout(Number(info[7]), fc.gmW, kFrequencyTolerance, true, name + " phase crossover");
    ExpectReadout(Number(info[8]), fc.pmDeg, kDegreeTolerance, false, name + " PM");
    ExpectReadout(Number(info[9]), fc.pmW, kFrequencyTolerance, true, name + " gain crossover");
    for (int i = 0; i < 3; ++i) {
      // An at line's fields are the frequency, then dB, then degrees.
      const std::vector<std::string> at = Split(lines[static_cast<std::size_t>(i + 1)], '\t');
      ASSERT_EQ(at.size(), 4u);
      EXPECT_NEAR(Number(at[1]), fc.points[i].db, kDbTolerance) << name << " at " << at[0];
      EXPECT_NEAR(Number(at[2]), fc.points[i].deg, kDegreeTolerance) << name << " at " << at[0];
    }
  }
}

// Hz: the same system, frequencies divided by 2 pi, the phase unchanged.
TEST(CliFrequency, HertzDividesFrequenciesOnly) {
  // 2π rad/s is the same frequency as 1 Hz, so both runs ask for the same point.
  const CliRun rad = RunTool({"--view", "frequency", "--freq-info", "--freq-at", "6.283185307179586",
                              "1/(s^2+0.1*s+1)"});
  const CliRun hz = RunTool({"--view", "frequency", "--freq-unit", "Hz", "--freq-info", "--freq-at", "1",
                             "1/(s^2+0.1*s+1)"});
  ASSERT_EQ(hz.status, 0) << hz.err;
  const auto radInfo = Split(Split(rad.out, '\n')[0], '\t');
  const auto hzInfo = Split(Split(hz.out, '\n')[0], '\t');
  const double twoPi = 6.283185307179586;
  // Frequencies are divided by 2π, but the peak's dB (field 3) must be identical text.
  EXPECT_NEAR(Number(hzInfo[2]), Number(radInfo[2]) / twoPi, 1e-8);  // bandwidth
  EXPECT_NEAR(Number(hzInfo[4]), Number(radInfo[4]) / twoPi, 1e-8);  // peak
  EXPECT_EQ(hzInfo[3], radInfo[3]);
  const auto radAt = Split(Split(rad.out, '\n')[1], '\t');
  const auto hzAt = Split(Split(hz.out, '\n')[1], '\t');
  // The magnitude and phase at the same point must match exactly as text.
  EXPECT_EQ(hzAt[1], radAt[1]);
  EXPECT_EQ(hzAt[2], radAt[2]);
}

// The picture from its CSV and scales: frame, decade columns, and each
// curve's pixel at the row its value gives, in both panes.
TEST(CliFrequency, PictureFollowsSamplesAndScales) {
  for (const char* text : {"1/(s^2+0.1*s+1)", "Exp(-s)/(s+1)", "1/(s*Cosh(Sqrt(s)))"}) {
    const std::string pgm = TempPath("picture.pgm");
    const std::string csv = TempPath("samples.csv");
    const CliRun run = RunTool({"--view", "frequency", "--freq-info", "--freq-samples", csv, "-o", pgm, text});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<std::uint8_t> file = ReadFile(pgm);
    // The picture is 400 by 256 at one byte per pixel; the pixels are the file's last 102400
    // bytes, after the header.
    ASSERT_GE(file.size(), 400u * 256u);
    const std::uint8_t* pixels = file.data() + file.size() - 400 * 256;
    // Row r counted from the bottom.
    const auto at = [pixels](int x, int r) { return int{pixels[(255 - r) * 400 + x]}; };
    const auto info = Split(Split(run.out, '\n')[0], '\t');
    const double low = std::log10(Number(info[0]));
    const double high = std::log10(Number(info[1]));
    // Fields 10 and 11 are the dB pane's top and dB per division; fields 12 and 13 are the same
    // for degrees. Each pane spans four divisions.
    const double dbTop = Number(info[10]), dbDiv = Number(info[11]);
    const double degTop = Number(info[12]), degDiv = Number(info[13]);
    for (int r : {0, 128, 255}) EXPECT_EQ(at(37, r), 10) << text << " row " << r;
    for (int x : {0, 399}) EXPECT_EQ(at(x, 77), 10) << text;
    const int decades = static_cast<int>(std::lround(high - low));
    for (int d = 1; d < decades; ++d) {
      // Interior decade d is drawn at column round(399*d/decades); a range from 0.1 to 100 has 3
      // decades, giving columns 133 and 266.
      const int x = static_cast<int>(std::floor(399.0 * d / decades + 0.5));
      EXPECT_TRUE(at(x, 5) == 2 || at(x, 5) == 14) << text << " decade column " << x;
      // The column next to a decade line must not hold its value, so the line is one pixel wide.
      EXPECT_TRUE(at(x + 1, 5) != 2) << text;
    }
    const std::vector<std::uint8_t> csvBytes = ReadFile(csv);
    const auto lines = Split(std::string(csvBytes.begin(), csvBytes.end()), '\n');
    // The header plus one row per column, 400 in all.
    ASSERT_EQ(lines.size(), 401u);
    EXPECT_EQ(lines[0], "expression,k,w,magnitude_db,phase_deg");
    double db[400], deg[400];
    for (int k = 0; k < 400; ++k) {
      const auto f = Split(lines[static_cast<std::size_t>(k + 1)], ',');
      ASSERT_EQ(f.size(), 5u);
      EXPECT_EQ(f[1], std::to_string(k));
      // The frequencies are evenly spaced in log10, so k = 0 falls on low and k = 399 on high.
      EXPECT_NEAR(std::log10(Number(f[2])), low + (high - low) * k / 399, 1e-12);
      db[k] = Number(f[3]);
      deg[k] = Number(f[4]);
    }
    int checked = 0;
    for (int x = 0; x + 1 < 400; ++x) {
      // Only where both neighbours are finite, so that the segment from x to x+1 is drawn.
      if (std::isfinite(db[x]) && std::isfinite(db[x + 1])) {
        // The magnitude pane covers rows 128 to 255: dbTop - 4*dbDiv maps to row 128 and dbTop to
        // row 255. With dbTop 20 and dbDiv 10, 0 dB gives 128 + floor(63.5 + 0.5) = 192.
        const int r = 128 + static_cast<int>(std::floor(127 * (db[x] - (dbTop - 4 * dbDiv)) / (4 * dbDiv) + 0.5));
        if (r >= 128 && r <= 255) {
          EXPECT_EQ(at(x, r), 14) << text << " magnitude at column " << x;
          ++checked;
        }
      }
      if (std::isfinite(deg[x]) && std::isfinite(deg[x + 1])) {
        // The phase pane covers rows 0 to 128, with 128 rows across its four divisions.
        const int r = static_cast<int>(std::floor(128 * (deg[x] - (degTop - 4 * degDiv)) / (4 * degDiv) + 0.5));
        if (r >= 0 && r <= 128) {
          EXPECT_EQ(at(x, r), 14) << text << " phase at column " << x;
          ++checked;
        }
      }
    }
    // Out of at most 798 checks (399 columns in each of two panes), more than 700 must have fallen
    // inside their pane.
    EXPECT_GT(checked, 700) << text;
    std::filesystem::remove(pgm);
    std::filesystem::remove(csv);
  }
}

// Without --view frequency, the time picture is the one it always was.
TEST(CliFrequency, TimePictureUnchanged) {
  const std::string plain = TempPath("plain.pgm");
  const std::string timeView = TempPath("time.pgm");
  ASSERT_EQ(RunTool({"1/(s^2+1)", "-o", plain}).status, 0);
  ASSERT_EQ(RunTool({"--view", "time", "1/(s^2+1)", "-o", timeView}).status, 0);
  // The default view is the time view, so both files must be identical.
  EXPECT_EQ(ReadFile(plain), ReadFile(timeView));
  const auto file = ReadFile(plain);
  PlotPicture reference;
  double samples[500];
  ASSERT_EQ(PlotCommand(reference.rows(), "1/(s^2+1)", samples).kind, PlotOutcome::Drawn);
  const std::uint8_t* pixels = file.data() + file.size() - 400 * 256;
  int differing = 0;
  for (int y = 0; y < 256; ++y) {
    // reference.at counts y from the bottom, like the at lambda above, while the file stores rows
    // top first.
    for (int x = 0; x < 400; ++x) differing += pixels[(255 - y) * 400 + x] != reference.at(x, y);
  }
  EXPECT_EQ(differing, 0);
  std::filesystem::remove(plain);
  std::filesystem::remove(timeView);
}

// F = 0 everywhere is not drawn (exit 1) but the others are; syntax errors
// keep their message; F = 0 at a column is -inf, nan in the CSV.
TEST(CliFrequency, ExpressionsWithoutValues) {
  // One expression has no value, one draws, and one is a syntax error; exit status 1 because not
  // all of them were drawn.
  const CliRun run = RunTool({"--view", "frequency", "--freq-info", "0*s", "1/(s+1)", "1/(s+"});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("tdplot-cli: 0*s: F(jw) has no finite non-zero value from 0.1 to 10\n"),
            std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find("tdplot-cli: 1/(s+: "), std::string::npos) << run.err;
  // A division by zero at the first point does not hide a later mistake.
  const CliRun hidden = RunTool({"--view", "frequency", "1/(s-I)+)"});
  EXPECT_EQ(hidden.status, 1);
  EXPECT_EQ(hidden.err.find("no finite"), std::string::npos) << hidden.err;
  // Only the drawn expression prints an info line.
  EXPECT_EQ(Split(run.out, '\n').size(), 1u);
  EXPECT_NE(run.out.find("\t1/(s+1)"), std::string::npos);
  // At the last point, w = 100, (j100)^2 + 1e4 is 0, so row k = 399 holds -inf dB and nan degrees;
  // "-" sends the CSV to standard output.
  const CliRun csv = RunTool({"--view", "frequency", "--freq-range", "1,100", "--freq-samples", "-", "s*s+1e4"});
  ASSERT_EQ(csv.status, 0) << csv.err;
  EXPECT_NE(csv.out.find("0,399,100,-inf,nan\n"), std::string::npos) << csv.out.substr(csv.out.size() - 200);
}

// The frequency view speaks as the time view does: typing hints after a
// rejected text, and a line naming its own writing options when nothing
// is written.
TEST(CliFrequency, HintsAndNothingWritten) {
  const std::string nothing =
      "tdplot-cli: nothing written: add -o FILE for the picture, --freq-samples FILE, --freq-info or --freq-at W\n";
  EXPECT_EQ(RunTool({"--view", "frequency", "1/(s+1)"}).err, nothing);
  // "2s" is rejected, a hint about the written multiplication follows, and then the
  // nothing-written line, since nothing was written.
  const CliRun typo = RunTool({"--view", "frequency", "1/(s^2+2s+1)"});
  EXPECT_EQ(typo.status, 1);
  EXPECT_EQ(typo.err, "tdplot-cli: 1/(s^2+2s+1): Unbalanced parenthesis at position 9\n"
                      "tdplot-cli: hint: Multiplication must be written: 2*s, not 2s (position 9)\n" +
                          nothing);
  // --freq-at writes a line, so the nothing-written message does not appear.
  EXPECT_EQ(RunTool({"--view", "frequency", "--freq-at", "1", "1/(s+1)"}).err, "");
}

// Refused before anything is drawn: exit 2, a message naming the problem,
// no file.
TEST(CliFrequency, BadInputIsAUsageError) {
  struct Case {
    std::vector<std::string> args;
    const char* message;
  };
  const Case kCases[] = {
      {{"--view", "frequency", "--freq-range", "10"}, "frequency range"},
      {{"--view", "frequency", "--freq-range", "0,10"}, "frequency range"},
      {{"--view", "frequency", "--freq-range", "-1,10"}, "frequency range"},
      {{"--view", "frequency", "--freq-range", "10,1"}, "frequency range"},
      {{"--view", "frequency", "--freq-range", "1e-3,1e10"}, "frequency range"},
      {{"--view", "frequency", "--freq-range", "nan,10"}, "frequency range"},
      {{"--view", "frequency", "--freq-range", "low,high"}, "frequency range"},
      {{"--view", "frequency", "--freq-at", "0"}, "not a frequency"},
      {{"--view", "frequency", "--freq-at", "-1"}, "not a frequency"},
      {{"--view", "frequency", "--freq-at", "abc"}, "not a frequency"},
      {{"--view", "frequency", "--freq-unit", "kHz"}, "not a frequency unit"},
      {{"--view", "polar"}, "not a view"},
      {{"--freq-info"}, "--freq-info needs --view frequency"},
      {{"--freq-range", "1,10"}, "--freq-range needs --view frequency"},
      {{"--freq-unit", "Hz"}, "--freq-unit needs --view frequency"},
      {{"--freq-at", "1"}, "--freq-at needs --view frequency"},
      {{"--view", "time", "--freq-samples", "x.csv"}, "--freq-samples needs --view frequency"},
      {{"--view", "frequency", "--samples", "x.csv"}, "--samples belongs to the time view"},
      {{"--view", "frequency", "--check"}, "--check belongs to the time view"},
      {{"--view", "frequency", "--run2"}, "--run2 belongs to the time view"},
      {{"--view", "frequency", "--scale"}, "--scale belongs to the time view"},
  };
  const std::string picture = TempPath("refused.png");
  for (const Case& c : kCases) {
    std::vector<std::string> args = c.args;
    // Each case gets a picture to write and one valid expression, so a refusal must come from the
    // options themselves.
    args.insert(args.end(), {"-o", picture, "1/(s+1)"});
    // Removed first, so a file left by an earlier case cannot pass or fail this one.
    std::filesystem::remove(picture);
    const CliRun run = RunTool(args);
    std::string joined;
    for (const std::string& a : c.args) joined += a + " ";
    EXPECT_EQ(run.status, 2) << joined;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << joined << ": " << run.err;
    // The refusal happens before the picture is written.
    EXPECT_FALSE(std::filesystem::exists(picture)) << joined;
  }
}

}  // namespace
}  // namespace tdplot

namespace tdplot {
namespace {

// Variables carry from one expression to the next in the frequency view
// too, as in the window: both go through the one plot session.
TEST(CliFrequency, VariablesCarryOver) {
  // k=0.5 assigns a variable, and the next expression uses it.
  const testing_support::CliRun run = testing_support::RunTool({"--view", "frequency", "--freq-at", "1", "k=0.5", "k/(s+1)"});
  EXPECT_EQ(run.status, 0) << run.err;
  // The at line for the second expression ends in its text, so k/(s+1) was evaluated with the
  // carried value.
  EXPECT_NE(run.out.find("\tk/(s+1)\n"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace tdplot
