// tdplot's start and what it keeps between runs, the window offscreen: the
// command line's expression plotted without a key press, and the view
// remembered in the user's configuration, here a folder of the test's own,
// empty at the start of every case.
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QtTest>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "expr/evaluator.h"
#include "options/startup_options.h"
#include "tests/support/picture_support.h"
#include "tests/window/fake_dialogs.h"
#include "window/dialogs.h"
#include "window/startup.h"
#include "window/tform1.h"
#include "window/tplot_margins.h"
#include "window/tstatus_line.h"
#include "window/view_memory.h"
#include "ximage3/ximage3_widget.h"

using namespace tdplot;
using testing_support::ChangesFromStartup;
using testing_support::FakeDialogs;

namespace {

// The command line tdplot ARGS, read over the remembered view as main does.
StartupOptions Options(const QStringList& args, const ViewSettings& remembered = {}) {
  std::vector<std::string> words{"tdplot"};
  for (const QString& arg : args) words.push_back(arg.toStdString());
  std::vector<const char*> argv;
  for (const std::string& word : words) argv.push_back(word.c_str());
  StartupOptions options;
  options.view = remembered;
  std::string error;
  if (!ParseStartupOptions(static_cast<int>(argv.size()), argv.data(), options, error)) qFatal("%s", error.c_str());
  return options;
}

}  // namespace

class StartupTest : public QObject {
  Q_OBJECT

 private:
  FakeDialogs dialogs;
  std::unique_ptr<QTemporaryDir> config;

  QString ConfigFile() const { return config->filePath("tdplot/tdplot.conf"); }

 private slots:
  void init() {
    ResetEvaluator();
    dialogs = {};
    InstallDialogs(&dialogs);
    config = std::make_unique<QTemporaryDir>();
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, config->path());
  }
  void cleanup() { InstallDialogs(nullptr); }

  // The curve is there once the window is, at the view the options ask for.
  void expressionOnTheCommandLineIsPlotted() {
    TForm1 form;
    StartWindow(form,
                Options(QStringList{"--response", "step", "--span", "auto", "--amplitude", "auto", "1/(1e-3*s+1)"}),
                {});
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_VERIFY(!ChangesFromStartup(form.xmg->Bitmaps[0]).empty());
    QCOMPARE(form.Edit1->text(), QString("1/(1e-3*s+1)"));
    QCOMPARE(form.Margins->Scale().span, 0.01);
    QCOMPARE(form.Margins->Scale().fullScale, 2.0);
    QVERIFY(form.StatusLine->text().startsWith("Checked by a second method"));
    QVERIFY(dialogs.messages.isEmpty());
  }

  // A bad text says what a Plot of it says; without a text nothing is
  // plotted and the picture is the start-up one.
  void badOrNoExpressionAtStart() {
    TForm1 bad;
    StartWindow(bad, Options(QStringList{"1/(s+"}), {});
    QTRY_COMPARE(dialogs.messages.size(), 1);
    QCOMPARE(dialogs.messages[0].first, QString("Syntax error at position 5."));
    QCOMPARE(dialogs.messages[0].second, MessageKind::Error);
    QCOMPARE(bad.Edit1->text(), QString("1/(s+"));

    TForm1 none;
    StartWindow(none, Options(QStringList{}), {});
    QVERIFY(QTest::qWaitForWindowExposed(&none));
    QTest::qWait(20);
    QVERIFY(ChangesFromStartup(none.xmg->Bitmaps[0]).empty());
    QCOMPARE(none.Edit1->text(), QString("1/(s^3+2*s^2+2*s+1)"));
    QCOMPARE(dialogs.messages.size(), 1);
  }

  // Choices persist; the command line's options hold for their run only;
  // Reset View brings back the defaults, and remembers them.
  void viewIsRememberedAcrossRuns() {
    QVERIFY(RememberedView() == ViewSettings{});
    {
      TForm1 first;
      StartWindow(first, Options(QStringList{}, RememberedView()), RememberedView());
      first.StepResponse1->trigger();
      first.TimeSpanAuto1->trigger();
      first.FrequencyUnitHz1->trigger();
      dialogs.answers = QStringList{"1 Hz, 1 kHz"};
      first.FrequencyRangeOther1->trigger();
      first.FrequencyResponse1->trigger();
    }
    const ViewSettings kept = RememberedView();
    QCOMPARE(kept.response, Response::Step);
    QVERIFY(kept.autoSpan);
    QCOMPARE(kept.view, ViewKind::Frequency);
    QCOMPARE(kept.frequency.unit, FrequencyUnit::Hertz);
    QCOMPARE(kept.frequency.TypedRange().HighValue(), 1000.0);

    TForm1 second;
    StartWindow(second, Options(QStringList{"--amplitude", "auto", "--view", "time"}, kept), kept);
    QVERIFY(second.StepResponse1->isChecked() && second.TimeSpanAuto1->isChecked());
    QVERIFY(second.AmplitudeAuto1->isChecked() && second.TimeResponse1->isChecked());
    second.ImpulseResponse1->trigger();
    ViewSettings expected = kept;  // the options stay out of the file
    expected.response = Response::Impulse;
    QVERIFY(RememberedView() == expected);

    second.ResetView1->trigger();
    QVERIFY(second.View() == ViewSettings{});
    QVERIFY(second.ImpulseResponse1->isChecked() && second.TimeSpan10s1->isChecked() &&
            second.AmplitudeFixed1->isChecked() && second.TimeResponse1->isChecked() &&
            second.FrequencyUnitRad1->isChecked() && second.FrequencyRangeAuto1->isChecked());
    QVERIFY(RememberedView() == ViewSettings{});
    QVERIFY(dialogs.messages.isEmpty());
  }

  // A file written by hand is read as the options read it; a damaged one
  // gives the defaults, whole.
  void damagedConfigurationGivesTheDefaults() {
    QVERIFY(QDir().mkpath(config->filePath("tdplot")));
    const auto write = [this](const QByteArray& bytes) {
      QFile file(ConfigFile());
      QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      file.write(bytes);
    };
    write("[view]\nspan=5 ms\nfreq-range=1, 1000 Hz\n");
    ViewSettings read = RememberedView();
    QCOMPARE(read.span, 5e-3);
    QCOMPARE(read.frequency.TypedRange().LowValue(), 2 * std::numbers::pi);  // 1 Hz, shown in rad/s
    for (const QByteArray& damaged : {QByteArray("[view]\nspan=5 ms\nresponse=ramp\n"),
                                      QByteArray("[view]\nfreq-range=10, 1\n"), QByteArray("\x00\xff[[[\n=", 7)}) {
      write(damaged);
      QVERIFY2(RememberedView() == ViewSettings{}, damaged.constData());
    }
  }
};

QTEST_MAIN(StartupTest)
#include "startup_test.moc"
