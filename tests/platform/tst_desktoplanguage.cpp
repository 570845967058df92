// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "platform/translations.h"

#include <QLocale>
#include <QTest>
#include <string>

// The language the program shows for the desktop's LANGUAGE, LC_ALL, LC_MESSAGES and LANG.
// Qt reads them once per process, so CTest runs this test once for each way of asking and
// says in DRILLMATE_EXPECTED_LANGUAGE what it expects.
class tst_DesktopLanguage : public QObject
{
    Q_OBJECT

private slots:
    void followsTheDesktop()
    {
        const QString expected = qEnvironmentVariable("DRILLMATE_EXPECTED_LANGUAGE");
        QVERIFY2(!expected.isEmpty(), "DRILLMATE_EXPECTED_LANGUAGE is not set");
        QCOMPARE(installTranslations(QLocale::system()), expected);
        // The numbers in the texts are the language's, whichever variable named it: the
        // system locale may have a language's name and C's numbers.
        const std::string written = programWording().number(-32768);
        if (expected == QLatin1String("en"))
            QCOMPARE(written, std::string("-32768"));
        else
            QCOMPARE(QString::fromStdString(written), QLocale(expected).toString(-32768));
    }
};

QTEST_GUILESS_MAIN(tst_DesktopLanguage)
#include "tst_desktoplanguage.moc"
