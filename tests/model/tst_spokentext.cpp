// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "model/spokentext.h"

#include <QString>
#include <QTest>

class tst_SpokenText : public QObject
{
    Q_OBJECT

private slots:
    void colonsSaidAsPauses_data();
    void colonsSaidAsPauses();
};

// forTheEar turns a colon that ends a phrase into a pause: one followed by a blank becomes a
// comma, and a no-break or narrow no-break space before it is dropped with it. A full-width colon
// becomes a full-width comma, and a colon at the very end is removed. An ASCII colon between two
// non-blank characters, as in a time or a path, stays.
void tst_SpokenText::colonsSaidAsPauses_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("spoken");
    QTest::addRow("German") << "Bitte prüfe den KLEINSTEN WERT: Er darf nicht größer sein."
                            << "Bitte prüfe den KLEINSTEN WERT, Er darf nicht größer sein.";
    QTest::addRow("Russian") << "Выбери действие: «Сложи» или «Раздели»."
                             << "Выбери действие, «Сложи» или «Раздели».";
    QTest::addRow("French, no-break space before")
        << QString::fromUtf8("Vérifie le MINIMUM\u00a0: il ne peut pas")
        << "Vérifie le MINIMUM, il ne peut pas";
    QTest::addRow("French, narrow no-break space before")
        << QString::fromUtf8("Vérifie\u202f: non") << "Vérifie, non";
    QTest::addRow("Chinese full-width")
        << QString::fromUtf8("请检查\uff1a不能更大") << QString::fromUtf8("请检查\uff0c不能更大");
    QTest::addRow("at the end") << "Enter Name:"
                                << "Enter Name";
    QTest::addRow("a time stays") << "Start at 10:30 today"
                                  << "Start at 10:30 today";
    QTest::addRow("a path stays") << "Saved as /home/ann/a:b.pdf"
                                  << "Saved as /home/ann/a:b.pdf";
    QTest::addRow("nothing to change") << "Please Enter Name"
                                       << "Please Enter Name";
    QTest::addRow("empty") << ""
                           << "";
}

void tst_SpokenText::colonsSaidAsPauses()
{
    QFETCH(QString, shown);
    QFETCH(QString, spoken);
    // The shown text goes in as UTF-8 and comes back through QString::fromStdString, so the
    // Russian, French and Chinese rows check that multibyte characters pass through unharmed.
    QCOMPARE(QString::fromStdString(forTheEar(shown.toStdString())), spoken);
}

QTEST_MAIN(tst_SpokenText)
#include "tst_spokentext.moc"
