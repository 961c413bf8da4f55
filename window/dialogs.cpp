#include "window/dialogs.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>

namespace tdplot {
namespace {

class QtDialogs final : public Dialogs {
 public:
  QString SaveFileName(QWidget* parent, const QString& filter) override {
    QFileDialog dialog(parent, QString(), QDir::currentPath(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setOption(QFileDialog::ReadOnly, false);
    dialog.setDefaultSuffix(QString());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return dialog.selectedFiles().constFirst();
  }

  void ShowMessage(QWidget* parent, const QString& text, MessageKind kind) override {
    QMessageBox box(kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                    QApplication::applicationDisplayName(), text, QMessageBox::Ok, parent);
    box.exec();
  }

  bool AskText(QWidget* parent, const QString& title, const QString& label, QString& text) override {
    bool accepted = false;
    const QString answer = QInputDialog::getText(parent, title, label, QLineEdit::Normal, text, &accepted);
    if (accepted) text = answer;
    return accepted;
  }
};

Dialogs* g_installed = nullptr;

}  // namespace

Dialogs& CurrentDialogs() {
  static QtDialogs real;
  return g_installed ? *g_installed : real;
}

void InstallDialogs(Dialogs* dialogs) { g_installed = dialogs; }

}  // namespace tdplot
