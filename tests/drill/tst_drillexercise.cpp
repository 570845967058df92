#include <QTest>
class tst_drillexercise : public QObject { Q_OBJECT private slots: void pending() { QSKIP("not written"); } };
QTEST_MAIN(tst_drillexercise)
#include "tst_drillexercise.moc"
