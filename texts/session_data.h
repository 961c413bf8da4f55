// The data behind what a plot session shows, as CSV for a spreadsheet:
// every curve since Clear in a column of its own at the view's sample
// points (in the time view samples 0 .. 199, up to t = S).  A first line "# TITLE" says what the columns are (the response,
// span and method of the time view; the frequency view and its unit), the
// second names them: "t" and one column per expression (in seconds and
// the curve's values) in the time view; "w" (or "f" in Hz) and a "dB" and
// a "deg" column per expression in the frequency view.  Expressions are
// quoted as CSV quotes text.  Numbers are %.17g, "nan" where a curve has no
// value; a curve with no samples at the view (a constant F, a sampling
// that failed) has empty cells.
#pragma once

#include <string>
#include <string_view>

#include "session/plot_session.h"

namespace tdplot {

// title: what the first line says (SessionTitle of session_figure.h).
std::string SessionDataCsv(const PlotSession& session, std::string_view title);

// text as one CSV field: in double quotes, each quote doubled.
std::string CsvField(std::string_view text);

}  // namespace tdplot
