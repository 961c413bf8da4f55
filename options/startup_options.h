// tdplot's command line: the view to start in and a text for the
// expression box.  Nothing else survives a run, so there is nothing else
// to set.  Qt takes its own options (-platform, -style, ...) before these
// are read.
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
extern const char* const kWindowUsage;

// Reads argv[1..argc-1]: --response, --span, --amplitude, --view,
// --freq-range, --freq-unit (as tdplot-cli takes them, "--span 5ms" or "--span=5ms"), -h/--help, --version, "--",
// and at most one EXPRESSION.  False with a message naming the problem.
bool ParseStartupOptions(int argc, const char* const* argv, StartupOptions& options, std::string& error);

}  // namespace tdplot
