// The main window: the plot area, the expression box, the command buttons
// and the menu.  Each handler only calls a toolkit-free command and shows
// its outcome; every dialog and message box goes through Dialogs.
#pragma once

#include <QMainWindow>
#include <QString>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "figure/figure_file.h"

#include "options/view_choices.h"
#include "options/view_settings.h"

class QAction;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;

namespace tdplot {

class PlotSession;
class TCurveLegend;
class TPlotMargins;
class TSaveDialog;
class TStatusLine;
class TXImage3;

class TForm1 : public QMainWindow {
  Q_OBJECT

 public:
  explicit TForm1(QWidget* parent = nullptr);
  ~TForm1() override;

  // Controls and menu items, named as the window's users know them, in the
  // order the window declares them.
  TXImage3* xmg = nullptr;
  QPushButton* Button1 = nullptr;  // "&Plot"
  QLineEdit* Edit1 = nullptr;
  QPushButton* Button2 = nullptr;  // "Run2", never shown
  QPushButton* Button3 = nullptr;  // "Clear"
  QPushButton* Button4 = nullptr;  // "&Save Image"
  TSaveDialog* SaveDialog1 = nullptr;
  QMenuBar* MainMenu1 = nullptr;
  QMenu* File1 = nullptr;
  // A figure of the view for reports, and its curves as numbers.
  QAction* ExportFigure1 = nullptr;
  QAction* ExportData1 = nullptr;
  QAction* Exit1 = nullptr;
  QMenu* Configuration1 = nullptr;  // "Circuit"
  QAction* N1stOrderButterworth1 = nullptr;
  QAction* N3rdOrderButterworth1 = nullptr;
  QAction* N1 = nullptr;
  QAction* N3rdOrderBesselFilter1 = nullptr;
  QAction* N2 = nullptr;  // separator
  QAction* N4thOrderBesselFilter1 = nullptr;
  QAction* N5thOrderBesselFilter1 = nullptr;
  QAction* N4thOrderButterworthFilter1 = nullptr;
  QAction* N5thOrderButterworthFilter1 = nullptr;
  QAction* N3 = nullptr;  // separator
  QAction* ResonantCircuit1 = nullptr;
  QAction* Step1 = nullptr;
  QAction* UniformDIstributedRCLine1 = nullptr;
  QAction* TaperedRCLine1 = nullptr;
  // The View menu: the response shown, the time span and the amplitude.
  QMenu* View1 = nullptr;
  QAction* ImpulseResponse1 = nullptr;
  QAction* StepResponse1 = nullptr;
  QAction* TimeSpan10s1 = nullptr;
  QAction* TimeSpanAuto1 = nullptr;
  QAction* TimeSpanOther1 = nullptr;
  QAction* AmplitudeFixed1 = nullptr;
  QAction* AmplitudeAuto1 = nullptr;
  QAction* AmplitudeOther1 = nullptr;
  // The view shown, and the frequency view's unit and range.
  QAction* TimeResponse1 = nullptr;
  QAction* FrequencyResponse1 = nullptr;
  QAction* FrequencyUnitRad1 = nullptr;
  QAction* FrequencyUnitHz1 = nullptr;
  QAction* FrequencyRangeAuto1 = nullptr;
  QAction* FrequencyRangeOther1 = nullptr;
  // View > Method: how f(t) is computed.
  QMenu* Method1 = nullptr;
  QAction* FivePole1 = nullptr;
  QAction* Accurate1 = nullptr;
  // Each curve in a colour of its own, with the legend.
  QAction* ColourCurves1 = nullptr;
  // Back to the defaults.
  QAction* ResetView1 = nullptr;
  // The Help menu.
  QMenu* Help1 = nullptr;
  QAction* ExpressionSyntax1 = nullptr;
  QAction* KeyboardShortcuts1 = nullptr;
  QAction* About1 = nullptr;

  // Around the picture: the client area that paints the scale and the
  // marks of doubtful stretches, and the status line under the buttons,
  // which takes as many lines as its text needs: the window grows
  // downwards by the lines beyond the first, and no control moves.
  TPlotMargins* Margins = nullptr;
  TStatusLine* StatusLine = nullptr;
  // Under Colour Curves, the legend under the status line, which grows the
  // window downwards by its height in the same way.
  TCurveLegend* Legend = nullptr;

 public slots:
  void FormCreate();
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void Button4Click();
  void ExportFigure1Click();
  void ExportData1Click();
  void Exit1Click();
  void Edit1KeyPress(char& key);
  // Every Circuit item: its data is the index of its preset (presets.h).
  void PresetClick(QAction* item);
  // Every View item: its data is its ViewChoice (view_choices.h).
  void ViewItemClick(QAction* item);
  // Every Help item: its data is its topic's index.
  void HelpItemClick(QAction* item);

 signals:
  // The user made a View choice and the view changed by it; typed: the
  // value an "Other..." item took, empty for the others.
  void ViewChoiceMade(ViewChoice choice, const QString& typed);

 public:
  // Redraws every curve at settings and ticks the View menu to match.
  void SetView(const ViewSettings& settings);
  const ViewSettings& View() const;

  // The Help menu's texts; the shortcuts are read from the menus and
  // buttons as they are, so that the list cannot drift from them.
  std::string SyntaxHelp() const;
  std::string ShortcutsHelp() const;
  std::string AboutHelp() const;

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildControls();
  void BuildMenu();
  void BuildViewMenu();
  void BuildMethodMenu();
  void BuildHelpMenu();
  // The picture, its labels and its marks as the session has them now.
  void ShowPicture();
  // Ticks the View menu items of the session's settings.
  void TickViewMenu();
  // Asks for the typed value of choice until it is taken (typed), and sets
  // its part of settings; false on cancel, leaving settings as they were.
  bool AskValue(ViewChoice choice, ViewSettings& settings, QString& typed);
  // The bitmap of the view shown: 0 time, 1 frequency.
  int ShownBitmap() const;
  // status, and after it the step metrics of the latest curve when the
  // step view shows them; their ticks under the picture follow.
  std::string WithStepMetrics(const std::string& status);
  // The status line's text outside the readout, with the room it needs.
  void Report(const std::string& text);
  // The legend of the curves shown, under Colour Curves; none otherwise.
  void ShowLegend();
  // The window's height for the status line's and the legend's.
  void Relayout();
  // Writes bytes whole to path and says so on the status line; an error
  // box when it cannot.
  void WriteExport(const std::string& path, const std::vector<std::uint8_t>& bytes, const std::string& what);
  void ShowError(const std::string& text);
  template <typename F>
  void Guarded(F handler);

  bool centred_ = false;
  std::unique_ptr<TSaveDialog> saveDialog_;  // SaveDialog1
  std::unique_ptr<PlotSession> session_;
  QString report_;
  // What Export Figure offered last: the file type and the PNG size.
  QString figureFilter_;
  FigureSize figureSize_;
};

}  // namespace tdplot
