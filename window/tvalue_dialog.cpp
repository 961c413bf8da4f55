/*
 * Builds the prompt, a one-line box, a hidden message label and OK and Cancel, then vets each OK
 * through the check before closing; Text and Message read the box and the label afterwards.
 */
#include "window/tvalue_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <utility>

namespace tdplot {

TValueDialog::TValueDialog(QWidget* parent, const QString& title, const QString& prompt, const QString& text,
                           Check check)
    : QDialog(parent), check_(std::move(check)) {
  setWindowTitle(title);
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(prompt, this);
  label->setWordWrap(true);
  layout->addWidget(label);
  edit_ = new QLineEdit(text, this);
  edit_->setObjectName("Value");
  // Selected so that the first keystroke replaces the shown value instead of adding to it.
  edit_->selectAll();
  label->setBuddy(edit_);
  layout->addWidget(edit_);
  message_ = new QLabel(this);
  message_->setObjectName("Message");
  message_->setWordWrap(true);
  message_->setTextFormat(Qt::PlainText);
  // Hidden until a text is refused, so a first try that is taken shows no empty row.
  message_->setVisible(false);
  layout->addWidget(message_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &TValueDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &TValueDialog::reject);
  // Wide enough for a long message to wrap into a few lines, not dozens.
  setMinimumWidth(420);
}

QString TValueDialog::Text() const { return edit_->text(); }

QString TValueDialog::Message() const { return message_->text(); }

void TValueDialog::accept() {
  // An empty check lets every text through; a non-empty message keeps the dialog open with the
  // text as typed.
  const QString message = check_ ? check_(edit_->text()) : QString();
  if (message.isEmpty()) {
    QDialog::accept();
    return;
  }
  message_->setText(message);
  message_->setVisible(true);
  edit_->setFocus();
}

}  // namespace tdplot
