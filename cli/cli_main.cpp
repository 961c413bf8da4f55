#include <iostream>

#include "cli/cli.h"
#include "figure/figure_file.h"

int main(int argc, char** argv) {
  const int status = tdplot::RunCli(argc, argv, std::cout, std::cerr);
  // Nothing else here uses fontconfig: what a figure left in its caches
  // goes, so that a leak checker sees a clean end.
  tdplot::ReleaseFontCaches();
  return status;
}
