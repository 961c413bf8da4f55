// The view as the user's configuration keeps it between runs: one entry
// per setting, named after its command-line option without the dashes and
// written in that option's own words ("span" = "0.005", "amplitude" =
// "auto", "freq-range" = "1, 1000 Hz"), so that the file reads like a
// command line and is read back by the same parsers.  The View menu's
// Colour Curves (tdplot-cli's flag --colour) is "colour-curves" = "on" or
// "off".
#pragma once

#include <string>
#include <vector>

#include "options/view_settings.h"

namespace tdplot {

struct SettingEntry {
  std::string key;
  std::string value;
};

// Every setting of view, exactly (numbers with 17 digits).
std::vector<SettingEntry> RememberedEntries(const ViewSettings& view);

// The view from entries: a setting without an entry keeps its default,
// and an entry with another key is left alone (a later version's).  False,
// leaving view as it was, when any entry does not read as its option reads
// it: a damaged configuration counts for nothing.
bool ViewFromEntries(const std::vector<SettingEntry>& entries, ViewSettings& view);

// "auto", or the typed range in the words the option reads: "0.1, 10000",
// "1, 1000 Hz" (the unit it was typed with, if any).
std::string FrequencyRangeText(const FrequencySettings& frequency);

}  // namespace tdplot
