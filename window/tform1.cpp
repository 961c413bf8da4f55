/*
 * Builds the fixed-size main window by hand and routes its controls and menus through a
 * PlotSession. The buttons plot, clear, run a second pass or save the shown bitmap. The Circuit,
 * View and Help menus are built from static tables whose entries point at the form's action
 * members, and each action's data leads back to its table entry. After each report, the status
 * line, legend and window height are laid out again together. The constructor builds the controls,
 * then the menus, and only then runs FormCreate, which makes session_ over xmg, ticks the View
 * menu and clears. Most handlers run inside Guarded, so an exception becomes an error box.
 */
#include "window/tform1.h"

#include <QAction>
#include <QActionGroup>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <cstddef>
#include <exception>
#include <span>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "expr/evaluator.h"
#include "figure/figure_file.h"
#include "figure/session_figure.h"
#include "picture_files/file_write.h"
#include "picture_files/save_image.h"
#include "session/curve_marks.h"
#include "session/plot_session.h"
#include "texts/help_texts.h"
#include "texts/presets.h"
#include "texts/session_data.h"
#include "texts/status_line.h"
#include "texts/step_metrics_text.h"
#include "texts/step_view.h"
#include "texts/view_questions.h"
#include "time_view/messages.h"
#include "time_view/plot_area.h"
#include "window/dialogs.h"
#include "window/tcurve_legend.h"
#include "window/tplot_margins.h"
#include "window/tsave_dialog.h"
#include "window/tstatus_line.h"
#include "ximage3/ximage3_widget.h"

