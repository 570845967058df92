#include <QTest>
class tst_aboutwindow : public QObject { Q_OBJECT private slots: void pending() { QSKIP("not written"); } };
QTEST_MAIN(tst_aboutwindow)
#include "tst_aboutwindow.moc"
