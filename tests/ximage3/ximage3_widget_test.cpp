#include <QtTest>
class T : public QObject { Q_OBJECT };
QTEST_MAIN(T)
#include "ximage3_widget_test.moc"
