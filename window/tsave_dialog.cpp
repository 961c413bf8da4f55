/*
 * Runs a save-file dialog through the current Dialogs with the stored filter.
 */
#include "window/tsave_dialog.h"

#include "window/dialogs.h"

namespace tdplot {

QString TSaveDialog::Execute(QWidget* parent) const { return CurrentDialogs().SaveFileName(parent, filter_); }

}  // namespace tdplot
