// Drives the real window offscreen: its layout, its start-up picture, and
// every command through the buttons, keys and menu, with the dialogs
// answered by a fake.
#include <QAction>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QtTest>
#include <algorithm>
#include <utility>
#include <functional>
#include <memory>
#include <numbers>
#include <sstream>

#include "cli/cli.h"
#include "frequency_view/frequency_plots.h"
#include "texts/frequency_report.h"
#include "time_view/plot_area.h"
#include "time_view/plot_command.h"
#include "picture_files/save_image.h"
#include "texts/plot_report.h"
#include "time_view/plot_scale.h"
#include "texts/presets.h"
#include "texts/scale_text.h"
#include "expr/evaluator.h"
#include "tests/support/picture_support.h"
#include "tests/window/fake_dialogs.h"
#include "window/dialogs.h"
#include "window/tform1.h"
#include "window/tcurve_legend.h"
#include "window/tplot_margins.h"
#include "window/tstatus_line.h"
#include "window/tvalue_dialog.h"
#include "ximage3/ximage3_widget.h"

using namespace tdplot;
using testing_support::ChangesFromStartup;
using testing_support::FakeDialogs;

#define QVERIFY_DRAWN(outcome) QCOMPARE((outcome).kind, PlotOutcome::Drawn)

// The readouts of text plotted alone in the frequency view.
FrequencyReadouts ReadoutsOf(const char* text) {
  XImage3Store store(1);
  SetUpPlotArea(store);
  FrequencyPlots plots(store, 0);
  plots.Clear();
  return plots.Plot(text, EvaluatorState{}).curve->readouts;
}

class TForm1Test : public QObject {
  Q_OBJECT

 private:
  FakeDialogs dialogs;
  TForm1* form = nullptr;

  std::size_t CurveSize() { return ChangesFromStartup(form->xmg->Bitmaps[0]).size(); }

