// tdplot-cli --step-info: the step metrics after each drawn expression.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/run_tool.h"

namespace tdplot {
namespace {

using testing_support::CliRun;
using testing_support::RunTool;

constexpr double kInf = HUGE_VAL;
const double kNaN = std::nan("");

struct Row {
  const char* expression;
  double values[7];  // FINAL RISE SETTLING OVERSHOOT UNDERSHOOT PEAK PEAKTIME
};

// The public table of step metrics (exact values, to the digits given).
const Row kTable[] = {
    {"1/(s^2+s+1)", {1, 1.637573, 8.076349, 16.30335, 0, 1.163034, 3.627599}},
    {"1000/(s^2+10*s+1000)", {1, 0.03667781, 0.7317091, 60.46791, 0, 1.604679, 0.1006115}},
    {"(1-s)/(s+1)^2", {1, 3.147802, 6.559552, 0, 21.30613, 1, kInf}},
    {"Exp(-2*s)/(10*s+1)", {1, 21.97225, 41.12023, 0, 0, 1, kInf}},
    {"1/(s^4+2.613*s^3+3.4142*s^2+2.613*s+1)", {1, 2.432336, 9.872804, 10.83267, 0, 1.108327, 5.597765}},
    {"-5/(0.5*s+1)", {-5, 1.098612, 1.956012, 0, 0, 5, kInf}},
    {"Exp(-Sqrt(s))", {1, 31.47925, 795.608, 0, 0, 1, kInf}},
    {"1/(s*(s+1))", {kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN}},
    {"1/(s-1)", {kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN}},
    {"1/(s^2+1)", {kNaN, kNaN, kNaN, kNaN, kNaN, kNaN, kNaN}},
};

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
  return fields;
}

// Times and values within 1e-5 relative, percentages (columns 3 and 4)
// within 1e-4 points; nan and inf exactly.
void ExpectRow(const std::string& line, const Row& row, const std::string& method) {
  const std::vector<std::string> fields = Fields(line);
  ASSERT_EQ(fields.size(), 8U) << line;
  EXPECT_EQ(fields[7], row.expression);
  for (int i = 0; i < 7; ++i) {
    const double got = std::strtod(fields[static_cast<std::size_t>(i)].c_str(), nullptr);
    const double want = row.values[i];
    const std::string where = method + " " + row.expression + " column " + std::to_string(i);
    if (std::isnan(want)) {
      EXPECT_EQ(fields[static_cast<std::size_t>(i)], "nan") << where;
    } else if (std::isinf(want)) {
      EXPECT_EQ(fields[static_cast<std::size_t>(i)], "inf") << where;
    } else if (i == 3 || i == 4) {
      EXPECT_NEAR(got, want, 1e-4) << where;
    } else {
      EXPECT_NEAR(got, want, 1e-5 * std::fabs(want)) << where;
    }
  }
}

// The table's expressions after the options that draw them all
// (--amplitude auto) and print their metrics.
std::vector<std::string> Arguments(const char* method, const char* response) {
  std::vector<std::string> args{"--method", method, "--response", response, "--amplitude", "auto", "--step-info", "--"};
  for (const Row& row : kTable) args.emplace_back(row.expression);
  return args;
}

// The same figures whichever method draws the picture and whichever
// response it shows: they are numbers about F.  --amplitude auto so that
// every expression is drawn.
TEST(CliStepInfo, PublicTableWithEitherMethodAndResponse) {
  for (const char* method : {"accurate", "five-pole"}) {
    for (const char* response : {"step", "impulse"}) {
      const CliRun run = RunTool(Arguments(method, response));
      EXPECT_EQ(run.status, 0) << run.err;
      const std::vector<std::string> lines = Lines(run.out);
      ASSERT_EQ(lines.size(), std::size(kTable)) << run.out;
      for (std::size_t i = 0; i < lines.size(); ++i) ExpectRow(lines[i], kTable[i], method);
    }
  }
}

// After each drawn expression, after its --check line and before its
// --scale line; nothing for one that is not drawn.
TEST(CliStepInfo, FollowsTheCheckLineAndPrecedesTheScaleLine) {
  const CliRun run = RunTool({"--method", "accurate", "--scale", "--check", "--step-info", "1/(s+1)", "q", "1/(s+2)"});
  EXPECT_EQ(run.status, 1);
  const std::vector<std::string> lines = Lines(run.out);
  ASSERT_EQ(lines.size(), 6U) << run.out;
  EXPECT_EQ(lines[0].substr(0, 6), "exact\t");
  EXPECT_EQ(lines[1], "1\t2.19722458\t3.91202301\t0\t0\t1\tinf\t1/(s+1)");  // ln 9, ln 50
  EXPECT_EQ(lines[2], "10\t1.28\t1/(s+1)");
  EXPECT_EQ(lines[4], "0.5\t1.09861229\t1.9560115\t0\t0\t0.5\tinf\t1/(s+2)");
}

TEST(CliStepInfo, UsageErrors) {
  const struct {
    std::vector<std::string> args;
    const char* err;
  } cases[] = {
      {{"--step-info", "--samples", "-", "1/s"},
       "tdplot-cli: --step-info and --samples - both write to standard output\n"},
      {{"--format", "png", "-o", "-", "--step-info", "1/s"},
       "tdplot-cli: -o - and --step-info both write to standard output\n"},
      {{"--view", "frequency", "--step-info", "1/s"},
       "tdplot-cli: --step-info belongs to the time view, not --view frequency\n"},
      {{"--step-info=yes", "1/s"}, "tdplot-cli: option --step-info takes no value\n"},
  };
  for (const auto& c : cases) {
    const CliRun run = RunTool(c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err.substr(0, run.err.find('\n') + 1), c.err);
  }
}

}  // namespace
}  // namespace tdplot
