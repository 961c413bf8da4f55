// The view remembered between runs, in the user's configuration: the
// "view" group of tdplot/tdplot.conf under the XDG configuration folder
// ($XDG_CONFIG_HOME, by default ~/.config), written as remembered_view.h
// says.
#pragma once

#include "options/view_settings.h"

namespace tdplot {

// The view the last run remembered; the defaults when there is none, or
// when the file or any of its view entries is damaged.
ViewSettings RememberedView();
// Writes view over the remembered one.
void RememberView(const ViewSettings& view);

}  // namespace tdplot
