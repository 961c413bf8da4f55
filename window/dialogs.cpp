/*
 * Supplies the Qt implementation of Dialogs and the choice between it and a test's replacement.
 * QtDialogs answers each call with a modal Qt dialog, while the base class builds its file-type
 * and checked-text fallbacks from the pure virtual calls. CurrentDialogs returns the installed
 * object when one is set, else a QtDialogs created on first use. InstallDialogs only sets or
 * clears that pointer.
 */
#include "window/dialogs.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QVBoxLayout>

#include "time_view/messages.h"
#include "window/tvalue_dialog.h"

namespace tdplot {
namespace {

class QtDialogs final : public Dialogs {
 public:
  QString SaveFileName(QWidget* parent, const QString& filter) override {
    // Starts empty, so no filter is preselected, and the type chosen is dropped.
    QString selected;
    return SaveFileNameOfType(parent, filter, selected);
  }

  QString SaveFileNameOfType(QWidget* parent, const QString& filter, QString& selectedFilter) override {
    QFileDialog dialog(parent, QString(), QDir::currentPath(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    dialog.setOption(QFileDialog::ReadOnly, false);
    dialog.setDefaultSuffix(QString());
    // Preselects only a filter the caller passed; an empty one leaves Qt's default.
    if (!selectedFilter.isEmpty()) dialog.selectNameFilter(selectedFilter);
    // Cancel, or an accept without a file, gives an empty name and leaves selectedFilter as it
    // was.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    selectedFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles().constFirst();
  }

  void ShowMessage(QWidget* parent, const QString& text, MessageKind kind) override {
    QMessageBox box(kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                    QApplication::applicationDisplayName(), text, QMessageBox::Ok, parent);
    box.exec();
  }

  void ShowText(QWidget* parent, const QString& title, const QString& text) override {
    QDialog dialog(parent);
    dialog.setWindowTitle(title);
    auto* layout = new QVBoxLayout(&dialog);
    auto* view = new QPlainTextEdit(text, &dialog);
    view->setReadOnly(true);
    view->setLineWrapMode(QPlainTextEdit::NoWrap);
    view->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    layout->addWidget(view);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    dialog.resize(640, 480);
    dialog.exec();
  }

  bool AskText(QWidget* parent, const QString& title, const QString& label, QString& text) override {
    bool accepted = false;
    const QString answer = QInputDialog::getText(parent, title, label, QLineEdit::Normal, text, &accepted);
    // text seeds the field and is changed only on OK.
    if (accepted) text = answer;
    return accepted;
  }

  bool AskCheckedText(QWidget* parent, const QString& title, const QString& label, QString& text,
                      const TextCheck& check) override {
    TValueDialog dialog(parent, title, label, text, check);
    if (dialog.exec() != QDialog::Accepted) return false;
    text = dialog.Text();
    return true;
  }
};

Dialogs* g_installed = nullptr;

}  // namespace

// Reports no type, so selectedFilter stays as given.
QString Dialogs::SaveFileNameOfType(QWidget* parent, const QString& filter, QString&) {
  return SaveFileName(parent, filter);
}

bool Dialogs::AskCheckedText(QWidget* parent, const QString& title, const QString& label, QString& text,
                             const TextCheck& check) {
  if (!AskText(parent, title, label, text)) return false;
  // text already holds what was typed, so a refusal still leaves it there; an empty message means
  // check took it.
  const QString message = check(text);
  if (message.isEmpty()) return true;
  // Round-trips through std::string to apply the same full-stop rule as other error boxes.
  ShowMessage(parent, QString::fromStdString(WithFullStop(message.toStdString())), MessageKind::Error);
  return false;
}

Dialogs& CurrentDialogs() {
  static QtDialogs real;
  // Read on every call, so an install or a reset to nullptr takes effect at the next dialog.
  return g_installed ? *g_installed : real;
}

void InstallDialogs(Dialogs* dialogs) { g_installed = dialogs; }

}  // namespace tdplot
