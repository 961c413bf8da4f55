/*
 * Runs tdplot-cli inside the test process through RunTool, which resets the evaluator and returns
 * the exit status with the captured standard output and standard error. Each test checks that
 * exact output and status for a set of arguments. Status 0 means success, 1 means at least one
 * expression failed, and 2 means a usage error or nothing to do. Tests that write files make a
 * scratch folder first and remove it when they finish.
 */
#include "cli/cli.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "expr/evaluator.h"
#include "tests/cli/run_tool.h"
#include "tests/support/picture_support.h"
#include "tests/support/span_cases.h"
#include "tests/support/scratch_folder.h"

namespace tdplot {
namespace {

using testing_support::CliRun;
using testing_support::ReadFile;
using testing_support::RunTool;

// Each case pins the full printed text. "2^3^2" giving 512 rather than 64 shows that ^ groups to
// the right. "-2^2" printing "-4 -0" shows that the power binds before the minus, and negation
// flips the zero imaginary part. At s = 1 the cubic's denominator is 1+2+2+1 = 6, which prints as
// 0.16666666666666666. Assigning s=5 holds only inside that one --eval: the next evaluation sees
// the --at point again.
TEST(Cli, EvalPrintsRealAndImaginaryPartsWithSeventeenDigits) {
  struct Case {
    std::vector<std::string> args;
    const char* out;
  } const cases[] = {
      {{"--eval", "2^3^2"}, "512 0\n"},
      {{"--eval", "-2^2"}, "-4 -0\n"},
      {{"--eval", "2*I"}, "0 2\n"},
      {{"--at", "1,0", "--eval", "1/(s^3+2*s^2+2*s+1)"}, "0.16666666666666666 0\n"},
      {{"--eval", "x=3", "--eval", "x+1", "--eval", "ans"}, "3 0\n4 0\n4 0\n"},
      {{"--at", "0,1", "--eval", "s", "--eval", "s=5", "--eval", "s"}, "0 1\n5 0\n0 1\n"},
      {{"--at=2,0", "--eval=s*s"}, "4 0\n"},
      // Products of infinities follow the formula: no lane computes a term
      // it does not ask for.
      {{"--at", "inf,1", "--eval", "s*s"}, "inf inf\n"},
      {{"--at", "1,inf", "--eval", "s*s"}, "-inf inf\n"},
      {{"--eval", "(1e999+I)*(1e999+I)"}, "inf inf\n"},
      // The library's NaN for sin and cos of an infinity, no fault.
      {{"--eval", "Sin(1e999)"}, "-nan -nan\n"},
      {{"--eval", "Cos(1e999)"}, "-nan nan\n"},
  };
  // The last argument is always the expression, so it names the failing case in the message.
  for (const Case& c : cases) {
    const CliRun run = RunTool(c.args);
    // Infinite and NaN results still count as successes, so every case here expects status 0.
    EXPECT_EQ(run.status, 0) << c.args.back() << run.err;
    EXPECT_EQ(run.out, c.out) << c.args.back();
  }
}

// A constant F outside the default view is a note, not a failure, and
// nothing of it is drawn or printed.
TEST(Cli, ConstantOutsideTheDefaultViewIsANote) {
  // The "--" ends option parsing, so "0.5" is read as an expression and not as a value for
  // --scale.
  const CliRun run = RunTool({"--amplitude", "auto", "--scale", "--", "0.5"});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "tdplot-cli: 0.5: a constant F is an impulse at t = 0: nothing to draw\n");
  // The default view draws it as it always did.
  EXPECT_EQ(RunTool({"--scale", "--", "0.5"}).out, "10\t1.28\t0.5\n");
}

// Positions are 1-based and point at the offending character: the q at 1, and the 0 of "1/0" at 3.
// A failure does not stop the later --eval, which still prints "2 0", but it sets status 1.
TEST(Cli, FailuresNameTheTextAndTheMessageAndGoOn) {
  const CliRun run = RunTool({"--eval", "q", "--eval", "1/0", "--eval", "1+1"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "tdplot-cli: q: Unknown variable at position 1\n"
                     "tdplot-cli: 1/0: Divide by zero at position 3\n");
  EXPECT_EQ(run.out, "2 0\n");
}

// The window's status line hints follow the unchanged message line; texts
// that only look like a mistake get none.  --check writes nothing for a
// failed expression, so standard error holds these lines alone.
TEST(Cli, HintsFollowTheMessageLine) {
  // The positions count from 1: in "1/(s^2+2s+1)" character 9 is the s after the 2, and in
  // "1/(s+0,5)" character 7 is the comma. For "sin(s)" the message stops at 3 but the hint points
  // at 1, where the name starts. The cases with q get no hint. A message that carries no position,
  // like the last one, gets no position suffix.
  const struct {
    const char* expression;
    const char* err;
  } cases[] = {
      {"1/(s^2+2s+1)",
       "tdplot-cli: 1/(s^2+2s+1): Unbalanced parenthesis at position 9\n"
       "tdplot-cli: hint: Multiplication must be written: 2*s, not 2s (position 9)\n"},
      {"1/(s+0,5)",
       "tdplot-cli: 1/(s+0,5): Unbalanced parenthesis at position 7\n"
       "tdplot-cli: hint: The decimal separator is a point: 0.5, not 0,5 (position 7)\n"},
      {"1/(S+1)",
       "tdplot-cli: 1/(S+1): Unknown variable at position 4\n"
       "tdplot-cli: hint: Names are case-sensitive: did you mean s? (position 4)\n"},
      {"sin(s)",
       "tdplot-cli: sin(s): Unrecognized function at position 3\n"
       "tdplot-cli: hint: Function names are case-sensitive: did you mean Sin? (position 1)\n"},
      {"1/(s^2+2*s+1)+q", "tdplot-cli: 1/(s^2+2*s+1)+q: Unknown variable at position 15\n"},
      {"1/(2e3*s+0.5+Sin(s)*(s+1)*(s+2)+q)",
       "tdplot-cli: 1/(2e3*s+0.5+Sin(s)*(s+1)*(s+2)+q): Unknown variable at position 33\n"},
      {"1/1e-200", "tdplot-cli: 1/1e-200: Floating point division by zero\n"},
  };
  for (const auto& c : cases) {
    // Every case is a failed expression, so status 1 is expected throughout.
    const CliRun run = RunTool({"--check", c.expression});
    EXPECT_EQ(run.status, 1) << c.expression;
    EXPECT_EQ(run.err, c.err) << c.expression;
  }
}

// Nothing to plot, evaluate or write: the usage goes to standard error.
TEST(Cli, WithNothingToDoItShowsTheUsageAndExitsWithTwo) {
  // An empty list, options that only set the view, a bare --at, or --samples with no expression
  // all leave nothing to do.
  for (const auto& args : std::vector<std::vector<std::string>>{
           {}, {"--check"}, {"--span", "5ms", "--amplitude", "auto"}, {"--at", "1,2"}, {"--samples", "-"}}) {
    const CliRun run = RunTool(args);
    EXPECT_EQ(run.status, 2) << run.err;
    // rfind with start position 0 can only match at the beginning, so comparing its result to 0
    // checks that standard error begins with these two lines.
    EXPECT_EQ(run.err.rfind("tdplot-cli: nothing to do: give an EXPRESSION, --eval TEXT, --run2 or -o FILE\n"
                            "Usage: tdplot-cli ",
                            0),
              0u)
        << run.err;
    EXPECT_EQ(run.out, "");
  }
  // A lone --eval or --run2 is enough work: status 0 and nothing on standard error.
  for (const auto& args : std::vector<std::vector<std::string>>{{"--eval", "1"}, {"--run2"}}) {
    const CliRun run = RunTool(args);
    EXPECT_EQ(run.status, 0) << args[0];
    EXPECT_EQ(run.err, "") << args[0];
  }
}

// Expressions plotted for nothing: a last line names what writes; the exit
// status stays that of the expressions.
TEST(Cli, PlotsThatNothingKeepsAreToldWhichOptionsWrite) {
  // Standard error ends with this note whenever expressions are plotted but no option writes them.
  const std::string nothing =
      "tdplot-cli: nothing written: add -o FILE for the picture, --samples FILE, --check or --scale\n";
  EXPECT_EQ(RunTool({"1/(s+1)"}).err, nothing);
  // The --eval writes its own result but not the plot, so the note still follows the error for q,
  // and the status stays 1.
  const CliRun failed = RunTool({"q", "--eval", "2"});
  EXPECT_EQ(failed.status, 1);
  EXPECT_EQ(failed.err, "tdplot-cli: q: Unknown variable at position 1\n" + nothing);
  const std::string folder = testing_support::ScratchFolder("tdplot_cli");
  const std::string picture = folder + "/written.pgm";
  // Any one of these four options writes something, which silences the note.
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"-o", picture}, {"--samples", picture}, {"--check"}, {"--scale"}}) {
    std::vector<std::string> run = args;
    run.push_back("1/(s+1)");
    const CliRun written = RunTool(run);
    EXPECT_EQ(written.status, 0) << args[0];
    EXPECT_EQ(written.err, "") << args[0];
  }
  std::filesystem::remove_all(folder);
}

