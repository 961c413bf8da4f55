// tdplot-cli run in this process, on a fresh evaluator, with its standard
// output and error caught.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "expr/evaluator.h"

namespace tdplot::testing_support {

struct CliRun {
  int status;
  std::string out, err;
};

inline CliRun RunTool(const std::vector<std::string>& args) {
  ResetEvaluator();
  std::vector<const char*> argv{"tdplot-cli"};
  for (const std::string& a : args) argv.push_back(a.c_str());
  std::ostringstream out, err;
  const int status = RunCli(static_cast<int>(argv.size()), argv.data(), out, err);
  return {status, out.str(), err.str()};
}

}  // namespace tdplot::testing_support
