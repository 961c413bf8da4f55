// tdplot-cli's command line, read through the one option table
// (options/option_table.h) into the settings of one run.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "expr/complex.h"
#include "figure/figure_file.h"
#include "options/view_settings.h"
#include "picture_files/picture_encode.h"

namespace tdplot {

struct CliEvaluation {
  std::string text;
  std::optional<Complex> at;
};

struct CliOptions {
  std::vector<std::string> expressions;
  std::vector<CliEvaluation> evaluations;
  std::optional<std::string> output;
  PictureFormat format = PictureFormat::Png;
  std::optional<std::string> formatName;  // --format, for -o - or --figure -
  // --figure: its path and format (from the ending, or --format for "-"),
  // and its size.
  std::optional<std::string> figure;
  FigureFormat figureFormat = FigureFormat::Png;
  FigureSize figureSize;
  bool figureSizeGiven = false;
  std::optional<std::string> samplesPath;
  ViewSettings view;
  // The frequency view's outputs.
  std::optional<std::string> freqSamplesPath;
  bool freqInfo = false;
  std::vector<double> freqAt;
  std::optional<std::string> frequencyOption;  // the first --freq-* option given
  bool run2 = false;
  bool check = false;
  bool structure = false;
  bool poles = false;
  bool stepInfo = false;
  bool scale = false;
  bool help = false;
  bool version = false;
};

std::string CliUsage();

// Reads argv; false with the message of a usage error.
bool ParseCliOptions(int argc, const char* const* argv, CliOptions& options, std::string& error);

}  // namespace tdplot