// Among the usage errors are two writers of standard output together, flags given a value with
// "=", an --at with one or three parts, and a picture ending other than png, jpeg or pgm.
TEST(Cli, UsageErrorsExitWithTwo) {
  for (const auto& args : std::vector<std::vector<std::string>>{
           {"--bogus"}, {"-o"}, {"-o", "x.gif"}, {"--at", "1"}, {"--at", "1,2,3"}, {"--run2=yes"},
           {"--check", "--samples", "-", "1/s"}, {"--samples=-", "--check"}, {"--check=yes"},
           {"--scale", "--samples", "-", "1/s"}, {"--scale=1"}, {"--span"}, {"--response", "ramp"}}) {
    const CliRun run = RunTool(args);
    EXPECT_EQ(run.status, 2) << args[0];
    EXPECT_NE(run.err.find("tdplot-cli: "), std::string::npos);
  }
  // Asking for help is not an error: status 0, with the usage on standard output.
  EXPECT_EQ(RunTool({"--help"}).status, 0);
  EXPECT_NE(RunTool({"-h"}).out.find("Usage: tdplot-cli"), std::string::npos);
}

// 2/s is out of range but still sampled. q fails and gives no rows, yet it keeps its index 2, so
// the indices of the expressions after it do not shift.
TEST(Cli, SamplesAreWrittenForEveryExpressionThatSampled) {
  const CliRun run = RunTool({"--samples", "-", "1/s", "2/s", "q", "1/(s+1)"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "tdplot-cli: 2/s: Amplitude out of range!\n"
                     "tdplot-cli: hint: f(t) = 2 at t = 0.05 s: the response must stay within \u00b11.1 up to t = 6.25 s\n"
                     "tdplot-cli: hint: --amplitude auto draws it\n"
                     "tdplot-cli: q: Unknown variable at position 1\n");
  std::istringstream lines(run.out);
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ(line, "expression,k,t,f");
  // Indexed by the expression number, so these checks rely on there being at most four
  // expressions.
  int count[4] = {};
  int expression = 0, k = 0;
  double t = 0, f = 0;
  while (std::getline(lines, line)) {
    // ASSERT stops the test at the first line that does not hold four comma-separated fields.
    ASSERT_EQ(std::sscanf(line.c_str(), "%d,%d,%lf,%lf", &expression, &k, &t, &f), 4) << line;
    ++count[expression];
  }
  EXPECT_EQ(count[0], 399);
  EXPECT_EQ(count[1], 399);
  EXPECT_EQ(count[2], 0);
  EXPECT_EQ(count[3], 399);
  // The last line: t accumulated to 20 - 0.05 give or take rounding.
  EXPECT_EQ(expression, 3);
  EXPECT_EQ(k, 398);
  // With samples at t = 0.05 (k + 1), the last sample k = 398 falls at 0.05 * 399 = 19.95.
  EXPECT_NEAR(t, 19.95, 1e-12);
}

// One line per drawn expression, in the order drawn; the verdict never
// changes the exit status, and what is not drawn gets no line.
TEST(Cli, CheckPrintsAVerdictLinePerDrawnCurve) {
  // The status is 1 because of 2/s and q. Neither is drawn, so five verdict lines follow for the
  // seven expressions. The fields on each line are verdict, deviation, time and expression,
  // separated by tabs.
  const CliRun run = RunTool({"--check", "1/(s^2+1)", "2/s", "q", "0.3/Sqrt(s+1)", "1/(s+1)+1e-300*Exp(-I*s)",
                              "Exp(-s)/(s+1)", "1/(s*Cosh(Sqrt(s)))"});
  EXPECT_EQ(run.status, 1);  // 2/s and q
  EXPECT_EQ(run.out,
            "ok\t9.13e-05\t9.4\t1/(s^2+1)\n"
            "inaccurate\t0.0142\t0.05\t0.3/Sqrt(s+1)\n"
            "unknown\tnan\t0.05\t1/(s+1)+1e-300*Exp(-I*s)\n"
            "inaccurate\t0.412\t1.05\tExp(-s)/(s+1)\n"
            "ok\t0.00051\t4.6\t1/(s*Cosh(Sqrt(s)))\n");
  // The known curves: only the first word of each line here.
  const CliRun table = RunTool({"--check", "1/(s^3+2*s^2+2*s+1)", "1/(s^2+1)", "1/s", "1/(s*Cosh(Sqrt(s)))",
                                "4/(s*(Exp(-0.5)*(Cosh(Sqrt(s+0.5))+Sinh(Sqrt(s+0.5))/(2*Sqrt(s+0.5)))+5))",
                                "Exp(-s)/(s+1)", "1/(s^2+0.1*s+1)", "0.3/Sqrt(s+1)", "1/(s+1)^2"});
  EXPECT_EQ(table.status, 0);
  std::istringstream lines(table.out);
  std::vector<std::string> verdicts;
  // If a line held no tab, find would return npos and substr would keep the whole line.
  for (std::string line; std::getline(lines, line);) verdicts.push_back(line.substr(0, line.find('\t')));
  EXPECT_EQ(verdicts, (std::vector<std::string>{"ok", "ok", "ok", "ok", "inaccurate", "inaccurate", "ok",
                                                "inaccurate", "ok"}));
  // The samples can still go to a file beside the verdicts.
  const std::string folder = testing_support::ScratchFolder("tdplot_cli");
  const std::string csv = folder + "/check.csv";
  // --check and --samples can be used together when the samples go to a file and not to standard
  // output.
  const CliRun both = RunTool({"--check", "--samples", csv, "1/s"});
  EXPECT_EQ(both.status, 0) << both.err;
  EXPECT_EQ(both.out.rfind("ok\t", 0), 0u);
  std::filesystem::remove_all(folder);
}

// The ending is matched without regard to case, as ".PNG" shows. A PNG file's second byte is 'P'.
TEST(Cli, PicturesFollowTheEndingOfTheFileName) {
  const std::string folder = testing_support::ScratchFolder("tdplot_cli");
  const CliRun png = RunTool({"1/(s^2+1)", "-o", folder + "/sin.PNG"});
  ASSERT_EQ(png.status, 0) << png.err;
  EXPECT_EQ(ReadFile(folder + "/sin.PNG").at(1), 'P');
  ASSERT_EQ(RunTool({"1/(s^2+1)", "-o", folder + "/sin.jpeg"}).status, 0);
  EXPECT_EQ(testing_support::DecodeJpeg(ReadFile(folder + "/sin.jpeg")).width, 400);
  ASSERT_EQ(RunTool({"--run2", "-o", folder + "/run2.pgm"}).status, 0);
  const auto pgm = ReadFile(folder + "/run2.pgm");
  // A binary PGM of 400 by 256 with a maximum value of 255, so the pixel bytes start right after
  // this header.
  const std::size_t header = std::string("P5\n400 256\n255\n").size();
  // The first Run2 dot: column 4, row 134 from the bottom.
  EXPECT_EQ(pgm.at(header + (255 - 134) * 400 + 4), 14);
  // A missing directory fails when the file is created, which exits with 2 and the system's error
  // text.
  const CliRun bad = RunTool({"1/s", "-o", folder + "/missing/x.png"});
  EXPECT_EQ(bad.status, 2);
  EXPECT_EQ(bad.err, "tdplot-cli: Cannot create file " + folder + "/missing/x.png: No such file or directory\n");
  std::filesystem::remove_all(folder);
}

// The Auto span lands in its accepted range for every system of the table,
// as tdplot-cli reports it: one SPAN<TAB>FULLSCALE<TAB>EXPRESSION line.
TEST(Cli, AutoViewPrintsTheScaleOfEveryDrawnExpression) {
  // Both case tables go through the same loop, viewed as spans of the same element type.
  for (const auto table : {std::span<const testing_support::SpanCase>(testing_support::kSpanCases),
                           std::span<const testing_support::SpanCase>(testing_support::kMoreSpanCases)}) {
    for (const testing_support::SpanCase& c : table) {
      for (const char* response : {"impulse", "step"}) {
        const CliRun run = RunTool({"--span", "auto", "--amplitude", "auto", "--response", response, "--scale", c.text});
        ASSERT_EQ(run.status, 0) << c.text << " " << run.err;
        double span = 0, fullScale = 0;
        char text[200] = {};
        // "%199[^\n]" reads the rest of the line, up to 199 characters, which fits the 200-byte
        // buffer with its terminator.
        ASSERT_EQ(std::sscanf(run.out.c_str(), "%lf\t%lf\t%199[^\n]", &span, &fullScale, text), 3) << run.out;
        EXPECT_STREQ(text, c.text);
        const bool step = std::string(response) == "step";
        EXPECT_GE(span, step ? c.stepLow : c.impulseLow) << c.text << " " << response;
        EXPECT_LE(span, step ? c.stepHigh : c.impulseHigh) << c.text << " " << response;
        EXPECT_GT(fullScale, 0) << c.text;
      }
    }
  }
}

// The scale after each drawn expression, after its check line; the
// samples' times follow the span.
TEST(Cli, ScaleAndSamplesFollowTheView) {
  // The span may be written with a space, "5 ms". At amplitude 2 the first two expressions are out
  // of range and are not drawn, so status is 1 and only the third prints lines.
  const CliRun run = RunTool({"--check", "--scale", "--span", "5 ms", "--amplitude", "2", "1/(1e-3*s+1)",
                              "1000/(1e-3*s+1)", "0.5/(s*(1e-3*s+1))"});
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err,
            "tdplot-cli: 1/(1e-3*s+1): Amplitude out of range!\n"
            "tdplot-cli: hint: f(t) = 975 at t = 0.025 ms: the response must stay within \u00b11.72 up to t = 3.125 ms\n"
            "tdplot-cli: hint: --amplitude auto draws it\n"
            "tdplot-cli: 1000/(1e-3*s+1): Amplitude out of range!\n"
            "tdplot-cli: hint: f(t) = 9.75e+05 at t = 0.025 ms: the response must stay within \u00b11.72 up to t = "
            "3.125 ms\n"
            "tdplot-cli: hint: --amplitude auto draws it\n");
  // The text after the first newline is the scale line: a span of 0.005 s and a full scale of 2.
  EXPECT_EQ(run.out.substr(run.out.find('\n') + 1), "0.005\t2\t0.5/(s*(1e-3*s+1))\n");
  // The check line comes before the scale line.
  EXPECT_EQ(run.out.rfind("ok\t", 0), 0u) << run.out;
  // At Auto amplitude both fit, and the second sets the scale.
  const CliRun fitted = RunTool({"--scale", "--span", "5ms", "--amplitude", "auto", "1/(1e-3*s+1)", "1000/(1e-3*s+1)"});
  EXPECT_EQ(fitted.status, 0) << fitted.err;
  EXPECT_EQ(fitted.out, "0.005\t1000\t1/(1e-3*s+1)\n0.005\t1e+06\t1000/(1e-3*s+1)\n");

  // With a span of 2.5e-3 the sample spacing is 2.5e-3 / 200 = 1.25e-5 s, so k = 79 lands at 80 *
  // 1.25e-5 = 1e-3.
  const CliRun csv = RunTool({"--samples", "-", "--span", "2.5e-3", "--response", "step", "1/(1e-3*s+1)"});
  EXPECT_EQ(csv.status, 0) << csv.err;
  std::istringstream lines(csv.out);
  std::string line;
  std::getline(lines, line);
  int expression = 0, k = 0, count = 0;
  double t = 0, f = 0;
  while (std::getline(lines, line)) {
    ASSERT_EQ(std::sscanf(line.c_str(), "%d,%d,%lf,%lf", &expression, &k, &t, &f), 4) << line;
    ++count;
    // The step response 1 - e^(-1000 t) at t = 2.5e-3 / 200 (k + 1).
    if (k == 79) {
      EXPECT_NEAR(t, 1e-3, 1e-15);
      EXPECT_NEAR(f, 1 - std::exp(-1.0), 1e-9);
    }
  }
  // 399 samples, the last at 399 * 1.25e-5 = 4.9875e-3 s.
  EXPECT_EQ(count, 399);
  EXPECT_NEAR(t, 399 * 2.5e-3 / 200, 1e-15);
}

}  // namespace
}  // namespace tdplot

