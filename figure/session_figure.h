// The figure of what a plot session shows: the view shown (time or
// frequency) with every curve since Clear that the view holds, in
// plotting order, their verdicts, the marks of their checks and the
// impulses of exact curves, titled and labelled as the window labels that
// view.  The window's Export
// Figure and tdplot-cli's --figure both draw it.
#pragma once

#include <string>

#include "figure/figure_model.h"
#include "options/view_settings.h"
#include "session/plot_session.h"

namespace tdplot {

// colour: each curve in its own colour, the k-th curve since Clear in
// curve colour k (as the pictures under Colour Curves); otherwise black and
// grey line styles.
FigureModel FigureOfSession(const PlotSession& session, bool colour);

// The title of the view shown: "Impulse response, span 10 s, method
// five-pole" (TimeFigureTitle), "Frequency response, rad/s".
std::string SessionTitle(const PlotSession& session);

// The method that computes the time view's curves, as the command line
// names it ("five-pole", "accurate").
std::string MethodName(const ViewSettings& settings);

}  // namespace tdplot
