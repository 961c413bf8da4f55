// The window's modal dialogs and message boxes go through Dialogs, so that
// tests can answer them without a user and without blocking.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace tdplot {

enum class MessageKind { Information, Error };

class Dialogs {
 public:
  virtual ~Dialogs() = default;
  // Opens in the current directory, never asks before replacing a file and
  // adds no suffix of its own.  Empty on cancel.
  virtual QString SaveFileName(QWidget* parent, const QString& filter) = 0;
  // The same for a filter of several types ("PNG (*.png);;SVG (*.svg)"),
  // which also gives the type chosen in selectedFilter.  Dialogs that
  // cannot tell ask with SaveFileName and leave selectedFilter as it was.
  virtual QString SaveFileNameOfType(QWidget* parent, const QString& filter, QString& selectedFilter);
  // A modal box with an OK button; Error shows the stop icon.
  virtual void ShowMessage(QWidget* parent, const QString& text, MessageKind kind) = 0;
  // A longer text to read (the Help menu's), in a fixed-pitch font, with a
  // Close button.
  virtual void ShowText(QWidget* parent, const QString& title, const QString& text) = 0;
  // A one-line text, starting from text; false on cancel.
  virtual bool AskText(QWidget* parent, const QString& title, const QString& label, QString& text) = 0;
  // A one-line text that check takes (check gives the message for a
  // refused text, empty for a taken one); false on cancel.  The Qt dialog
  // stays open after a refused text, with the text as typed and the
  // message under it.  Dialogs that cannot do that ask with AskText and
  // show a refused text's message in an error box, which ends the asking
  // with false.
  using TextCheck = std::function<QString(const QString& text)>;
  virtual bool AskCheckedText(QWidget* parent, const QString& title, const QString& label, QString& text,
                              const TextCheck& check);
};

// The dialogs in use: the real Qt ones unless a test installed others.
Dialogs& CurrentDialogs();
// Installs replacement dialogs (not owned); nullptr brings back Qt's.
void InstallDialogs(Dialogs* dialogs);

}  // namespace tdplot
