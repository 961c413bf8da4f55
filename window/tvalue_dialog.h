// The dialog of the View menu's "Other..." items: a prompt, a one-line box
// and OK and Cancel.  OK hands the text to a check; a refused text keeps
// the dialog open with the text as typed and the check's message under the
// box, so that the user corrects it instead of typing it again.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>

class QLabel;
class QLineEdit;

namespace tdplot {

class TValueDialog : public QDialog {
  Q_OBJECT

 public:
  // The message for a refused text; empty when the text is taken.
  using Check = std::function<QString(const QString& text)>;

  TValueDialog(QWidget* parent, const QString& title, const QString& prompt, const QString& text, Check check);

  QString Text() const;
  // The message of the latest refused text; empty before any.
  QString Message() const;

  void accept() override;

 private:
  QLineEdit* edit_ = nullptr;
  QLabel* message_ = nullptr;
  Check check_;
};

}  // namespace tdplot
