#include "cli/cli.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "frequency_view/frequency_plots.h"
#include "time_view/messages.h"
#include "time_view/plot_area.h"
#include "time_view/plot_command.h"
#include "texts/plot_report.h"
#include "session/plot_session.h"
#include "options/view_settings.h"
#include "expr/evaluate_trapped.h"
#include "expr/evaluator.h"
#include "expr/float_traps.h"
#include "texts/frequency_text.h"
#include "laplace/time_grid.h"
#include "picture_files/file_write.h"
#include "picture_files/jpeg_writer.h"
#include "picture_files/pgm_writer.h"
#include "picture_files/png_writer.h"

namespace tdplot {
namespace {

constexpr const char* kUsage =
    "Usage: tdplot-cli [OPTIONS] [EXPRESSION ...]\n"
    "Plots the time response f(t) of each transfer function F(s) onto one picture,\n"
    "as the tdplot window does, without a display.\n"
    "\n"
    "  -o, --output FILE   write the picture: .jpg/.jpeg (as Save Image), .png, .pgm\n"
    "      --run2          draw the coefficient-solver example after the expressions\n"
    "      --samples FILE  write the plotted samples as CSV (expression,k,t,f); - is stdout\n"
    "      --check         check each drawn curve against a second inversion method and\n"
    "                      print VERDICT<TAB>DEVIATION<TAB>T<TAB>EXPRESSION (ok, inaccurate\n"
    "                      or unknown; the largest difference and its time in seconds)\n"
    "      --response impulse|step\n"
    "                      plot the impulse response f(t) (default) or the step response\n"
    "      --span 10|auto|VALUE\n"
    "                      the time across the picture: 10 s (default), auto (fits every\n"
    "                      response drawn), or a time from 1 ns to 1e9 s (\"5 ms\", \"20us\",\n"
    "                      \"2.5e-3\"; units ns, us, \u00b5s, ms, s, ks)\n"
    "      --amplitude fixed|auto|VALUE\n"
    "                      the value at the top edge: 1.28 with the range check \u00b11.1\n"
    "                      (default), auto (fits every curve drawn), or a number from 1e-12\n"
    "                      to 1e12 with the range check at 110/128 of it\n"
    "      --scale         after each drawn expression print SPAN<TAB>FULLSCALE<TAB>EXPRESSION,\n"
    "                      the time span (s) and top value the picture now has\n"
    "      --view time|frequency\n"
    "                      the time response (default) or the frequency response: magnitude\n"
    "                      (dB) and phase (degrees) of F(jw) over a logarithmic axis\n"
    "      --freq-range auto|WMIN,WMAX\n"
    "                      the frequencies across the picture: auto (default, fits every\n"
    "                      curve) or WMIN,WMAX with 0 < WMIN < WMAX <= 1e12 WMIN\n"
    "      --freq-unit rad/s|Hz\n"
    "                      the frequency unit (default rad/s; Hz is w / 2 pi)\n"
    "      --freq-samples FILE\n"
    "                      write each curve's 400 columns as CSV\n"
    "                      (expression,k,w,magnitude_db,phase_deg); - is stdout\n"
    "      --freq-info     per drawn expression print WMIN WMAX BANDWIDTH PEAK_DB PEAK_W\n"
    "                      DC_DB GM_DB W_PC PM_DEG W_GC DB_TOP DB_DIV DEG_TOP DEG_DIV\n"
    "                      EXPRESSION, TAB-separated, nan where undefined\n"
    "      --freq-at W     per drawn expression print W MAGNITUDE_DB PHASE_DEG EXPRESSION;\n"
    "                      repeatable.  The --freq-* options need --view frequency, which\n"
    "                      takes none of --samples, --check, --run2, --scale\n"
    "      --eval TEXT     evaluate TEXT and print \"RE IM\"; repeatable, runs before plotting\n"
    "      --at RE,IM      bind s to RE + IM*i before each following --eval\n"
    "  -h, --help          show this help\n"
    "      --version       show the version\n"
    "  --                  what follows is an expression, even if it starts with '-'\n"
    "\n"
    "A failed expression's message on standard error may be followed by lines\n"
    "\"tdplot-cli: hint: ...\" (a likely typing mistake, which sample left the range).\n"
    "With no EXPRESSION, --eval, --run2 or -o there is nothing to do: exit status 2.\n"
    "Exit status: 0 success, 1 an expression or evaluation failed, 2 usage or file error.\n";

// What tdplot-cli says when it plots but nothing keeps the result.
constexpr const char* kNothingWritten =
    "nothing written: add -o FILE for the picture, --samples FILE, --check or --scale";
constexpr const char* kNothingWrittenFrequency =
    "nothing written: add -o FILE for the picture, --freq-samples FILE, --freq-info or --freq-at W";

// The window's hint that Auto amplitude would draw a curve, in this
// command's words.
constexpr const char* kAutoAmplitudeHint = "--amplitude auto draws it";

enum class PictureFormat { Jpeg, Png, Pgm };

struct Evaluation {
  std::string text;
  std::optional<Complex> at;
};

struct Options {
  std::vector<std::string> expressions;
  std::vector<Evaluation> evaluations;
  std::optional<std::string> output;
  PictureFormat format = PictureFormat::Png;
  std::optional<std::string> samplesPath;
  ViewSettings view;
  // The frequency view's outputs.
  std::optional<std::string> freqSamplesPath;
  bool freqInfo = false;
  std::vector<double> freqAt;
  std::optional<std::string> frequencyOption;  // the first --freq-* option given
  bool run2 = false;
  bool check = false;
  bool scale = false;
  bool help = false;
  bool version = false;
};

struct UsageError {
  std::string message;
};

bool EndsWithNoCase(std::string_view text, std::string_view ending) {
  if (text.size() < ending.size()) return false;
  text.remove_prefix(text.size() - ending.size());
  for (std::size_t i = 0; i < ending.size(); ++i) {
    const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
    if (c != ending[i]) return false;
  }
  return true;
}

std::optional<PictureFormat> FormatOf(std::string_view path) {
  struct Ending {
    const char* ending;
    PictureFormat format;
  };
  static constexpr Ending kEndings[] = {{".jpg", PictureFormat::Jpeg},
                                        {".jpeg", PictureFormat::Jpeg},
                                        {".png", PictureFormat::Png},
                                        {".pgm", PictureFormat::Pgm}};
  for (const Ending& e : kEndings) {
    if (EndsWithNoCase(path, e.ending)) return e.format;
  }
  return std::nullopt;
}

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

// Reads the command line; throws UsageError.
Options ParseOptions(int argc, const char* const* argv) {
  Options options;
  std::optional<Complex> at;
  bool onlyExpressions = false;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (onlyExpressions || arg.empty() || arg[0] != '-' || arg == "-") {
      options.expressions.push_back(arg);
      continue;
    }
    if (arg == "--") {
      onlyExpressions = true;
      continue;
    }
    // "--name=value" and "--name value" alike.
    std::optional<std::string> inlineValue;
    if (arg.rfind("--", 0) == 0) {
      if (const std::size_t eq = arg.find('='); eq != std::string::npos) {
        inlineValue = arg.substr(eq + 1);
        arg.resize(eq);
      }
    }
    const auto value = [&]() -> std::string {
      if (inlineValue) return *inlineValue;
      if (i + 1 >= argc) throw UsageError{"option " + arg + " needs a value"};
      return argv[++i];
    };
    const auto flag = [&]() {
      if (inlineValue) throw UsageError{"option " + arg + " takes no value"};
    };
    if (arg == "-o" || arg == "--output") {
      options.output = value();
      const auto format = FormatOf(*options.output);
      if (!format) throw UsageError{"cannot tell the picture format of '" + *options.output +
                                    "': use .jpg, .jpeg, .png or .pgm"};
      options.format = *format;
    } else if (arg == "--samples") {
      options.samplesPath = value();
    } else if (arg == "--eval") {
      options.evaluations.push_back({value(), at});
    } else if (arg == "--at") {
      const std::string pair = value();
      at = ParseComplexPair(pair);
      if (!at) throw UsageError{"--at wants RE,IM (two numbers), not '" + pair + "'"};
    } else if (arg == "--run2") {
      flag();
      options.run2 = true;
    } else if (arg == "--check") {
      flag();
      options.check = true;
    } else if (arg == "--scale") {
      flag();
      options.scale = true;
    } else if (arg == "--freq-samples") {
      options.freqSamplesPath = value();
      if (!options.frequencyOption) options.frequencyOption = arg;
    } else if (arg == "--freq-info") {
      flag();
      options.freqInfo = true;
      if (!options.frequencyOption) options.frequencyOption = arg;
    } else if (arg == "--freq-at") {
      const std::string text = value();
      double w = 0;
      std::string error;
      if (!ParseFrequencyValue(text, w, error)) throw UsageError{arg + ": " + error};
      options.freqAt.push_back(w);
      if (!options.frequencyOption) options.frequencyOption = arg;
    } else if (IsViewOption(arg)) {
      if (IsFrequencyOption(arg) && !options.frequencyOption) options.frequencyOption = arg;
      std::string error;
      if (!ParseViewOption(arg, value(), options.view, error)) throw UsageError{error};
    } else if (arg == "-h" || arg == "--help") {
      flag();
      options.help = true;
    } else if (arg == "--version") {
      flag();
      options.version = true;
    } else {
      throw UsageError{"unknown option " + arg};
    }
  }
  if (options.view.view == ViewKind::Frequency) {
    static constexpr const char* kTimeOnly[] = {"--samples", "--check", "--run2", "--scale"};
    const bool given[] = {options.samplesPath.has_value(), options.check, options.run2, options.scale};
    for (std::size_t i = 0; i < std::size(given); ++i) {
      if (given[i]) throw UsageError{std::string(kTimeOnly[i]) + " belongs to the time view, not --view frequency"};
    }
    if (options.freqSamplesPath == "-" && (options.freqInfo || !options.freqAt.empty())) {
      throw UsageError{"--freq-samples - and --freq-info or --freq-at all write to standard output"};
    }
  } else if (options.frequencyOption) {
    throw UsageError{*options.frequencyOption + " needs --view frequency"};
  }
  // The verdict lines and the CSV would share standard output.
  if (options.check && options.samplesPath == "-") throw UsageError{"--check and --samples - both write to standard output"};
  if (options.scale && options.samplesPath == "-") throw UsageError{"--scale and --samples - both write to standard output"};
  return options;
}

// Nothing to do: no text to plot or evaluate, and no picture to write.
bool HasWork(const Options& options) {
  return !options.expressions.empty() || !options.evaluations.empty() || options.run2 || options.output;
}

// Whether anything that plotting computes reaches a file or the output.
bool WritesPlots(const Options& options) {
  if (options.view.view == ViewKind::Frequency) {
    return options.output || options.freqSamplesPath || options.freqInfo || !options.freqAt.empty();
  }
  return options.output || options.samplesPath || options.check || options.scale;
}

// Expressions plotted for nothing: the line that names what writes.
void SayIfNothingWritten(const Options& options, std::ostream& err) {
  if (options.expressions.empty() || WritesPlots(options)) return;
  err << "tdplot-cli: " << (options.view.view == ViewKind::Frequency ? kNothingWrittenFrequency : kNothingWritten)
      << "\n";
}

// Runs one --eval; returns the error text, empty on success.
std::string RunEvaluation(const Evaluation& evaluation, std::ostream& out) {
  if (evaluation.text.size() >= kExpressionCapacity) return ExpressionTooLongText(evaluation.text.size());
  if (evaluation.at) SetVariable("s", *evaluation.at);
  const TrappedEvaluation job = EvaluateTrapped(evaluation.text.c_str());
  if (job.fault != CommandFault::None) return FaultMessage(job.fault);
  if (job.status != StatusOk) return EvaluationErrorText(job.status, job.errorOffset);
  char line[80];
  std::snprintf(line, sizeof line, "%.17g %.17g\n", job.result.re, job.result.im);
  out << line;
  return {};
}

// VERDICT<TAB>DEVIATION<TAB>T<TAB>EXPRESSION
void PrintCheck(const CurveCheck& check, const std::string& expression, std::ostream& out) {
  static constexpr const char* kVerdicts[] = {"ok", "inaccurate", "unknown"};
  char line[96];
  std::snprintf(line, sizeof line, "%s\t%.3g\t%.4g\t", kVerdicts[static_cast<int>(check.verdict)], check.deviation,
                check.time);
  out << line << expression << "\n";
}

// SPAN<TAB>FULLSCALE<TAB>EXPRESSION
void PrintScale(const PlotScale& scale, const std::string& expression, std::ostream& out) {
  char line[64];
  std::snprintf(line, sizeof line, "%.6g\t%.6g\t", scale.span, scale.fullScale);
  out << line << expression << "\n";
}

void AppendSamples(std::string& csv, std::size_t expression, const PlotScale& scale, const std::vector<double>& samples) {
  char line[96];
  WalkTimeGrid(scale.Step(), scale.End(), scale.Step(), static_cast<int>(samples.size()), [&](int k, double t) {
    std::snprintf(line, sizeof line, "%zu,%d,%.17g,%.17g\n", expression, k, t, samples[static_cast<std::size_t>(k)]);
    csv += line;
  });
}

std::vector<std::uint8_t> EncodePicture(const IndexedBitmap& picture, PictureFormat format, std::string& error) {
  switch (format) {
    case PictureFormat::Jpeg: {
      std::vector<std::uint8_t> jpeg;
      if (!EncodeJpeg(picture, kJpegQuality, jpeg, error)) jpeg.clear();
      return jpeg;
    }
    case PictureFormat::Pgm:
      return EncodePgm(picture);
    case PictureFormat::Png:
      break;
  }
  // libpng refuses only a picture without pixels, which this one is not;
  // running out of memory is the real case.
  try {
    return EncodePng(picture);
  } catch (const std::exception& e) {
    error = e.what();
    return {};
  }
}

// Writes text to path ("-": out); false with a message on err.
bool WriteText(const std::string& path, const std::string& text, std::ostream& out, std::ostream& err) {
  if (path == "-") {
    out << text;
    return true;
  }
  std::string error;
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  if (WriteFileWhole(path, {bytes, text.size()}, error)) return true;
  err << "tdplot-cli: " << error << "\n";
  return false;
}

bool WritePicture(const Options& options, const IndexedBitmap& picture, std::ostream& err) {
  std::string error;
  const std::vector<std::uint8_t> data = EncodePicture(picture, options.format, error);
  if (data.empty() || !WriteFileWhole(*options.output, data, error)) {
    err << "tdplot-cli: " << error << "\n";
    return false;
  }
  return true;
}

// The frequency view: every expression plotted, then the lines and files,
// all describing the picture as it ends up.
int RunFrequencyView(const Options& options, XImage3Store& store, std::ostream& out, std::ostream& err) {
  FrequencyPlots plots(store, 0);
  plots.SetSettings(options.view.frequency);
  plots.Clear();
  bool failed = false;
  std::vector<std::size_t> drawn;  // position of each curve's expression
  for (std::size_t i = 0; i < options.expressions.size(); ++i) {
    const FrequencyPlotReport report = plots.Plot(options.expressions[i]);
    if (!report.drawn) {
      err << "tdplot-cli: " << options.expressions[i] << ": " << report.message << "\n";
      for (const std::string& hint : RejectedTextHints(options.expressions[i], report.status)) {
        err << "tdplot-cli: hint: " << hint << "\n";
      }
      failed = true;
      continue;
    }
    drawn.push_back(i);
  }
  const double perUnit = RadPerUnit(plots.Range().unit);
  std::string csv = FrequencySamplesHeader(plots.Range().unit);
  for (int c = 0; c < plots.CurveCount(); ++c) {
    const FrequencyCurve& curve = plots.Curve(c);
    AppendFrequencySamples(csv, drawn[static_cast<std::size_t>(c)], curve.columns);
    if (options.freqInfo) out << FrequencyInfoLine(plots.Range(), curve.readouts, plots.Axes(), curve.text);
    for (const double w : options.freqAt) out << FrequencyAtLine(w, plots.ValueAt(curve, w * perUnit), curve.text);
  }
  SayIfNothingWritten(options, err);
  int status = failed ? 1 : 0;
  if (options.freqSamplesPath && !WriteText(*options.freqSamplesPath, csv, out, err)) status = 2;
  if (options.output && !WritePicture(options, store.Bitmaps[0], err)) status = 2;
  return status;
}

}  // namespace

int RunCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  Options options;
  try {
    options = ParseOptions(argc, argv);
  } catch (const UsageError& e) {
    err << "tdplot-cli: " << e.message << "\nTry 'tdplot-cli --help'.\n";
    return 2;
  }
  if (options.help) {
    out << kUsage;
    return 0;
  }
  if (options.version) {
    out << "tdplot-cli " << TDPLOT_VERSION << "\n";
    return 0;
  }

  if (!HasWork(options)) {
    err << "tdplot-cli: nothing to do: give an EXPRESSION, --eval TEXT, --run2 or -o FILE\n" << kUsage;
    return 2;
  }

  bool failed = false;
  const auto report = [&](const std::string& what, const std::string& message) {
    err << "tdplot-cli: " << what << ": " << message << "\n";
    failed = true;
  };
  // What the window's status line adds to a failed Plot, one line each.
  const auto hint = [&](const std::string& text) { err << "tdplot-cli: hint: " << text << "\n"; };

  for (const Evaluation& evaluation : options.evaluations) {
    if (std::string error = RunEvaluation(evaluation, out); !error.empty()) report(evaluation.text, error);
  }

  XImage3Store store(1);
  SetUpPlotArea(store);
  if (options.view.view == ViewKind::Frequency) {
    const int status = RunFrequencyView(options, store, out, err);
    return failed && status == 0 ? 1 : status;
  }
  PlotSession session(store);
  session.SetView(options.view);

  std::string csv = "expression,k,t,f\n";
  for (std::size_t i = 0; i < options.expressions.size(); ++i) {
    const std::string& expression = options.expressions[i];
    const PlotReport plot = session.Plot(expression);
    if (plot.outcome.kind == PlotOutcome::NothingToDraw) {
      // A note, not a failure: the text holds, it has no curve at this view.
      err << "tdplot-cli: " << expression << ": " << plot.outcome.message << "\n";
      continue;
    }
    if (plot.outcome.sampled) AppendSamples(csv, i, plot.sampledAt, plot.samples);
    if (plot.outcome.kind != PlotOutcome::Drawn) {
      report(expression, plot.outcome.message);
      for (const std::string& text : PlotFailureHints(expression, plot)) hint(text);
      if (plot.autoAmplitudeFits) hint(kAutoAmplitudeHint);
      continue;
    }
    if (options.check) PrintCheck(plot.check, expression, out);
    if (options.scale) PrintScale(plot.scale, expression, out);
  }
  if (options.run2) {
    if (std::string error = session.Run2(); !error.empty()) report("--run2", error);
  }

  SayIfNothingWritten(options, err);

  int status = failed ? 1 : 0;
  if (options.samplesPath && !WriteText(*options.samplesPath, csv, out, err)) status = 2;
  if (options.output && !WritePicture(options, store.Bitmaps[0], err)) status = 2;
  return status;
}

}  // namespace tdplot
