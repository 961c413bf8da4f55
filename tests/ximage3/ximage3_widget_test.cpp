/*
 * Qt Test cases for TXImage3, its palette loading and bitmap display, and for turning canvas text
 * by an angle. Before each test, init installs a fresh FakeOpenDialog, and cleanup removes it, so
 * LoadPalette never opens a real dialog and each test can read what was asked and choose the
 * answer. The bitmap tests write the Palette bytes and row tables directly, then call
 * AssignPalette, ResizeBmp and ShowBitmap in that order. They then inspect Picture() and the
 * grabbed widget. The font tests draw on a plain QImage and judge the text's direction from the
 * box around its non-black pixels.
 */
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdint>
#include <cstring>
#include <memory>

#include "ximage3/open_dialog.h"
#include "ximage3/tcanvas.h"
#include "ximage3/ximage3_widget.h"

using tdplot::TXImage3;

namespace {

// Answers the open-file dialog with a set path (empty: the user cancels)
// and remembers what it was asked.
class FakeOpenDialog final : public tdplot::OpenDialog {
 public:
  // Each call adds one to open_calls and records the title, filter and proposed name, then returns
  // answer unchanged, so an empty answer plays the part of a cancel.
  QString OpenFileName(QWidget*, const QString& title, const QString& filter,
                       const QString& proposedName) override {
    ++open_calls;
    asked_title = title;
    asked_filter = filter;
    asked_name = proposedName;
    return answer;
  }

  QString answer;
  int open_calls = 0;
  QString asked_title, asked_filter, asked_name;
};

// Every byte is (i * 7 + seed) cut to eight bits: seed 3 gives 3, 10, 17, ..., and i = 37 gives
// 262, stored as 6, so neighbouring bytes always differ.
void FillPattern(std::uint8_t (&palette)[1024], int seed) {
  for (int i = 0; i < 1024; ++i) palette[i] = static_cast<std::uint8_t>(i * 7 + seed);
}

// Smallest rectangle around every pixel that is not black.
QRect InkBox(const QImage& image) {
  // A default QRect is null, and |= with a null rectangle yields the other one, so the first lit
  // pixel starts the box and an all-black image returns an empty box.
  QRect box;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) != 0) box |= QRect(x, y, 1, 1);
  return box;
}

}  // namespace

// init rebuilds dialogs_ before every test, so call counts and answers never carry over from one
// test to the next.
class TXImage3Test : public QObject {
  Q_OBJECT

 private slots:
  void init() {
    // Assigning the new fake frees the previous one, which cleanup has already uninstalled.
    dialogs_ = std::make_unique<FakeOpenDialog>();
    tdplot::InstallOpenDialog(dialogs_.get());
  }
  // Uninstalling here means no installed pointer outlives the fake that dialogs_ frees in the next
  // init or when the test object is destroyed.
  void cleanup() { tdplot::InstallOpenDialog(nullptr); }

  // Without a count the widget has three bitmaps, and the row tables and bitmaps follow the count
  // given.
  void constructorsSetTheBitmapCount() {
    TXImage3 three(nullptr);
    QCOMPARE(three.BitmapCount, 3);
    QCOMPARE(three.RowTables.size(), std::size_t{3});
    TXImage3 five(nullptr, 5);
    QCOMPARE(five.BitmapCount, 5);
    QCOMPARE(five.Bitmaps.size(), std::size_t{5});
  }

