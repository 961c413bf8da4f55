/*
 * Applies the command line to the window once and then keeps what gets remembered apart from it.
 * The options' view is set only when it differs from the window's, and their expression is put in
 * the box and plotted after the window shows. A shared copy of the remembered view is updated and
 * stored on each View choice, so command-line overrides are never written back.
 */
#include "window/startup.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <memory>
#include <string>

#include "options/view_choices.h"
#include "window/tform1.h"
#include "window/view_memory.h"

namespace tdplot {

void StartWindow(TForm1& form, const StartupOptions& options, const ViewSettings& remembered) {
  if (!(options.view == form.View())) form.SetView(options.view);
  if (options.expression) form.Edit1->setText(QString::fromLocal8Bit(options.expression->c_str()));
  // Shared so the connected lambda keeps it for as long as the connection lives; it starts from
  // remembered, not options.view, which keeps the command line's choices out of what RememberView
  // stores.
  auto memory = std::make_shared<ViewSettings>(remembered);
  QObject::connect(&form, &TForm1::ViewChoiceMade, &form, [memory](ViewChoice choice, const QString& typed) {
    if (AsksForValue(choice)) {
      std::string error;
      ApplyTypedChoice(choice, typed.toUtf8().toStdString(), *memory, error);
    } else {
      ApplyViewChoice(choice, *memory);
    }
    RememberView(*memory);
  });
  form.show();
  // Once the window is up, so that a failed text's message box stands
  // over it.
  if (options.expression) QTimer::singleShot(0, &form, [&form] { form.Button1->click(); });
}

}  // namespace tdplot
