// Loads the built Designer plugin as Designer does, through QPluginLoader,
// and checks what Designer reads from it and what a drop onto a form makes.
// The test links none of the component's code: the widget it inspects is
// the plugin's own.
#include <QPluginLoader>
#include <QRegularExpression>
#include <QWidget>
#include <QtTest>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

class DesignerPluginTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() {
    loader_.setFileName(QStringLiteral(TDPLOT_DESIGNER_PLUGIN));
    QVERIFY2(loader_.load(), qPrintable(loader_.errorString()));
    plugin_ = qobject_cast<QDesignerCustomWidgetInterface*>(loader_.instance());
    QVERIFY2(plugin_ != nullptr, "the plugin's root object is no QDesignerCustomWidgetInterface");
  }

  void declaresTheCustomWidgetInterface() {
    QCOMPARE(loader_.metaData().value("IID").toString(),
             QStringLiteral("org.qt-project.Qt.QDesignerCustomWidgetInterface"));
  }

  void offersTXImage3InTheSamplesGroup() {
    QCOMPARE(plugin_->name(), QStringLiteral("tdplot::TXImage3"));
    QCOMPARE(plugin_->group(), QStringLiteral("Samples"));
    QCOMPARE(plugin_->includeFile(), QStringLiteral("ximage3/ximage3_widget.h"));
    QVERIFY(!plugin_->toolTip().isEmpty());
    QVERIFY(!plugin_->whatsThis().isEmpty());
    QVERIFY(!plugin_->isContainer());
    QVERIFY(!plugin_->icon().isNull());
    QVERIFY(!plugin_->isInitialized());
    plugin_->initialize(nullptr);
    QVERIFY(plugin_->isInitialized());
  }

  // What Designer puts on the form: the class by its full name, at the
  // component's default size.
  void domXmlDropsTheClassAtItsDefaultSize() {
    const QString xml = plugin_->domXml();
    QVERIFY2(xml.contains(QStringLiteral("<widget class=\"tdplot::TXImage3\"")), qPrintable(xml));
    const auto match = QRegularExpression(QStringLiteral("<width>(\\d+)</width>\\s*<height>(\\d+)</height>")).match(xml);
    QVERIFY2(match.hasMatch(), qPrintable(xml));
    QCOMPARE(QSize(match.captured(1).toInt(), match.captured(2).toInt()), QSize(105, 105));
  }

  void createsARealTXImage3OfTheDefaultSize() {
    QWidget form;
    QWidget* widget = plugin_->createWidget(&form);
    QVERIFY(widget != nullptr);
    QCOMPARE(widget->parentWidget(), &form);
    QCOMPARE(widget->metaObject()->className(), "tdplot::TXImage3");
    QCOMPARE(widget->size(), QSize(105, 105));
  }

  void cleanupTestCase() { loader_.unload(); }

 private:
  QPluginLoader loader_;
  QDesignerCustomWidgetInterface* plugin_ = nullptr;
};

QTEST_MAIN(DesignerPluginTest)
#include "designer_plugin_test.moc"
