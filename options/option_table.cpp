/*
 * Holds the options of both programs in one table, each entry marked with the programs that take
 * it, and builds a parser and a help text on it. ReadCommandLine walks argv once, sorting each
 * argument into an operand or an option found through Find, which sees only the given program's
 * entries. OptionsHelp prints those same entries in two columns. Both read the table in its
 * written order, so a name listed twice resolves to its first entry.
 */
#include "options/option_table.h"

#include <iterator>

namespace tdplot {
namespace {

// Each spec's programs field is a bit mask of these values, and kBoth marks an option both
// programs take.
constexpr unsigned kWindow = static_cast<unsigned>(Program::Window);
constexpr unsigned kCli = static_cast<unsigned>(Program::Cli);
constexpr unsigned kBoth = kWindow | kCli;

// A null short name means none. A null value placeholder makes the option a flag: ReadCommandLine
// refuses a value for it and OptionsHelp prints none. Newlines in a help text split it over
// several help lines.
constexpr OptionSpec kOptions[] = {
    {OptionId::Output, "-o", "--output", "FILE", kCli,
     "write the picture: .jpg/.jpeg (as Save Image), .png, .pgm;\n"
     "- writes it to standard output in the --format given"},
    {OptionId::Format, nullptr, "--format", "png|jpeg|pgm|svg|pdf", kCli,
     "the format on standard output: png, jpeg or pgm for -o -;\n"
     "png, svg or pdf for --figure -"},
    {OptionId::Figure, nullptr, "--figure", "FILE", kCli,
     "write a figure of the view for reports: axes with units, grid,\n"
     "title, legend; .png, .svg or .pdf; - writes it to standard output\n"
     "in the --format given"},
    {OptionId::FigureSize, nullptr, "--figure-size", "WxH", kCli,
     "the figure's size: pixels for PNG, points for SVG and PDF\n"
     "(default 800x500; 200x120 up to 8000x8000)"},
    {OptionId::Colour, nullptr, "--colour", nullptr, kCli,
     "each curve in a colour of its own, in the picture (-o) and the\n"
     "figure (which then has no line styles)"},
    {OptionId::Run2, nullptr, "--run2", nullptr, kCli, "draw the coefficient-solver example after the expressions"},
    {OptionId::Samples, nullptr, "--samples", "FILE", kCli,
     "write the plotted samples as CSV (expression,k,t,f); - is stdout"},
    {OptionId::Check, nullptr, "--check", nullptr, kCli,
     "check each drawn curve against a second inversion method and\n"
     "print VERDICT<TAB>DEVIATION<TAB>T<TAB>EXPRESSION (ok, inaccurate\n"
     "or unknown; the largest difference and its time in seconds; with\n"
     "--method accurate also exact, the structure's self-check and nan)"},
    {OptionId::Structure, nullptr, "--structure", nullptr, kCli,
     "after each drawn expression print KIND<TAB>DETAIL<TAB>EXPRESSION\n"
     "(rational, delayed or numerical; the order and delays, or why it\n"
     "has no structure), then impulse<TAB>WEIGHT<TAB>DERIVATIVE<TAB>TIME\n"
     "<TAB>EXPRESSION for each impulse of the response, not drawn"},
    {OptionId::Poles, nullptr, "--poles", nullptr, kCli,
     "after each drawn expression with a structure print its poles,\n"
     "pole<TAB>RE<TAB>IM<TAB>EXPRESSION, and for one term its zeros and\n"
     "gain (zero<TAB>RE<TAB>IM, gain<TAB>K<TAB>0)"},
    {OptionId::StepInfo, nullptr, "--step-info", nullptr, kCli,
     "after each drawn expression print the metrics of its step response,\n"
     "FINAL<TAB>RISE<TAB>SETTLING<TAB>OVERSHOOT<TAB>UNDERSHOOT<TAB>PEAK\n"
     "<TAB>PEAKTIME<TAB>EXPRESSION: final value, 10-90 % rise and 2 %\n"
     "settling times (s), over- and undershoot (%), largest |value| and\n"
     "its first time, over all t, from the accurate method whatever\n"
     "--method and --response; nan where undefined, inf for a peak only\n"
     "approached"},
    {OptionId::Response, nullptr, "--response", "impulse|step", kBoth,
     "the impulse response f(t) (default) or the step response"},
    {OptionId::Span, nullptr, "--span", "10|auto|VALUE", kBoth,
     "the time across the picture: 10 s (default), auto (fits every\n"
     "response drawn), or a time from 1 ns to 1e9 s (\"5 ms\", \"20us\",\n"
     "\"2.5e-3\"; units ns, us, \u00b5s, ms, s, ks)"},
    {OptionId::Amplitude, nullptr, "--amplitude", "fixed|auto|VALUE", kBoth,
     "the value at the top edge: 1.28 with the range check \u00b11.1\n"
     "(default), auto (fits every curve drawn), or a number from 1e-12\n"
     "to 1e12 with the range check at 110/128 of it"},
    {OptionId::Method, nullptr, "--method", "five-pole|accurate", kBoth,
     "how f(t) is computed: the five-pole sampler (default), or the\n"
     "accurate method: the exact response of a rational F with dead\n"
     "times, two high-accuracy numerical inversions otherwise"},
    {OptionId::Scale, nullptr, "--scale", nullptr, kCli,
     "after each drawn expression print SPAN<TAB>FULLSCALE<TAB>EXPRESSION,\n"
     "the time span (s) and top value the picture now has"},
    {OptionId::View, nullptr, "--view", "time|frequency", kBoth,
     "the time response (default) or the frequency response: magnitude\n"
     "(dB) and phase (degrees) of F(jw) over a logarithmic axis"},
    {OptionId::FreqRange, nullptr, "--freq-range", "auto|WMIN,WMAX", kBoth,
     "the frequencies across the picture: auto (default, fits every\n"
     "curve) or WMIN,WMAX with 0 < WMIN < WMAX <= 1e12 WMIN"},
    {OptionId::FreqUnit, nullptr, "--freq-unit", "rad/s|Hz", kBoth,
     "the frequency unit (default rad/s; Hz is w / 2 pi)"},
    {OptionId::FreqSamples, nullptr, "--freq-samples", "FILE", kCli,
     "write each curve's 400 columns as CSV\n"
     "(expression,k,w,magnitude_db,phase_deg); - is stdout"},
    {OptionId::FreqInfo, nullptr, "--freq-info", nullptr, kCli,
     "per drawn expression print WMIN WMAX BANDWIDTH PEAK_DB PEAK_W\n"
     "DC_DB GM_DB W_PC PM_DEG W_GC DB_TOP DB_DIV DEG_TOP DEG_DIV\n"
     "EXPRESSION, TAB-separated, nan where undefined"},
    {OptionId::FreqAt, nullptr, "--freq-at", "W", kCli,
     "per drawn expression print W MAGNITUDE_DB PHASE_DEG EXPRESSION;\n"
     "repeatable.  The --freq-* options need --view frequency, which\n"
     "takes none of --samples, --check, --structure, --poles,\n"
     "--step-info, --run2, --scale"},
    {OptionId::Eval, nullptr, "--eval", "TEXT", kCli, "evaluate TEXT and print \"RE IM\"; repeatable, runs before plotting"},
    {OptionId::At, nullptr, "--at", "RE,IM", kCli, "bind s to RE + IM*i before each following --eval"},
    {OptionId::Help, "-h", "--help", nullptr, kBoth, "show this help"},
    {OptionId::Version, nullptr, "--version", nullptr, kBoth, "show the version"},
};

// The help column: names and value up to here, the text after it.
constexpr std::size_t kHelpColumn = 22;

// An option outside the program's mask is invisible to Find and to the help.
bool Takes(const OptionSpec& spec, Program program) { return (spec.programs & static_cast<unsigned>(program)) != 0; }

// Linear search in table order that skips options the program does not take, so such an option is
// reported as unknown. The name must match whole: for --output=x the caller has already cut it to
// --output.
const OptionSpec* Find(std::string_view name, Program program) {
  for (const OptionSpec& spec : kOptions) {
    if (!Takes(spec, program)) continue;
    if (name == spec.longName || (spec.shortName != nullptr && name == spec.shortName)) return &spec;
  }
  return nullptr;
}

// The empty string, anything not starting with '-', and a lone '-' are operands. A negative number
// such as -2 reads as an option and fails as unknown unless it follows --.
bool IsOperand(std::string_view arg) { return arg.empty() || arg[0] != '-' || arg == "-"; }

}  // namespace

// A view of the constant table, valid for the whole run.
std::span<const OptionSpec> OptionTable() { return kOptions; }

// Appends to line without clearing it and skips argv[0]. On an error it returns false with a
// message in error, and line keeps what was read before the bad argument.
bool ReadCommandLine(Program program, int argc, const char* const* argv, CommandLine& line, std::string& error) {
  // Set by --. From then on every argument, even -x or another --, is an operand.
  bool onlyOperands = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (onlyOperands || IsOperand(arg)) {
      line.operands.emplace_back(arg);
      continue;
    }
    if (arg == "--") {
      onlyOperands = true;
      continue;
    }
    // "--name=value" and "--name value" alike.
    std::string_view name = arg;
    const char* inlineValue = nullptr;
    // Only long names split at '=', so -o=x is looked up whole and fails as unknown. --output=
    // gives an empty value, not a missing one.
    if (arg.starts_with("--")) {
      if (const std::size_t eq = arg.find('='); eq != std::string_view::npos) {
        name = arg.substr(0, eq);
        // Points into argv[i] itself, just past the '=', so it lives as long as argv. It is copied
        // into given.value below.
        inlineValue = argv[i] + eq + 1;
      }
    }
    const OptionSpec* spec = Find(name, program);
    if (spec == nullptr) {
      error = "unknown option " + std::string(arg);
      return false;
    }
    GivenOption given{spec, std::string(name), {}};
    if (spec->value == nullptr) {
      if (inlineValue != nullptr) {
        error = "option " + given.name + " takes no value";
        return false;
      }
    } else if (inlineValue != nullptr) {
      given.value = inlineValue;
    } else if (i + 1 < argc) {
      // The next argument is the value whatever it looks like, so -o - works. The index skips past
      // it.
      given.value = argv[++i];
    } else {
      error = "option " + given.name + " needs a value";
      return false;
    }
    line.options.push_back(std::move(given));
  }
  return true;
}

