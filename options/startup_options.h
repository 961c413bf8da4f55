// tdplot's command line: the view to start in and a text for the
// expression box.  The options come from the one option table
// (option_table.h).  Qt takes its own options (-platform, -style, ...)
// before these are read.
#pragma once

#include <optional>
#include <string>

#include "options/view_settings.h"

namespace tdplot {

struct StartupOptions {
  ViewSettings view;
  std::optional<std::string> expression;
  bool help = false;
  bool version = false;
};

// Usage, for --help.
std::string WindowUsage();

// Reads argv[1..argc-1]: the view options (as tdplot-cli takes them, "--span
// 5ms" or "--span=5ms"), -h/--help, --version, "--", and at most one
// EXPRESSION.  False with a message naming the problem.
bool ParseStartupOptions(int argc, const char* const* argv, StartupOptions& options, std::string& error);

// Whether the command line asks for --help or --version (the first of them
// before "--"): those answer before the window, and Qt, exist.  Reads
// nothing else.
enum class EarlyAnswer { None, Help, Version };
EarlyAnswer AsksForHelpOrVersion(int argc, const char* const* argv);

}  // namespace tdplot
