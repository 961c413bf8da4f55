/*
 * Reads tdplot's command line through the shared option table and hands every option but help and
 * version to the view parsers. AsksForHelpOrVersion instead scans argv as it stands, without the
 * table.
 */
#include "options/startup_options.h"

#include <string_view>

#include "options/option_table.h"

namespace tdplot {

std::string WindowUsage() {
  return "Usage: tdplot [OPTIONS] [EXPRESSION]\n"
         "Opens the window that plots the time response f(t) of a transfer function F(s),\n"
         "with EXPRESSION in its box.\n"
         "\n" +
         OptionsHelp(Program::Window);
}

bool ParseStartupOptions(int argc, const char* const* argv, StartupOptions& options, std::string& error) {
  CommandLine line;
  if (!ReadCommandLine(Program::Window, argc, argv, line, error)) return false;
  if (line.operands.size() > 1) {
    error = "more than one expression: '" + line.operands[0] + "' and '" + line.operands[1] + "'";
    return false;
  }
  if (!line.operands.empty()) options.expression = line.operands[0];
  for (const GivenOption& given : line.options) {
    switch (given.spec->id) {
      case OptionId::Help:
        options.help = true;
        break;
      case OptionId::Version:
        options.version = true;
        break;
      // Any option that is not a view option fails here with "unknown option". A bad value fails
      // the whole parse even when --help came before it.
      default:  // the window takes no other option than the view's
        if (!ParseViewOption(given.name, given.value, options.view, error)) return false;
        break;
    }
  }
  return true;
}

EarlyAnswer AsksForHelpOrVersion(int argc, const char* const* argv) {
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // Arguments after "--" are operands, so a "--help" there is an expression and does not count.
    if (arg == "--") break;
    if (arg == "-h" || arg == "--help") return EarlyAnswer::Help;
    if (arg == "--version") return EarlyAnswer::Version;
  }
  return EarlyAnswer::None;
}

}  // namespace tdplot
