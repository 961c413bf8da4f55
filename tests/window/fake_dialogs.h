// Dialogs for the window tests: each records what it was asked and
// answers from what the test put in, without a user and without blocking.
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>

#include "window/dialogs.h"

namespace tdplot::testing_support {

class FakeDialogs final : public Dialogs {
 public:
  QString SaveFileName(QWidget*, const QString& filter) override {
    saveFilters << filter;
    if (duringSave) duringSave();
    return savePath;
  }
  void ShowMessage(QWidget*, const QString& text, MessageKind kind) override { messages << qMakePair(text, kind); }
  void ShowText(QWidget*, const QString& title, const QString& text) override { texts << qMakePair(title, text); }
  bool AskText(QWidget*, const QString& title, const QString&, QString& text) override {
    asked << qMakePair(title, text);
    if (answers.isEmpty()) return false;  // cancelled
    text = answers.takeFirst();
    return true;
  }

  QStringList answers;                   // the texts typed into AskText, in turn
  QList<QPair<QString, QString>> asked;  // title and the text offered
  QString savePath;
  std::function<void()> duringSave;
  QStringList saveFilters;
  QList<QPair<QString, MessageKind>> messages;
  QList<QPair<QString, QString>> texts;  // title and text of each text shown
};

}  // namespace tdplot::testing_support
