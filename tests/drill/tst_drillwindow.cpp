#include <QTest>
class tst_drillwindow : public QObject { Q_OBJECT private slots: void pending() { QSKIP("not written"); } };
QTEST_MAIN(tst_drillwindow)
#include "tst_drillwindow.moc"
