// What tdplot does with its command line once the window exists.
#pragma once

#include "options/startup_options.h"
#include "options/view_settings.h"

namespace tdplot {

class TForm1;

// Shows form at options.view (the remembered view with the command line's
// options over it) and with options.expression in its box, which is
// plotted once as soon as the window is up, without a key press: a text
// that fails shows its message as a Plot's would.  From then on every View
// choice is remembered on top of remembered, so that the command line's
// options hold for this run only.
void StartWindow(TForm1& form, const StartupOptions& options, const ViewSettings& remembered);

}  // namespace tdplot
