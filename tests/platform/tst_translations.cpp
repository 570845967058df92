// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "drill/drillexercise.h"
#include "drill/spokendrill.h"
#include "metatypes.h"
#include "platform/translations.h"
#include "seededrandom.h"
#include "setup/begincheck.h"

#include <QCoreApplication>
#include <QTest>

// Which language the program shows for a locale, and the toolkit's translation of the texts
// the Qt-free code composes.
class tst_Translations : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each test function, and in the data-driven ones after each row, so no row's
    // language or locale reaches the next.
    void cleanup();
    // Checks the exact list of languages with a catalogue built into the program.
    void everyLanguageIsBuiltIn();
    void languageOfLocale_data();
    // Checks which catalogue a locale picks, and that the picked catalogue really translates a
    // known text.
    void languageOfLocale();
    // Checks that Qt's own dialog texts switch language together with the program's.
    void qtDialogsFollow();
    void composedTexts_data();
    // Checks the congratulation, the wrong-answer comment and the clock in each language, plural
    // form and number style.
    void composedTexts();
    void textLocaleOfTheLanguageShown_data();
    // Checks which locale writes the texts' numbers, given the learner's locale and the language
    // asked for.
    void textLocaleOfTheLanguageShown();
    void capitalsOfTheLanguage_data();
    // Checks how a typed name is capitalised under the rules of the language involved.
    void capitalsOfTheLanguage();
    void spokenClockInEveryForm_data();
    // Checks the screen-reader clock across the plural forms of Arabic and Hebrew.
    void spokenClockInEveryForm();
    void digitsOfTheLanguage_data();
    // Checks which digits the drill window writes numbers in.
    void digitsOfTheLanguage();
};

void tst_Translations::cleanup()
{
    // The C locale falls back to English (see the "C" row of languageOfLocale_data), so each test
    // starts from the untranslated source texts.
    installTranslations(QLocale::c());
    // Several tests change the default locale to the learner's; putting back the system locale
    // keeps that from carrying into later rows.
    QLocale::setDefault(QLocale::system());
}

void tst_Translations::everyLanguageIsBuiltIn()
{
    // QStringList comparison is element by element and in order, so translatedLanguages() must
    // return these codes in this sorted order. A new catalogue means a new entry here, or the test
    // fails.
    QCOMPARE(translatedLanguages(),
             (QStringList{
                 "ar", "bn", "cs", "de",    "el", "es", "fr", "he", "hi", "id", "it",    "ja",
                 "ko", "nl", "pl", "pt_BR", "ro", "ru", "sv", "tr", "uk", "vi", "zh_CN",
             }));
}

void tst_Translations::languageOfLocale_data()
{
    // The locale name passed to installTranslations.
    QTest::addColumn<QString>("locale");
    // The language code installTranslations is expected to return. A regional locale maps to the
    // plain language code unless its catalogue is named with a region.
    QTest::addColumn<QString>("language");
    // The expected translation of "Begin" in the SetupWindow context. It proves the catalogue was
    // loaded and not only named.
    QTest::addColumn<QString>("begin");

    QTest::addRow("German") << "de_DE"
                            << "de"
                            << "Los geht’s";
    // A region without its own catalogue, de_AT here, still gets the language's catalogue "de".
    QTest::addRow("Austrian German") << "de_AT"
                                     << "de"
                                     << "Los geht’s";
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
    // Brazilian Portuguese keeps its region in the returned code, because its catalogue is named
    // "pt_BR".
    QTest::addRow("Brazilian Portuguese") << "pt_BR"
                                          << "pt_BR"
                                          << "Começar";
    QTest::addRow("Italian") << "it_IT"
                             << "it"
                             << "Inizia";
    QTest::addRow("Dutch") << "nl_NL"
                           << "nl"
                           << "Beginnen";
    QTest::addRow("Flemish") << "nl_BE"
                             << "nl"
                             << "Beginnen";
    QTest::addRow("Polish") << "pl_PL"
                            << "pl"
                            << "Zaczynamy";
    QTest::addRow("Turkish") << "tr_TR"
                             << "tr" << QString::fromUtf8("Başla");
    QTest::addRow("Russian") << "ru_RU"
                             << "ru" << QString::fromUtf8("Начать");
    QTest::addRow("Russian in Ukraine") << "ru_UA"
                                        << "ru" << QString::fromUtf8("Начать");
    QTest::addRow("Ukrainian") << "uk_UA"
                               << "uk" << QString::fromUtf8("Почати");
    // Simplified Chinese keeps its region in the code too, as "zh_CN".
    QTest::addRow("Simplified Chinese") << "zh_CN"
                                        << "zh_CN" << QString::fromUtf8("开始");
    QTest::addRow("Japanese") << "ja_JP"
                              << "ja" << QString::fromUtf8("はじめる");
    QTest::addRow("Greek") << "el_GR"
                           << "el" << QString::fromUtf8("Ξεκίνα");
    QTest::addRow("Greek in Cyprus") << "el_CY"
                                     << "el" << QString::fromUtf8("Ξεκίνα");
    QTest::addRow("Czech") << "cs_CZ"
                           << "cs" << QString::fromUtf8("Začít");
    QTest::addRow("Swedish") << "sv_SE"
                             << "sv" << QString::fromUtf8("Börja");
    QTest::addRow("Swedish in Finland") << "sv_FI"
                                        << "sv" << QString::fromUtf8("Börja");
    QTest::addRow("Romanian") << "ro_RO"
                              << "ro" << QString::fromUtf8("Începe");
    QTest::addRow("Romanian in Moldova") << "ro_MD"
                                         << "ro" << QString::fromUtf8("Începe");
    QTest::addRow("Korean") << "ko_KR"
                            << "ko" << QString::fromUtf8("시작");
    QTest::addRow("Vietnamese") << "vi_VN"
                                << "vi" << QString::fromUtf8("Bắt đầu");
    QTest::addRow("Indonesian") << "id_ID"
                                << "id"
                                << "Mulai";
    QTest::addRow("Hindi") << "hi_IN"
                           << "hi" << QString::fromUtf8("शुरू करो");
    QTest::addRow("Bengali") << "bn_BD"
                             << "bn" << QString::fromUtf8("শুরু করো");
    QTest::addRow("Bengali in India") << "bn_IN"
                                      << "bn" << QString::fromUtf8("শুরু করো");
    QTest::addRow("Egyptian Arabic") << "ar_EG"
                                     << "ar" << QString::fromUtf8("ابدأ");
    QTest::addRow("Moroccan Arabic") << "ar_MA"
                                     << "ar" << QString::fromUtf8("ابدأ");
    QTest::addRow("Hebrew") << "he_IL"
                            << "he" << QString::fromUtf8("מתחילים");
    // English has no catalogue in translatedLanguages(), yet the code returned is "en" and the
    // source text is shown unchanged.
    QTest::addRow("US English") << "en_US"
                                << "en"
                                << "Begin";
    QTest::addRow("British English") << "en_GB"
                                     << "en"
                                     << "Begin";
    // The C locale counts as English, which is why cleanup can use it to reset.
    QTest::addRow("C") << "C"
                       << "en"
                       << "Begin";
    // Finnish has no catalogue, so the program falls back to English. After the Italian install
    // this row still expects "Begin", not "Inizia". That only holds if the earlier translator has
    // really been removed.
    QTest::addRow("a language without a catalogue") << "fi_FI"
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
    // installTranslations returns the language code it chose, so its result can be compared
    // directly with the expected code.
    QCOMPARE(installTranslations(QLocale(locale)), language);
    // QCoreApplication::translate consults every installed translator. A stale Italian catalogue
    // would answer "Inizia" here for the fallback rows.
    QCOMPARE(QCoreApplication::translate("SetupWindow", "Begin"), begin);
}

