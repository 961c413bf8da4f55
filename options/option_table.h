// The command-line options of tdplot and tdplot-cli, in one table: each
// option's names, its value, which program takes it and its help text.
// Reading a command line and writing --help both come from it, so the two
// programs cannot drift apart on a shared option and no option is missing
// from the help.
//
// The grammar is the usual one: "--name value" and "--name=value" alike,
// "-o FILE", flags without a value ("--check"; "--check=x" is refused),
// "--" ends the options, and anything else that does not start with "-"
// (or is "-" itself) is an operand: an expression.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tdplot {

enum class Program : unsigned { Window = 1, Cli = 2 };

enum class OptionId {
  Output,
  Format,
  Figure,
  FigureSize,
  Colour,
  Run2,
  Samples,
  Check,
  Structure,
  Poles,
  StepInfo,
  Response,
  Span,
  Amplitude,
  Method,
  Scale,
  View,
  FreqRange,
  FreqUnit,
  FreqSamples,
  FreqInfo,
  FreqAt,
  Eval,
  At,
  Help,
  Version,
};

struct OptionSpec {
  OptionId id;
  const char* shortName;  // "-o", or nullptr
  const char* longName;   // "--output"
  const char* value;      // what it takes ("FILE"), or nullptr for a flag
  unsigned programs;      // a mask of Program values
  const char* help;       // one or more lines, '\n' between them
};

// Every option, in the order --help lists them.
std::span<const OptionSpec> OptionTable();

// One option as given: its entry, the name as typed (without "=value") and
// its value ("" for a flag).
struct GivenOption {
  const OptionSpec* spec;
  std::string name;
  std::string value;
};

struct CommandLine {
  std::vector<GivenOption> options;  // in command-line order
  std::vector<std::string> operands;
};

// Reads argv[1..argc-1] for program.  False with a message naming the
// problem: "unknown option X", "option X needs a value", "option X takes no
// value".
bool ReadCommandLine(Program program, int argc, const char* const* argv, CommandLine& line, std::string& error);

// The options part of --help for program: one entry per option, the names
// in a column and the help beside them (under them when the names are
// long).
std::string OptionsHelp(Program program);

}  // namespace tdplot
