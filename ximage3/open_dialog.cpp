/*
 * Serves the open-file dialog: Qt's own, unless InstallOpenDialog has stored a non-null
 * replacement, which CurrentOpenDialog then returns instead.
 */
#include "ximage3/open_dialog.h"

#include <QDir>
#include <QFileDialog>

namespace tdplot {
namespace {

class QtOpenDialog final : public OpenDialog {
 public:
  QString OpenFileName(QWidget* parent, const QString& title, const QString& filter,
                       const QString& proposedName) override {
    // The proposed name is resolved against the current directory to give the dialog's starting
    // path.
    return QFileDialog::getOpenFileName(parent, title, QDir::current().filePath(proposedName), filter);
  }
};

OpenDialog* g_installed = nullptr;

}  // namespace

OpenDialog& CurrentOpenDialog() {
  static QtOpenDialog real;
  return g_installed ? *g_installed : real;
}

void InstallOpenDialog(OpenDialog* dialog) { g_installed = dialog; }

}  // namespace tdplot
