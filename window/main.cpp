#include <QApplication>
#include <exception>

#include "window/dialogs.h"
#include "window/tform1.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QApplication::setApplicationName("tdplot");
  try {
    tdplot::TForm1 form;
    form.show();
    return QApplication::exec();
  } catch (const std::exception& e) {
    tdplot::CurrentDialogs().ShowMessage(nullptr, QString::fromLocal8Bit(e.what()), tdplot::MessageKind::Error);
  } catch (...) {
    tdplot::CurrentDialogs().ShowMessage(nullptr, QStringLiteral("Unexpected error"), tdplot::MessageKind::Error);
  }
  // Only a start-up that threw comes here.
  return 1;
}
