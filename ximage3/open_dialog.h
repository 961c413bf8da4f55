// The component's one dialog: the open-file dialog of LoadPalette.  It goes
// through OpenDialog so that tests can answer it without a user and
// without blocking.
#pragma once

#include <QString>

class QWidget;

namespace tdplot {

class OpenDialog {
 public:
  virtual ~OpenDialog() = default;
  // Proposes proposedName in the current directory; the chosen path, or an
  // empty string when the user cancels.
  virtual QString OpenFileName(QWidget* parent, const QString& title, const QString& filter,
                               const QString& proposedName) = 0;
};

// The dialog in use: Qt's unless a test installed another.
OpenDialog& CurrentOpenDialog();
// Installs a replacement (not owned); nullptr brings back Qt's.
void InstallOpenDialog(OpenDialog* dialog);

}  // namespace tdplot