namespace tdplot {
namespace {

// "-o -" puts the picture on standard output, in the format --format names:
// the same bytes as the file would hold.
TEST(Cli, PictureToStandardOutput) {
  // Each format is first written to a named file, then piped with --format. The two byte strings
  // must match.
  const std::string folder = testing_support::ScratchFolder("tdplot_cli_stdout");
  for (const char* format : {"png", "jpeg", "pgm"}) {
    const std::string file = folder + "/a." + format;
    ASSERT_EQ(RunTool({"-o", file, "--", "1/(s+1)"}).status, 0);
    const CliRun piped = RunTool({"--format", format, "-o", "-", "--", "1/(s+1)"});
    EXPECT_EQ(piped.status, 0) << piped.err;
    const auto bytes = ReadFile(file);
    EXPECT_EQ(piped.out, std::string(bytes.begin(), bytes.end())) << format;
  }
  std::filesystem::remove_all(folder);
}

// Every case exits with 2, writes nothing on standard output, and ends its error with the pointer
// to --help.
TEST(Cli, PictureFormatMistakesAreUsageErrors) {
  const struct {
    std::vector<std::string> args;
    const char* error;
  } cases[] = {
      {{"-o", "-", "1/s"}, "tdplot-cli: -o - needs --format png, jpeg or pgm\n"},
      {{"--format", "gif", "-o", "-", "1/s"}, "tdplot-cli: --format: 'gif' is not a picture format: use png, jpeg or pgm\n"},
      {{"--format", "png", "1/s"}, "tdplot-cli: --format needs -o - or --figure - (a file's ending names its format)\n"},
      {{"--format", "pgm", "-o", "x.png", "1/s"}, "tdplot-cli: --format disagrees with the ending of 'x.png'\n"},
      {{"--format", "png", "-o", "-", "--check", "1/s"}, "tdplot-cli: -o - and --check both write to standard output\n"},
      {{"--format", "png", "-o", "-", "--samples", "-", "1/s"},
       "tdplot-cli: -o - and --samples - both write to standard output\n"},
  };
  for (const auto& c : cases) {
    const CliRun run = RunTool(c.args);
    EXPECT_EQ(run.status, 2) << c.error;
    EXPECT_EQ(run.out, "") << c.error;
    EXPECT_EQ(run.err, std::string(c.error) + "Try 'tdplot-cli --help'.\n");
  }
}

}  // namespace
}  // namespace tdplot
