#include <QTest>
class tst_colorscheme : public QObject { Q_OBJECT private slots: void pending() { QSKIP("not written"); } };
QTEST_MAIN(tst_colorscheme)
#include "tst_colorscheme.moc"