  // With no stored name the dialog proposes "color1.pal"; a stored name is proposed as it stands.
  void loadPaletteAsksForAPaletteFile_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("proposed");
    QTest::newRow("nothing stored") << QString() << QStringLiteral("color1.pal");
    QTest::newRow("window's start-up name") << QStringLiteral("allcolr.pal") << QStringLiteral("allcolr.pal");
  }
  void loadPaletteAsksForAPaletteFile() {
    QFETCH(QString, stored);
    QFETCH(QString, proposed);
    // The fake's answer stays empty here, so only the question is checked and no file is read.
    TXImage3 xmg(nullptr);
    xmg.PaletteFileName = stored.toStdString();
    xmg.LoadPalette();
    QCOMPARE(dialogs_->open_calls, 1);
    QCOMPARE(dialogs_->asked_name, proposed);
    QCOMPARE(dialogs_->asked_title, QStringLiteral("Open Palette File"));
    // Both letter cases of the extension must be in the filter; on failure the message shows the
    // filter actually asked.
    QVERIFY2(dialogs_->asked_filter.contains("*.pal") && dialogs_->asked_filter.contains("*.PAL"),
             qPrintable(dialogs_->asked_filter));
  }

  void cancelChangesNeitherNameNorPalette() {
    TXImage3 xmg(nullptr);
    xmg.PaletteFileName = "allcolr.pal";
    FillPattern(xmg.Palette, 3);
    // The snapshot lets the test show that a cancelled dialog leaves all 1024 bytes untouched.
    std::uint8_t before[1024];
    std::memcpy(before, xmg.Palette, sizeof before);
    dialogs_->answer = QString();
    xmg.LoadPalette();
    QCOMPARE(dialogs_->open_calls, 1);
    QCOMPARE(xmg.PaletteFileName, std::string("allcolr.pal"));
    QVERIFY(std::memcmp(xmg.Palette, before, sizeof before) == 0);
  }

  void chosenFileIsReadAndItsNameStored() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("grey.pal");
    // The bytes run 255 down to 0 four times over, so every byte is checked against a known value
    // and a skipped or shifted byte shows.
    QByteArray bytes(1024, '\0');
    for (int i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(255 - i % 256);
    {
      // The QFile closes at the end of the block, so its bytes are on disk before LoadPalette
      // opens the path.
      QFile file(path);
      QVERIFY(file.open(QIODevice::WriteOnly));
      QCOMPARE(file.write(bytes), qint64{1024});
    }
    TXImage3 xmg(nullptr);
    dialogs_->answer = path;
    xmg.LoadPalette();
    QCOMPARE(QString::fromStdString(xmg.PaletteFileName), path);
    QVERIFY(std::memcmp(xmg.Palette, bytes.constData(), 1024) == 0);
    // Reading is not assigning: the bitmaps keep their colours.
    QCOMPARE(xmg.Bitmaps[0].colours[0], tdplot::RgbColour{});
  }

  void showBitmapPutsRowZeroAtTheBottomInTheTableColours() {
    TXImage3 xmg(nullptr);
    // Each row is a palette index followed by the red, green and blue bytes for it.
    const std::uint8_t entries[][4] = {{1, 255, 0, 0}, {2, 0, 255, 0}, {3, 0, 0, 255}};
    // Entries are 4 bytes wide, so index n starts at byte 4 * n. Entry 1 becomes red, 2 green and
    // 3 blue, and entry 0 stays all zero.
    for (const auto& e : entries) std::memcpy(xmg.Palette + 4 * e[0], e + 1, 3);
    xmg.Palette[4 * 3 + 3] = 77;  // reserved: never a colour
    xmg.AssignPalette(0);
    xmg.ResizeBmp(0, 13, 5);  // 16 x 6
    // rows[r] is row r of bitmap 0; the checks below show row 0 drawn at the bottom of the
    // picture.
    std::uint8_t* const* rows = xmg.RowTables[0].data();
    for (int x = 0; x < 16; ++x) {
      rows[0][x] = 1;
      rows[5][x] = 2;
    }
    rows[2][3] = 3;

    xmg.ShowBitmap(0);
    const QImage& picture = xmg.Picture();
    QCOMPARE(picture.size(), QSize(16, 6));
    QCOMPARE(xmg.size(), QSize(16, 6));
    QCOMPARE(picture.pixel(0, 5), qRgb(255, 0, 0));   // row 0: bottom
    QCOMPARE(picture.pixel(15, 5), qRgb(255, 0, 0));
    QCOMPARE(picture.pixel(0, 0), qRgb(0, 255, 0));   // row 5: top
    QCOMPARE(picture.pixel(3, 3), qRgb(0, 0, 255));   // row 2: fourth from the top
    // Pixel (4, 3) was never written, so it shows entry 0, which is still all zero and therefore
    // black.
    QCOMPARE(picture.pixel(4, 3), qRgb(0, 0, 0));

    // What the screen shows is exactly the picture.
    const QImage shown = xmg.grab().toImage();
    // The widget's grab must match the picture pixel for pixel, so nothing is scaled or offset
    // when it paints.
    QCOMPARE(shown.size(), QSize(16, 6));
    for (int y = 0; y < 6; ++y)
      for (int x = 0; x < 16; ++x) QCOMPARE(shown.pixel(x, y), picture.pixel(x, y));
  }

  // Palette entry 14 gets red and green at 255, which is yellow. Only bitmap 1 takes this palette.
  void drawingShowsOnlyAfterShowBitmapOfThatBitmap() {
    TXImage3 xmg(nullptr);
    xmg.Palette[4 * 14 + 0] = 255;
    xmg.Palette[4 * 14 + 1] = 255;
    xmg.AssignPalette(1);
    xmg.ResizeBmp(0, 16, 4);
    xmg.ResizeBmp(1, 8, 2);
    xmg.ShowBitmap(1);
    // The picture takes the size of the bitmap shown, 8 x 2, and not bitmap 0's 16 x 4.
    QCOMPARE(xmg.Picture().size(), QSize(8, 2));

    // Row 0 of a two-row bitmap is picture row 1. Writing to it leaves the picture black until
    // ShowBitmap(1) copies it again.
    xmg.RowTables[1][0][0] = 14;
    QCOMPARE(xmg.Picture().pixel(0, 1), qRgb(0, 0, 0));
    xmg.ShowBitmap(1);
    QCOMPARE(xmg.Picture().pixel(0, 1), qRgb(255, 255, 0));
  }

  // GDI escapement: the line of text turns counter-clockwise about the
  // top-left corner of its cell.
  void setFontAngleTurnsTheText_data() {
    // Angles are in tenths of a degree, so 900 is a quarter turn and 2700 is three quarters.
    QTest::addColumn<int>("angle");
    QTest::newRow("0: rightwards, below the anchor") << 0;
    QTest::newRow("900: upwards, above the anchor") << 900;
    QTest::newRow("2700: downwards, left of the anchor") << 2700;
  }
  void setFontAngleTurnsTheText() {
    QFETCH(int, angle);
    // The anchor sits in the middle of a 300 x 300 image, so the text has room in every direction.
    const QPoint anchor(150, 150);
    QImage image(300, 300, QImage::Format_RGB32);
    image.fill(Qt::black);
    tdplot::TCanvas canvas(&image);
    tdplot::LogicalFont font;
    font.font = QFont(QStringLiteral("DejaVu Sans"));
    font.font.setPixelSize(24);
    canvas.SetFont(font);
    canvas.SetTextColour(Qt::white);
    tdplot::SetFontAngle(canvas, angle);
    canvas.TextOut(anchor.x(), anchor.y(), QStringLiteral("Hello"));

    const QRect box = InkBox(image);
    // An empty box means no glyph was drawn, which the message reports instead of failing a
    // direction check.
    QVERIFY2(!box.isEmpty(), "no font renders on this platform");
    const QString where = QStringLiteral("ink box %1,%2 %3x%4")
                              .arg(box.left()).arg(box.top()).arg(box.width()).arg(box.height());
    // One pixel of slack for antialiasing at the cell's edges.
    switch (angle) {
      // Unturned text is wider than tall and starts at or right of the anchor, on or below its
      // line.
      case 0:
        QVERIFY2(box.width() > box.height(), qPrintable(where));
        QVERIFY2(box.top() >= anchor.y() - 1 && box.left() >= anchor.x() - 1, qPrintable(where));
        break;
      // Turned a quarter counter-clockwise, the text runs upward, so all of its ink lies at or
      // above the anchor.
      case 900:
        QVERIFY2(box.height() > box.width(), qPrintable(where));
        QVERIFY2(box.bottom() <= anchor.y() + 1 && box.left() >= anchor.x() - 1, qPrintable(where));
        break;
      // At 2700 the text runs downward, and its glyph cells then lie to the left of the anchor.
      case 2700:
        QVERIFY2(box.height() > box.width(), qPrintable(where));
        QVERIFY2(box.top() >= anchor.y() - 1 && box.right() <= anchor.x() + 1, qPrintable(where));
        break;
    }
  }

  // Turning the font sets both escapement and orientation to the angle. It replaces PreferBitmap
  // with PreferOutline and keeps NoAntialias, the family, the size, the weight and the italic
  // style.
  void setFontAngleKeepsTheRestOfTheFont() {
    QImage image(10, 10, QImage::Format_RGB32);
    tdplot::TCanvas canvas(&image);
    tdplot::LogicalFont font;
    font.font = QFont(QStringLiteral("DejaVu Serif"), 13, QFont::Bold, true);
    font.font.setStyleStrategy(QFont::StyleStrategy(QFont::PreferBitmap | QFont::NoAntialias));
    canvas.SetFont(font);
    TXImage3::SetFontAngle(canvas, 450);
    const tdplot::LogicalFont& now = canvas.Font();
    QCOMPARE(now.escapement, 450);
    QCOMPARE(now.orientation, 450);
    QCOMPARE(int(now.font.styleStrategy()), QFont::PreferOutline | QFont::NoAntialias);
    QCOMPARE(now.font.family(), QStringLiteral("DejaVu Serif"));
    QCOMPARE(now.font.pointSize(), 13);
    QCOMPARE(now.font.weight(), QFont::Bold);
    QVERIFY(now.font.italic());
  }

 private:
  // Owns the fake that init installs, so the dialog lives as long as the test that uses it.
  std::unique_ptr<FakeOpenDialog> dialogs_;
};

// QTEST_MAIN creates the application object that the widgets, grab() and font rendering need.
QTEST_MAIN(TXImage3Test)
#include "ximage3_widget_test.moc"