// Names and value placeholder come first, then the help text from column kHelpColumn, one output
// line for each line of the help.
std::string OptionsHelp(Program program) {
  std::string help;
  for (const OptionSpec& spec : kOptions) {
    if (!Takes(spec, program)) continue;
    std::string names = spec.shortName != nullptr ? std::string("  ") + spec.shortName + ", " : "      ";
    names += spec.longName;
    if (spec.value != nullptr) names += std::string(" ") + spec.value;
    // Names too long for the column put the text on the lines below.
    const bool below = names.size() + 2 > kHelpColumn;
    help += names;
    if (below) help += '\n';
    std::string_view text = spec.help;
    bool first = true;
    while (!text.empty()) {
      const std::size_t end = text.find('\n');
      const std::string_view part = text.substr(0, end);
      // Only the first text line shares its line with the names.
      const std::size_t column = first && !below ? names.size() : 0;
      help += std::string(kHelpColumn - column, ' ');
      help += part;
      help += '\n';
      first = false;
      // With no further newline, substr(0, npos) took the rest and the loop ends, so a trailing
      // newline adds no empty line.
      text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
  }
  // -- is not in the table, since ReadCommandLine handles it before Find, so its help line is
  // written by hand at the same column.
  help += "  --                  what follows is an expression, even if it starts with '-'\n";
  return help;
}

}  // namespace tdplot
