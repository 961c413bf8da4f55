#include "options/startup_options.h"

#include <string_view>

namespace tdplot {

const char* const kWindowUsage =
    "Usage: tdplot [OPTIONS] [EXPRESSION]\n"
    "Opens the window that plots the time response f(t) of a transfer function F(s),\n"
    "with EXPRESSION in its box.\n"
    "\n"
    "      --response impulse|step   start with the impulse (default) or step response\n"
    "      --span 10|auto|VALUE      the time across the picture: 10 s (default), auto,\n"
    "                                or a time from 1 ns to 1e9 s (\"5 ms\", \"20us\")\n"
    "      --amplitude fixed|auto|VALUE\n"
    "                                the value at the top edge: 1.28 (default), auto,\n"
    "                                or a number from 1e-12 to 1e12\n"
    "      --view time|frequency     start with the time response (default) or the\n"
    "                                frequency response (magnitude and phase of F(jw))\n"
    "      --freq-range auto|WMIN,WMAX\n"
    "                                the frequencies across the picture: auto (default)\n"
    "                                or WMIN,WMAX with 0 < WMIN < WMAX <= 1e12 WMIN\n"
    "      --freq-unit rad/s|Hz      the frequency unit (default rad/s)\n"
    "  -h, --help                    show this help\n"
    "      --version                 show the version\n"
    "  --                            what follows is the expression, even if it starts with '-'\n";

bool ParseStartupOptions(int argc, const char* const* argv, StartupOptions& options, std::string& error) {
  bool onlyExpression = false;
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (onlyExpression || arg.empty() || arg[0] != '-' || arg == "-") {
      if (options.expression) {
        error = "more than one expression: '" + *options.expression + "' and '" + std::string(arg) + "'";
        return false;
      }
      options.expression = std::string(arg);
      continue;
    }
    if (arg == "--") {
      onlyExpression = true;
    } else if (arg == "-h" || arg == "--help") {
      options.help = true;
    } else if (arg == "--version") {
      options.version = true;
    } else {
      // "--name=value" and "--name value" alike.
      std::string_view value;
      const std::size_t eq = arg.find('=');
      const std::string_view name = arg.substr(0, eq);
      if (!IsViewOption(name)) {
        error = "unknown option " + std::string(arg);
        return false;
      }
      if (eq != std::string_view::npos) {
        value = arg.substr(eq + 1);
      } else if (i + 1 < argc) {
        value = argv[++i];
      } else {
        error = "option " + std::string(name) + " needs a value";
        return false;
      }
      if (!ParseViewOption(name, value, options.view, error)) return false;
    }
  }
  return true;
}

}  // namespace tdplot
