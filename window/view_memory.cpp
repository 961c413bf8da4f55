/*
 * Loads and stores the view in a per-user native QSettings store under the view group, turning its
 * keys and values into the SettingEntry pairs that remembered_view.h reads and writes.
 */
#include "window/view_memory.h"

#include <QSettings>
#include <QStringList>
#include <vector>

#include "options/remembered_view.h"

namespace tdplot {
namespace {

constexpr const char* kGroup = "view";
constexpr const char* kOrganisation = "tdplot";
constexpr const char* kApplication = "tdplot";

}  // namespace

ViewSettings RememberedView() {
  QSettings settings(QSettings::NativeFormat, QSettings::UserScope, kOrganisation, kApplication);
  ViewSettings view;
  // An unreadable or malformed store gives the defaults without reading any key.
  if (settings.status() != QSettings::NoError) return view;
  settings.beginGroup(kGroup);
  std::vector<SettingEntry> entries;
  // Every key of the group is handed over, known or not; ViewFromEntries decides which it uses.
  for (const QString& key : settings.childKeys()) {
    const QVariant value = settings.value(key);
    // An unquoted "1, 1000 Hz" reads back as a list: it is the same text.
    const QString text = value.typeId() == QMetaType::QStringList ? value.toStringList().join(", ") : value.toString();
    entries.push_back({key.toStdString(), text.toStdString()});
  }
  ViewFromEntries(entries, view);  // a damaged entry leaves the defaults
  return view;
}

void RememberView(const ViewSettings& view) {
  QSettings settings(QSettings::NativeFormat, QSettings::UserScope, kOrganisation, kApplication);
  settings.beginGroup(kGroup);
  for (const SettingEntry& entry : RememberedEntries(view)) {
    settings.setValue(QString::fromStdString(entry.key), QString::fromStdString(entry.value));
  }
  settings.endGroup();
  // Writes the values to the store now, not only when settings is destroyed.
  settings.sync();
}

}  // namespace tdplot