// Qt's colour and save dialogs take their texts from Qt's own catalogue (qt6-translations-l10n,
// which scripts/install-deps brings), installed beside the program's.
void tst_Translations::qtDialogsFollow()
{
    // Installing German must also load Qt's own German catalogue; "Cancel" in the QPlatformTheme
    // context comes from that catalogue, not the program's.
    installTranslations(QLocale(QStringLiteral("de_DE")));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Abbrechen"));
    // Switching to English must also remove Qt's German catalogue. Otherwise the second comparison
    // would still see "Abbrechen".
    installTranslations(QLocale(QStringLiteral("en_US")));
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

void tst_Translations::composedTexts_data()
{
    // Each row gives a locale, a problem (operation, two operands, correct answer), the
    // right/tried counts and the hours of the clock. It then gives the three texts expected. The
    // typed answer is always "13", which is wrong for every row here.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<int>("number1");
    QTest::addColumn<int>("number2");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("tried");
    QTest::addColumn<int>("hours");
    QTest::addColumn<QString>("congratulation");
    QTest::addColumn<QString>("wrongAnswer");
    // The three expected strings break lines with \r\n, as the composed texts do.
    QTest::addColumn<QString>("clock");

    // English keeps the source texts exactly, "1 problems" and numbers without grouping too.
    QTest::addRow("English, one problem")
        << "en_US" << Operation::Addition << 7 << 5 << 12 << 1 << 1 << 1
        << "Congratulations ANN\r\nYou have 1 right out of 1 problems"
        << "Wrong\r\nYou entered 7 + 5 = 13\r\nThe correct answer is 12"
        << "1hrs:2min:3sec";
    // -32768 is the smallest 16-bit value, the lowest operand the problem can hold. English prints
    // it and 1000 without grouping.
    QTest::addRow("English, five-digit numbers")
        << "en_US" << Operation::Division << -32768 << 2 << -16384 << 1000 << 1000 << 1000
        << "Congratulations ANN\r\nYou have 1000 right out of 1000 problems"
        << "Wrong\r\nYou entered -32768 / 2 = 13\r\nThe correct answer is -16384"
        << "1000hrs:2min:3sec";
    // British English writes multiplication as "X", and an hour count of 0 is printed as "0hrs".
    QTest::addRow("English multiplication")
        << "en_GB" << Operation::Multiplication << 7 << 5 << 35 << 0 << 2 << 0
        << "Congratulations ANN\r\nYou have 0 right out of 2 problems"
        << "Wrong\r\nYou entered 7 X 5 = 13\r\nThe correct answer is 35"
        << "0hrs:2min:3sec";
    // German uses the singular "Aufgabe" for 1 and the dot "•" for multiplication. Its clock units
    // follow numbers after a no-break space (U+00A0).
    QTest::addRow("German, one problem")
        << "de_DE" << Operation::Multiplication << 7 << 5 << 35 << 1 << 1 << 1
        << "Glückwunsch, ANN!\r\nDu hast 1 von 1 Aufgabe richtig."
        << "Leider falsch\r\nBei dir steht: 7 • 5 = 13\r\nRichtig wäre 35"
        << "1\u00a0h 2\u00a0min 3\u00a0s";
    // With German grouping, 1000 becomes "1.000" and -32768 becomes "-32.768". Division is written
    // ":", and the plural "Aufgaben" goes with 1000.
    QTest::addRow("German, five-digit numbers")
        << "de_DE" << Operation::Division << -32768 << 2 << -16384 << 1000 << 1000 << 1000
        << "Glückwunsch, ANN!\r\nDu hast 1.000 von 1.000 Aufgaben richtig."
        << "Leider falsch\r\nBei dir steht: -32.768 : 2 = 13\r\nRichtig wäre -16.384"
        << "1.000\u00a0h 2\u00a0min 3\u00a0s";
    // French treats 0 as singular ("0 calcul"). A no-break space comes before "!".
    QTest::addRow("French, no problem at all")
        << "fr_FR" << Operation::Addition << 7 << 5 << 12 << 0 << 0 << 1
        << "Bravo, ANN\u00a0!\r\nSur 0 calcul, tu en as réussi 0"
        << "Faux\r\nTu as écrit 7 + 5 = 13\r\nLa bonne réponse est 12"
        << "1\u00a0h 2\u00a0min 3\u00a0s";
    QTest::addRow("French, five-digit numbers")
        << "fr_FR" << Operation::Division << -32768 << 2 << -16384 << 1000 << 1000 << 0
        << "Bravo, ANN\u00a0!\r\nSur 1\u202f000 calculs, tu en as réussi 1\u202f000"
        << "Faux\r\nTu as écrit -32\u202f768 : 2 = 13\r\nLa bonne réponse est -16\u202f384"
        << "0\u00a0h 2\u00a0min 3\u00a0s";
    QTest::addRow("French multiplication")
        << "fr_FR" << Operation::Multiplication << 7 << 5 << 35 << 2 << 2 << 0
        << "Bravo, ANN\u00a0!\r\nSur 2 calculs, tu en as réussi 2"
        << "Faux\r\nTu as écrit 7 × 5 = 13\r\nLa bonne réponse est 35"
        << "0\u00a0h 2\u00a0min 3\u00a0s";
    // Spanish groups only from five digits on.
    QTest::addRow("Spanish division")
        << "es_ES" << Operation::Division << -32768 << 2 << -16384 << 1000 << 1000 << 0
        << "¡Enhorabuena, ANN!\r\nHas acertado 1000 de 1000 operaciones"
        << "Incorrecto\r\nHas escrito -32.768 : 2 = 13\r\nLa respuesta correcta es -16.384"
        << "0\u00a0h 2\u00a0min 3\u00a0s";
    // With one problem, Spanish uses the singular "operación".
    QTest::addRow("Spanish multiplication")
        << "es_ES" << Operation::Multiplication << 7 << 5 << 35 << 1 << 1 << 0
        << "¡Enhorabuena, ANN!\r\nHas acertado 1 de 1 operación"
        << "Incorrecto\r\nHas escrito 7 × 5 = 13\r\nLa respuesta correcta es 35"
        << "0\u00a0h 2\u00a0min 3\u00a0s";
    // Brazilian Portuguese writes division as "÷". The plural "contas" goes with 2, the singular
    // "conta" (next row) with 1.
    QTest::addRow("Brazilian Portuguese division")
        << "pt_BR" << Operation::Division << 12 << 3 << 4 << 2 << 2 << 0
        << "Parabéns, ANN!\r\nVocê acertou 2 de 2 contas"
        << "Errado\r\nVocê digitou 12 ÷ 3 = 13\r\nA resposta certa é 4"
        << "0\u00a0h 2\u00a0min 3\u00a0s";
    QTest::addRow("Brazilian Portuguese multiplication")
        << "pt_BR" << Operation::Multiplication << 7 << 5 << 35 << 1 << 1 << 0
        << "Parabéns, ANN!\r\nVocê acertou 1 de 1 conta"
        << "Errado\r\nVocê digitou 7 × 5 = 13\r\nA resposta certa é 35"
        << "0\u00a0h 2\u00a0min 3\u00a0s";
    // The plural form follows the problems, which no other word has to agree with.
    QTest::addRow("Italian, one right of ten")
        << "it_IT" << Operation::Division << 12 << 3 << 4 << 1 << 10 << 0
        << "Complimenti, ANN!\r\nOperazioni giuste: 1 su 10"
        << "Sbagliato\r\nHai scritto 12 : 3 = 13\r\nLa risposta giusta è 4"
        << "0\u00a0h 2\u00a0min 3\u00a0s";
    // Both Italian rows use the same "Operazioni giuste" wording; only the problem count changes,
    // 1 or 10.
    QTest::addRow("Italian, one of one")
        << "it_IT" << Operation::Multiplication << 7 << 5 << 35 << 1 << 1 << 0
        << "Complimenti, ANN!\r\nOperazioni giuste: 1 su 1"
        << "Sbagliato\r\nHai scritto 7 × 5 = 13\r\nLa risposta giusta è 35"
        << "0\u00a0h 2\u00a0min 3\u00a0s";
    // Polish, Russian and Ukrainian have a form for one (and 21, 31...), one for two to four
    // (22 to 24...) and one for the rest.
    QTest::addRow("Polish, one problem")
        << "pl_PL" << Operation::Multiplication << 7 << 5 << 35 << 1 << 1 << 1
        << "Gratulacje, ANN!\r\nMasz dobrze 1 z\u00a01 działania"
        << "Niestety źle\r\nTwój wynik: 7 • 5 = 13\r\nPowinno być 35"
        << "1\u00a0h 2\u00a0min 3\u00a0s";
    // Three problems take a different form, "działań", from the single problem of the row above.
    QTest::addRow("Polish, three problems")
        << "pl_PL" << Operation::Division << 12 << 3 << 4 << 2 << 3 << 0
        << "Gratulacje, ANN!\r\nMasz dobrze 2 z\u00a03 działań"
        << "Niestety źle\r\nTwój wynik: 12 : 3 = 13\r\nPowinno być 4"
        << "0\u00a0h 2\u00a0min 3\u00a0s";
    // 21 takes the form for one ("примера"), as the comment above gives for 21. The Russian clock
    // units are "ч", "мин" and "с".
    QTest::addRow("Russian, twenty-one problems")
        << "ru_RU" << Operation::Multiplication << 7 << 5 << 35 << 20 << 21 << 0
        << "Поздравляем, ANN!\r\nВерно решено 20 из 21 примера"
        << "Неверно\r\nТвой ответ: 7 • 5 = 13\r\nПравильный ответ: 35"
        << "0\u00a0ч 2\u00a0мин 3\u00a0с";
    // 12 ends in 2 but is not in the two-to-four group (22 to 24...), so it takes the form for the
    // rest, "прикладів".
    QTest::addRow("Ukrainian, twelve problems")
        << "uk_UA" << Operation::Division << 12 << 3 << 4 << 12 << 12 << 0
        << "Вітаємо, ANN!\r\nПравильно 12 з\u00a012 прикладів"
        << "Неправильно\r\nУ\u00a0тебе: 12 : 3 = 13\r\nПравильна відповідь: 4"
        << "0\u00a0год 2\u00a0хв 3\u00a0с";
    // Dutch abbreviates hours as "u".
    QTest::addRow("Dutch division")
        << "nl_NL" << Operation::Division << 12 << 3 << 4 << 1 << 1 << 0
        << "Gefeliciteerd, ANN!\r\nJe hebt 1 van de 1 som goed"
        << "Helaas, fout\r\nJe typte 12 : 3 = 13\r\nHet goede antwoord is 4"
        << "0\u00a0u 2\u00a0min 3\u00a0s";
    // In Turkish the tried count comes before the right count ("2 işlemden 1"), so the translation
    // must reorder the two placeholders.
    QTest::addRow("Turkish division")
        << "tr_TR" << Operation::Division << 12 << 3 << 4 << 1 << 2 << 0
        << "Tebrikler, ANN!\r\n2 işlemden 1 tanesini doğru yaptın"
        << "Maalesef yanlış\r\nCevabın: 12 ÷ 3 = 13\r\nDoğru cevap: 4"
        << "0\u00a0sa 2\u00a0dk 3\u00a0sn";
    // Greek schools write 4 × 6 and 12 : 3.
    QTest::addRow("Greek multiplication, one problem")
        << "el_GR" << Operation::Multiplication << 7 << 5 << 35 << 1 << 1 << 1
        << "Συγχαρητήρια, ANN!\r\nΒρήκες σωστά 1 από 1 άσκηση"
        << "Λάθος\r\nΈγραψες: 7 × 5 = 13\r\nΗ σωστή απάντηση είναι 35"
        << "1\u00a0ώ 2\u00a0λ 3\u00a0δ";
    // Greek groups with a point, "1.000" and "-32.768", and 1000 takes the plural "ασκήσεις".
    QTest::addRow("Greek division, five-digit numbers")
        << "el_GR" << Operation::Division << -32768 << 2 << -16384 << 0 << 1000 << 0
        << "Συγχαρητήρια, ANN!\r\nΒρήκες σωστά 0 από 1.000 ασκήσεις"
        << "Λάθος\r\nΈγραψες: -32.768 : 2 = 13\r\nΗ σωστή απάντηση είναι -16.384"
        << "0\u00a0ώ 2\u00a0λ 3\u00a0δ";
    // Czech has a form for one, one for two to four and one for the rest; its schools write
    // the multiplication dot, and a one-letter preposition never ends a line.
    QTest::addRow("Czech multiplication, one problem")
        << "cs_CZ" << Operation::Multiplication << 7 << 5 << 35 << 1 << 1 << 1
        << "Gratulujeme, ANN!\r\nSprávně máš 1 z\u00a01 příkladu"
        << "Špatně\r\nU\u00a0tebe: 7 • 5 = 13\r\nSprávná odpověď je 35"
        << "1\u00a0h 2\u00a0min 3\u00a0s";
    // Three problems take "příkladů", against "příkladu" for one.
    QTest::addRow("Czech division, three problems")
        << "cs_CZ" << Operation::Division << 12 << 3 << 4 << 2 << 3 << 0
        << "Gratulujeme, ANN!\r\nSprávně máš 2 z\u00a03 příkladů"
        << "Špatně\r\nU\u00a0tebe: 12 : 3 = 13\r\nSprávná odpověď je 4"
        << "0\u00a0h 2\u00a0min 3\u00a0s";
    QTest::addRow("Czech, five-digit numbers")
        << "cs_CZ" << Operation::Subtraction << -32768 << 2 << -32770 << 1000 << 1000 << 0
        << "Gratulujeme, ANN!\r\nSprávně máš 1\u00a0000 z\u00a01\u00a0000 příkladů"
        << "Špatně\r\nU\u00a0tebe: -32\u00a0768 − 2 = 13\r\nSprávná odpověď je -32\u00a0770"
        << "0\u00a0h 2\u00a0min 3\u00a0s";
    // Swedish schools write the multiplication dot and 12 / 3, never ÷, which reads as minus;
    // Swedish numbers carry the minus sign − of the locale.
    QTest::addRow("Swedish multiplication, one problem")
        << "sv_SE" << Operation::Multiplication << 7 << 5 << 35 << 1 << 1 << 1
        << "Grattis, ANN!\r\nDu har 1 rätt av 1 uppgift"
        << "Fel\r\nDu skrev: 7 • 5 = 13\r\nRätt svar är 35"
        << "1\u00a0h 2\u00a0min 3\u00a0s";
    QTest::addRow("Swedish division, five-digit numbers")
        << "sv_SE" << Operation::Division << -32768 << 2 << -16384 << 999 << 1000 << 0
        << "Grattis, ANN!\r\nDu har 999 rätt av 1\u00a0000 uppgifter"
        << "Fel\r\nDu skrev: \u221232\u00a0768 / 2 = 13\r\nRätt svar är \u221216\u00a0384"
        << "0\u00a0h 2\u00a0min 3\u00a0s";
    // Romanian has a form for one, one for none and for 2 to 19 (and 101 to 119...), and one
    // with "de" for 20 and on.
    QTest::addRow("Romanian multiplication, one problem")
        << "ro_RO" << Operation::Multiplication << 7 << 5 << 35 << 1 << 1 << 1
        << "Felicitări, ANN!\r\nCorect: 1 din 1 exercițiu"
        << "Greșit\r\nAi scris: 7 × 5 = 13\r\nRăspunsul corect este 35"
        << "1\u00a0h 2\u00a0min 3\u00a0s";
    // 19 still falls in the form for 2 to 19, so there is no "de" before the noun.
    QTest::addRow("Romanian division, nineteen problems")
        << "ro_RO" << Operation::Division << 12 << 3 << 4 << 18 << 19 << 0
        << "Felicitări, ANN!\r\nCorect: 18 din 19 exerciții"
        << "Greșit\r\nAi scris: 12 : 3 = 13\r\nRăspunsul corect este 4"
        << "0\u00a0h 2\u00a0min 3\u00a0s";
    // At 20 the form with "de" begins: "20 de exerciții".
    QTest::addRow("Romanian, twenty problems")
        << "ro_RO" << Operation::Subtraction << 7 << 5 << 2 << 20 << 20 << 0
        << "Felicitări, ANN!\r\nCorect: 20 din 20 de exerciții"
        << "Greșit\r\nAi scris: 7 − 5 = 13\r\nRăspunsul corect este 2"
        << "0\u00a0h 2\u00a0min 3\u00a0s";
    // 101 falls in the 101-to-119 group, so "de" is dropped again; Romanian groups -32768 with a
    // point.
    QTest::addRow("Romanian, five-digit numbers")
        << "ro_RO" << Operation::Division << -32768 << 2 << -16384 << 101 << 101 << 0
        << "Felicitări, ANN!\r\nCorect: 101 din 101 exerciții"
        << "Greșit\r\nAi scris: -32.768 : 2 = 13\r\nRăspunsul corect este -16.384"
        << "0\u00a0h 2\u00a0min 3\u00a0s";
    // The Chinese texts use full-width punctuation and no spaces between clock units. The tried
    // count (2) again comes before the right count (1).
    QTest::addRow("Chinese multiplication") << "zh_CN" << Operation::Multiplication << 7 << 5 << 35
                                            << 1 << 2 << 0 << "恭喜你，ANN！\r\n2道题你答对了1道"
                                            << "答错了\r\n你写的是 7 × 5 = 13\r\n正确答案是 35"
                                            << "0小时2分3秒";
    // One hour is written "1時間", with no space before the unit.
    QTest::addRow("Japanese division")
        << "ja_JP" << Operation::Division << 12 << 3 << 4 << 9 << 10 << 1
        << "おめでとう、ANNさん！\r\n10問中9問せいかい"
        << "ざんねん、まちがい\r\nきみの答え 12 ÷ 3 = 13\r\n正しい答えは 4"
        << "1時間2分3秒";
    // Korean puts a normal space between a clock value's units and the next value, with none
    // between number and unit.
    QTest::addRow("Korean subtraction") << "ko_KR" << Operation::Subtraction << 7 << 5 << 2 << 3
                                        << 4 << 0 << "축하해, ANN!\r\n4문제 중에서 3문제를 맞혔어."
                                        << "아쉽지만 틀렸어\r\n네가 쓴 답: 7 − 5 = 13\r\n정답: 2"
                                        << "0시간 2분 3초";
    // Vietnamese groups thousands with a point, as German does.
    QTest::addRow("Vietnamese division")
        << "vi_VN" << Operation::Division << -32768 << 2 << -16384 << 1000 << 1000 << 0
        << "Chúc mừng ANN!\r\nEm làm đúng 1.000 trên 1.000 phép tính."
        << "Tiếc quá, sai rồi\r\nEm đã nhập: -32.768 : 2 = 13\r\nĐáp án đúng là -16.384"
        << "0\u00a0giờ 2\u00a0phút 3\u00a0giây";
    // Indonesian clock units are abbreviated "j", "mnt" and "dtk".
    QTest::addRow("Indonesian multiplication")
        << "id_ID" << Operation::Multiplication << 7 << 5 << 35 << 1 << 2 << 1
        << "Selamat, ANN!\r\nKamu benar 1 dari 2 soal."
        << "Sayang, salah\r\nJawabanmu: 7 × 5 = 13\r\nJawaban yang benar: 35"
        << "1\u00a0j 2\u00a0mnt 3\u00a0dtk";
    // Hindi keeps the international digits, and groups a lakh as 1,00,000.
    QTest::addRow("Hindi division")
        << "hi_IN" << Operation::Division << -32768 << 2 << -16384 << 1000 << 100000 << 0
        << "बधाई हो, ANN!\r\n1,00,000 में से 1,000 सवाल सही।"
        << "ओह, ग़लत\r\nतुमने लिखा: -32,768 ÷ 2 = 13\r\nसही उत्तर है -16,384"
        << "0\u00a0घं 2\u00a0मि 3\u00a0से";
    // Bengali texts write the Bengali digits, as Qt's Bengali locale does; what the learner
    // typed stays as typed.
    QTest::addRow("Bengali division")
        << "bn_BD" << Operation::Division << -32768 << 2 << -16384 << 19 << 20 << 1
        << "অভিনন্দন, ANN!\r\n২০টির মধ্যে ১৯টি ঠিক।"
        << "উঁহু, ভুল\r\nতুমি লিখেছ: -৩২,৭৬৮ ÷ ২ = 13\r\nসঠিক উত্তর -১৬,৩৮৪"
        << "১\u00a0ঘ ২\u00a0মি ৩\u00a0সে";
    // Arabic, in the Arab east's Arabic-Indic digits, has six plural forms: for none, one
    // (spelt out), two (the dual, spelt out), three to ten, eleven to 99, and 100 and up.
    QTest::addRow("Arabic, one problem")
        << "ar_EG" << Operation::Multiplication << 7 << 5 << 35 << 1 << 1 << 1
        << "أحسنت يا ANN!\r\nأصبت في ١ من مسألة واحدة"
        << "خطأ\r\nكتبتَ: ٧ × ٥ = 13\r\nالإجابة الصحيحة هي ٣٥"
        << "١\u00a0س ٢\u00a0د ٣\u00a0ث";
    // Two problems take the dual, which is spelt out, so no digit appears for the tried count.
    QTest::addRow("Arabic, two problems") << "ar_EG" << Operation::Division << 12 << 3 << 4 << 2
                                          << 2 << 0 << "أحسنت يا ANN!\r\nأصبت في ٢ من مسألتين"
                                          << "خطأ\r\nكتبتَ: ١٢ ÷ ٣ = 13\r\nالإجابة الصحيحة هي ٤"
                                          << "٠\u00a0س ٢\u00a0د ٣\u00a0ث";
    // 10 is the top of the three-to-ten form, written "١٠ مسائل".
    QTest::addRow("Arabic, ten problems") << "ar_EG" << Operation::Addition << 7 << 5 << 12 << 9
                                          << 10 << 0 << "أحسنت يا ANN!\r\nأصبت في ٩ من ١٠ مسائل"
                                          << "خطأ\r\nكتبتَ: ٧ + ٥ = 13\r\nالإجابة الصحيحة هي ١٢"
                                          << "٠\u00a0س ٢\u00a0د ٣\u00a0ث";
    // 11 starts the eleven-to-99 form, with the noun in the singular, "١١ مسألة". A right count of
    // 0 is still written as the digit "٠".
    QTest::addRow("Arabic, eleven problems")
        << "ar_EG" << Operation::Subtraction << 7 << 5 << 2 << 0 << 11 << 0
        << "أحسنت يا ANN!\r\nأصبت في ٠ من ١١ مسألة"
        << "خطأ\r\nكتبتَ: ٧ − ٥ = 13\r\nالإجابة الصحيحة هي ٢"
        << "٠\u00a0س ٢\u00a0د ٣\u00a0ث";
    // In the Maghreb the same texts carry European digits, as the learner's locale writes.
    QTest::addRow("Moroccan Arabic") << "ar_MA" << Operation::Multiplication << 7 << 5 << 35 << 3
                                     << 3 << 0 << "أحسنت يا ANN!\r\nأصبت في 3 من 3 مسائل"
                                     << "خطأ\r\nكتبتَ: 7 × 5 = 13\r\nالإجابة الصحيحة هي 35"
                                     << "0\u00a0س 2\u00a0د 3\u00a0ث";
    // Hebrew has a form for one, spelt out, and one for the rest.
    QTest::addRow("Hebrew, one problem")
        << "he_IL" << Operation::Multiplication << 7 << 5 << 35 << 1 << 1 << 1
        << "כל הכבוד, ANN!\r\nענית נכון על 1 מתוך תרגיל אחד"
        << "לא נכון\r\nכתבת: \u20667 • 5 = 13\u2069\r\nהתשובה הנכונה היא 35"
        << "1\u00a0ש׳ 2\u00a0ד׳ 3\u00a0שנ׳";
    // Twelve problems take the form for the rest, "12 תרגילים".
    QTest::addRow("Hebrew, twelve problems")
        << "he_IL" << Operation::Division << 12 << 3 << 4 << 12 << 12 << 0
        << "כל הכבוד, ANN!\r\nענית נכון על 12 מתוך 12 תרגילים"
        << "לא נכון\r\nכתבת: \u206612 : 3 = 13\u2069\r\nהתשובה הנכונה היא 4"
        << "0\u00a0ש׳ 2\u00a0ד׳ 3\u00a0שנ׳";
}

void tst_Translations::composedTexts()
{
    QFETCH(QString, locale);
    QFETCH(Operation, operation);
    QFETCH(int, number1);
    QFETCH(int, number2);
    QFETCH(int, answer);
    QFETCH(int, right);
    QFETCH(int, tried);
    QFETCH(int, hours);
    QFETCH(QString, congratulation);
    QFETCH(QString, wrongAnswer);
    QFETCH(QString, clock);

    // The learner's locale is the language's own, as the desktop has it.
    QLocale::setDefault(QLocale(locale));
    // The translations follow the same locale as the default locale, so each row tests one
    // language in its own locale.
    installTranslations(QLocale(locale));
    // The wording is taken only after the default locale and the catalogue are set. This row's
    // language is therefore the one in effect when it is read.
    const Wording wording = programWording();
    DrillState state;
    // Totalright and Totaltried supply the two counts of the congratulation.
    state.Totalright = right;
    state.Totaltried = tried;
    // The leading :: reaches the function, because the QString fetched above is also named
    // congratulation and hides it. The name is passed already in capitals.
    QCOMPARE(QString::fromStdString(::congratulation("ANN", state, wording)), congratulation);

    Problem posed;
    // The operands are stored as 16-bit values; every row's operands lie within -32768 to 32767,
    // so the cast keeps them.
    posed.Number1 = static_cast<std::int16_t>(number1);
    posed.Number2 = static_cast<std::int16_t>(number2);
    // The answer is stored without a cast; the Czech subtraction row's -32770 lies below the
    // 16-bit range.
    posed.Answer = answer;
    // "13" is passed as the typed text. The Arabic and Bengali rows show it is echoed unconverted,
    // while the operands and answer are written in the language's digits.
    const Judgement judgement = judgeAnswer("13", posed, operation, NumericText(), wording);
    QCOMPARE(QString::fromStdString(judgement.comment), wrongAnswer);

    // The same state is reused for the clock. Only the hours come from the row; minutes and
    // seconds are fixed at 2 and 3.
    state.Hours = hours;
    state.Minutes = 2;
    state.Seconds = 3;
    QCOMPARE(QString::fromStdString(clockText(state, wording)), clock);
}

void tst_Translations::textLocaleOfTheLanguageShown_data()
{
    // The default locale, as the desktop would give it.
    QTest::addColumn<QString>("learner");
    // The locale passed to installTranslations, that is, the language asked for.
    QTest::addColumn<QString>("asked");
    // The name textLocale() is expected to return.
    QTest::addColumn<QString>("textLocale");
    // The expected refusal, with %1 standing for the text locale's group separator.
    QTest::addColumn<QString>("range");

    // %1 in range: the group separator of the text locale as this Qt's locale data have it
    // (Switzerland's was U+2019 and is an apostrophe since Qt 6.11); the grouping is what the
    // texts promise, the separator is the locale's.
    // English texts keep plain decimal, whatever the locale; the date follows the learner's.
    QTest::addRow("English in the US") << "en_US"
                                       << "en_US"
                                       << "en_US"
                                       << "The LOWEST VALUE of the TOP NUMBER must be between "
                                          "-32768 and 32767.";
    // With an English catalogue asked for, the text locale follows the learner, de_DE. Yet the
    // English message still writes -32768 without German grouping.
    QTest::addRow("English in Germany") << "de_DE"
                                        << "en_GB"
                                        << "de_DE"
                                        << "The LOWEST VALUE of the TOP NUMBER must be between "
                                           "-32768 and 32767.";
    // German texts in a German locale group both bounds, "-32.768" and "32.767".
    QTest::addRow("German in Germany")
        << "de_DE"
        << "de_DE"
        << "de_DE"
        << "Der KLEINSTE WERT der OBEREN ZAHL muss zwischen -32%1768 und 32%1767 liegen.";
    // The learner's own way of writing the language, where it is that language.
    QTest::addRow("German in Switzerland")
        << "de_CH"
        << "de_CH"
        << "de_CH"
        << "Der KLEINSTE WERT der OBEREN ZAHL muss zwischen -32%1768 und 32%1767 liegen.";
    // German texts on a desktop whose locale is English write their numbers as German does.
    QTest::addRow("German asked for, the locale US English")
        << "en_US"
        << "de"
        << "de_DE"
        << "Der KLEINSTE WERT der OBEREN ZAHL muss zwischen -32%1768 und 32%1767 liegen.";
    // The French expected text gets the French separator from Qt's data when %1 is filled in.
    QTest::addRow("French in France")
        << "fr_FR"
        << "fr_FR"
        << "fr_FR"
        << "Le MINIMUM du NOMBRE DU HAUT doit être compris entre -32%1768 et 32%1767.";
    // Both bounds have five digits, so Spanish groups them (see the Spanish division row of
    // composedTexts).
    QTest::addRow("Spanish in Spain")
        << "es_ES"
        << "es_ES"
        << "es_ES"
        << "El VALOR MÍNIMO del NÚMERO DE ARRIBA tiene que estar entre -32%1768 y 32%1767.";
}

// The locale the numbers and dates of the texts are written in, and a message of Begin's
// written with it: the learner's reading of numbers (the answer check) is not this.
void tst_Translations::textLocaleOfTheLanguageShown()
{
    QFETCH(QString, learner);
    QFETCH(QString, asked);
    QFETCH(QString, textLocale);
    QFETCH(QString, range);

    // The learner's locale becomes the default before the catalogue is installed, the same order
    // composedTexts uses.
    QLocale::setDefault(QLocale(learner));
    installTranslations(QLocale(asked));
    // The :: is needed because the fetched QString named textLocale hides the function. The
    // returned locale is compared by its name().
    QCOMPARE(::textLocale().name(), textLocale);
    // The message is the English source with two placeholders; refusalText fills in the bounds
    // -32768 and 32767 and translates it into the installed language.
    const Refusal refusal{"The LOWEST VALUE of the TOP NUMBER must be between %1 and %2.",
                          EntryBox::FirstLower,
                          {-32768, 32767}};
    // Both %1 marks are filled from the running Qt's data. For de_DE the separator is ".", which
    // gives "-32.768 und 32.767", so the test follows whichever separator this Qt has.
    range.replace(QStringLiteral("%1"), QLocale(textLocale).groupSeparator());
    // The refusal and the expected text are compared as whole strings, placeholders and separators
    // included.
    QCOMPARE(QString::fromStdString(refusalText(refusal, programWording())), range);
}

void tst_Translations::capitalsOfTheLanguage_data()
{
    // The default locale, as the desktop gives it.
    QTest::addColumn<QString>("learner");
    // The locale whose translations are installed.
    QTest::addColumn<QString>("asked");
    // The name as the learner typed it.
    QTest::addColumn<QString>("typed");
    // The name after programCapitals.
    QTest::addColumn<QString>("capitals");

    QTest::addRow("English") << "en_US"
                             << "en_US"
                             << "ali"
                             << "ALI";
    // The result can be longer than the input: "strauß" has six letters and "STRAUSS" seven. So
    // capitalising cannot map one character to one character.
    QTest::addRow("English, sharp s") << "en_US"
                                      << "en_US"
                                      << "strauß"
                                      << "STRAUSS";
    QTest::addRow("English, accents kept") << "en_GB"
                                           << "en_GB"
                                           << "zoë"
                                           << "ZOË";
    // Turkish and Azerbaijani pair a dotted i with a dotted capital, a dotless with a dotless.
    QTest::addRow("Turkish, dotted i") << "tr_TR"
                                       << "tr_TR"
                                       << "ali"
                                       << "ALİ";
    // The dotless ı becomes the plain I, never İ.
    QTest::addRow("Turkish, dotless i")
        << "tr_TR"
        << "tr_TR" << QString::fromUtf8("ılgın ışık") << QString::fromUtf8("ILGIN IŞIK");
    QTest::addRow("Turkish, capitals kept") << "tr_TR"
                                            << "tr_TR"
                                            << "İpek Irmak"
                                            << "İPEK IRMAK";
    // This row, with English as the learner's locale and Turkish asked for, and the
    // English-in-Turkey row below both give the Turkish dotted İ. Turkish casing applies when
    // either the locale or the language is Turkish.
    QTest::addRow("Turkish asked for, the locale US English") << "en_US"
                                                              << "tr"
                                                              << "ali"
                                                              << "ALİ";
    // English texts, and the learner's own language for the name.
    QTest::addRow("Azerbaijani") << "az_AZ"
                                 << "az_AZ"
                                 << "ilkin"
                                 << "İLKİN";
    // A Turkish desktop keeps Turkish casing for the name even when English texts were asked for.
    QTest::addRow("English asked for in Turkey") << "tr_TR"
                                                 << "en_US"
                                                 << "ali"
                                                 << "ALİ";
    // German capitalises ß as "SS" too, and ü becomes Ü.
    QTest::addRow("German, sharp s") << "de_DE"
                                     << "de_DE"
                                     << "jürgen strauß"
                                     << "JÜRGEN STRAUSS";
    // Greek capitals carry no accents, and a final sigma is a sigma like any other.
    QTest::addRow("Greek, accents and final sigma") << "el_GR"
                                                    << "el_GR"
                                                    << "άλκηστις"
                                                    << "ΑΛΚΗΣΤΙΣ";
    // The acute accent of ή is dropped ("ΖΩΗ"), but the diaeresis of ΐ stays as Ϊ because it
    // separates two vowels.
    QTest::addRow("Greek, diaeresis kept where it parts two vowels") << "el_GR"
                                                                     << "el_GR"
                                                                     << "ζωή μαΐου"
                                                                     << "ΖΩΗ ΜΑΪΟΥ";
    // Romanian ș and ț keep their comma below as capitals, never a cedilla.
    QTest::addRow("Romanian, comma below")
        << "ro_RO"
        << "ro_RO" << QString::fromUtf8("ștefan țuțea") << QString::fromUtf8("ȘTEFAN ȚUȚEA");
    // Unlike Greek, French keeps its accents on capitals: é becomes É and ï becomes Ï.
    QTest::addRow("French keeps its accents") << "fr_FR"
                                              << "fr_FR"
                                              << "éloïse"
                                              << "ÉLOÏSE";
    // The Dutch ij is capitalised as two letters, "IJ".
    QTest::addRow("Dutch") << "nl_NL"
                           << "nl_NL"
                           << "ijsbrand"
                           << "IJSBRAND";
    // ё keeps its dots as Ё.
    QTest::addRow("Russian") << "ru_RU"
                             << "ru_RU"
                             << "ёжик"
                             << "ЁЖИК";
    // The Ukrainian letters ґ and ї map to Ґ and Ї.
    QTest::addRow("Ukrainian") << "uk_UA"
                               << "uk_UA"
                               << "ґалина їжак"
                               << "ҐАЛИНА ЇЖАК";
    // Kana have no case and pass unchanged; only the Latin "ann" becomes "ANN".
    QTest::addRow("Japanese, unchanged") << "ja_JP"
                                         << "ja_JP"
                                         << "はなこ ann"
                                         << "はなこ ANN";
}

// The learner's name as Begin stores it, and the congratulation, the report and the PDF's
// name show it.
void tst_Translations::capitalsOfTheLanguage()
{
    QFETCH(QString, learner);
    QFETCH(QString, asked);
    QFETCH(QString, typed);
    QFETCH(QString, capitals);

    QLocale::setDefault(QLocale(learner));
    installTranslations(QLocale(asked));
    // The name goes through std::string as UTF-8, via toStdString, and back via fromStdString, so
    // non-Latin letters survive the round trip.
    QCOMPARE(QString::fromStdString(programCapitals(typed.toStdString())), capitals);
}

void tst_Translations::spokenClockInEveryForm_data()
{
    // The locale used for both the default locale and the catalogue.
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("hours");
    QTest::addColumn<int>("minutes");
    QTest::addColumn<int>("seconds");
    // The expected spoken clock, units spelt out and separated by spaces.
    QTest::addColumn<QString>("spoken");

    // 0 hours takes the form for none, with the digit "٠". 1 minute and 2 seconds are spelt out,
    // with no digit.
    QTest::addRow("Arabic: none, one, two")
        << "ar_EG" << 0 << 1 << 2 << "٠ ساعة دقيقة واحدة ثانيتان";
    // 3 and 10 take the three-to-ten form ("ساعات", "دقائق"); 59 takes the eleven-to-99 form,
    // "ثانية".
    QTest::addRow("Arabic: three to ten, eleven to 99")
        << "ar_EG" << 3 << 10 << 59 << "٣ ساعات ١٠ دقائق ٥٩ ثانية";
    // 102 takes the form for 100 and up. 103 takes the three-to-ten form again ("دقائق"), and 111
    // the form with the singular noun, the same as in the eleven-to-99 range.
    QTest::addRow("Arabic: 100 and up, 103 to 110, 111 and up")
        << "ar_EG" << 102 << 103 << 111 << "١٠٢ ساعة ١٠٣ دقائق ١١١ ثانية";
    // One hour is spelt out as "שעה אחת" with no digit. Hebrew keeps European digits for 2 and 11.
    QTest::addRow("Hebrew: one, others") << "he_IL" << 1 << 2 << 11 << "שעה אחת 2 דקות 11 שניות";
    // Zero takes the plural form ("0 שעות"), and one second is spelt out.
    QTest::addRow("Hebrew: none") << "he_IL" << 0 << 0 << 1 << "0 שעות 0 דקות שנייה אחת";
}

// What a screen reader says of the clock, in each of the language's plural forms.
void tst_Translations::spokenClockInEveryForm()
{
    QFETCH(QString, locale);
    QFETCH(int, hours);
    QFETCH(int, minutes);
    QFETCH(int, seconds);
    QFETCH(QString, spoken);

    // The default locale and the catalogue are both set to the row's locale before the wording is
    // read.
    QLocale::setDefault(QLocale(locale));
    installTranslations(QLocale(locale));
    DrillState state;
    state.Hours = hours;
    state.Minutes = minutes;
    state.Seconds = seconds;
    // The clock values are set directly on a new state; this test does not use DrillState's other
    // fields.
    QCOMPARE(QString::fromStdString(spokenClock(state, programWording())), spoken);
}

void tst_Translations::digitsOfTheLanguage_data()
{
    QTest::addColumn<QString>("locale");
    // The expected output for the input "-1234567890".
    QTest::addColumn<QString>("digits");

    // A bare "ar" locale, with no region, writes Arabic-Indic digits, as Egypt does.
    QTest::addRow("Arabic") << "ar"
                            << "-١٢٣٤٥٦٧٨٩٠";
    QTest::addRow("Egyptian Arabic") << "ar_EG"
                                     << "-١٢٣٤٥٦٧٨٩٠";
    // Morocco keeps European digits, so the string is unchanged.
    QTest::addRow("Moroccan Arabic") << "ar_MA"
                                     << "-1234567890";
    // Hebrew is written right to left but keeps European digits.
    QTest::addRow("Hebrew") << "he_IL"
                            << "-1234567890";
    QTest::addRow("German") << "de_DE"
                            << "-1234567890";
    QTest::addRow("English") << "en_US"
                             << "-1234567890";
}

// The drill window's numbers in the digits of the language's texts, and nothing else changed.
void tst_Translations::digitsOfTheLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, digits);

    QLocale::setDefault(QLocale(locale));
    installTranslations(QLocale(locale));
    // In every row the leading hyphen comes out unchanged and only the ten digits may be replaced.
    // No grouping is added either: "1234567890" stays one run.
    QCOMPARE(QString::fromStdString(programDigits("-1234567890")), digits);
}

// Sets up a QCoreApplication without a GUI, which QCoreApplication::translate and the installed
// translators need.
QTEST_GUILESS_MAIN(tst_Translations)
#include "tst_translations.moc"
