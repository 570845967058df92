// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "drill/drillexercise.h"
#include "platform/translations.h"
#include "seededrandom.h"

#include <QCoreApplication>
#include <QTest>

// Which language the program shows for a locale, and the toolkit's translation of the texts
// the Qt-free code composes.
class tst_Translations : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void everyLanguageIsBuiltIn();
    void languageOfLocale_data();
    void languageOfLocale();
    void qtDialogsFollow();
    void composedTexts_data();
    void composedTexts();
};

void tst_Translations::cleanup()
{
    installTranslations(QLocale::c());
}

void tst_Translations::everyLanguageIsBuiltIn()
{
    QCOMPARE(translatedLanguages(), (QStringList{"de", "es", "fr", "it", "pt_BR"}));
}

void tst_Translations::languageOfLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("begin");

    QTest::addRow("German") << "de_DE"
                            << "de"
                            << "Los geht's";
    QTest::addRow("Austrian German") << "de_AT"
                                     << "de"
                                     << "Los geht's";
    QTest::addRow("French") << "fr_FR"
                            << "fr"
                            << "Commencer";
    QTest::addRow("Canadian French") << "fr_CA"
                                     << "fr"
                                     << "Commencer";
    QTest::addRow("Spanish") << "es_ES"
                             << "es"
                             << "Empezar";
    QTest::addRow("Mexican Spanish") << "es_MX"
                                     << "es"
                                     << "Empezar";
    QTest::addRow("Brazilian Portuguese") << "pt_BR"
                                          << "pt_BR"
                                          << "Começar";
    QTest::addRow("Italian") << "it_IT"
                             << "it"
                             << "Inizia";
    QTest::addRow("US English") << "en_US"
                                << "en"
                                << "Begin";
    QTest::addRow("British English") << "en_GB"
                                     << "en"
                                     << "Begin";
    QTest::addRow("C") << "C"
                       << "en"
                       << "Begin";
    QTest::addRow("a language without a catalogue") << "ja_JP"
                                                    << "en"
                                                    << "Begin";
}

void tst_Translations::languageOfLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, language);
    QFETCH(QString, begin);

    // From another language first: each call replaces what the one before installed.
    installTranslations(QLocale(QStringLiteral("it_IT")));
    QCOMPARE(installTranslations(QLocale(locale)), language);
    QCOMPARE(QCoreApplication::translate("SetupWindow", "Begin"), begin);
}

// Qt's colour and save dialogs take their texts from Qt's own catalogue (qt6-translations-l10n,
// which scripts/install-deps brings), installed beside the program's.
void tst_Translations::qtDialogsFollow()
{
    installTranslations(QLocale(QStringLiteral("de_DE")));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    installTranslations(QLocale(QStringLiteral("en_US")));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

void tst_Translations::composedTexts_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("tried");
    QTest::addColumn<QString>("congratulation");
    QTest::addColumn<QString>("wrongAnswer");
    QTest::addColumn<QString>("clock");

    // English keeps the source texts exactly, "1 problems" too.
    QTest::addRow("English, one problem")
        << "en_US" << 1 << 1 << "Congratulations ANN\r\nYou have 1 right out of 1 problems"
        << "Wrong\r\nYou entered 7 + 5 = 13\r\nThe correct answer is 12"
        << "1hrs:2min:3sec";
    QTest::addRow("German, one problem")
        << "de_DE" << 1 << 1 << "Glückwunsch, ANN!\r\nDu hast 1 von 1 Aufgabe richtig gelöst"
        << "Leider falsch\r\nEingegeben: 7 + 5 = 13\r\nRichtig wäre 12"
        << "1Std:2Min:3Sek";
    QTest::addRow("German, five problems")
        << "de_DE" << 3 << 5 << "Glückwunsch, ANN!\r\nDu hast 3 von 5 Aufgaben richtig gelöst"
        << "Leider falsch\r\nEingegeben: 7 + 5 = 13\r\nRichtig wäre 12"
        << "1Std:2Min:3Sek";
    QTest::addRow("French, no problem at all")
        << "fr_FR" << 0 << 0
        << QString::fromUtf8("Bravo, ANN\u00a0!\r\nSur 0 calcul, tu en as réussi 0")
        << QString::fromUtf8("Faux\r\nTu as écrit 7 + 5 = 13\r\nLa bonne réponse est 12")
        << "1h:2min:3s";
    QTest::addRow("Brazilian Portuguese, two problems")
        << "pt_BR" << 2 << 2 << QString::fromUtf8("Parabéns, ANN!\r\nVocê acertou 2 de 2 contas")
        << QString::fromUtf8("Errado\r\nVocê digitou 7 + 5 = 13\r\nA resposta certa é 12")
        << "1h:2min:3s";
}

void tst_Translations::composedTexts()
{
    QFETCH(QString, locale);
    QFETCH(int, right);
    QFETCH(int, tried);
    QFETCH(QString, congratulation);
    QFETCH(QString, wrongAnswer);
    QFETCH(QString, clock);

    installTranslations(QLocale(locale));
    const Wording wording = programWording();
    DrillState state;
    state.Totalright = right;
    state.Totaltried = tried;
    QCOMPARE(QString::fromStdString(::congratulation("ANN", state, wording)), congratulation);

    ExerciseSettings settings;
    settings.Number1 = 7;
    settings.Number2 = 5;
    settings.Answer = 12;
    const Judgement judgement = judgeAnswer("13", settings, " + ", NumericText(), wording);
    QCOMPARE(QString::fromStdString(judgement.comment), wrongAnswer);

    state.Hours = 1;
    state.Minutes = 2;
    state.Seconds = 3;
    QCOMPARE(QString::fromStdString(clockText(state, wording)), clock);
}

QTEST_GUILESS_MAIN(tst_Translations)
#include "tst_translations.moc"
