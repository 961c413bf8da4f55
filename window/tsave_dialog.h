// The window's save-file dialog, configured once when the window is built:
// its filter, opening in the current directory, replacing a file without a
// prompt and adding no suffix of its own.  Each Execute runs it modally
// through Dialogs, so tests can answer it.
#pragma once

#include <QString>
#include <utility>

class QWidget;

namespace tdplot {

class TSaveDialog {
 public:
  explicit TSaveDialog(QString filter) : filter_(std::move(filter)) {}

  const QString& Filter() const { return filter_; }
  // The chosen path, or an empty string when the user cancels.
  QString Execute(QWidget* parent) const;

 private:
  QString filter_;
};

}  // namespace tdplot
