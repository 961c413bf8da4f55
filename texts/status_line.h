// What the window says after each command: the status line under the
// buttons and, after a Plot that failed, the message box.  Plain text
// (UTF-8) built from the session's reports, for both views; the window
// only shows it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "expr/evaluator.h"
#include "session/plot_session.h"

namespace tdplot {

struct PlotFeedback {
  bool drawn = false;     // the picture changed: show it again
  std::string status;     // the status line
  std::string message;    // the message box's text; empty: no box
  bool errorBox = false;  // an error box (stop icon, full stop added), else an information box
};

// After session.Plot(text) gave report, in the view the session shows;
// after: the evaluator's state that the Plot left.  A text evaluated to its
// end says first what it assigned; a drawn curve gets how it was computed
// and its verdict (CurveStatusText: time) or readouts (frequency) and
// hints; a failed one its message in a box and the
// hints on the status line; a constant F with nothing to draw says so on
// the status line alone ("k = 0.5 stored; a constant F is an impulse at t
// = 0: nothing to draw").
PlotFeedback PlotFeedbackOf(std::string_view text, const PlotReport& report, const PlotSession& session,
                            const EvaluatorState& after);

// After session.SetView gave report: the latest curve's account
// (CurveStatusText) or readouts at the new view, and the curves the view
// left out.
std::string ViewStatusText(const ViewReport& report, const PlotSession& session);

// With the mouse over picture pixel (column, row), rows counted from the
// bottom, in the view shown: its readout (ReadoutText, FrequencyMouseText)
// of the latest curve or, under Colour Curves, of the curve nearest to the
// pointer in that column, named ("    curve 1/(s+1)"); "" outside the
// picture.
std::string MouseStatusText(const PlotSession& session, int column, int row);

// After File > Export Figure or Export Data: "Exported a.svg (800 x 500
// pt SVG, 12 KB)", what saying what the file holds, in whole kilobytes
// rounded up as Save Image says them; "Not exported: Permission denied"
// after a failed write, "" without the system's reason.
std::string ExportedText(const std::string& path, const std::string& what, std::size_t bytes);
std::string NotExportedText(const std::string& reason);
// "800 x 500 PNG" (pixels), "800 x 500 pt SVG" (points): a figure's size
// and format (upper case).
std::string FigureSizeText(std::string_view format, int width, int height, bool pixels);
// Export Data's file: the chosen name, with ".csv" added when its last
// part has no ending of its own.
std::string DataFileName(const std::string& chosen);

// The parts that are not empty, in order, joined by ".  ".
std::string JoinStatus(const std::vector<std::string>& parts);

}  // namespace tdplot
