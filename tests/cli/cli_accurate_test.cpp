// tdplot-cli with the accurate method: the known responses through
// --samples, the --structure, --poles and --check lines, and the mistakes
// it refuses.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "structure/structure_analysis.h"
#include "tests/cli/run_tool.h"
#include "tests/support/accurate_cases.h"

namespace tdplot {
namespace {

using testing_support::CliRun;
using testing_support::RunTool;

// One row of the --samples CSV: the expression's index, the sample index k, the time and the
// value.
struct Sample {
  int expression, k;
  double t, f;
};

// Skips the header, then keeps only lines with all four comma-separated fields and silently drops
// the rest.
std::vector<Sample> ReadSamples(const std::string& csv) {
  std::istringstream lines(csv);
  std::string line;
  std::getline(lines, line);  // the header
  std::vector<Sample> samples;
  while (std::getline(lines, line)) {
    Sample s{};
    // %39s leaves room in the 40 bytes for the terminator; the value is read as text and then
    // converted.
    char f[40] = {};
    if (std::sscanf(line.c_str(), "%d,%d,%lf,%39s", &s.expression, &s.k, &s.t, f) != 4) continue;
    s.f = std::strtod(f, nullptr);  // "nan" too
    samples.push_back(s);
  }
  return samples;
}

std::vector<std::string> Lines(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Splits on tabs and always gives at least one field: "a\tb" gives {"a", "b"}, and a trailing tab
// gives an empty last field.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1) {
    fields.push_back(line.substr(start, tab - start));
  }
  fields.push_back(line.substr(start));
  return fields;
}

// Puts the method, response, span and automatic amplitude first, then the requested outputs. The
// "--" ends the options, so an expression text starting with '-' is not read as an option.
std::vector<std::string> AccurateArgs(const testing_support::AccurateCase& c, std::vector<std::string> outputs) {
  std::vector<std::string> args{"--method",    "accurate",
                                "--response",  c.response == Response::Step ? "step" : "impulse",
                                "--span",      c.span,
                                "--amplitude", "auto"};
  args.insert(args.end(), outputs.begin(), outputs.end());
  args.push_back("--");
  for (const char* text : c.texts) args.emplace_back(text);
  return args;
}

TEST(CliAccurate, KnownResponsesKindsAndVerdicts) {
  for (const auto& c : testing_support::kAccurateCases) {
    const std::string name = c.texts.back();
    const CliRun run = RunTool(AccurateArgs(c, {"--samples", "-"}));
    ASSERT_EQ(run.status, 0) << name << run.err;
    // Expressions are numbered from 0 in the CSV, so the last text has index size - 1.
    const int last = static_cast<int>(c.texts.size()) - 1;
    std::vector<Sample> samples;
    double peak = 0;
    for (const Sample& s : ReadSamples(run.out)) {
      if (s.expression != last) continue;
      samples.push_back(s);
      // NaN samples are skipped so they cannot set the peak.
      if (!std::isnan(s.f)) peak = std::fmax(peak, std::fabs(s.f));
    }
    // A view always has 399 samples.
    ASSERT_EQ(samples.size(), 399u) << name;
    const bool numerical = c.kind == StructureKind::Numerical;
    // The tolerance scales with the largest |f| of the response.
    const double tolerance =
        (numerical ? testing_support::kNumericalTolerance : testing_support::kExactTolerance) * peak;
    for (const auto& [t, f] : c.values) {
      // Samples lie at t = t0 (k + 1), where t0 is the first sample time. With t0 = 0.05, t = 0.25
      // gives round(5) - 1 = 4.
      const Sample& s = samples[static_cast<std::size_t>(std::lround(t / samples[0].t) - 1)];
      EXPECT_NEAR(s.t, t, 1e-9 * t) << name;
      EXPECT_NEAR(s.f, f, tolerance) << name << " at t = " << t;
    }
    // The last expression's lines: its structure, its impulses, its check.
    std::vector<std::string> lines = Lines(RunTool(AccurateArgs(c, {"--structure", "--check"})).out);
    while (!lines.empty() && Fields(lines.front()).back() != name) lines.erase(lines.begin());
    // Earlier expressions' lines have been dropped. At least the structure line and the check line
    // must remain: first the kind name, and last "ok" for numerical kinds or "exact" for the
    // others.
    ASSERT_GE(lines.size(), 2u) << name;
    EXPECT_EQ(Fields(lines.front())[0], StructureKindName(c.kind)) << name;
    EXPECT_EQ(Fields(lines.back())[0], numerical ? "ok" : "exact") << name;
  }
}

// With --scale the output starts with the chosen span, which strtod reads as a leading number.
TEST(CliAccurate, AutoSpan) {
  for (const auto& c : testing_support::kAccurateSpanCases) {
    const CliRun run = RunTool({"--method", "accurate", "--response", c.response == Response::Step ? "step" : "impulse",
                                "--span", "auto", "--amplitude", "auto", "--scale", "--", c.text});
    ASSERT_EQ(run.status, 0) << c.text << run.err;
    const double span = std::strtod(run.out.c_str(), nullptr);
    EXPECT_GE(span, c.low) << c.text;
    EXPECT_LE(span, c.high) << c.text;
  }
}

// After each expression: --structure, --poles, --check, then --scale; an
// impulse of the step response is named on its own line.
TEST(CliAccurate, LinesInTheirOrder) {
  // The options are typed in the opposite order to the lines they produce, so the output order
  // cannot come from the command line.
  const CliRun run = RunTool({"--scale", "--check", "--poles", "--structure", "--method", "accurate", "--response",
                              "step", "--span", "5", "--amplitude", "auto", "(s+2)^2/s", "Exp(-Sqrt(s))"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.err, "");
  const std::vector<std::string> lines = Lines(run.out);
  // The step response of (s+2)^2/s is (s+2)^2/s^2 = 1 + 4/s + 4/s^2. Its constant 1 is an impulse
  // at t = 0, named on the impulse line. The pole at 0, the double zero at -2 and the gain follow.
  const std::vector<std::string> first = {"rational", "impulse", "pole", "zero", "zero", "gain", "exact", "5"};
  const std::vector<std::string> second = {"numerical", "ok", "5"};
  // The non-rational Exp(-Sqrt(s)) adds only its structure, check and scale lines.
  ASSERT_EQ(lines.size(), first.size() + second.size()) << run.out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(Fields(lines[i])[0], i < first.size() ? first[i] : second[i - first.size()]) << lines[i];
  }
  EXPECT_EQ(lines[1], "impulse\t1\t0\t0\t(s+2)^2/s");
  // The check line of the rational expression: a mismatch of at most 1e-9, and "nan" in the third
  // field.
  const std::vector<std::string> exact = Fields(lines[6]);
  EXPECT_LE(std::strtod(exact[1].c_str(), nullptr), 1e-9);
  EXPECT_EQ(exact[2], "nan");
  EXPECT_EQ(Fields(lines[8]), (std::vector<std::string>{"numerical", "Sqrt(s)", "Exp(-Sqrt(s))"}));
}

TEST(CliAccurate, Poles) {
  // Runs the tool with --poles and turns each line into {kind, re, im}, coding kind as 0 for pole,
  // 1 for zero and 2 for anything else, such as gain. Each line's fourth field must be the
  // expression text.
  const auto poles = [](const char* text) {
    std::vector<std::vector<double>> rows;
    for (const std::string& line : Lines(RunTool({"--poles", "--amplitude", "auto", text}).out)) {
      const std::vector<std::string> f = Fields(line);
      rows.push_back({f[0] == "pole"   ? 0.0
                      : f[0] == "zero" ? 1.0
                                       : 2.0,
                      std::strtod(f[1].c_str(), nullptr), std::strtod(f[2].c_str(), nullptr)});
      EXPECT_EQ(f[3], text);
    }
    return rows;
  };
  const auto expect = [](const std::vector<std::vector<double>>& got, const std::vector<std::vector<double>>& want,
                         double tolerance, const char* text) {
    ASSERT_EQ(got.size(), want.size()) << text;
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i][0], want[i][0]) << text << " line " << i;
      // The tolerance is absolute near zero and relative for large values: 1e-12 * (1 + 20) for
      // the pole at -20.
      EXPECT_NEAR(got[i][1], want[i][1], tolerance * (1 + std::fabs(want[i][1]))) << text << " line " << i;
      EXPECT_NEAR(got[i][2], want[i][2], tolerance * (1 + std::fabs(want[i][2]))) << text << " line " << i;
    }
  };
  // sqrt(1000 - 25) = 31.22498999199199...
  expect(poles("1000/(s^2+10*s+1000)"), {{0, -5, -31.224989991991992}, {0, -5, 31.224989991991992}, {2, 1000, 0}},
         1e-12, "1000/(s^2+10*s+1000)");
  // The gain is the ratio of leading coefficients: 10 * 0.5 / 0.05 = 100.
  expect(poles("10*(0.5*s+1)/(s*(s+1)*(0.05*s+1))"), {{0, -20, 0}, {0, -1, 0}, {0, 0, 0}, {1, -2, 0}, {2, 100, 0}},
         1e-12, "10*(0.5*s+1)/(s*(s+1)*(0.05*s+1))");
  // A fourfold pole is found to about eps^(1/4) (accurate/poles.h).
  expect(poles("1/(s+1)^4"), {{0, -1, 0}, {0, -1, 0}, {0, -1, 0}, {0, -1, 0}, {2, 1, 0}}, 1e-3, "1/(s+1)^4");
  // A non-rational expression gives no pole, zero or gain lines.
  EXPECT_TRUE(poles("Exp(-Sqrt(s))").empty());
}

