// The window's modal dialogs and message boxes go through Dialogs, so that
// tests can answer them without a user and without blocking.
#pragma once

#include <QString>

class QWidget;

namespace tdplot {

enum class MessageKind { Information, Error };

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // Opens in the current directory, never asks before replacing a file and
  // adds no suffix of its own.  Empty on cancel.
  virtual QString SaveFileName(QWidget* parent, const QString& filter) = 0;
  // A modal box with an OK button; Error shows the stop icon.
  virtual void ShowMessage(QWidget* parent, const QString& text, MessageKind kind) = 0;
  // A one-line text, starting from text; false on cancel.
  virtual bool AskText(QWidget* parent, const QString& title, const QString& label, QString& text) = 0;
};

// The dialogs in use: the real Qt ones unless a test installed others.
Dialogs& CurrentDialogs();
// Installs replacement dialogs (not owned); nullptr brings back Qt's.
void InstallDialogs(Dialogs* dialogs);

}  // namespace tdplot
