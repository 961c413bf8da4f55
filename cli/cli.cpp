#include "cli/cli.h"

#include "cli/cli_options.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "figure/figure_file.h"
#include "figure/session_figure.h"
#include "frequency_view/frequency_plots.h"
#include "time_view/messages.h"
#include "time_view/plot_area.h"
#include "time_view/plot_command.h"
#include "texts/plot_report.h"
#include "session/plot_session.h"
#include "options/view_settings.h"
#include "expr/evaluate_trapped.h"
#include "expr/evaluator_state.h"
#include "expr/expression.h"
#include "texts/frequency_text.h"
#include "texts/structure_lines.h"
#include "texts/step_metrics_text.h"
#include "metrics/curve_step_metrics.h"
#include "laplace/time_grid.h"
#include "picture_files/file_write.h"
#include "picture_files/picture_encode.h"

namespace tdplot {
namespace {

// What tdplot-cli says when it plots but nothing keeps the result.
constexpr const char* kNothingWritten =
    "nothing written: add -o FILE for the picture, --samples FILE, --check or --scale";
constexpr const char* kNothingWrittenFrequency =
    "nothing written: add -o FILE for the picture, --freq-samples FILE, --freq-info or --freq-at W";

// The window's hints that Auto amplitude or the accurate method would draw
// a curve, in this command's words.
constexpr const char* kAutoAmplitudeHint = "--amplitude auto draws it";
constexpr const char* kAccurateMethodHint = "--method accurate draws it";

// Nothing to do: no text to plot or evaluate, and no picture to write.
bool HasWork(const CliOptions& options) {
  return !options.expressions.empty() || !options.evaluations.empty() || options.run2 || options.output ||
         options.figure;
}

// Whether anything that plotting computes reaches a file or the output.
bool WritesPlots(const CliOptions& options) {
  if (options.view.view == ViewKind::Frequency) {
    return options.output || options.figure || options.freqSamplesPath || options.freqInfo ||
           !options.freqAt.empty();
  }
  return options.output || options.figure || options.samplesPath || options.check || options.scale ||
         options.structure || options.poles || options.stepInfo;
}

// Expressions plotted for nothing: the line that names what writes.
void SayIfNothingWritten(const CliOptions& options, std::ostream& err) {
  if (options.expressions.empty() || WritesPlots(options)) return;
  err << "tdplot-cli: " << (options.view.view == ViewKind::Frequency ? kNothingWrittenFrequency : kNothingWritten)
      << "\n";
}

// Runs one --eval against the session's variables; returns the error
// text, empty on success.
std::string RunEvaluation(const CliEvaluation& evaluation, EvaluatorState& variables, std::ostream& out) {
  if (evaluation.text.size() >= kExpressionCapacity) return ExpressionTooLongText(evaluation.text.size());
  if (evaluation.at) StoreVariable(variables, "s", 1, *evaluation.at);
  const Expression expression(evaluation.text.c_str());
  const TrappedEvaluation job = EvaluateTrapped(expression, variables);
  if (job.Failed()) return job.Text();
  char line[80];
  std::snprintf(line, sizeof line, "%.17g %.17g\n", job.result.re, job.result.im);
  out << line;
  return {};
}

// VERDICT<TAB>DEVIATION<TAB>T<TAB>EXPRESSION; for an exact curve the
// deviation is the self-check's mismatch and T is nan.
void PrintCheck(const CurveCheck& check, const std::string& expression, std::ostream& out) {
  static constexpr const char* kVerdicts[] = {"ok", "inaccurate", "unknown", "exact"};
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

// Writes bytes to path ("-": out), whole or not at all; false with a
// message on err that gives the system's reason.
bool WriteBytes(const std::string& path, std::span<const std::uint8_t> bytes, std::ostream& out, std::ostream& err) {
  if (path == "-") {
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return true;
  }
  std::string error;
  std::string reason;
  if (WriteFileWhole(path, bytes, error, &reason)) return true;
  err << "tdplot-cli: " << error << (reason.empty() ? "" : ": " + reason) << "\n";
  return false;
}

bool WriteText(const std::string& path, const std::string& text, std::ostream& out, std::ostream& err) {
  return WriteBytes(path, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}, out, err);
}

bool WritePicture(const CliOptions& options, const IndexedBitmap& picture, std::ostream& out, std::ostream& err) {
  const EncodedPicture encoded = EncodePicture(picture, options.format);
  if (!encoded.Ok()) {
    err << "tdplot-cli: " << encoded.error << "\n";
    return false;
  }
  return WriteBytes(*options.output, encoded.bytes, out, err);
}

// The figure of the view shown, as the session has it after all plotting.
bool WriteFigureFile(const CliOptions& options, const PlotSession& session, std::ostream& out, std::ostream& err) {
  const FigureBytes figure = WriteFigure(FigureOfSession(session, options.view.colourCurves), options.figureFormat,
                                         options.figureSize);
  if (!figure.error.empty()) {
    err << "tdplot-cli: " << figure.error << "\n";
    return false;
  }
  return WriteBytes(*options.figure, figure.bytes, out, err);
}

// The frequency view: every expression plotted through the session (so
// that variables carry over as in the window), then the lines and files,
// all describing the frequency picture as it ends up.
int RunFrequencyView(const CliOptions& options, PlotSession& session, const IndexedBitmap& picture,
                     std::ostream& out, std::ostream& err) {
  bool failed = false;
  std::vector<std::size_t> drawn;  // position of each curve's expression
  for (std::size_t i = 0; i < options.expressions.size(); ++i) {
    const FrequencyPlotReport report = session.Plot(options.expressions[i]).frequency;
    if (!report.drawn) {
      err << "tdplot-cli: " << options.expressions[i] << ": " << report.message << "\n";
      for (const std::string& hint : RejectedTextHints(options.expressions[i], report.failure, session.Variables())) {
        err << "tdplot-cli: hint: " << hint << "\n";
      }
      failed = true;
      continue;
    }
    drawn.push_back(i);
  }
  const FrequencyPlots& plots = *session.Frequency();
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
  if (options.output && !WritePicture(options, picture, out, err)) status = 2;
  if (options.figure && !WriteFigureFile(options, session, out, err)) status = 2;
  return status;
}

}  // namespace

int RunCli(int argc, const char* const* argv, std::ostream& out, std::ostream& err) {
  CliOptions options;
  if (std::string error; !ParseCliOptions(argc, argv, options, error)) {
    err << "tdplot-cli: " << error << "\nTry 'tdplot-cli --help'.\n";
    return 2;
  }
  if (options.help) {
    out << CliUsage();
    return 0;
  }
  if (options.version) {
    out << "tdplot-cli " << TDPLOT_VERSION << "\n";
    return 0;
  }

  if (!HasWork(options)) {
    err << "tdplot-cli: nothing to do: give an EXPRESSION, --eval TEXT, --run2 or -o FILE\n" << CliUsage();
    return 2;
  }

  bool failed = false;
  const auto report = [&](const std::string& what, const std::string& message) {
    err << "tdplot-cli: " << what << ": " << message << "\n";
    failed = true;
  };
  // What the window's status line adds to a failed Plot, one line each.
  const auto hint = [&](const std::string& text) { err << "tdplot-cli: hint: " << text << "\n"; };

  // Both pictures, as the window keeps them: the time view in bitmap 0,
  // the frequency view in bitmap 1.
  XImage3Store store(2);
  SetUpPlotArea(store);
  SetUpSecondPicture(store, 1);
  PlotSession session(store, 1);
  session.KeepAllSamples(options.samplesPath.has_value());
  session.Clear();
  session.SetView(options.view);

  // The evaluations first, in the variables the expressions then plot with.
  for (const CliEvaluation& evaluation : options.evaluations) {
    if (std::string error = RunEvaluation(evaluation, session.Variables(), out); !error.empty()) {
      report(evaluation.text, error);
    }
  }
  if (options.view.view == ViewKind::Frequency) {
    const int status = RunFrequencyView(options, session, store.Bitmaps[1], out, err);
    return failed && status == 0 ? 1 : status;
  }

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
      for (const std::string& text : PlotFailureHints(expression, plot, session.Variables())) hint(text);
      if (plot.autoAmplitudeFits) hint(kAutoAmplitudeHint);
      continue;
    }
    if (options.structure || options.poles) {
      const CurveStructure& structure = *session.LatestStructure();
      if (options.structure) out << StructureLines(structure, plot.sampledAt.response, expression);
      if (options.poles) out << PoleLines(structure, expression);
    }
    if (options.check) {
      PrintCheck(plot.check, expression, out);
      if (plot.check.verdict == Verdict::Inaccurate && plot.sampledAt.method == Method::FivePole) {
        hint(kAccurateMethodHint);
      }
    }
    // The step metrics, after the check and before the scale: numbers
    // about F from the accurate method, whichever method drew it and
    // whichever response the picture shows.
    if (const SessionCurve* curve = session.Latest(); options.stepInfo && curve != nullptr) {
      out << StepInfoLine(CurveStepMetrics(curve->expression, curve->before, *session.LatestStructure()), expression);
    }
    if (options.scale) PrintScale(plot.scale, expression, out);
  }
  if (options.run2) {
    if (std::string error = session.Run2(); !error.empty()) report("--run2", error);
  }

  SayIfNothingWritten(options, err);

  int status = failed ? 1 : 0;
  if (options.samplesPath && !WriteText(*options.samplesPath, csv, out, err)) status = 2;
  if (options.output && !WritePicture(options, store.Bitmaps[0], out, err)) status = 2;
  if (options.figure && !WriteFigureFile(options, session, out, err)) status = 2;
  return status;
}

}  // namespace tdplot
