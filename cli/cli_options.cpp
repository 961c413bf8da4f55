/*
 * Turns tdplot-cli's argv into the settings of one run. ReadCommandLine splits the line into
 * operands and options through the shared option table, and each option goes through kApply,
 * indexed by its OptionId, to a function that writes into CliOptions. A Reading carries those
 * settings plus the current --at binding, so every --eval records the binding of the latest --at
 * before it. Once every option is applied, CheckCombinations, CheckFormats and CheckStandardOutput
 * run in that order, and the first failure leaves its message in error; the checks wait for the
 * whole line because --format may come before or after -o or --figure.
 */
#include "cli/cli_options.h"

#include <cstdlib>
#include <iterator>
#include <string_view>

#include "options/option_table.h"

namespace tdplot {
namespace {

// strtod reads the first number, which must be followed directly by a comma, and the second must
// reach the end of the text: "1.5,-2" gives 1.5 - 2i, while "", "1", "1," and "1,2x" give nullopt;
// strtod skips leading white space, so " 1, 2" is accepted.
std::optional<Complex> ParseComplexPair(const std::string& text) {
  const char* start = text.c_str();
  char* end = nullptr;
  const double re = std::strtod(start, &end);
  if (end == start || *end != ',') return std::nullopt;
  const char* second = end + 1;
  const double im = std::strtod(second, &end);
  if (end == second || *end != '\0') return std::nullopt;
  return Complex{re, im};
}

// What one option does to the run's settings.  `at` is the binding of s
// that --at sets for the --eval options after it.
struct Reading {
  CliOptions& options;
  // Empty until the first --at; each later --at replaces it, and a malformed one ends the reading
  // with an error.
  std::optional<Complex> at;
};
using Apply = bool (*)(Reading& reading, const GivenOption& given, std::string& error);

bool ApplyOutput(Reading& r, const GivenOption& given, std::string& error) {
  r.options.output = given.value;
  if (given.value == "-") return true;  // the format comes from --format
  const auto format = PictureFormatOfPath(given.value);
  if (!format) {
    error = "cannot tell the picture format of '" + given.value + "': use .jpg, .jpeg, .png or .pgm";
    return false;
  }
  r.options.format = *format;
  return true;
}

// Which output the format is for is known once the whole line is read
// (CheckFormats).
bool ApplyFormat(Reading& r, const GivenOption& given, std::string&) {
  r.options.formatName = given.value;
  return true;
}

// FigureFormatOfPath writes the ending's format into figureFormat; on failure its message is kept,
// with the option's name put in front.
bool ApplyFigure(Reading& r, const GivenOption& given, std::string& error) {
  r.options.figure = given.value;
  if (given.value == "-") return true;  // the format comes from --format
  if (FigureFormatOfPath(given.value, r.options.figureFormat, error)) return true;
  error = "--figure: " + error;
  return false;
}

// Set before parsing so that CheckCombinations can require --figure whenever a size was given.
bool ApplyFigureSize(Reading& r, const GivenOption& given, std::string& error) {
  r.options.figureSizeGiven = true;
  if (ParseFigureSize(given.value, r.options.figureSize, error)) return true;
  error = "--figure-size: " + error;
  return false;
}

bool ApplyColour(Reading& r, const GivenOption&, std::string&) {
  r.options.view.colourCurves = true;
  return true;
}

bool ApplySamples(Reading& r, const GivenOption& given, std::string&) {
  r.options.samplesPath = given.value;
  return true;
}

// "--eval a --at 1,0 --eval b" gives a with no binding of s and b with s = 1 + 0i.
bool ApplyEval(Reading& r, const GivenOption& given, std::string&) {
  r.options.evaluations.push_back({given.value, r.at});
  return true;
}

bool ApplyAt(Reading& r, const GivenOption& given, std::string& error) {
  r.at = ParseComplexPair(given.value);
  if (r.at) return true;
  error = "--at wants RE,IM (two numbers), not '" + given.value + "'";
  return false;
}

// One instance per boolean member serves each plain flag; giving the flag twice changes nothing.
template <bool CliOptions::*flag>
bool ApplyFlag(Reading& r, const GivenOption&, std::string&) {
  r.options.*flag = true;
  return true;
}

// Only the first frequency option's name is kept; CheckCombinations names it when --view frequency
// is missing.
void NoteFrequencyOption(Reading& r, const GivenOption& given) {
  if (!r.options.frequencyOption) r.options.frequencyOption = given.name;
}

// Several options share this entry, and ParseViewOption tells them apart by name; only those
// IsFrequencyOption accepts are noted.
bool ApplyView(Reading& r, const GivenOption& given, std::string& error) {
  if (IsFrequencyOption(given.name)) NoteFrequencyOption(r, given);
  return ParseViewOption(given.name, given.value, r.options.view, error);
}

bool ApplyFreqSamples(Reading& r, const GivenOption& given, std::string&) {
  r.options.freqSamplesPath = given.value;
  NoteFrequencyOption(r, given);
  return true;
}

bool ApplyFreqInfo(Reading& r, const GivenOption& given, std::string&) {
  r.options.freqInfo = true;
  NoteFrequencyOption(r, given);
  return true;
}

// Each valid --freq-at appends its value, so order and repeats are kept.
bool ApplyFreqAt(Reading& r, const GivenOption& given, std::string& error) {
  double w = 0;
  if (!ParseFrequencyValue(given.value, w, error)) {
    error = given.name + ": " + error;
    return false;
  }
  r.options.freqAt.push_back(w);
  NoteFrequencyOption(r, given);
  return true;
}

// Indexed by OptionId.
constexpr Apply kApply[] = {
    ApplyOutput,                        // Output
    ApplyFormat,                        // Format
    ApplyFigure,                        // Figure
    ApplyFigureSize,                    // FigureSize
    ApplyColour,                        // Colour
    ApplyFlag<&CliOptions::run2>,       // Run2
    ApplySamples,                       // Samples
    ApplyFlag<&CliOptions::check>,      // Check
    ApplyFlag<&CliOptions::structure>,  // Structure
    ApplyFlag<&CliOptions::poles>,      // Poles
    ApplyFlag<&CliOptions::stepInfo>,   // StepInfo
    ApplyView,                          // Response
    ApplyView,                          // Span
    ApplyView,                          // Amplitude
    ApplyView,                          // Method
    ApplyFlag<&CliOptions::scale>,      // Scale
    ApplyView,                          // View
    ApplyView,                          // FreqRange
    ApplyView,                          // FreqUnit
    ApplyFreqSamples,                   // FreqSamples
    ApplyFreqInfo,                      // FreqInfo
    ApplyFreqAt,                        // FreqAt
    ApplyEval,                          // Eval
    ApplyAt,                            // At
    ApplyFlag<&CliOptions::help>,       // Help
    ApplyFlag<&CliOptions::version>,    // Version
};
// The table's length must equal Version's value plus one, so adding or dropping an entry without a
// matching change to OptionId fails to compile.
static_assert(std::size(kApply) == static_cast<std::size_t>(OptionId::Version) + 1, "one entry per option");

// What goes to standard output, "-o -" or "--figure -", takes its format
// from --format alone; a picture file takes it from its ending, and a
// --format beside it must agree.
bool CheckFormats(CliOptions& options, std::string& error) {
  const bool pictureOut = options.output == "-";
  const bool figureOut = options.figure == "-";
  // Refused first, so the later branches see at most one of the two.
  if (pictureOut && figureOut) {
    error = "-o - and --figure - both write to standard output";
    return false;
  }
  // Without --format, a file's ending has already set its format, and this passes only when
  // nothing goes to standard output.
  if (!options.formatName) {
    if (pictureOut) error = "-o - needs --format png, jpeg or pgm";
    if (figureOut) error = "--figure - needs --format png, svg or pdf";
    return !pictureOut && !figureOut;
  }
  const std::string& name = *options.formatName;
  // With --figure -, the name is read only as a figure format; a picture file beside it keeps the
  // format of its ending.
  if (figureOut) {
    if (ParseFigureFormat(name, options.figureFormat, error)) return true;
    error = "--format: '" + name + "' is not a figure format: use png, svg or pdf";
    return false;
  }
  const std::optional<PictureFormat> format = PictureFormatOfName(name);
  // An unknown name fails here only when there is a picture output; without one, "--format svg"
  // falls to the next check and gets its message.
  if (!format && (pictureOut || options.output)) {
    error = "--format: '" + name + "' is not a picture format: use png, jpeg or pgm";
    return false;
  }
  if (!options.output) {
    error = "--format needs -o - or --figure - (a file's ending names its format)";
    return false;
  }
  if (pictureOut) {
    options.format = *format;
    return true;
  }
  // options.format was set from the file's ending by ApplyOutput, so "-o a.png" with a --format
  // naming any other picture format fails here.
  if (*format == options.format) return true;
  error = "--format disagrees with the ending of '" + *options.output + "'";
  return false;
}

// The picture or figure on standard output shares it with nothing else.
bool CheckStandardOutput(const CliOptions& options, std::string& error) {
  // CheckFormats, which runs first, has already refused both at once, so at most one of them is
  // found.
  const char* const writer = options.output == "-" ? "-o -" : options.figure == "-" ? "--figure -" : nullptr;
  if (writer == nullptr) return true;
  const struct {
    const char* what;
    bool given;
  } writers[] = {
      {"--samples -", options.samplesPath == "-"},
      {"--freq-samples -", options.freqSamplesPath == "-"},
      {"--eval", !options.evaluations.empty()},
      {"--check", options.check},
      {"--structure", options.structure},
      {"--poles", options.poles},
      {"--step-info", options.stepInfo},
      {"--scale", options.scale},
      {"--freq-info", options.freqInfo},
      {"--freq-at", !options.freqAt.empty()},
  };
  // The first conflicting option in the table's order is the one reported.
  for (const auto& w : writers) {
    if (!w.given) continue;
    error = std::string(writer) + " and " + w.what + " both write to standard output";
    return false;
  }
  return true;
}

// Options that cannot go together, checked once the whole line is read.
bool CheckCombinations(const CliOptions& options, std::string& error) {
  if (options.view.view == ViewKind::Frequency) {
    // kTimeOnly and given are aligned by index, so an option added to one must go into the other
    // at the same place.
    static constexpr const char* kTimeOnly[] = {"--samples", "--check", "--structure", "--poles",
                                                "--step-info", "--run2", "--scale"};
    const bool given[] = {options.samplesPath.has_value(), options.check, options.structure, options.poles,
                          options.stepInfo, options.run2, options.scale};
    for (std::size_t i = 0; i < std::size(given); ++i) {
      if (given[i]) {
        error = std::string(kTimeOnly[i]) + " belongs to the time view, not --view frequency";
        return false;
      }
    }
    // --freq-samples - is refused only together with the frequency view's other writers.
    if (options.freqSamplesPath == "-" && (options.freqInfo || !options.freqAt.empty())) {
      error = "--freq-samples - and --freq-info or --freq-at all write to standard output";
      return false;
    }
  } else if (options.frequencyOption) {
    error = *options.frequencyOption + " needs --view frequency";
    return false;
  }
  if (options.figureSizeGiven && !options.figure) {
    error = "--figure-size needs --figure FILE";
    return false;
  }
  // The lines after each expression and the CSV would share standard
  // output.
  if (options.samplesPath == "-") {
    const struct {
      const char* what;
      bool given;
    } lines[] = {{"--check", options.check},
                 {"--scale", options.scale},
                 {"--structure", options.structure},
                 {"--poles", options.poles},
                 {"--step-info", options.stepInfo}};
    // The first of them in this list's order is the one reported.
    for (const auto& l : lines) {
      if (!l.given) continue;
      error = std::string(l.what) + " and --samples - both write to standard output";
      return false;
    }
  }
  return true;
}

}  // namespace

// The option list comes from the shared table's help for the Cli program, so it lists the options
// that ReadCommandLine accepts for that program.
std::string CliUsage() {
  return "Usage: tdplot-cli [OPTIONS] [EXPRESSION ...]\n"
         "Plots the time response f(t) of each transfer function F(s) onto one picture,\n"
         "as the tdplot window does, without a display.\n"
         "\n" +
         OptionsHelp(Program::Cli) +
         "\n"
         "A failed expression's message on standard error may be followed by lines\n"
         "\"tdplot-cli: hint: ...\" (a likely typing mistake, which sample left the range);\n"
         "so may an inaccurate --check verdict of the five-pole method.\n"
         "With no EXPRESSION, --eval, --run2 or -o there is nothing to do: exit status 2.\n"
         "Exit status: 0 success, 1 an expression or evaluation failed, 2 usage or file error.\n";
}

bool ParseCliOptions(int argc, const char* const* argv, CliOptions& options, std::string& error) {
  CommandLine line;
  if (!ReadCommandLine(Program::Cli, argc, argv, line, error)) return false;
  options.expressions = line.operands;
  // s starts unbound, so an --eval before any --at carries no binding.
  Reading reading{options, std::nullopt};
  for (const GivenOption& given : line.options) {
    // Options are applied in the order given and reading stops at the first failure, leaving
    // options partly filled.
    if (!kApply[static_cast<std::size_t>(given.spec->id)](reading, given, error)) return false;
  }
  // The && stops at the first failing check; CheckFormats may still fill in format or figureFormat
  // for "-" outputs.
  return CheckCombinations(options, error) && CheckFormats(options, error) && CheckStandardOutput(options, error);
}

}  // namespace tdplot
