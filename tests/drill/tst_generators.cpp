#include <QTest>
class tst_generators : public QObject { Q_OBJECT private slots: void pending() { QSKIP("not written"); } };
QTEST_MAIN(tst_generators)
#include "tst_generators.moc"