// The five-pole method keeps every output; only a hint follows its
// inaccurate verdict, which the accurate method replaces.
TEST(CliAccurate, HintAfterAnInaccurateFivePoleVerdict) {
  // The default five-pole method still prints its inaccurate verdict, and adds the hint on
  // standard error.
  const CliRun fivePole = RunTool({"--check", "Exp(-s)/(s+1)"});
  EXPECT_EQ(fivePole.out, "inaccurate\t0.412\t1.05\tExp(-s)/(s+1)\n");
  EXPECT_EQ(fivePole.err, "tdplot-cli: hint: --method accurate draws it\n");
  const CliRun accurate = RunTool({"--check", "--method", "accurate", "Exp(-s)/(s+1)"});
  // The accurate method's check line starts with "exact" and no hint follows.
  EXPECT_EQ(accurate.out.rfind("exact\t", 0), 0u) << accurate.out;
  EXPECT_EQ(accurate.err, "");
  // A rational F gets no hint from the five-pole check.
  EXPECT_EQ(RunTool({"--check", "1/(s+1)"}).err, "");
}

TEST(CliAccurate, MistakesAreUsageErrors) {
  // Covers an unknown method, the wrong letter case, a missing value, --structure or --poles
  // together with --samples, a value given to a flag, and --poles with the frequency view.
  for (const auto& args : std::vector<std::vector<std::string>>{{"--method", "exact", "1/s"},
                                                                {"--method=Accurate", "1/s"},
                                                                {"--method"},
                                                                {"--structure", "--samples", "-", "1/s"},
                                                                {"--poles", "--samples=-", "1/s"},
                                                                {"--structure=yes", "1/s"},
                                                                {"--view", "frequency", "--poles", "1/s"}}) {
    const CliRun run = RunTool(args);
    EXPECT_EQ(run.status, 2) << args[0] << " " << args[1];
    EXPECT_EQ(run.out, "") << args[0];
    // Each message starts with the tool's prefix.
    EXPECT_EQ(run.err.rfind("tdplot-cli: ", 0), 0u) << run.err;
  }
  // The message for an unknown method names the accepted ones.
  EXPECT_NE(RunTool({"--method", "exact", "1/s"}).err.find("use five-pole or accurate"), std::string::npos);
}

}  // namespace
}  // namespace tdplot
