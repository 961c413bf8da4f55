#include <QApplication>
#include <cstdio>
#include <exception>
#include <string>

#include "options/startup_options.h"
#include "window/dialogs.h"
#include "window/startup.h"
#include "window/tform1.h"
#include "window/view_memory.h"

int main(int argc, char** argv) {
  // --help and --version answer without a display.
  switch (tdplot::AsksForHelpOrVersion(argc, argv)) {
    case tdplot::EarlyAnswer::Help:
      std::fputs(tdplot::WindowUsage().c_str(), stdout);
      return 0;
    case tdplot::EarlyAnswer::Version:
      std::printf("tdplot %s\n", TDPLOT_VERSION);
      return 0;
    case tdplot::EarlyAnswer::None:
      break;
  }
  QApplication app(argc, argv);  // takes Qt's own options out of argv
  QApplication::setApplicationName("tdplot");
  // The options given override the remembered view, each its own part.
  const tdplot::ViewSettings remembered = tdplot::RememberedView();
  tdplot::StartupOptions options;
  options.view = remembered;
  std::string error;
  if (!tdplot::ParseStartupOptions(argc, argv, options, error)) {
    std::fprintf(stderr, "tdplot: %s\nTry 'tdplot --help'.\n", error.c_str());
    return 2;
  }
  try {
    tdplot::TForm1 form;
    tdplot::StartWindow(form, options, remembered);
    return QApplication::exec();
  } catch (const std::exception& e) {
    tdplot::CurrentDialogs().ShowMessage(nullptr, QString::fromLocal8Bit(e.what()), tdplot::MessageKind::Error);
  } catch (...) {
    tdplot::CurrentDialogs().ShowMessage(nullptr, QStringLiteral("Unexpected error"), tdplot::MessageKind::Error);
  }
  // Only a start-up that threw comes here.
  return 1;
}
