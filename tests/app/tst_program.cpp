#include <QTest>
class tst_program : public QObject { Q_OBJECT private slots: void pending() { QSKIP("not written"); } };
QTEST_MAIN(tst_program)
#include "tst_program.moc"
