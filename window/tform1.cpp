#include "window/tform1.h"

#include <QAction>
#include <QActionGroup>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <cmath>
#include <cstddef>
#include <exception>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "texts/frequency_report.h"
#include "time_view/messages.h"
#include "time_view/plot_area.h"
#include "time_view/plot_command.h"
#include "texts/plot_report.h"
#include "time_view/plot_scale.h"
#include "session/plot_session.h"
#include "texts/presets.h"
#include "picture_files/save_image.h"
#include "texts/scale_text.h"
#include "window/dialogs.h"
#include "window/tplot_margins.h"
#include "window/tsave_dialog.h"
#include "ximage3/ximage3_widget.h"

namespace tdplot {
namespace {

constexpr int kClientWidth = 489;
constexpr int kClientHeight = 368;

// Positions in client pixels: left, top, width, height.
struct Place {
  int left, top, width, height;
};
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
// position in this table is the preset's index, written nowhere else.
struct PresetItem {
  QAction* TForm1::*action;
  void (TForm1::*handler)();
  const char* name;
};
constexpr PresetItem kPresetItems[] = {
    {&TForm1::N1stOrderButterworth1, &TForm1::N1stOrderButterworth1Click, "N1stOrderButterworth1"},
    {&TForm1::N3rdOrderButterworth1, &TForm1::N3rdOrderButterworth1Click, "N3rdOrderButterworth1"},
    {&TForm1::N4thOrderButterworthFilter1, &TForm1::N4thOrderButterworthFilter1Click,
     "N4thOrderButterworthFilter1"},
    {&TForm1::N5thOrderButterworthFilter1, &TForm1::N5thOrderButterworthFilter1Click,
     "N5thOrderButterworthFilter1"},
    {&TForm1::N1, &TForm1::N1Click, "N1"},
    {&TForm1::N3rdOrderBesselFilter1, &TForm1::N3rdOrderBesselFilter1Click, "N3rdOrderBesselFilter1"},
    {&TForm1::N4thOrderBesselFilter1, &TForm1::N4thOrderBesselFilter1Click, "N4thOrderBesselFilter1"},
    {&TForm1::N5thOrderBesselFilter1, &TForm1::N5thOrderBesselFilter1Click, "N5thOrderBesselFilter1"},
    {&TForm1::ResonantCircuit1, &TForm1::ResonantCircuit1Click, "ResonantCircuit1"},
    {&TForm1::Step1, &TForm1::Step1Click, "Step1"},
    {&TForm1::UniformDIstributedRCLine1, &TForm1::UniformDIstributedRCLine1Click, "UniformDIstributedRCLine1"},
    {&TForm1::TaperedRCLine1, &TForm1::TaperedRCLine1Click, "TaperedRCLine1"},
};
static_assert(std::size(kPresetItems) == kPresetCount, "one Circuit item per preset");

// The separators, in menu order, where the presets ask for one.
struct SeparatorItem {
  QAction* TForm1::*action;
  const char* name;
};
constexpr SeparatorItem kSeparatorItems[] = {{&TForm1::N2, "N2"}, {&TForm1::N3, "N3"}};
static_assert(std::size(kSeparatorItems) == PresetSeparatorCount(), "one separator item per separator");

// The typed values of the "Other..." items, without the keywords that the
// command line also takes ("auto", "fixed").
bool ParseTypedSpan(std::string_view text, ViewSettings& settings, std::string& error) {
  double seconds = 0;
  if (!ParseSpanValue(text, seconds, error)) return false;
  settings.autoSpan = false;
  settings.span = seconds;
  return true;
}

bool ParseTypedAmplitude(std::string_view text, ViewSettings& settings, std::string& error) {
  double fullScale = 0;
  if (!ParseAmplitudeValue(text, fullScale, error)) return false;
  settings.autoAmplitude = false;
  settings.fullScale = fullScale;
  return true;
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
  setObjectName("Form1");
  setWindowTitle("Time Domain Response Plots");
  // Fixed size: system menu, minimise and close only, no maximise.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  QFont font;
  font.setFamilies({"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans", "DejaVu Sans"});
  font.setPixelSize(11);
  setFont(font);

  BuildControls();
  BuildMenu();
  BuildViewMenu();
  layout()->setSizeConstraint(QLayout::SetFixedSize);
  FormCreate();
}

TForm1::~TForm1() = default;

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == xmg) {
    if (event->type() == QEvent::MouseMove) ShowReadout(static_cast<QMouseEvent*>(event)->position().toPoint());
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
    if (button != nullptr && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
      button->click();
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void TForm1::BuildControls() {
  Margins = new TPlotMargins(this, QRect(kImagePlace.left, kImagePlace.top, kImagePlace.width, kImagePlace.height));
  Margins->setObjectName("Margins");
  QWidget* client = Margins;
  client->setFixedSize(kClientWidth, kClientHeight);
  client->setAutoFillBackground(true);
  QPalette face = client->palette();
  face.setColor(QPalette::Window, face.color(QPalette::Button));
  client->setPalette(face);
  setCentralWidget(client);

  xmg = new TXImage3(client);
  xmg->setObjectName("xmg");
  PlaceWidget(xmg, kImageDesignPlace);
  // The readout follows the mouse over the picture (eventFilter).
  xmg->setMouseTracking(true);
  xmg->installEventFilter(this);

  StatusLine = new QLabel(client);
  StatusLine->setObjectName("StatusLine");
  PlaceWidget(StatusLine, kStatusPlace);

  Edit1 = new QLineEdit(kStartupExpression, client);
  Edit1->setObjectName("Edit1");
  PlaceWidget(Edit1, kEditPlace);

  const auto button = [client](const char* name, const char* caption, Place place) {
    auto* b = new QPushButton(caption, client);
    b->setObjectName(name);
    b->setAutoDefault(false);
    PlaceWidget(b, place);
    return b;
  };
  Button1 = button("Button1", "&Plot", kPlotPlace);
  Button2 = button("Button2", "Run2", kRun2Place);
  Button2->setVisible(false);
  Button3 = button("Button3", "Clear", kClearPlace);
  Button4 = button("Button4", "&Save Image", kSavePlace);
  // Enter on a focused push button presses it, as Space does (eventFilter).
  for (QPushButton* b : {Button1, Button2, Button3, Button4}) b->installEventFilter(this);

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
  Exit1 = File1->addAction("E&xit");
  Exit1->setObjectName("Exit1");
  connect(Exit1, &QAction::triggered, this, &TForm1::Exit1Click);

  Configuration1 = MainMenu1->addMenu("Circuit");
  Configuration1->setObjectName("Configuration1");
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
    this->*kPresetItems[i].action = action;
    connect(action, &QAction::triggered, this, kPresetItems[i].handler);
  }
}

void TForm1::BuildViewMenu() {
  View1 = MainMenu1->addMenu("&View");
  View1->setObjectName("View1");
  struct Item {
    QAction* TForm1::*action;
    const char* name;
    const char* caption;
    bool separatorBefore;
    int shortcut;  // Ctrl + this digit key; -1 none
  };
  static constexpr Item kItems[] = {
      {&TForm1::ImpulseResponse1, "ImpulseResponse1", "&Impulse Response", false, 1},
      {&TForm1::StepResponse1, "StepResponse1", "&Step Response", false, 2},
      {&TForm1::TimeSpan10s1, "TimeSpan10s1", "Time Span &10 s", true, 3},
      {&TForm1::TimeSpanAuto1, "TimeSpanAuto1", "Time Span &Auto", false, 4},
      {&TForm1::TimeSpanOther1, "TimeSpanOther1", "Time Span &Other...", false, 5},
      {&TForm1::AmplitudeFixed1, "AmplitudeFixed1", "Amplitude &Fixed \u00b11.28", true, 6},
      {&TForm1::AmplitudeAuto1, "AmplitudeAuto1", "Amplitude A&uto", false, 7},
      {&TForm1::AmplitudeOther1, "AmplitudeOther1", "Amplitude O&ther...", false, 8},
      {&TForm1::TimeResponse1, "TimeResponse1", "Ti&me Response", true, 9},
      {&TForm1::FrequencyResponse1, "FrequencyResponse1", "Fr&equency Response", false, 0},
      {&TForm1::FrequencyUnitRad1, "FrequencyUnitRad1", "Frequency Unit &rad/s", true, -1},
      {&TForm1::FrequencyUnitHz1, "FrequencyUnitHz1", "Frequency Unit &Hz", false, -1},
      {&TForm1::FrequencyRangeAuto1, "FrequencyRangeAuto1", "Frequency Range Auto", true, -1},
      {&TForm1::FrequencyRangeOther1, "FrequencyRangeOther1", "Frequency Range Other...", false, -1},
  };
  // One radio group per setting: response, span, amplitude, view, unit,
  // range; Ctrl+1 .. Ctrl+8 in menu order, Ctrl+9 and Ctrl+0 for the views.
  QActionGroup* group = nullptr;
  for (const Item& item : kItems) {
    if (group == nullptr || item.separatorBefore) {
      if (item.separatorBefore) View1->addSeparator();
      group = new QActionGroup(this);
    }
    QAction* action = View1->addAction(QString::fromUtf8(item.caption));
    action->setObjectName(item.name);
    action->setCheckable(true);
    if (item.shortcut >= 0) action->setShortcut(QKeySequence(Qt::CTRL | static_cast<Qt::Key>(Qt::Key_0 + item.shortcut)));
    group->addAction(action);
    this->*item.action = action;
  }
  // Other... asks for its value even when it is ticked already.
  connect(View1, &QMenu::triggered, this, &TForm1::ViewItemClick);
}

void TForm1::FormCreate() {
  // The file dialogs open in the current directory: Dialogs does that.
  xmg->setFixedSize(kPictureWidth, kPictureHeight);
  SetUpPlotArea(*xmg);
  SetUpSecondPicture(*xmg, 1);
  session_ = std::make_unique<PlotSession>(*xmg, 1);
  PlaceWidget(xmg, kImagePlace);
  xmg->ShowBitmap(0);
  TickViewMenu();
  Button3->click();
}

void TForm1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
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

void TForm1::ShowError(const std::string& text) {
  CurrentDialogs().ShowMessage(this, QString::fromStdString(WithFullStop(text)), MessageKind::Error);
}

void TForm1::Button1Click() {
  Guarded([this] {
    const QByteArray bytes = Edit1->text().toUtf8();
    const std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    const PlotReport report = session_->Plot(text);
    // A text that was evaluated to its end did its assignments: say so
    // first, since a text like "k=0.5" plots the value it stores.
    const std::string assigned =
        report.outcome.kind == PlotOutcome::Failed ? std::string() : AssignmentText(text, session_->Variables());
    if (session_->Settings().view == ViewKind::Frequency) {
      const FrequencyPlotReport& frequency = report.frequency;
      if (frequency.drawn) {
        ShowPicture();
        Report({assigned, FrequencyReadoutsText(frequency.curve->readouts, session_->Frequency()->Range().unit),
                frequency.curve->columns.unresolved ? kPhaseUnresolvedText : std::string()});
      } else {
        Report(RejectedTextHints(text, frequency.failure, session_->Variables()));
        ShowError(frequency.message);
      }
      return;
    }
    switch (report.outcome.kind) {
      case PlotOutcome::Drawn:
        ShowPicture();
        Report({assigned, VerdictText(report.check, report.scale),
                report.nonFiniteSamples > 0 ? NonFiniteText(report.nonFiniteSamples) : std::string(),
                LeftOutText(report.leftOut),
                std::isnan(report.suggestedSpan) ? std::string() : SpanHintText(report.suggestedSpan)});
        break;
      case PlotOutcome::AmplitudeOutOfRange: {
        std::vector<std::string> parts{assigned};
        for (std::string& hint : PlotFailureHints(text, report, session_->Variables())) parts.push_back(std::move(hint));
        if (report.autoAmplitudeFits) parts.push_back(AutoAmplitudeHintText());
        Report(parts);
        CurrentDialogs().ShowMessage(this, QString::fromStdString(report.outcome.message), MessageKind::Information);
        break;
      }
      case PlotOutcome::Failed:
        Report(PlotFailureHints(text, report, session_->Variables()));
        ShowError(report.outcome.message);
        break;
    }
  });
}

void TForm1::Button2Click() {
  Guarded([this] {
    const std::string error = session_->Run2();
    xmg->ShowBitmap(ShownBitmap());
    if (!error.empty()) ShowError(error);
  });
}

void TForm1::Button3Click() {
  Guarded([this] {
    session_->Clear();
    ShowPicture();
    Report({});
  });
}

int TForm1::ShownBitmap() const { return session_->Settings().view == ViewKind::Frequency ? 1 : 0; }

void TForm1::ShowPicture() {
  xmg->ShowBitmap(ShownBitmap());
  const FrequencyPlots& frequency = *session_->Frequency();
  Margins->SetFrequencyView(session_->Settings().view == ViewKind::Frequency, frequency.Range(), frequency.Axes());
  const PlotScale& scale = session_->Scale();
  Margins->SetScale(scale);
  std::vector<std::pair<int, int>> doubtful;
  const SessionCurve* latest = ShownBitmap() == 0 ? session_->Latest() : nullptr;
  if (latest != nullptr) {
    for (const TimeSpan& span : latest->check.disagreements) doubtful.push_back(scale.ColumnsOfSpan(span.from, span.to));
  }
  Margins->SetDoubtfulColumns(std::move(doubtful));
}

void TForm1::Report(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& part : parts) {
    if (!part.empty()) text += (text.empty() ? "" : ".  ") + part;
  }
  report_ = QString::fromStdString(text);
  StatusLine->setText(report_);
  // The line is one row high: the whole text is there on hovering.
  StatusLine->setToolTip(report_);
}

void TForm1::ShowReadout(QPoint at) {
  const int column = at.x();
  const int row = kPictureHeight - 1 - at.y();
  if (column < 0 || column >= kPictureWidth || row < 0 || row >= kPictureHeight) return;
  if (ShownBitmap() == 1) {
    const FrequencyPlots& frequency = *session_->Frequency();
    const FrequencyCurve* curve = frequency.Latest();
    StatusLine->setText(QString::fromStdString(FrequencyMouseText(
        column, row, frequency.Range(), frequency.Axes(), curve != nullptr ? &curve->columns : nullptr)));
    return;
  }
  const PlotScale& scale = session_->Scale();
  const SessionCurve* latest = session_->Latest();
  const double value = latest != nullptr
                           ? scale.CurveValueAt(latest->samples, kPlotSampleCount, scale.TimeOfColumn(column))
                           : std::nan("");
  StatusLine->setText(QString::fromStdString(ReadoutText(column, row, value, scale)));
}

const ViewSettings& TForm1::View() const { return session_->Settings(); }

void TForm1::SetView(const ViewSettings& settings) {
  Guarded([this, &settings] {
    const ViewReport report = session_->SetView(settings);
    TickViewMenu();
    ShowPicture();
    if (ShownBitmap() == 1) {
      const FrequencyCurve* curve = session_->Frequency()->Latest();
      Report({curve != nullptr ? FrequencyReadoutsText(curve->readouts, session_->Frequency()->Range().unit)
                               : std::string()});
      return;
    }
    const SessionCurve* latest = session_->Latest();
    Report({latest != nullptr ? VerdictText(latest->check, report.scale) : std::string(), LeftOutText(report.leftOut)});
  });
}

void TForm1::TickViewMenu() {
  const ViewSettings& view = session_->Settings();
  (view.response == Response::Step ? StepResponse1 : ImpulseResponse1)->setChecked(true);
  QAction* span = view.autoSpan ? TimeSpanAuto1 : view.span == kDefaultSpan ? TimeSpan10s1 : TimeSpanOther1;
  span->setChecked(true);
  QAction* amplitude = view.autoAmplitude                    ? AmplitudeAuto1
                       : view.fullScale == kDefaultFullScale ? AmplitudeFixed1
                                                             : AmplitudeOther1;
  amplitude->setChecked(true);
  (view.view == ViewKind::Frequency ? FrequencyResponse1 : TimeResponse1)->setChecked(true);
  (view.frequency.unit == FrequencyUnit::Hertz ? FrequencyUnitHz1 : FrequencyUnitRad1)->setChecked(true);
  (view.frequency.autoRange ? FrequencyRangeAuto1 : FrequencyRangeOther1)->setChecked(true);
}

bool TForm1::AskSetting(const QString& title, const QString& prompt, QString text, SettingParser parse,
                        ViewSettings& settings) {
  if (!CurrentDialogs().AskText(this, title, prompt, text)) return false;
  std::string error;
  if (parse(text.toStdString(), settings, error)) return true;
  ShowError(error);
  return false;
}

void TForm1::ViewItemClick(QAction* item) {
  ViewSettings settings = session_->Settings();
  bool changed = true;
  if (item == ImpulseResponse1 || item == StepResponse1) {
    settings.response = item == StepResponse1 ? Response::Step : Response::Impulse;
  } else if (item == TimeSpan10s1) {
    settings.autoSpan = false;
    settings.span = kDefaultSpan;
  } else if (item == TimeSpanAuto1) {
    settings.autoSpan = true;
  } else if (item == TimeSpanOther1) {
    changed = AskSetting(QStringLiteral("Time Span"),
                         QStringLiteral("Time across the picture, from 1 ns to 1e9 s (5 ms, 20 us, 2.5e-3):"),
                         QString::fromStdString(SpanName(session_->Scale().span)), ParseTypedSpan, settings);
  } else if (item == AmplitudeFixed1) {
    settings.autoAmplitude = false;
    settings.fullScale = kDefaultFullScale;
  } else if (item == AmplitudeAuto1) {
    settings.autoAmplitude = true;
  } else if (item == AmplitudeOther1) {
    changed = AskSetting(QStringLiteral("Amplitude"),
                         QStringLiteral("Value at the top edge of the picture, from 1e-12 to 1e12:"),
                         QString::number(session_->Scale().fullScale, 'g', 6), ParseTypedAmplitude, settings);
  } else if (item == TimeResponse1 || item == FrequencyResponse1) {
    settings.view = item == FrequencyResponse1 ? ViewKind::Frequency : ViewKind::Time;
  } else if (item == FrequencyUnitRad1 || item == FrequencyUnitHz1) {
    settings.frequency.unit = item == FrequencyUnitHz1 ? FrequencyUnit::Hertz : FrequencyUnit::RadPerSecond;
  } else if (item == FrequencyRangeAuto1) {
    settings.frequency.autoRange = true;
  } else if (item == FrequencyRangeOther1) {
    const FrequencyRange& shown = session_->Frequency()->Range();
    changed = AskSetting(QStringLiteral("Frequency Range"),
                         QStringLiteral("Lowest and highest frequency, at most 12 decades apart (0.1, 1e4):"),
                         QString::number(shown.LowValue(), 'g', 6) + ", " + QString::number(shown.HighValue(), 'g', 6),
                         ParseFrequencyRangeSetting, settings);
  }
  if (changed) {
    SetView(settings);
  } else {
    TickViewMenu();  // the old view stays, and so do its ticks
  }
}

void TForm1::Button4Click() {
  Guarded([this] {
    // The picture of the moment of the click, whatever happens during the dialog.
    const IndexedBitmap picture = xmg->Bitmaps[static_cast<std::size_t>(ShownBitmap())];
    const QString chosen = SaveDialog1->Execute(this);
    if (chosen.isEmpty()) return;
    const SavedImage saved = SaveImage(picture, QFile::encodeName(chosen).toStdString());
    // The line under the buttons first: it stays readable under the error box.
    if (const std::string said = SavedImageText(saved, picture); !said.empty()) Report({said});
    if (!saved.error.empty()) ShowError(saved.error);
  });
}

void TForm1::Exit1Click() { close(); }

void TForm1::Edit1KeyPress(char& key) {
  if (key == '\r') Button1->click();
}

// The verdict and the marks described the text that the preset replaces:
// the status line names the preset instead, until the next Plot.
void TForm1::SetPreset(QAction* TForm1::*item) {
  for (std::size_t i = 0; i < kPresetCount; ++i) {
    if (kPresetItems[i].action != item) continue;
    Edit1->setText(kCircuitPresets[i].expression);
    Margins->SetDoubtfulColumns({});
    Report({kCircuitPresets[i].caption});
  }
}

void TForm1::N1stOrderButterworth1Click() { SetPreset(&TForm1::N1stOrderButterworth1); }
void TForm1::N3rdOrderButterworth1Click() { SetPreset(&TForm1::N3rdOrderButterworth1); }
void TForm1::N4thOrderButterworthFilter1Click() { SetPreset(&TForm1::N4thOrderButterworthFilter1); }
void TForm1::N5thOrderButterworthFilter1Click() { SetPreset(&TForm1::N5thOrderButterworthFilter1); }
void TForm1::N1Click() { SetPreset(&TForm1::N1); }
void TForm1::N3rdOrderBesselFilter1Click() { SetPreset(&TForm1::N3rdOrderBesselFilter1); }
void TForm1::N4thOrderBesselFilter1Click() { SetPreset(&TForm1::N4thOrderBesselFilter1); }
void TForm1::N5thOrderBesselFilter1Click() { SetPreset(&TForm1::N5thOrderBesselFilter1); }
void TForm1::ResonantCircuit1Click() { SetPreset(&TForm1::ResonantCircuit1); }
void TForm1::Step1Click() { SetPreset(&TForm1::Step1); }
void TForm1::UniformDIstributedRCLine1Click() { SetPreset(&TForm1::UniformDIstributedRCLine1); }
void TForm1::TaperedRCLine1Click() { SetPreset(&TForm1::TaperedRCLine1); }

}  // namespace tdplot