 private slots:
  void init() {
    ResetEvaluator();
    dialogs = {};
    InstallDialogs(&dialogs);
    form = new TForm1;
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form));
  }
  void cleanup() {
    delete form;
    InstallDialogs(nullptr);
  }

  void windowLayout() {
    QCOMPARE(form->windowTitle(), QString("Time Domain Response Plots"));
    QCOMPARE(form->centralWidget()->size(), QSize(489, 368));
    QCOMPARE(form->minimumSize(), form->maximumSize());
    QVERIFY(!(form->windowFlags() & Qt::WindowMaximizeButtonHint));
    QCOMPARE(form->xmg->geometry(), QRect(40, 20, 400, 256));
    QCOMPARE(form->Edit1->geometry(), QRect(40, 288, 401, 21));
    QCOMPARE(form->Button1->geometry(), QRect(40, 320, 75, 25));
    QCOMPARE(form->Button3->geometry(), QRect(208, 320, 75, 25));
    QCOMPARE(form->Button4->geometry(), QRect(368, 320, 75, 25));
    QCOMPARE(form->Button2->geometry(), QRect(312, 96, 75, 25));
    QCOMPARE(form->Button1->text(), QString("&Plot"));
    QCOMPARE(form->Button3->text(), QString("Clear"));
    QCOMPARE(form->Button4->text(), QString("&Save Image"));
    QCOMPARE(form->Button2->text(), QString("Run2"));
    QVERIFY(!form->Button2->isVisible());
    QCOMPARE(form->Edit1->text(), QString("1/(s^3+2*s^2+2*s+1)"));
    // Tab order: Plot, the box, then Clear and Save Image; Run2 is never reached.
    form->Button1->setFocus();
    QList<QWidget*> order;
    for (int i = 0; i < 4; ++i) {
      order << QApplication::focusWidget();
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QCOMPARE(order, (QList<QWidget*>{form->Button1, form->Edit1, form->Button3, form->Button4}));
  }

  void menus() {
    QCOMPARE(form->File1->title(), QString("&File"));
    const QList<QAction*> file = form->File1->actions();
    QCOMPARE(file.size(), 4);
    QCOMPARE(file.at(0), form->ExportFigure1);
    QCOMPARE(file.at(1), form->ExportData1);
    QVERIFY(file.at(2)->isSeparator());
    QCOMPARE(file.at(3), form->Exit1);
    QCOMPARE(form->ExportFigure1->text(), QString("Export &Figure..."));
    QCOMPARE(form->ExportData1->text(), QString("Export &Data..."));
    QCOMPARE(form->Exit1->text(), QString("E&xit"));
    QCOMPARE(form->Configuration1->title(), QString("Circuit"));
    QStringList captions;
    for (QAction* a : form->Configuration1->actions()) captions << (a->isSeparator() ? "-" : a->text());
    QCOMPARE(captions, (QStringList{"2nd Order Butterworth Filter", "3rd Order Butterworth Filter",
                                    "4th Order Butterworth Filter", "5th Order Butterworth Filter", "-",
                                    "2nd Order Bessel Filter", "3rd Order Bessel Filter", "4th Order Bessel Filter",
                                    "5th Order Bessel Filter", "-", "Resonant Circuit", "Integrator",
                                    "Uniform DIstributed RC Line", "Tapered RC Line"}));
    QCOMPARE(form->N2, form->Configuration1->actions().at(4));
    QCOMPARE(form->N3, form->Configuration1->actions().at(9));
  }

  void startupPictureOnScreen() {
    QVERIFY(ChangesFromStartup(form->xmg->Bitmaps[0]).empty());
    const QImage screen = form->xmg->Picture().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(screen.size(), QSize(400, 256));
    for (int y = 0; y < 256; ++y) {
      for (int x = 0; x < 400; ++x) {
        const RgbColour c =
            form->xmg->Bitmaps[0].colours[static_cast<std::size_t>(testing_support::StartupIndex(x, y))];
        // Screen rows run top-down; picture row 0 is the bottom.
        if (screen.pixel(x, 255 - y) != qRgb(c.red, c.green, c.blue)) QFAIL(qPrintable(QString("pixel %1,%2").arg(x).arg(y)));
      }
    }
  }

  void presetsReplaceTheTextAndDrawNothing() {
    const auto presets = CircuitPresets();
    int i = 0;
    for (QAction* a : form->Configuration1->actions()) {
      if (a->isSeparator()) continue;
      form->Edit1->setText("typed by the user");
      a->trigger();
      QCOMPARE(form->Edit1->text(), QString(presets[static_cast<std::size_t>(i++)].expression));
    }
    QCOMPARE(i, static_cast<int>(presets.size()));
    QCOMPARE(CurveSize(), std::size_t{0});
  }

  void plotByButtonEnterAndAltP() {
    form->Button1->click();
    const std::size_t once = CurveSize();
    QVERIFY(once > 0);
    QTest::keyClick(form->Edit1, Qt::Key_Return);
    QCOMPARE(CurveSize(), once);  // the same pixels again
    form->Edit1->setText("1/s");
    // A mnemonic animates the press: the click lands a moment later.
    QTest::keyClick(form->Edit1, Qt::Key_P, Qt::AltModifier);
    QTRY_VERIFY(CurveSize() > once);
    // The screen shows the new curve: row 227 (the 1/s level) is yellow at column 101.
    QCOMPARE(form->xmg->Picture().convertToFormat(QImage::Format_RGB32).pixel(101, 255 - 227), qRgb(255, 255, 0));
    form->Button3->click();
    QCOMPARE(CurveSize(), std::size_t{0});
    QVERIFY(dialogs.messages.isEmpty());
  }

  void enterPressesTheFocusedButton() {
    // Right after start-up the focus is on Plot: Enter plots the start-up
    // expression.
    QCOMPARE(QApplication::focusWidget(), form->Button1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    const std::size_t curve = CurveSize();
    QVERIFY(curve > 0);
    // The keypad's Enter on a focused Clear clears.
    form->Button3->setFocus();
    QTest::keyClick(form->Button3, Qt::Key_Enter, Qt::KeypadModifier);
    QCOMPARE(CurveSize(), std::size_t{0});
    QVERIFY(dialogs.messages.isEmpty());
  }

  // The style draws the frame only for a window under keyboard navigation;
  // the window keeps it on from the start.
  void focusedButtonShowsAFrame() {
    form->Button1->setFocus();
    const QImage focused = form->Button1->grab().toImage();
    form->Edit1->setFocus();
    const QImage unfocused = form->Button1->grab().toImage();
    QVERIFY(focused != unfocused);
  }

  void plotMessages_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("error");
    QTest::newRow("amplitude") << "2/s"
                               << "Amplitude out of range!" << false;
    QTest::newRow("unknown") << "q"
                             << "Unknown variable at position 1." << true;
    QTest::newRow("empty") << ""
                           << "Empty expression." << true;
    QTest::newRow("division") << "1/1e-200"
                              << "Floating point division by zero." << true;
    QTest::newRow("invalid") << "Exp(1000)"
                             << "Invalid floating point operation." << true;
    QTest::newRow("overflow") << "1e200*1e200"
                              << "Floating point overflow." << true;
    QTest::newRow("too long") << QString(120, '1') << "The expression has 120 characters; at most 119 fit." << true;
  }
  void plotMessages() {
    QFETCH(QString, text);
    QFETCH(QString, message);
    QFETCH(bool, error);
    form->Edit1->setText(text);
    form->Button1->click();
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages[0].first, message);
    QCOMPARE(dialogs.messages[0].second, error ? MessageKind::Error : MessageKind::Information);
    QCOMPARE(CurveSize(), std::size_t{0});
    QCOMPARE(form->Edit1->text(), text);
    // The window stays usable.
    form->Edit1->setText("1/s");
    form->Button1->click();
    QVERIFY(CurveSize() > 0);
  }

  void saveImageWritesThePictureOfTheClick() {
    QTemporaryDir folder;
    dialogs.savePath = folder.filePath("plot");
    // A plot that lands while the dialog is open is not in the file.
    dialogs.duringSave = [this] {
      form->Edit1->setText("1/s");
      form->Button1->click();
    };
    form->Button4->click();
    QCOMPARE(dialogs.saveFilters, QStringList{"JPEG (*.jpg)"});
    QVERIFY(dialogs.messages.isEmpty());
    QFile file(folder.filePath("plot.jpg"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const auto jpeg = testing_support::DecodeJpeg(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    QCOMPARE(jpeg.width, 400);
    QCOMPARE(jpeg.height, 256);
    // Row 227 at column 101 was yellow on screen only after the click.
    const std::size_t at = (static_cast<std::size_t>(255 - 227) * 400 + 101) * 3;
    for (std::size_t c = 0; c < 3; ++c) QVERIFY(jpeg.rgb[at + c] < 60);
    // Whole kilobytes, rounded up.
    const QString kilobytes = QString::number((bytes.size() + 1023) / 1024);
    QCOMPARE(form->StatusLine->text(), "Saved " + folder.filePath("plot.jpg") + " (400 x 256 JPEG, " + kilobytes + " KB)");
  }

  void saveImageCancelAndFailure() {
    QTemporaryDir folder;
    dialogs.savePath = QString();
    form->Button4->click();
    QVERIFY(QDir(folder.path()).isEmpty());
    QVERIFY(dialogs.messages.isEmpty());
    dialogs.savePath = folder.filePath("missing/plot.jpg");
    form->Button4->click();
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages[0].first, "Cannot create file " + folder.filePath("missing/plot.jpg") + ".");
    QCOMPARE(dialogs.messages[0].second, MessageKind::Error);
    QCOMPARE(form->StatusLine->text(), QString("Not saved: No such file or directory"));
  }

  void run2DrawsFiftyDots() {
    form->Button2->click();
    QCOMPARE(form->xmg->Bitmaps[0].ScanLine(255 - 134)[4], std::uint8_t{14});
    const std::size_t dots = CurveSize();
    QVERIFY(dots >= 45 && dots <= 50);
  }

  // The check adds its verdict and marks around the picture; the picture
  // is pixel for pixel what the Plot command alone draws.
  void verdictAndMarksAroundAnUnchangedPicture() {
    const QString tapered = QString::fromLatin1(kCircuitPresets[11].expression);
    testing_support::PlotPicture alone;
    double samples[kSampleCapacity];
    QVERIFY_DRAWN(PlotCommand(alone.rows(), kStartupExpression, samples));
    QVERIFY_DRAWN(PlotCommand(alone.rows(), tapered.toStdString(), samples));

    form->Button1->click();
    QCOMPARE(form->StatusLine->text(), QString("Checked by a second method: agrees within 0.0001"));
    QVERIFY(form->Margins->DoubtfulColumns().empty());
    form->Edit1->setText(tapered);
    form->Button1->click();
    QCOMPARE(form->StatusLine->text(),
             QString("May be off by up to 0.040 near t = 1.30 s: a second inversion method disagrees.  "
                     "The accurate method draws it: View, Method Accurate"));
    QVERIFY(dialogs.messages.isEmpty());
    QCOMPARE(PixelsOf(form->xmg->Bitmaps[0]), PixelsOf(alone.store.Bitmaps[0]));

    // A red mark under the picture at t = 1.3 s, none at t = 8 s, and
    // nothing else in the band.
    const QImage client = form->Margins->grab().toImage();
    const QRect band = form->Margins->MarkBand();
    QCOMPARE(band.top(), 20 + 256 + 2);
    QVERIFY(band.bottom() < form->Edit1->y());
    const auto red = [&](double t) {
      return client.pixel(band.left() + static_cast<int>(PlotScale{}.ColumnOfTime(t)), band.center().y()) == qRgb(208, 0, 0);
    };
    QVERIFY(red(1.3));
    QVERIFY(!red(8.0));

    // Clear takes the curves, the marks and the verdict away.
    form->Button3->click();
    QVERIFY(form->Margins->DoubtfulColumns().empty());
    QVERIFY(form->StatusLine->text().isEmpty());
  }

  // Labels 1, 0, -1 left of their rows and 0 .. 10 s above their columns:
  // some pixel of the label's box differs from the background.
  void scaleLabelsInTheMargins() {
    const QImage client = form->Margins->grab().toImage();
    const QRgb background = client.pixel(2, 2);
    const auto inked = [&](QRect box) {
      for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
          if (client.pixel(x, y) != background) return true;
        }
      }
      return false;
    };
    for (double v : {1.0, 0.0, -1.0}) {
      const int y = 20 + 255 - static_cast<int>(PlotScale{}.RowOfValue(v));
      QVERIFY2(inked(QRect(0, y - 4, 34, 9)), qPrintable(QString("label %1").arg(v)));
    }
    for (int second : {0, 5, 10}) {
      const int x = 40 + static_cast<int>(PlotScale{}.ColumnOfTime(second));
      QVERIFY2(inked(QRect(x - 3, 2, 7, 13)), qPrintable(QString("label %1 s").arg(second)));
    }
    // No label, tick or mark reaches into the picture.
    QCOMPARE(form->xmg->geometry(), QRect(40, 20, 400, 256));
  }

  void readoutFollowsTheMouse() {
    form->Button1->click();
    const QString verdict = form->StatusLine->text();
    double samples[kSampleCapacity];
    testing_support::PlotPicture alone;
    QVERIFY_DRAWN(PlotCommand(alone.rows(), kStartupExpression, samples));

    // Column 39 is t = 1 s, screen line 27 is row 228, the value 1.
    QMouseEvent move(QEvent::MouseMove, QPointF(39, 27), QPointF(39, 27), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(form->xmg, &move);
    QCOMPARE(form->StatusLine->text(),
             QString::fromStdString(ReadoutText(39, 228, PlotScale{}.CurveValueAt(samples, kPlotSampleCount, 1.0))));
    QVERIFY(form->StatusLine->text().startsWith("t = 1.000 s    f(t) = 0.24"));  // the exact f(1) is 0.2415
    QVERIFY(form->StatusLine->text().endsWith("cursor at 1.00"));
    // Nothing covers the picture: no tooltip, the label stays in its band.
    QVERIFY(form->StatusLine->geometry().top() > form->Button1->geometry().bottom());

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(form->xmg, &leave);
    QCOMPARE(form->StatusLine->text(), verdict);
  }

  void statusLineExplainsAFailedPlot() {
    form->Edit1->setText("2/s");
    form->Button1->click();
    QCOMPARE(dialogs.messages.at(0).first, QString("Amplitude out of range!"));
    QCOMPARE(form->StatusLine->text(),
             QString::fromStdString(OutOfRangeText(2.0, 0.05) + ".  " + AutoAmplitudeHintText()));
    form->Edit1->setText("1/(s*cosh(Sqrt(s)))");
    form->Button1->click();
    QCOMPARE(dialogs.messages.at(1).first, QString("Unrecognized function at position 9."));
    QCOMPARE(form->StatusLine->text(), QString("Function names are case-sensitive: did you mean Cosh? (position 6)"));
  }

  // The message box says what it always said; the status line says what
  // the user most likely meant.
  void statusLineHintsATypingMistake_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("status");
    QTest::newRow("product") << "1/(s^2+2s+1)"
                             << "Unbalanced parenthesis at position 9."
                             << "Multiplication must be written: 2*s, not 2s (position 9)";
    QTest::newRow("comma") << "1/(s+0,5)"
                           << "Unbalanced parenthesis at position 7."
                           << "The decimal separator is a point: 0.5, not 0,5 (position 7)";
    QTest::newRow("case") << "1/(S+1)"
                          << "Unknown variable at position 4."
                          << "Names are case-sensitive: did you mean s? (position 4)";
    QTest::newRow("two") << "1/(S+2s)"
                         << "Unknown variable at position 4."
                         << "Names are case-sensitive: did you mean s? (position 4).  "
                            "Multiplication must be written: 2*s, not 2s (position 7)";
    QTest::newRow("none") << "1/(2e3*s+q)"
                          << "Unknown variable at position 10."
                          << "";
  }
  void statusLineHintsATypingMistake() {
    QFETCH(QString, text);
    QFETCH(QString, message);
    QFETCH(QString, status);
    form->Button1->click();  // a verdict that the failure replaces
    form->Edit1->setText(text);
    form->Button1->click();
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages[0].first, message);
    QCOMPARE(form->StatusLine->text(), status);
  }

  // "k=0.5" plots the value it stores, a flat line: the status line says
  // that it stored it, and then gives the verdict as ever.
  void statusLineSaysWhatAPlotAssigned() {
    const QString verdict = "Checked by a second method: agrees within 0.0001";
    form->Edit1->setText("k=0.5");
    form->Button1->click();
    QCOMPARE(form->StatusLine->text(), "k = 0.5 stored.  " + verdict);
    form->Edit1->setText("k/(s+1)");
    form->Button1->click();
    QCOMPARE(form->StatusLine->text(), verdict);
    form->Edit1->setText("k=");
    form->Button1->click();
    QCOMPARE(form->StatusLine->text(), "k removed.  " + verdict);
    form->Edit1->setText("k/(s+1)");
    form->Button1->click();
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages[0].first, QString("Unknown variable at position 1."));
    // Out of range, the assignment still happened.
    form->Edit1->setText("(k=2)/s");
    form->Button1->click();
    QCOMPARE(dialogs.messages.size(), 2);
    QVERIFY(form->StatusLine->text().startsWith("k = 2 stored.  f(t) = 2 at t = 0.05 s"));
  }

  // Away from the default view a constant F draws nothing and the status
  // line says why; the default view plots it as ever.
  void constantOutsideTheDefaultView() {
    QTest::keyClick(form, Qt::Key_7, Qt::ControlModifier);  // Amplitude Auto
    form->Edit1->setText("k=0.5");
    form->Button1->click();
    QCOMPARE(form->StatusLine->text(), QString("k = 0.5 stored; a constant F is an impulse at t = 0: nothing to draw"));
    QCOMPARE(CurveSize(), std::size_t{0});
    QVERIFY(dialogs.messages.isEmpty());
    QCOMPARE(form->Margins->Scale().fullScale, kDefaultFullScale);  // nothing rescaled
  }

  // The Circuit preset replaces the text that the verdict and the marks
  // were about: its caption takes their place.
  void presetClearsTheVerdictAndMarks() {
    form->Edit1->setText(QString::fromLatin1(kCircuitPresets[11].expression));
    form->Button1->click();
    QVERIFY(!form->Margins->DoubtfulColumns().empty());
    form->ResonantCircuit1->trigger();
    QCOMPARE(form->StatusLine->text(), QString("Resonant Circuit"));
    QVERIFY(form->Margins->DoubtfulColumns().empty());
    QVERIFY(CurveSize() > 0);  // the picture stays
    // Leaving the picture brings back the caption, not the old verdict.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(form->xmg, &leave);
    QCOMPARE(form->StatusLine->text(), QString("Resonant Circuit"));
  }

  void viewMenu() {
    QList<QAction*> bar = form->MainMenu1->actions();
    QCOMPARE(bar.size(), 4);  // File, Circuit, View, Help
    QCOMPARE(bar.at(2)->menu(), form->View1);
    QCOMPARE(form->View1->title(), QString("&View"));
    QStringList captions;
    for (QAction* a : form->View1->actions()) {
      captions << (a->isSeparator() ? QString("-") : a->text() + " " + a->shortcut().toString());
    }
    QCOMPARE(captions, (QStringList{"&Impulse Response Ctrl+1", "&Step Response Ctrl+2", "-",
                                    "Time Span &10 s Ctrl+3", "Time Span &Auto Ctrl+4", "Time Span &Other... Ctrl+5",
                                    "-", QString::fromUtf8("Amplitude &Fixed \u00b11.28 Ctrl+6"),
                                    "Amplitude A&uto Ctrl+7", "Amplitude O&ther... Ctrl+8", "-",
                                    "Ti&me Response Ctrl+9", "Fr&equency Response Ctrl+0", "-",
                                    "Frequency Unit &rad/s ", "Frequency Unit &Hz ", "-", "Frequency Range Auto ",
                                    "Frequency Range Other... ", "-", "Metho&d ", "-", "&Colour Curves ", "-", "Reset &View "}));
    QVERIFY(!form->ResetView1->isCheckable());
    QVERIFY(form->ColourCurves1->isCheckable());
    QVERIFY(!form->ColourCurves1->isChecked());
    // The default view is ticked, one item of each group.
    QVERIFY(form->ImpulseResponse1->isChecked());
    QVERIFY(form->TimeSpan10s1->isChecked());
    QVERIFY(form->AmplitudeFixed1->isChecked());
    QVERIFY(!form->StepResponse1->isChecked());
    QVERIFY(form->TimeResponse1->isChecked());
    QVERIFY(form->FrequencyUnitRad1->isChecked());
    QVERIFY(form->FrequencyRangeAuto1->isChecked());
    QVERIFY(form->FivePole1->isChecked());
  }

  // View > Method: the shortcuts switch the method from the expression box
  // too; every curve since Clear is drawn again, as tdplot-cli draws it
  // with the same method, and the status line says how the latest curve
  // was obtained.  Reset View goes back to five-pole and its picture.
  void methodMenu() {
    QVERIFY(form->View1->actions().contains(form->Method1->menuAction()));
    QStringList captions;
    for (QAction* a : form->Method1->actions()) captions << a->text() + " " + a->shortcut().toString();
    QCOMPARE(captions, (QStringList{"&Five-pole Ctrl+Shift+F", "&Accurate Ctrl+Shift+A"}));
    const char* first = "1/(s^3+2*s^2+2*s+1)";
    const char* latest = "2/(s^2+2*s+2)";
    form->Button1->click();
    form->Edit1->setText(latest);
    form->Button1->click();
    const std::vector<std::uint8_t> fivePole = PixelsOf(form->xmg->Bitmaps[0]);

    form->Edit1->setFocus();
    QTest::keyClick(form->Edit1, Qt::Key_A, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(form->View().method, Method::Accurate);
    QVERIFY(form->Accurate1->isChecked() && !form->FivePole1->isChecked());
    QCOMPARE(form->Edit1->text(), QString(latest));  // the key went to the menu, not the box
    // 2/(s^2+2s+2): poles -1 ± 1i, the roots of the denominator.
    QCOMPARE(form->StatusLine->text(), QString::fromUtf8("Exact: rational, order 2, poles -1 \u00b1 1i"));

    QTemporaryDir folder;
    const std::string path = folder.filePath("accurate.pgm").toStdString();
    const char* argv[] = {"tdplot-cli", "--method", "accurate", "-o", path.c_str(), first, latest};
    std::ostringstream out, err;
    ResetEvaluator();
    QCOMPARE(RunCli(7, argv, out, err), 0);
    const std::vector<std::uint8_t> file = testing_support::ReadFile(path);
    QVERIFY(file.size() >= 400u * 256u);
    QVERIFY(std::vector<std::uint8_t>(file.end() - 400 * 256, file.end()) == PixelsOf(form->xmg->Bitmaps[0]));
    QVERIFY(PixelsOf(form->xmg->Bitmaps[0]) != fivePole);

    QTest::keyClick(form, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(form->View().method, Method::FivePole);
    QCOMPARE(PixelsOf(form->xmg->Bitmaps[0]), fivePole);
    form->Accurate1->trigger();
    QCOMPARE(form->View().method, Method::Accurate);
    form->ResetView1->trigger();
    QCOMPARE(form->View().method, Method::FivePole);
    QVERIFY(form->FivePole1->isChecked());
    QCOMPARE(PixelsOf(form->xmg->Bitmaps[0]), fivePole);
    QVERIFY(dialogs.messages.isEmpty());

    // The shortcut list names them with their menu, and the letters of the
    // submenu follow those of View.
    form->KeyboardShortcuts1->trigger();
    const QString keys = dialogs.texts.at(0).second;
    for (const char* line : {"^Ctrl\\+Shift\\+F +Method > Five-pole$", "^Ctrl\\+Shift\\+A +Method > Accurate$",
                             "^  D +Method$", "^View > Method$", "^  A +Accurate$"}) {
      QVERIFY2(keys.contains(QRegularExpression(line, QRegularExpression::MultilineOption)), line);
    }
  }

  // Every curve since Clear is drawn again at the new view; back at the
  // default view the picture is what it was, pixel for pixel.
  void changingTheViewRedraws() {
    form->Button1->click();
    form->Edit1->setText("1/(s^2+1)");
    form->Button1->click();
    const std::vector<std::uint8_t> original = PixelsOf(form->xmg->Bitmaps[0]);
    QTest::keyClick(form, Qt::Key_4, Qt::ControlModifier);  // Time Span Auto
    QVERIFY(form->TimeSpanAuto1->isChecked());
    QCOMPARE(form->Margins->Scale().span, 20.0);  // the Butterworth filter's own span
    QVERIFY(PixelsOf(form->xmg->Bitmaps[0]) != original);
    form->StepResponse1->trigger();
    QCOMPARE(form->Margins->Scale().response, Response::Step);
    form->ImpulseResponse1->trigger();
    form->TimeSpan10s1->trigger();
    QCOMPARE(PixelsOf(form->xmg->Bitmaps[0]), original);
    QVERIFY(dialogs.messages.isEmpty());
  }

  // Other... asks for a value; bad text is refused with the accepted forms
  // and the old view stays, ticks included.
  void otherAsksForAValue() {
    dialogs.answers = QStringList{"5 parsec"};
    form->TimeSpanOther1->trigger();
    QCOMPARE(dialogs.asked.size(), 1);
    QCOMPARE(dialogs.asked[0], qMakePair(QString("Time Span"), QString("10 s")));
    QCOMPARE(dialogs.messages.size(), 1);
    QVERIFY(dialogs.messages[0].first.contains("from 1 ns to 1e9 s"));
    QCOMPARE(dialogs.messages[0].second, MessageKind::Error);
    QVERIFY(form->TimeSpan10s1->isChecked());
    QCOMPARE(form->View().span, 10.0);
    form->TimeSpanOther1->trigger();  // cancelled: nothing changes
    QVERIFY(form->TimeSpan10s1->isChecked());
    dialogs.answers = QStringList{QString::fromUtf8("20 \u00b5s"), "abc", "0.5"};
    form->TimeSpanOther1->trigger();
    QVERIFY(form->TimeSpanOther1->isChecked());
    QCOMPARE(form->View().span, 20e-6);
    QCOMPARE(form->Margins->Scale().span, 20e-6);
    form->AmplitudeOther1->trigger();  // "abc"
    QVERIFY(form->AmplitudeFixed1->isChecked());
    QCOMPARE(dialogs.messages.size(), 2);
    QVERIFY(dialogs.messages[1].first.contains("from 1e-12 to 1e12"));
    form->AmplitudeOther1->trigger();  // "0.5"
    QVERIFY(form->AmplitudeOther1->isChecked());
    QCOMPARE(form->Margins->Scale().fullScale, 0.5);
  }

  // The real dialog stays open after a bad value, with the text as typed
  // and the message under it; a good value then closes it.
  void otherKeepsTheDialogOpenAfterABadValue() {
    InstallDialogs(nullptr);
    QString offered, kept, message;
    bool openAfterBadValue = false;
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<TValueDialog*>(QApplication::activeModalWidget());
      if (dialog == nullptr) return;
      auto* edit = dialog->findChild<QLineEdit*>("Value");
      QPushButton* ok = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
      offered = edit->text();
      edit->clear();
      QTest::keyClicks(edit, "5 parsec");
      ok->click();
      openAfterBadValue = dialog->isVisible();
      kept = dialog->Text();
      message = dialog->Message();
      edit->clear();
      QTest::keyClicks(edit, "5 ms");
      ok->click();
    });
    form->TimeSpanOther1->trigger();
    QCOMPARE(offered, QString("10 s"));
    QVERIFY(openAfterBadValue);
    QCOMPARE(kept, QString("5 parsec"));
    QVERIFY(message.contains("from 1 ns to 1e9 s"));
    QVERIFY(form->TimeSpanOther1->isChecked());
    QCOMPARE(form->View().span, 5e-3);
  }

  // The frequency range takes units like the time span; plain numbers are
  // in the unit shown.
  void frequencyRangeTakesUnits() {
    form->FrequencyUnitHz1->trigger();
    dialogs.answers = QStringList{"1 Hz, 1 kHz", "10 rad/s, 10 krad/s", "0.1, 1e4"};
    const auto shown = [this] { return form->View().frequency.TypedRange(); };
    form->FrequencyRangeOther1->trigger();
    QCOMPARE(shown().LowValue(), 1.0);
    QCOMPARE(shown().HighValue(), 1000.0);
    form->FrequencyRangeOther1->trigger();
    QVERIFY(qAbs(shown().LowValue() - 10 / (2 * std::numbers::pi)) < 1e-12);
    form->FrequencyRangeOther1->trigger();
    QCOMPARE(shown().HighValue(), 1e4);
    QVERIFY(dialogs.messages.isEmpty());
  }

  // Labels and readout follow the view; Step shows in the corner.
  void labelsAndReadoutFollowTheView() {
    const QImage before = form->Margins->grab().toImage();
    ViewSettings view;
    view.span = 5e-3;
    view.response = Response::Step;
    form->SetView(view);
    QVERIFY(form->StepResponse1->isChecked());
    QVERIFY(form->TimeSpanOther1->isChecked());
    const QImage after = form->Margins->grab().toImage();
    const auto inked = [](const QImage& image, QRect box) {
      const QRgb background = image.pixel(2, 30);
      for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x) {
          if (image.pixel(x, y) != background) return true;
        }
      }
      return false;
    };
    QVERIFY(!inked(before, QRect(0, 0, 30, 15)));  // the corner is empty at the default view
    QVERIFY(inked(after, QRect(0, 0, 30, 15)));    // "Step"
    QVERIFY(before != after);

    form->Edit1->setText("1/(1e-3*s+1)");
    form->Button1->click();
    QVERIFY(dialogs.messages.isEmpty());
    QMouseEvent move(QEvent::MouseMove, QPointF(39, 27), QPointF(39, 27), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(form->xmg, &move);
    const PlotScale& scale = form->Margins->Scale();
    // Column 39 is t = 0.5 ms, where the step response is 1 - e^-0.5.
    QVERIFY(form->StatusLine->text().startsWith("t = 0.5000 ms    step = 0.393"));
    QVERIFY(form->StatusLine->text().endsWith(QString::fromStdString(ValueText(scale.ValueOfRow(228), 1.28, 2))));
  }

  // In the step view a Plot adds the step metrics of F to the status line
  // and ticks their peak and settling times under the picture; the
  // picture is the one drawn without them, and the default view has none.
  void stepMetricsInTheStepView() {
    form->Edit1->setText("1/(s^2+s+1)");
    form->Button1->click();
    QVERIFY(!form->StatusLine->text().contains("Final"));
    QCOMPARE(form->Margins->StepTickColumns().peak, -1);
    const QImage noTicks = form->Margins->grab().toImage();

    ViewSettings view;
    view.response = Response::Step;
    view.span = 1;
    view.autoAmplitude = true;
    form->SetView(view);
    form->Button3->click();
    QCOMPARE(form->Margins->StepTickColumns().settling, -1);
    form->Edit1->setText("1000/(s^2+10*s+1000)");
    form->Button1->click();
    QVERIFY2(dialogs.messages.isEmpty(), qPrintable(dialogs.messages.value(0).first));
    const QString metrics = "Final 1, rise 0.0367 s, settling 0.732 s, overshoot 60.5 %, peak 1.60 at 0.101 s";
    QVERIFY2(form->StatusLine->text().endsWith(metrics), qPrintable(form->StatusLine->text()));
    // Columns c show t = (c + 1) / 400 s: 0.1006 s nearest 39, 0.7317 s nearest 292.
    QCOMPARE(form->Margins->StepTickColumns().peak, 39);
    QCOMPARE(form->Margins->StepTickColumns().settling, 292);
    const QImage ticked = form->Margins->grab().toImage();
    const QRgb background = noTicks.pixel(2, 30);
    const int y = form->Margins->MarkBand().center().y();
    for (const int column : {39, 292}) QVERIFY(ticked.pixel(40 + column, y) != background);
    QCOMPARE(noTicks.pixel(40 + 39, y), background);

    // The picture is tdplot-cli's at the same view: the metrics add nothing to it.
    QTemporaryDir folder;
    const std::string path = folder.filePath("step.pgm").toStdString();
    const char* argv[] = {"tdplot-cli", "--response", "step", "--span", "1", "--amplitude", "auto",
                          "-o",         path.c_str(), "1000/(s^2+10*s+1000)"};
    std::ostringstream out, err;
    ResetEvaluator();
    QCOMPARE(RunCli(10, argv, out, err), 0);
    const std::vector<std::uint8_t> file = testing_support::ReadFile(path);
    QVERIFY(std::vector<std::uint8_t>(file.end() - 400 * 256, file.end()) == PixelsOf(form->xmg->Bitmaps[0]));

    // A shorter span leaves the settling time out of it; Clear takes both ticks away.
    view.span = 0.5;
    form->SetView(view);
    QVERIFY(form->StatusLine->text().endsWith("peak 1.60 at 101 ms"));
    QCOMPARE(form->Margins->StepTickColumns().peak, 79);
    QCOMPARE(form->Margins->StepTickColumns().settling, -1);
    form->Button3->click();
    QCOMPARE(form->Margins->StepTickColumns().peak, -1);
    form->ResetView1->trigger();
    QVERIFY(!form->StatusLine->text().contains("Final"));
  }

  // A curve whose own span lies a decade or more away gets a hint.
  void hintNamesTheCurvesOwnSpan() {
    form->Edit1->setText("1/(s*(1e-3*s+1))");
    form->Button1->click();
    QVERIFY(form->StatusLine->text().endsWith(QString::fromStdString(SpanHintText(0.01))));
  }

  // The frequency view: its own bitmap, the same picture as tdplot-cli
  // writes, both pictures kept across switches, Clear empties both.
  void frequencyViewIsTheCommandLinePicture() {
    form->Button1->click();  // the start-up expression, in the time view
    const std::vector<std::uint8_t> timePicture = PixelsOf(form->xmg->Bitmaps[0]);
    form->FrequencyResponse1->trigger();
    QVERIFY(form->FrequencyResponse1->isChecked());
    QVERIFY(form->Margins->FrequencyShown());
    QCOMPARE(form->xmg->Picture().pixelIndex(200, 0), form->xmg->Bitmaps[1].ScanLine(0)[200]);

    QTemporaryDir folder;
    const std::string path = folder.filePath("frequency.pgm").toStdString();
    const char* argv[] = {"tdplot-cli", "--view", "frequency", "-o", path.c_str(), "1/(s^3+2*s^2+2*s+1)"};
    std::ostringstream out, err;
    ResetEvaluator();
    QCOMPARE(RunCli(6, argv, out, err), 0);
    const std::vector<std::uint8_t> file = testing_support::ReadFile(path);
    QVERIFY(file.size() >= 400u * 256u);
    const std::vector<std::uint8_t> cli(file.end() - 400 * 256, file.end());  // top row first
    QVERIFY(cli == PixelsOf(form->xmg->Bitmaps[1]));

    // Back and forth: nothing is redrawn, and the time picture is as it was.
    form->TimeResponse1->trigger();
    QVERIFY(PixelsOf(form->xmg->Bitmaps[0]) == timePicture);
    QVERIFY(!form->Margins->FrequencyShown());
    form->FrequencyResponse1->trigger();
    QVERIFY(cli == PixelsOf(form->xmg->Bitmaps[1]));

    form->Button3->click();
    QCOMPARE(ChangesFromStartup(form->xmg->Bitmaps[0]).size(), std::size_t{0});
    XImage3Store empty(1);
    SetUpPlotArea(empty);
    FrequencyPlots cleared(empty, 0);
    cleared.Clear();
    QVERIFY(PixelsOf(empty.Bitmaps[0]) == PixelsOf(form->xmg->Bitmaps[1]));
  }

  // After a Plot the status line has the readouts; under the mouse the
  // column's frequency, the curve's dB and phase, and the cursor's value.
  void frequencyReadoutsAndMouse() {
    ViewSettings view;
    view.view = ViewKind::Frequency;
    form->SetView(view);
    form->Edit1->setText("1/(s^2+0.1*s+1)");
    form->Button1->click();
    QVERIFY(dialogs.messages.isEmpty());
    QCOMPARE(form->StatusLine->text(), QString::fromStdString(FrequencyReadoutsText(
                                           ReadoutsOf("1/(s^2+0.1*s+1)"), FrequencyUnit::RadPerSecond)));
    QVERIFY(form->StatusLine->text().contains("peak 20.01 dB at 0.997 rad/s"));
    QMouseEvent move(QEvent::MouseMove, QPointF(200, 10), QPointF(200, 10), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(form->xmg, &move);
    QVERIFY(form->StatusLine->text().startsWith("w = 1.01 rad/s: "));
    QVERIFY(form->StatusLine->text().contains("dB)"));  // the cursor in the magnitude pane

    // A bad text keeps the range; a good one sets it.
    dialogs.answers = QStringList{"10, 1"};
    form->FrequencyRangeOther1->trigger();
    QCOMPARE(dialogs.messages.size(), 1);
    QVERIFY(form->FrequencyRangeAuto1->isChecked());
    dialogs.answers = QStringList{"0.1, 1e4"};
    form->FrequencyRangeOther1->trigger();
    QVERIFY(form->FrequencyRangeOther1->isChecked());
    QVERIFY(!form->View().frequency.autoRange);
    QCOMPARE(form->View().frequency.TypedRange().HighValue(), 1e4);
  }

  // Labels follow the view, and Save Image writes the picture shown.
  void frequencyLabelsAndSave() {
    const QImage timeMargins = form->Margins->grab().toImage();
    form->FrequencyResponse1->trigger();
    form->Button1->click();
    const QImage frequencyMargins = form->Margins->grab().toImage();
    QVERIFY(timeMargins != frequencyMargins);
    const QRgb background = frequencyMargins.pixel(2, 30);
    bool under = false;  // decade labels under the picture
    for (int y = 277; y < 288; ++y) {
      for (int x = 40; x < 440; ++x) under = under || frequencyMargins.pixel(x, y) != background;
    }
    QVERIFY(under);

    QTemporaryDir folder;
    dialogs.savePath = folder.filePath("frequency");
    form->Button4->click();
    QVERIFY(dialogs.messages.isEmpty());
    const std::string shown = folder.filePath("shown.jpg").toStdString();
    QVERIFY(SaveImageCommand(form->xmg->Bitmaps[1], shown).empty());
    QVERIFY(testing_support::ReadFile(folder.filePath("frequency.jpg").toStdString()) ==
            testing_support::ReadFile(shown));
  }

  // The unit clear of the decades and of the picture, at the Auto range,
  // the widest typed range and a range typed in Hz, in either unit.
  void frequencyAxisLabelsStayClear() {
    form->FrequencyResponse1->trigger();
    form->Button1->click();
    for (const QString& range : {QString(), QString("1e-3, 1e9"), QString("1 Hz, 1 kHz")}) {
      if (!range.isEmpty()) {
        dialogs.answers = QStringList{range};
        form->FrequencyRangeOther1->trigger();
      }
      for (QAction* unit : {form->FrequencyUnitRad1, form->FrequencyUnitHz1}) {
        unit->trigger();
        const auto decades = form->Margins->DecadeBoxes();
        const TPlotMargins::LabelBox unitBox = form->Margins->UnitBox();
        const QString where = range + " " + unitBox.text;
        QVERIFY2(decades.size() >= 2, qPrintable(where));
        QVERIFY2(form->Margins->rect().contains(unitBox.box), qPrintable(where));
        QVERIFY2(!unitBox.box.intersects(form->xmg->geometry()), qPrintable(where));
        for (std::size_t i = 0; i < decades.size(); ++i) {
          QVERIFY2(!unitBox.box.intersects(decades[i].box), qPrintable(where + " " + decades[i].text));
          if (i > 0) QVERIFY2(!decades[i].box.intersects(decades[i - 1].box), qPrintable(where + " " + decades[i].text));
        }
        // The unit is drawn where the box says.
        const QImage client = form->Margins->grab().toImage();
        const QRgb background = client.pixel(2, 30);
        bool inked = false;
        for (int y = unitBox.box.top(); y <= unitBox.box.bottom(); ++y) {
          for (int x = unitBox.box.left(); x <= unitBox.box.right(); ++x) inked = inked || client.pixel(x, y) != background;
        }
        QVERIFY2(inked, qPrintable(where));
      }
    }
    QStringList texts;
    for (const auto& decade : form->Margins->DecadeBoxes()) texts << decade.text;
    QCOMPARE(texts, (QStringList{"1", "10", "100", "1k"}));  // 1 Hz .. 1 kHz
    QVERIFY(dialogs.messages.isEmpty());
  }

  // The longest status texts of each kind wrap onto further lines: the
  // window grows downwards by them and no control moves; a short text
  // gives the room back.
  void statusLineIsNeverCut() {
    const QList<QRect> controls{form->xmg->geometry(), form->Edit1->geometry(), form->Button1->geometry(),
                                form->Button3->geometry(), form->Button4->geometry()};
    const QRect line = form->StatusLine->geometry();
    // A text with blanks wraps at them; an expression without any wraps
    // inside it (Qt's own layout of the same text, as a second opinion).
    const auto fits = [&](int flags) {
      const QString text = form->StatusLine->text();
      const QRect need = QFontMetrics(form->StatusLine->font())
                             .boundingRect(QRect(0, 0, form->StatusLine->width(), 100000), flags, text);
      QVERIFY2(need.width() <= form->StatusLine->width(), qPrintable(text));
      QVERIFY2(need.height() <= form->StatusLine->height(), qPrintable(text));
      QVERIFY2(form->StatusLine->LinesFor(text) >= 2, qPrintable(text));
      QCOMPARE((QList<QRect>{form->xmg->geometry(), form->Edit1->geometry(), form->Button1->geometry(),
                             form->Button3->geometry(), form->Button4->geometry()}),
               controls);
      QCOMPARE(form->StatusLine->geometry().topLeft(), line.topLeft());
      QCOMPARE(form->StatusLine->width(), line.width());
      QTRY_COMPARE(form->centralWidget()->height(), 368 + form->StatusLine->height() - line.height());
    };
    // What a text stored, and the verdict; then why it is out of range
    // and the hint.
    form->Edit1->setText("(a=1)+(b=2)+(c=3)+(d=4)+(e=5)+(f=6)+(g=7)+(h=8)+1/(s+1)");
    form->Button1->click();
    fits(Qt::TextWordWrap);
    form->Edit1->setText("(a=1)+(b=2)+(c=3)+(d=4)+(e=5)+(f=6)+(g=7)+(h=8)+2/s");
    form->Button1->click();
    QVERIFY(form->StatusLine->text().endsWith(QString::fromStdString(AutoAmplitudeHintText())));
    fits(Qt::TextWordWrap);
    // Every readout of the frequency view, in Hz.
    form->FrequencyUnitHz1->trigger();
    form->FrequencyResponse1->trigger();
    form->Edit1->setText("2/((s^2+0.2*s+1)*(s+1))");
    form->Button1->click();
    QVERIFY(form->StatusLine->text().contains("peak") && form->StatusLine->text().contains("PM"));
    fits(Qt::TextWordWrap);
    // Curves that a view leaves out, each named by its whole text.
    form->TimeResponse1->trigger();
    form->Button3->click();
    QCOMPARE(form->centralWidget()->height(), 368);
    const QString longest = "1/(s+1)+0*(" + QString("s+").repeated(53) + "1)";
    QCOMPARE(longest.size(), 119);
    form->Edit1->setText(longest);
    form->Button1->click();
    form->Edit1->setText("1/(s^2+1)");
    form->Button1->click();
    ViewSettings low;
    low.fullScale = 0.01;
    form->SetView(low);
    QVERIFY(form->StatusLine->text().contains(longest));
    fits(Qt::TextWrapAnywhere);
    form->SetView(ViewSettings{});
    QTRY_COMPARE(form->centralWidget()->height(), 368);
  }

  // Help after View: Alt+H opens it, F1 the expression syntax; the
  // shortcut list holds every shortcut of the menus and buttons.
  void helpMenu() {
    QCOMPARE(form->MainMenu1->actions().at(3)->menu(), form->Help1);
    QCOMPARE(form->Help1->title(), QString("&Help"));
    QTest::keyClick(form, Qt::Key_H, Qt::AltModifier);
    QTRY_VERIFY(form->Help1->isVisible());
    QTest::keyClick(form->Help1, Qt::Key_Escape);
    QTRY_VERIFY(!form->Help1->isVisible());

    QTest::keyClick(form, Qt::Key_F1);
    QCOMPARE(dialogs.texts.size(), 1);
    QCOMPARE(dialogs.texts[0].first, QString("Expression Syntax"));
    for (const char* part : {"2*s, not 2s", "Sin, Cos, Tan, Sinh, Cosh, Log, Log10, Exp, Sqrt", "ans, Pi, E, I",
                             "case-sensitive", "k=0.5", "at most 119 characters"}) {
      QVERIFY2(dialogs.texts[0].second.contains(part), part);
    }

    form->KeyboardShortcuts1->trigger();
    const QString keys = dialogs.texts.at(1).second;
    // Each as a line: the keys, blanks, what they do.
    const auto plain = [](QString caption) { return caption.remove('&'); };
    QList<QPair<QString, QString>> expected{{"Alt+P", "Plot"}, {"Alt+S", "Save Image"}};
    for (QAction* bar : form->MainMenu1->actions()) {
      const QKeySequence opens = QKeySequence::mnemonic(bar->text());
      if (!opens.isEmpty()) expected.append({opens.toString(), plain(bar->text()) + " menu"});
      for (QAction* a : bar->menu()->actions()) {
        if (!a->shortcut().isEmpty()) expected.append({a->shortcut().toString(), plain(a->text())});
      }
    }
    QVERIFY(expected.contains({"Ctrl+0", "Frequency Response"}) && expected.contains({"F1", "Expression Syntax"}));
    QVERIFY(expected.contains({"Alt+H", "Help menu"}));
    for (const auto& [key, what] : expected) {
      const QRegularExpression line("^" + QRegularExpression::escape(key) + " +" + QRegularExpression::escape(what) + "$",
                                    QRegularExpression::MultilineOption);
      QVERIFY2(keys.contains(line), qPrintable(key + " " + what));
    }

    form->About1->trigger();
    QCOMPARE(dialogs.texts.at(2).first, QString("About tdplot"));
    for (const char* part : {"tdplot 1.", "Licence", "Pade", "Abate", "Tribolet"}) {
      QVERIFY2(dialogs.texts.at(2).second.contains(part), part);
    }
    QVERIFY(dialogs.messages.isEmpty());
  }

  // Colour Curves: the curves in colours of their own, a legend under the
  // status line that grows the window without moving a control, and the
  // readout of the curve nearest to the pointer; off again, all as before.
  void colourCurvesLegendAndReadout() {
    form->Button1->click();
    form->Edit1->setText("0.5/(s+2)");
    form->Button1->click();
    const std::vector<std::uint8_t> yellow = PixelsOf(form->xmg->Bitmaps[0]);
    const QSize size = form->centralWidget()->size();
    const QRect save = form->Button4->geometry();
    QVERIFY(!form->Legend->isVisible());

    form->ColourCurves1->trigger();
    QVERIFY(form->ColourCurves1->isChecked());
    QVERIFY(form->View().colourCurves);
    const std::vector<std::uint8_t> told = PixelsOf(form->xmg->Bitmaps[0]);
    QVERIFY(std::count(told.begin(), told.end(), kFirstCurveColourIndex) > 100);
    QVERIFY(std::count(told.begin(), told.end(), kFirstCurveColourIndex + 1) > 100);
    QCOMPARE(std::count(told.begin(), told.end(), kCurveIndex), 0);
    QVERIFY(form->Legend->isVisible());
    const std::vector<LegendItem>& items = form->Legend->Items();
    QCOMPARE(items.size(), std::size_t{2});
    QCOMPARE(items[0].text, QString(kStartupExpression));
    QCOMPARE(items[1].text, QString("0.5/(s+2)"));
    const RgbColour second = form->xmg->Bitmaps[0].colours[kFirstCurveColourIndex + 1];
    QCOMPARE(items[1].colour, QColor(second.red, second.green, second.blue));
    QVERIFY(items[0].colour != items[1].colour);
    QCOMPARE(form->centralWidget()->height(), size.height() + form->Legend->height());
    QCOMPARE(form->Button4->geometry(), save);
    QVERIFY(form->Legend->geometry().top() >= form->StatusLine->geometry().bottom());
    // For a look at it: the window with its legend, in the build folder.
    QTRY_COMPARE(form->height(), form->menuBar()->height() + form->centralWidget()->height());
    QVERIFY(form->grab().toImage().save(QStringLiteral(QT_TESTCASE_BUILDDIR "/tdplot-colour.png")));

    // At t = 1 s the filter is at 0.24 (row 152) and 0.5 exp(-2) at 0.07
    // (row 134): the readout names the one nearer to the pointer.
    for (const auto& [line, text] : {std::pair{103, kStartupExpression}, std::pair{121, "0.5/(s+2)"}}) {
      QMouseEvent move(QEvent::MouseMove, QPointF(39, line), QPointF(39, line), Qt::NoButton, Qt::NoButton,
                       Qt::NoModifier);
      QApplication::sendEvent(form->xmg, &move);
      QVERIFY2(form->StatusLine->text().endsWith(QString("curve ") + text), qPrintable(form->StatusLine->text()));
    }

    form->ColourCurves1->trigger();
    QVERIFY(!form->ColourCurves1->isChecked());
    QVERIFY(!form->Legend->isVisible());
    QCOMPARE(form->centralWidget()->size(), size);
    QCOMPARE(PixelsOf(form->xmg->Bitmaps[0]), yellow);
    QVERIFY(dialogs.messages.isEmpty());
  }

  // Export Figure: the type from the ending, else from the type chosen
  // (PNG when the dialog tells none), a size asked for PNG alone; Export
  // Data: the curves as CSV.  Save Image stays as it was.
  void exportFigureAndData() {
    QTemporaryDir folder;
    form->Button1->click();
    dialogs.savePath = folder.filePath("figure");
    dialogs.answers = QStringList{"10x10", "1200x800"};
    form->ExportFigure1->trigger();  // a size too small: refused, nothing written
    QCOMPARE(dialogs.messages.size(), 1);
    QVERIFY(dialogs.messages[0].first.contains("200x120"));
    QVERIFY(!QFile::exists(folder.filePath("figure.png")));
    dialogs.messages.clear();
    form->ExportFigure1->trigger();
    QCOMPARE(dialogs.saveFilters.last(), QString("PNG image (*.png);;SVG drawing (*.svg);;PDF document (*.pdf)"));
    QFile png(folder.filePath("figure.png"));
    QVERIFY(png.open(QIODevice::ReadOnly));
    const QByteArray head = png.read(24);
    QVERIFY(head.startsWith("\x89PNG"));
    const auto be32 = [&head](int at) {
      return (static_cast<unsigned char>(head[at]) << 24) | (static_cast<unsigned char>(head[at + 1]) << 16) |
             (static_cast<unsigned char>(head[at + 2]) << 8) | static_cast<unsigned char>(head[at + 3]);
    };
    QCOMPARE(be32(16), 1200);
    QCOMPARE(be32(20), 800);
    QVERIFY(form->StatusLine->text().startsWith("Exported " + folder.filePath("figure.png") + " (1200 x 800 PNG, "));

    dialogs.savePath = folder.filePath("figure.SVG");
    form->ExportFigure1->trigger();
    QFile svg(folder.filePath("figure.SVG"));
    QVERIFY(svg.open(QIODevice::ReadOnly));
    const QByteArray drawing = svg.readAll();
    QVERIFY(drawing.contains("<svg") && drawing.contains(QByteArray(">") + kStartupExpression + "</text>"));
    QVERIFY(form->StatusLine->text().contains("(800 x 500 pt SVG, "));
    dialogs.savePath = folder.filePath("figure.pdf");
    form->ExportFigure1->trigger();
    QFile pdf(folder.filePath("figure.pdf"));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.readAll().startsWith("%PDF-"));

    dialogs.savePath = folder.filePath("data");
    form->ExportData1->trigger();
    QCOMPARE(dialogs.saveFilters.last(), QString("CSV table (*.csv)"));
    QFile csv(folder.filePath("data.csv"));
    QVERIFY(csv.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(csv.readAll()).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2 + kPictureSamples);
    QCOMPARE(lines[0], QString("# Impulse response, span 10 s, method five-pole"));
    QCOMPARE(lines[1], QString("t,\"%1\"").arg(kStartupExpression));
    QVERIFY(dialogs.messages.isEmpty());

    // A file that cannot be written: the system's reason, no file.
    dialogs.savePath = folder.filePath("missing/data.csv");
    form->ExportData1->trigger();
    QCOMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages[0].second, MessageKind::Error);
    QVERIFY(dialogs.messages[0].first.startsWith("Cannot create file"));
    QCOMPARE(form->StatusLine->text(), QString("Not exported: No such file or directory"));
    // Cancelled: nothing happens.
    dialogs.savePath.clear();
    form->ExportData1->trigger();
    form->ExportFigure1->trigger();
    QCOMPARE(dialogs.messages.size(), 1);
  }

  // The README's picture of the window: the start-up expression and the
  // resonant circuit plotted, the margins' labels and the status line.
  // Written into the build folder; TDPLOT_UPDATE_SCREENSHOT=1 writes
  // docs/tdplot.png instead, the file the README shows.
  void screenshotForTheReadme() {
    form->Button1->click();
    form->ResonantCircuit1->trigger();
    form->Button1->click();
    QVERIFY(dialogs.messages.isEmpty());
    QVERIFY(!form->StatusLine->text().isEmpty());
    const QImage shot = form->grab().toImage();
    QCOMPARE(shot.size(), form->size());
    const bool update = qEnvironmentVariableIsSet("TDPLOT_UPDATE_SCREENSHOT");
    const QString path = update ? QStringLiteral(QT_TESTCASE_SOURCEDIR "/../../docs/tdplot.png")
                                : QStringLiteral(QT_TESTCASE_BUILDDIR "/tdplot.png");
    QVERIFY(shot.save(path));
  }

  void exitCloses() {
    form->Exit1->trigger();
    QVERIFY(!form->isVisible());
  }
};

QTEST_MAIN(TForm1Test)
#include "tform1_test.moc"
