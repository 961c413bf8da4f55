// tdplot-cli: the window's work without a display, for scripts.  Every
// computation and every pixel comes from the same command code as the
// window; this file only reads the command line and writes the results.
#pragma once

#include <iosfwd>

namespace tdplot {

// Exit status: 0 all succeeded, 1 an expression or evaluation failed,
// 2 a usage error or a file that could not be written.
int RunCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace tdplot