namespace tdplot {
namespace {

// The client area's design size; Relayout grows its height beyond this by the status line's extra
// height and by the legend's height.
constexpr int kClientWidth = 489;
constexpr int kClientHeight = 368;

// Positions in client pixels: left, top, width, height.
struct Place {
  int left, top, width, height;
};
// xmg starts at its default design size here, and FormCreate moves it to kImagePlace once it has
// been sized to the picture.
constexpr Place kImageDesignPlace{40, 8, TXImage3::kDefaultWidth, TXImage3::kDefaultHeight};
constexpr Place kImagePlace{40, 20, kPictureWidth, kPictureHeight};
constexpr Place kEditPlace{40, 288, 401, 21};
constexpr Place kPlotPlace{40, 320, 75, 25};
constexpr Place kRun2Place{312, 96, 75, 25};
constexpr Place kClearPlace{208, 320, 75, 25};
constexpr Place kSavePlace{368, 320, 75, 25};
// The band under the buttons, the full width of the window.
constexpr Place kStatusPlace{8, 348, kClientWidth - 16, 18};

void PlaceWidget(QWidget* w, Place p) { w->setGeometry(p.left, p.top, p.width, p.height); }

// The Circuit items, one per preset and in the presets' order: the
// position in this table is the preset's index, which each item carries as
// its data.
struct PresetItem {
  // A pointer to a member of the form, so one loop can create each action and store it in its
  // named member.
  QAction* TForm1::*action;
  const char* name;
};
// The order must match kCircuitPresets, because BuildMenu uses the same index i for both tables
// and stores it as the action's data.
constexpr PresetItem kPresetItems[] = {
    {&TForm1::N1stOrderButterworth1, "N1stOrderButterworth1"},
    {&TForm1::N3rdOrderButterworth1, "N3rdOrderButterworth1"},
    {&TForm1::N4thOrderButterworthFilter1, "N4thOrderButterworthFilter1"},
    {&TForm1::N5thOrderButterworthFilter1, "N5thOrderButterworthFilter1"},
    {&TForm1::N1, "N1"},
    {&TForm1::N3rdOrderBesselFilter1, "N3rdOrderBesselFilter1"},
    {&TForm1::N4thOrderBesselFilter1, "N4thOrderBesselFilter1"},
    {&TForm1::N5thOrderBesselFilter1, "N5thOrderBesselFilter1"},
    {&TForm1::ResonantCircuit1, "ResonantCircuit1"},
    {&TForm1::Step1, "Step1"},
    {&TForm1::UniformDIstributedRCLine1, "UniformDIstributedRCLine1"},
    {&TForm1::TaperedRCLine1, "TaperedRCLine1"},
};
// This checks only the count; keeping the order matched is up to the table.
static_assert(std::size(kPresetItems) == kPresetCount, "one Circuit item per preset");

// The separators, in menu order, where the presets ask for one.
struct SeparatorItem {
  QAction* TForm1::*action;
  const char* name;
};
// BuildMenu uses these in order, one each time a preset's separatorBefore is set.
constexpr SeparatorItem kSeparatorItems[] = {{&TForm1::N2, "N2"}, {&TForm1::N3, "N3"}};
// Tying the count to the presets' separators keeps BuildMenu's separator pointer inside this
// table.
static_assert(std::size(kSeparatorItems) == PresetSeparatorCount(), "one separator item per separator");

// The View items in menu order, each with the choice it carries.  A
// separator starts each radio group (response, span, amplitude, view,
// unit, range) and stands above Colour Curves and Reset View.  Ctrl+1 ..
// Ctrl+8 in menu order, Ctrl+9 and Ctrl+0 for the views.
struct ViewItem {
  QAction* TForm1::*action;
  const char* name;
  const char* caption;
  ViewChoice choice;
  bool separatorBefore;
  QKeyCombination keys;  // Qt::Key_unknown: none
};
// A default-built combination holds Qt::Key_unknown, which AddViewItem reads as no shortcut.
constexpr QKeyCombination kNoKeys{};
// In BuildViewMenu, separatorBefore both adds a menu separator and starts a new QActionGroup, so
// each radio group is the run of items between separators.
constexpr ViewItem kViewItems[] = {
    {&TForm1::ImpulseResponse1, "ImpulseResponse1", "&Impulse Response", ViewChoice::ImpulseResponse, false,
     Qt::CTRL | Qt::Key_1},
    {&TForm1::StepResponse1, "StepResponse1", "&Step Response", ViewChoice::StepResponse, false, Qt::CTRL | Qt::Key_2},
    {&TForm1::TimeSpan10s1, "TimeSpan10s1", "Time Span &10 s", ViewChoice::TimeSpan10s, true, Qt::CTRL | Qt::Key_3},
    {&TForm1::TimeSpanAuto1, "TimeSpanAuto1", "Time Span &Auto", ViewChoice::TimeSpanAuto, false, Qt::CTRL | Qt::Key_4},
    {&TForm1::TimeSpanOther1, "TimeSpanOther1", "Time Span &Other...", ViewChoice::TimeSpanOther, false,
     Qt::CTRL | Qt::Key_5},
    {&TForm1::AmplitudeFixed1, "AmplitudeFixed1", "Amplitude &Fixed \u00b11.28", ViewChoice::AmplitudeFixed, true,
     Qt::CTRL | Qt::Key_6},
    {&TForm1::AmplitudeAuto1, "AmplitudeAuto1", "Amplitude A&uto", ViewChoice::AmplitudeAuto, false,
     Qt::CTRL | Qt::Key_7},
    {&TForm1::AmplitudeOther1, "AmplitudeOther1", "Amplitude O&ther...", ViewChoice::AmplitudeOther, false,
     Qt::CTRL | Qt::Key_8},
    {&TForm1::TimeResponse1, "TimeResponse1", "Ti&me Response", ViewChoice::TimeResponse, true, Qt::CTRL | Qt::Key_9},
    {&TForm1::FrequencyResponse1, "FrequencyResponse1", "Fr&equency Response", ViewChoice::FrequencyResponse, false,
     Qt::CTRL | Qt::Key_0},
    {&TForm1::FrequencyUnitRad1, "FrequencyUnitRad1", "Frequency Unit &rad/s", ViewChoice::FrequencyUnitRad, true,
     kNoKeys},
    {&TForm1::FrequencyUnitHz1, "FrequencyUnitHz1", "Frequency Unit &Hz", ViewChoice::FrequencyUnitHz, false, kNoKeys},
    {&TForm1::FrequencyRangeAuto1, "FrequencyRangeAuto1", "Frequency Range Auto", ViewChoice::FrequencyRangeAuto, true,
     kNoKeys},
    {&TForm1::FrequencyRangeOther1, "FrequencyRangeOther1", "Frequency Range Other...", ViewChoice::FrequencyRangeOther,
     false, kNoKeys},
    {&TForm1::ColourCurves1, "ColourCurves1", "&Colour Curves", ViewChoice::ColourCurves, true, kNoKeys},
    {&TForm1::ResetView1, "ResetView1", "Reset &View", ViewChoice::ResetView, true, kNoKeys},
};

// View > Method, between the frequency range and Reset View: how f(t) is
// computed.  The digits are all taken by the View menu itself, so the
// letters of the items, with Ctrl+Shift, which no edit box uses.
constexpr ViewItem kMethodItems[] = {
    {&TForm1::FivePole1, "FivePole1", "&Five-pole", ViewChoice::MethodFivePole, false,
     Qt::CTRL | Qt::SHIFT | Qt::Key_F},
    {&TForm1::Accurate1, "Accurate1", "&Accurate", ViewChoice::MethodAccurate, false,
     Qt::CTRL | Qt::SHIFT | Qt::Key_A},
};

// The Help items, each with the text it shows.
struct HelpItem {
  QAction* TForm1::*action;
  const char* name;
  const char* caption;
  std::string (TForm1::*text)() const;
  QKeySequence::StandardKey shortcut;
};
// Each Help action's data is its index in this table; HelpItemClick uses it to find the text
// function, which it calls on the form.
const HelpItem kHelpItems[] = {
    {&TForm1::ExpressionSyntax1, "ExpressionSyntax1", "Expression &Syntax", &TForm1::SyntaxHelp,
     QKeySequence::HelpContents},
    {&TForm1::KeyboardShortcuts1, "KeyboardShortcuts1", "&Keyboard Shortcuts", &TForm1::ShortcutsHelp,
     QKeySequence::UnknownKey},
    {&TForm1::About1, "About1", "&About tdplot", &TForm1::AboutHelp, QKeySequence::UnknownKey},
};

// Export Figure's file types; a name without a known ending takes the
// type chosen and its ending.
struct FigureType {
  const char* filter;
  FigureFormat format;
};
// The first entry is also FormatOfFilter's fallback.
constexpr FigureType kFigureTypes[] = {
    {"PNG image (*.png)", FigureFormat::Png},
    {"SVG drawing (*.svg)", FigureFormat::Svg},
    {"PDF document (*.pdf)", FigureFormat::Pdf},
};

// Qt's file dialogs take several filters separated by ";;".
QString FigureFilter() {
  QStringList filters;
  for (const FigureType& type : kFigureTypes) filters << type.filter;
  return filters.join(";;");
}

// The filter must match a table string exactly; an empty or unknown filter gives PNG.
FigureFormat FormatOfFilter(const QString& filter) {
  for (const FigureType& type : kFigureTypes) {
    if (filter == type.filter) return type.format;
  }
  return FigureFormat::Png;
}

constexpr const char* kDataFilter = "CSV table (*.csv)";

std::string Utf8(const QString& text) { return text.toUtf8().toStdString(); }

// A caption as read, without its "&".
std::string Plain(const QString& caption) {
  // The caption is copied because QString::remove changes its string in place.
  QString text = caption;
  return Utf8(text.remove('&'));
}

// The letter that "&" marks in a caption; empty when none does.
QString MnemonicLetter(const QString& caption) {
  const qsizetype at = caption.indexOf('&');
  // For "Fr&equency Response" this gives "E"; a trailing "&" or a caption without one gives an
  // empty string.
  return at >= 0 && at + 1 < caption.size() ? caption.mid(at + 1, 1).toUpper() : QString();
}

// PortableText gives the same spelling on every platform, for example "Ctrl+Shift+F".
std::string KeysText(const QKeySequence& keys) { return Utf8(keys.toString(QKeySequence::PortableText)); }

// The shortcuts of menu's items, a submenu's in its place, named after
// prefix and the item ("Method > Accurate"); then the letters of menu,
// named path ("View"), before those of its submenus ("View > Method").
void AddMenuKeys(const QMenu& menu, const std::string& path, const std::string& prefix, std::vector<KeyItem>& keys,
                 std::vector<MenuLetters>& letters) {
  // own collects this menu's letters and inner collects its submenus' letters, which are appended
  // after own. This is how "View" comes before "View > Method".
  MenuLetters own{path, {}};
  std::vector<MenuLetters> inner;
  for (const QAction* action : menu.actions()) {
    // The prefix names the submenu, so with prefix "" on View, the Method items are listed as
    // "Method > Five-pole".
    if (!action->shortcut().isEmpty()) keys.push_back({KeysText(action->shortcut()), prefix + Plain(action->text())});
    if (const QString letter = MnemonicLetter(action->text()); !letter.isEmpty()) {
      own.items.push_back({Utf8(letter), Plain(action->text())});
    }
    if (const QMenu* sub = action->menu()) {
      AddMenuKeys(*sub, path + " > " + Plain(sub->title()), prefix + Plain(sub->title()) + " > ", keys, inner);
    }
  }
  // A menu with no marked letters adds no entry of its own, but its submenus' entries are still
  // added.
  if (!own.items.empty()) letters.push_back(std::move(own));
  for (MenuLetters& more : inner) letters.push_back(std::move(more));
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
  setObjectName("Form1");
  setWindowTitle("Time Domain Response Plots");
  // Fixed size: system menu, minimise and close only, no maximise.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  QFont font;
  // The families are tried in order, and the first one installed is used.
  font.setFamilies({"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "DejaVu Sans"});
  font.setPixelSize(11);
  setFont(font);

  // BuildViewMenu and BuildHelpMenu need MainMenu1 from BuildMenu. FormCreate runs last because it
  // ticks the View actions and clicks Button3, which need the menus and controls to exist.
  BuildControls();
  BuildMenu();
  BuildViewMenu();
  BuildHelpMenu();
  // With a fixed-size constraint the window follows its central widget's size, so Relayout's
  // setFixedHeight on Margins grows or shrinks the whole window.
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  FormCreate();
}

TForm1::~TForm1() = default;

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  // The picture's mouse events only update the status line and are passed on, never consumed.
  if (watched == xmg) {
    if (event->type() == QEvent::MouseMove) {
      // Screen rows run top-down; picture rows count from the bottom.
      const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
      // Picture row 0 is the bottom, so screen y 0 maps to kPictureHeight - 1. An empty readout
      // leaves the current text in place.
      const std::string readout = MouseStatusText(*session_, at.x(), kPictureHeight - 1 - at.y());
      if (!readout.empty()) StatusLine->setText(QString::fromStdString(readout));
    }
    // Leaving the picture puts back the last report, which report_ keeps for this.
    if (event->type() == QEvent::Leave) StatusLine->setText(report_);
    return QMainWindow::eventFilter(watched, event);
  }
  // The focused button always shows its focus frame, not only after the
  // user pressed Tab once: the style draws it while the window is marked as
  // under keyboard navigation, which Qt sets only on Tab and clears again.
  if (event->type() == QEvent::FocusIn) setAttribute(Qt::WA_KeyboardFocusChange);
  if (event->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    auto* button = qobject_cast<QPushButton*>(watched);
    // Only the buttons are filtered, so Return in the box is left to its returnPressed connection;
    // returning true stops the key here.
    if (button != nullptr && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
      button->click();
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void TForm1::BuildControls() {
  // Margins is the central widget itself, told where the picture lies, and every control is its
  // child placed at absolute client positions.
  Margins = new TPlotMargins(this, QRect(kImagePlace.left, kImagePlace.top, kImagePlace.width, kImagePlace.height));
  Margins->setObjectName("Margins");
  QWidget* client = Margins;
  client->setFixedSize(kClientWidth, kClientHeight);
  client->setAutoFillBackground(true);
  QPalette face = client->palette();
  // The window colour takes the button colour, so the client area has the buttons' face colour.
  face.setColor(QPalette::Window, face.color(QPalette::Button));
  client->setPalette(face);
  setCentralWidget(client);

  xmg = new TXImage3(client);
  xmg->setObjectName("xmg");
  PlaceWidget(xmg, kImageDesignPlace);
  // The readout follows the mouse over the picture (eventFilter).
  xmg->setMouseTracking(true);
  // Mouse tracking makes move events arrive without a pressed button, and the filter sends them to
  // eventFilter.
  xmg->installEventFilter(this);

  StatusLine = new TStatusLine(client);
  StatusLine->setObjectName("StatusLine");
  PlaceWidget(StatusLine, kStatusPlace);

  Legend = new TCurveLegend(client);
  Legend->setObjectName("Legend");
  // The legend starts with no height just under the status band; Relayout later places it under
  // the status line's actual height.
  PlaceWidget(Legend, {kStatusPlace.left, kStatusPlace.top + kStatusPlace.height, kStatusPlace.width, 0});
  Legend->setVisible(false);

  Edit1 = new QLineEdit(kStartupExpression, client);
  Edit1->setObjectName("Edit1");
  PlaceWidget(Edit1, kEditPlace);

  const auto button = [client](const char* name, const char* caption, Place place) {
    auto* b = new QPushButton(caption, client);
    b->setObjectName(name);
    // None of the buttons becomes the default button when it gets focus, so Enter is handled only
    // by eventFilter and by the box's returnPressed.
    b->setAutoDefault(false);
    PlaceWidget(b, place);
    return b;
  };
  Button1 = button("Button1", "&Plot", kPlotPlace);
  Button2 = button("Button2", "Run2", kRun2Place);
  // Run2 stays in the tab order below, but a hidden widget does not take focus.
  Button2->setVisible(false);
  Button3 = button("Button3", "Clear", kClearPlace);
  Button4 = button("Button4", "&Save Image", kSavePlace);
  // Enter on a focused push button presses it, as Space does (eventFilter).
  for (QPushButton* b : {Button1, Button2, Button3, Button4}) b->installEventFilter(this);

  // saveDialog_ owns the dialog; SaveDialog1 is a plain pointer to the same object for the
  // handlers.
  saveDialog_ = std::make_unique<TSaveDialog>("JPEG (*.jpg)");
  SaveDialog1 = saveDialog_.get();

  // Tab order: Plot, the box, (the hidden Run2), Clear, Save Image.
  setTabOrder(Button1, Edit1);
  setTabOrder(Edit1, Button2);
  setTabOrder(Button2, Button3);
  setTabOrder(Button3, Button4);

  connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
  connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
  connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
  connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
  // Return in the box goes through Edit1KeyPress as a '\r' key, and that clicks Plot.
  connect(Edit1, &QLineEdit::returnPressed, this, [this] {
    char key = '\r';
    Edit1KeyPress(key);
  });
}

void TForm1::BuildMenu() {
  MainMenu1 = menuBar();
  MainMenu1->setObjectName("MainMenu1");
  File1 = MainMenu1->addMenu("&File");
  File1->setObjectName("File1");
  ExportFigure1 = File1->addAction("Export &Figure...");
  ExportFigure1->setObjectName("ExportFigure1");
  connect(ExportFigure1, &QAction::triggered, this, &TForm1::ExportFigure1Click);
  ExportData1 = File1->addAction("Export &Data...");
  ExportData1->setObjectName("ExportData1");
  connect(ExportData1, &QAction::triggered, this, &TForm1::ExportData1Click);
  File1->addSeparator();
  Exit1 = File1->addAction("E&xit");
  Exit1->setObjectName("Exit1");
  connect(Exit1, &QAction::triggered, this, &TForm1::Exit1Click);

  Configuration1 = MainMenu1->addMenu("Circuit");
  Configuration1->setObjectName("Configuration1");
  // This pointer steps through kSeparatorItems in step with the presets that ask for a separator.
  const SeparatorItem* separator = kSeparatorItems;
  for (std::size_t i = 0; i < kPresetCount; ++i) {
    if (kCircuitPresets[i].separatorBefore) {
      QAction* line = Configuration1->addSeparator();
      line->setObjectName(separator->name);
      this->*separator->action = line;
      ++separator;
    }
    QAction* action = Configuration1->addAction(kCircuitPresets[i].caption);
    action->setObjectName(kPresetItems[i].name);
    // The preset's index is stored so that PresetClick can find the preset again.
    action->setData(static_cast<int>(i));
    this->*kPresetItems[i].action = action;
  }
  // One connection on the menu serves all of its actions.
  connect(Configuration1, &QMenu::triggered, this, &TForm1::PresetClick);
}

namespace {

// Adds item to menu, in group when it is a radio item, and stores it in
// form's member.
void AddViewItem(TForm1& form, QMenu& menu, QActionGroup& group, const ViewItem& item) {
  QAction* action = menu.addAction(QString::fromUtf8(item.caption));
  action->setObjectName(item.name);
  action->setData(static_cast<int>(item.choice));
  // Items with Qt::Key_unknown get no shortcut.
  if (item.keys.key() != Qt::Key_unknown) action->setShortcut(QKeySequence(item.keys));
  // Radio items join the group, which makes them exclusive. Toggle items are checkable on their
  // own. Any other item stays a plain command.
  if (IsRadioChoice(item.choice)) {
    action->setCheckable(true);
    group.addAction(action);
  } else if (IsToggleChoice(item.choice)) {
    action->setCheckable(true);
  }
  form.*item.action = action;
}

}  // namespace

void TForm1::BuildViewMenu() {
  View1 = MainMenu1->addMenu("&View");
  View1->setObjectName("View1");
  QActionGroup* group = nullptr;
  for (const ViewItem& item : kViewItems) {
    // The Method submenu goes in just before Colour Curves, after the frequency range items, and
    // BuildMethodMenu adds its own separator above it.
    if (item.choice == ViewChoice::ColourCurves) BuildMethodMenu();
    if (item.separatorBefore) View1->addSeparator();
    // The first item and each item after a separator start a new group, and AddViewItem adds only
    // radio items to it.
    if (group == nullptr || item.separatorBefore) group = new QActionGroup(this);
    AddViewItem(*this, *View1, *group, item);
  }
  // Other... asks for its value even when it is ticked already.  The
  // Method items reach this too: a submenu passes its items on to the menu
  // it opens from.
  connect(View1, &QMenu::triggered, this, &TForm1::ViewItemClick);
}

// The Method items get a group of their own, so the two methods exclude each other.
void TForm1::BuildMethodMenu() {
  View1->addSeparator();
  Method1 = View1->addMenu("Metho&d");
  Method1->setObjectName("Method1");
  auto* group = new QActionGroup(this);
  for (const ViewItem& item : kMethodItems) AddViewItem(*this, *Method1, *group, item);
}

void TForm1::BuildHelpMenu() {
  Help1 = MainMenu1->addMenu("&Help");
  Help1->setObjectName("Help1");
  for (std::size_t i = 0; i < std::size(kHelpItems); ++i) {
    const HelpItem& item = kHelpItems[i];
    QAction* action = Help1->addAction(item.caption);
    action->setObjectName(item.name);
    action->setData(static_cast<int>(i));
    // Only Expression Syntax has a shortcut, the platform's standard help key.
    if (item.shortcut != QKeySequence::UnknownKey) action->setShortcut(item.shortcut);
    this->*item.action = action;
  }
  connect(Help1, &QMenu::triggered, this, &TForm1::HelpItemClick);
}

void TForm1::FormCreate() {
  // The file dialogs open in the current directory: Dialogs does that.
  xmg->setFixedSize(kPictureWidth, kPictureHeight);
  SetUpPlotArea(*xmg);
  SetUpSecondPicture(*xmg, 1);
  session_ = std::make_unique<PlotSession>(*xmg, 1);
  // Only now is it moved from its design place to the picture's place.
  PlaceWidget(xmg, kImagePlace);
  xmg->ShowBitmap(0);
  // The ticks follow the session's settings.
  TickViewMenu();
  // Clicking Clear starts the session blank and empty-reported by the same path a user's click
  // takes.
  Button3->click();
}

void TForm1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // The window is centred only on its first show, so a later show, such as after minimising, keeps
  // where the user moved it.
  if (centred_) return;
  centred_ = true;
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    QRect frame = frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    move(frame.topLeft());
  }
}

// Nothing a handler raises may reach Qt's event loop: it is shown as the
// error box of the failed command, and the window goes on.
template <typename F>
void TForm1::Guarded(F handler) {
  try {
    handler();
  } catch (const std::exception& e) {
    ShowError(e.what());
  } catch (...) {
    ShowError("Unexpected error");
  }
}

// WithFullStop gives every error box text the same ending.
void TForm1::ShowError(const std::string& text) {
  CurrentDialogs().ShowMessage(this, QString::fromStdString(WithFullStop(text)), MessageKind::Error);
}

void TForm1::Button1Click() {
  Guarded([this] {
    const std::string text = Utf8(Edit1->text());
    // When the feedback says the curve was drawn, the picture, margins and legend are refreshed
    // and the step metrics are added to the status. Otherwise only the status changes. An empty
    // message shows no box, and errorBox picks an error box or an information box.
    const PlotReport report = session_->Plot(text);
    const PlotFeedback said = PlotFeedbackOf(text, report, *session_, session_->Variables());
    if (said.drawn) {
      ShowPicture();
      Report(WithStepMetrics(said.status));
    } else {
      Report(said.status);
    }
    if (said.message.empty()) return;
    if (said.errorBox) {
      ShowError(said.message);
    } else {
      CurrentDialogs().ShowMessage(this, QString::fromStdString(said.message), MessageKind::Information);
    }
  });
}

void TForm1::Button2Click() {
  Guarded([this] {
    // Only the bitmap is refreshed here; the margins, legend and status line stay as they were.
    const std::string error = session_->Run2();
    xmg->ShowBitmap(ShownBitmap());
    if (!error.empty()) ShowError(error);
  });
}

void TForm1::Button3Click() {
  Guarded([this] {
    // Clearing also removes the step ticks and empties the status line, which lets Relayout shrink
    // the window again.
    session_->Clear();
    ShowPicture();
    Margins->SetStepTicks({});
    Report({});
  });
}

// Bitmap 1 is shown in the frequency view and bitmap 0 otherwise.
int TForm1::ShownBitmap() const { return session_->Settings().view == ViewKind::Frequency ? 1 : 0; }

void TForm1::ShowPicture() {
  xmg->ShowBitmap(ShownBitmap());
  const FrequencyPlots& frequency = *session_->Frequency();
  // The margins learn which view is shown, along with the frequency range and axes, the scale and
  // the doubtful columns, before the legend is rebuilt.
  Margins->SetFrequencyView(session_->Settings().view == ViewKind::Frequency, frequency.Range(), frequency.Axes());
  Margins->SetScale(session_->Scale());
  Margins->SetDoubtfulColumns(DoubtfulColumns(*session_));
  ShowLegend();
}

std::string TForm1::WithStepMetrics(const std::string& status) {
  const std::optional<StepMetrics> metrics = ShownStepMetrics(*session_);
  // This sets the step ticks as a side effect: without metrics the ticks are cleared and the
  // status comes back unchanged.
  Margins->SetStepTicks(metrics ? StepTickColumns(*metrics, session_->Scale()) : StepTicks{});
  return metrics ? JoinStatus({status, StepMetricsText(*metrics, session_->Scale().span)}) : status;
}

void TForm1::Report(const std::string& text) {
  report_ = QString::fromStdString(text);
  StatusLine->setText(report_);
  // The status line takes the height HeightFor gives for this text, and Relayout then moves the
  // legend and resizes the window to match.
  StatusLine->setFixedHeight(StatusLine->HeightFor(report_, kStatusPlace.height));
  Relayout();
}

void TForm1::ShowLegend() {
  std::vector<LegendItem> items;
  if (session_->Settings().colourCurves) {
    // The figure's legend, in the colours the picture draws its curves in.
    for (const FigureCurve& curve : FigureOfSession(*session_, true).curves) {
      // Palette entries are four bytes each, and the first three are read as red, green and blue;
      // colour index 3 reads bytes 12 to 14.
      const std::uint8_t* rgb = xmg->Palette + 4 * CurveColourIndex(curve.style);
      QString text = QString::fromStdString(curve.legend);
      // A curve with a verdict shows it in brackets after its text.
      if (!curve.verdict.empty()) text += " (" + QString::fromStdString(curve.verdict) + ")";
      items.push_back({QColor(rgb[0], rgb[1], rgb[2]), text});
    }
  }
  Legend->SetItems(std::move(items));
  Relayout();
}

void TForm1::Relayout() {
  const int statusHeight = StatusLine->height();
  const int legendHeight = Legend->NeededHeight();
  // The legend sits right under the status line's current height.
  Legend->setGeometry(kStatusPlace.left, kStatusPlace.top + statusHeight, kStatusPlace.width, legendHeight);
  Legend->setVisible(legendHeight > 0);
  // With the status line grown from 18 to 36 and a legend needing 20, the height is 368 + 36 - 18
  // + 20 = 406.
  Margins->setFixedHeight(kClientHeight + statusHeight - kStatusPlace.height + legendHeight);
}

const ViewSettings& TForm1::View() const { return session_->Settings(); }

void TForm1::SetView(const ViewSettings& settings) {
  Guarded([this, &settings] {
    // After the session takes the view, the ticks, picture and status are all brought in line with
    // it.
    const ViewReport report = session_->SetView(settings);
    TickViewMenu();
    ShowPicture();
    Report(WithStepMetrics(ViewStatusText(report, *session_)));
  });
}

void TForm1::TickViewMenu() {
  const ViewSettings& view = session_->Settings();
  // Both tables are walked, so the Method items are ticked as well.
  for (const auto& items : {std::span<const ViewItem>(kViewItems), std::span<const ViewItem>(kMethodItems)}) {
    for (const ViewItem& item : items) {
      // A radio group unticks the others itself; a toggle goes either way.
      if (IsToggleChoice(item.choice)) {
        (this->*item.action)->setChecked(IsTicked(item.choice, view));
      } else if (IsTicked(item.choice, view)) {
        (this->*item.action)->setChecked(true);
      }
    }
  }
}

bool TForm1::AskValue(ViewChoice choice, ViewSettings& settings, QString& typed) {
  // The question offers the current value, which fills the box.
  const ViewQuestion question = QuestionFor(choice, session_->Scale(), session_->Frequency()->Range());
  typed = QString::fromStdString(question.offered);
  // The check applies the text to a copy, so typing never changes settings. An empty result means
  // the text is valid.
  const auto check = [choice, &settings](const QString& text) {
    ViewSettings tried = settings;
    std::string error;
    return ApplyTypedChoice(choice, Utf8(text), tried, error) ? QString() : QString::fromStdString(WithFullStop(error));
  };
  if (!CurrentDialogs().AskCheckedText(this, QString::fromStdString(question.title),
                                       QString::fromStdString(question.prompt), typed, check)) {
    return false;
  }
  std::string error;
  // Once the dialog is accepted, the typed text is applied to the real settings.
  return ApplyTypedChoice(choice, Utf8(typed), settings, error);
}

void TForm1::ViewItemClick(QAction* item) {
  const auto choice = static_cast<ViewChoice>(item->data().toInt());
  ViewSettings settings = session_->Settings();
  QString typed;
  if (!AsksForValue(choice)) {
    ApplyViewChoice(choice, settings);
  } else if (!AskValue(choice, settings, typed)) {
    // Qt has already ticked the clicked radio item, so the ticks are set again from the session's
    // settings.
    TickViewMenu();  // the old view stays, and so do its ticks
    return;
  }
  SetView(settings);
  // The signal comes after SetView, with the typed text, which is empty for a choice that asks
  // nothing; StartWindow's handler remembers the choice from it.
  emit ViewChoiceMade(choice, typed);
}

void TForm1::Button4Click() {
  Guarded([this] {
    // The picture of the moment of the click, whatever happens during the dialog.
    const IndexedBitmap picture = xmg->Bitmaps[static_cast<std::size_t>(ShownBitmap())];
    const QString chosen = SaveDialog1->Execute(this);
    if (chosen.isEmpty()) return;
    const SavedImage saved = SaveImage(picture, QFile::encodeName(chosen).toStdString());
    // The line under the buttons first: it stays readable under the error box.
    if (const std::string said = SavedImageText(saved, picture); !said.empty()) Report(said);
    if (!saved.error.empty()) ShowError(saved.error);
  });
}

void TForm1::ExportFigure1Click() {
  Guarded([this] {
    // The last filter chosen is offered again, and it is replaced only when the dialog gives one.
    QString filter = figureFilter_;
    const QString chosen = CurrentDialogs().SaveFileNameOfType(this, FigureFilter(), filter);
    if (chosen.isEmpty()) return;
    if (!filter.isEmpty()) figureFilter_ = filter;
    std::string path = QFile::encodeName(chosen).toStdString();
    FigureFormat format = FigureFormat::Png;
    // A name without a known ending takes the chosen filter's format and that format's ending, so
    // "plot" with the SVG filter gets the SVG ending.
    if (std::string unknown; !FigureFormatOfPath(path, format, unknown)) {
      format = FormatOfFilter(filter);
      path += std::string(".") + FigureFormatName(format);
    }
    // A PNG is pixels, asked for; a vector figure is the same size in points.
    FigureSize size;
    if (format == FigureFormat::Png) {
      // The box offers the last PNG size, and the size is remembered only after it parses.
      QString typed = QString("%1x%2").arg(figureSize_.width).arg(figureSize_.height);
      const auto check = [](const QString& text) {
        FigureSize tried;
        std::string error;
        return ParseFigureSize(Utf8(text), tried, error) ? QString() : QString::fromStdString(WithFullStop(error));
      };
      if (!CurrentDialogs().AskCheckedText(this, "Export Figure", "Size in pixels (width x height):", typed, check)) {
        return;
      }
      std::string error;
      // For SVG and PDF, size stays default-built, and the status text is told that it is not in
      // pixels.
      if (!ParseFigureSize(Utf8(typed), size, error)) return;
      figureSize_ = size;
    }
    // The Colour Curves setting decides whether the figure is coloured.
    const FigureBytes figure = WriteFigure(FigureOfSession(*session_, session_->Settings().colourCurves), format, size);
    if (!figure.error.empty()) {
      ShowError(figure.error);
      return;
    }
    WriteExport(path, figure.bytes,
                FigureSizeText(FigureFormatName(format), size.width, size.height, format == FigureFormat::Png));
  });
}

void TForm1::ExportData1Click() {
  Guarded([this] {
    const QString chosen = CurrentDialogs().SaveFileName(this, kDataFilter);
    if (chosen.isEmpty()) return;
    const std::string csv = SessionDataCsv(*session_, SessionTitle(*session_));
    // The chosen name passes through DataFileName before it is written, and the CSV text goes out
    // as its raw bytes.
    WriteExport(DataFileName(QFile::encodeName(chosen).toStdString()),
                std::vector<std::uint8_t>(csv.begin(), csv.end()), "CSV");
  });
}

void TForm1::WriteExport(const std::string& path, const std::vector<std::uint8_t>& bytes, const std::string& what) {
  std::string error;
  std::string reason;
  // The reason goes to the status line and the error goes to the box.
  if (!WriteFileWhole(path, bytes, error, &reason)) {
    // The line under the buttons first: it stays readable under the error box.
    Report(NotExportedText(reason));
    ShowError(error);
    return;
  }
  // On success the status line names the path, the kind of file and its byte count.
  Report(ExportedText(path, what, bytes.size()));
}

void TForm1::Exit1Click() { close(); }

void TForm1::HelpItemClick(QAction* item) {
  // The action's data leads back to its kHelpItems entry, and the dialog's title is the caption
  // without its "&".
  const HelpItem& help = kHelpItems[static_cast<std::size_t>(item->data().toInt())];
  CurrentDialogs().ShowText(this, QString::fromUtf8(Plain(item->text())), QString::fromStdString((this->*help.text)()));
}

std::string TForm1::SyntaxHelp() const { return ExpressionSyntaxText(); }

std::string TForm1::AboutHelp() const { return AboutText(TDPLOT_VERSION); }

std::string TForm1::ShortcutsHelp() const {
  std::vector<KeyItem> keys;
  // Run2 is left out of the list, and only buttons whose caption marks a letter are listed.
  for (const QPushButton* button : {Button1, Button3, Button4}) {
    if (const QKeySequence keySequence = QKeySequence::mnemonic(button->text()); !keySequence.isEmpty()) {
      keys.push_back({KeysText(keySequence), Plain(button->text())});
    }
  }
  keys.push_back({"Enter", "Plot, in the expression box; presses the focused button elsewhere"});
  std::vector<MenuLetters> letters;
  for (const QAction* bar : MainMenu1->actions()) {
    if (const QKeySequence keySequence = QKeySequence::mnemonic(bar->text()); !keySequence.isEmpty()) {
      keys.push_back({KeysText(keySequence), Plain(bar->text()) + " menu"});
    }
    // Each menu bar entry is walked as a menu, with its caption as the path and no prefix.
    AddMenuKeys(*bar->menu(), Plain(bar->text()), "", keys, letters);
  }
  return KeyboardShortcutsText(keys, letters);
}

void TForm1::Edit1KeyPress(char& key) {
  // Only '\r' does anything.
  if (key == '\r') Button1->click();
}

// The verdict and the marks described the text that the preset replaces:
// the status line names the preset instead, until the next Plot.
void TForm1::PresetClick(QAction* item) {
  const Preset& preset = kCircuitPresets[static_cast<std::size_t>(item->data().toInt())];
  // Only the text changes here; the picture stays as it is until Plot is pressed.
  Edit1->setText(preset.expression);
  Margins->SetDoubtfulColumns({});
  Margins->SetStepTicks({});
  Report(preset.caption);
}

}  // namespace tdplot
