#include <QTest>
class tst_realdialogs : public QObject { Q_OBJECT private slots: void pending() { QSKIP("not written"); } };
QTEST_MAIN(tst_realdialogs)
#include "tst_realdialogs.moc"
