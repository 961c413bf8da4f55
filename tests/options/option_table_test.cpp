#include "options/option_table.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tdplot {
namespace {

// The command line as ReadCommandLine saw it, in one line: options as
// name=value (or the name alone), operands in brackets; or the error.
std::string Read(Program program, const std::vector<const char*>& args) {
  std::vector<const char*> argv{"prog"};
  argv.insert(argv.end(), args.begin(), args.end());
  CommandLine line;
  std::string error;
  if (!ReadCommandLine(program, static_cast<int>(argv.size()), argv.data(), line, error)) return "error: " + error;
  std::string seen;
  for (const GivenOption& o : line.options) seen += o.name + (o.spec->value ? "=" + o.value : "") + " ";
  for (const std::string& operand : line.operands) seen += "[" + operand + "] ";
  return seen;
}

TEST(OptionTable, ReadsTheUsualGrammar) {
  constexpr Program cli = Program::Cli;
  constexpr Program window = Program::Window;
  const struct {
    Program program;
    std::vector<const char*> args;
    const char* seen;
  } cases[] = {
      {cli, {"--span", "5ms", "1/s"}, "--span=5ms [1/s] "},
      {cli, {"--span=5ms"}, "--span=5ms "},
      {cli, {"-o", "a.png", "--check"}, "-o=a.png --check "},
      {cli, {"--at", "-1,0", "--eval", "s"}, "--at=-1,0 --eval=s "},  // a value may start with "-"
      {cli, {"-", "--", "--check", "-1/s"}, "[-] [--check] [-1/s] "},
      {cli, {"--check=yes"}, "error: option --check takes no value"},
      {cli, {"--span"}, "error: option --span needs a value"},
      {cli, {"--bogus=1"}, "error: unknown option --bogus=1"},
      {cli, {"-x"}, "error: unknown option -x"},
      {window, {"--response=step", "1/s"}, "--response=step [1/s] "},
      {window, {"--check"}, "error: unknown option --check"},  // tdplot-cli's alone
      {window, {"-o", "a.png"}, "error: unknown option -o"},
  };
  for (const auto& c : cases) EXPECT_EQ(Read(c.program, c.args), c.seen) << c.args.front();
}

// --help is written from the table: every option a program takes is in its
// help, and none that it does not take.
TEST(OptionTable, HelpListsExactlyTheProgramsOptions) {
  for (const Program program : {Program::Window, Program::Cli}) {
    const std::string help = OptionsHelp(program);
    for (const OptionSpec& spec : OptionTable()) {
      const bool takes = (spec.programs & static_cast<unsigned>(program)) != 0;
      EXPECT_EQ(help.find(std::string(spec.longName) + (spec.value ? " " : "")) != std::string::npos, takes)
          << spec.longName;
    }
  }
}

}  // namespace
}  // namespace tdplot
