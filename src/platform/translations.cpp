// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "platform/translations.h"

#include "model/numerictext.h"
#include "widgets/fonts.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>
#include <string>
#include <utility>

namespace {

// The catalogues are built into the program, as drillmate_de.qm and so on.
const QString catalogueFolder = QStringLiteral(":/i18n");
const QString cataloguePrefix = QStringLiteral("drillmate_");

const QString english = QStringLiteral("en");

// Qt reads the writing direction of the language shown from this entry of its catalogue, when
// a catalogue is installed: "RTL" mirrors every window, its menus and its controls' places.
//: The direction your language is written in: LTR (left to right) or RTL (right to left).
[[maybe_unused]] const char* const layoutDirectionEntry =
    QT_TRANSLATE_NOOP("QGuiApplication", "QT_LAYOUT_DIRECTION");

struct Translators
{
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
    QString shown = english;
};

Translators& installed()
{
    static Translators translators;
    return translators;
}

void remove(std::unique_ptr<QTranslator>& translator)
{
    if (translator)
        QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

bool isEnglish(const QLocale& language)
{
    return language.language() == QLocale::English || language.language() == QLocale::C;
}

// "C" and "POSIX", with or without a character set: the system's own English.
bool namesC(const QString& name)
{
    const QString bare = name.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    return bare == QLatin1String("C") || bare == QLatin1String("POSIX");
}

// Installs the catalogues of the first language of `locale` that has one, and says which.
QString installCatalogues(const QLocale& locale, Translators& translators)
{
    translators.shown = english;
    // Qt reads a name it does not know ("x1" in LANGUAGE=x1:de) as the C locale, and lists
    // "C" after it as that entry's general form: both are skipped, so that the languages
    // after them are still tried.
    bool afterUnknown = false;
    for (const QString& name : locale.uiLanguages()) {
        const QLocale language(name);
        if (language.language() == QLocale::C && !namesC(name)) {
            afterUnknown = true;
            continue;
        }
        if (std::exchange(afterUnknown, false) && namesC(name))
            continue;
        if (isEnglish(language))
            break;
        auto program = std::make_unique<QTranslator>();
        if (!program->load(language, QStringLiteral("drillmate"), QStringLiteral("_"),
                           catalogueFolder))
            continue;
        // The colour and save dialogs are Qt's own: their texts come in Qt's catalogue when
        // the system has Qt's translations, and stay English when it has not.
        auto qt = std::make_unique<QTranslator>();
        if (qt->load(language, QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(qt.get());
        else
            qt.reset();
        QCoreApplication::installTranslator(program.get());
        translators.program = std::move(program);
        translators.qt = std::move(qt);
        translators.shown = QFileInfo(translators.program->filePath())
                                .completeBaseName()
                                .mid(cataloguePrefix.size());
        return translators.shown;
    }
    return english;
}

} // namespace

QString installTranslations(const QLocale& locale)
{
    Translators& translators = installed();
    remove(translators.program);
    remove(translators.qt);
    const QString shown = installCatalogues(locale, translators);
    writeCharactersAs(shown);
    return shown;
}

QStringList translatedLanguages()
{
    QStringList languages;
    for (const QFileInfo& file :
         QDir(catalogueFolder)
             .entryInfoList({cataloguePrefix + QStringLiteral("*.qm")}, QDir::Files, QDir::Name))
        languages << file.completeBaseName().mid(cataloguePrefix.size());
    return languages;
}

QLocale textLocale()
{
    const QLocale learner;
    const QString& shown = installed().shown;
    if (shown == english)
        return learner;
    // By name: the system locale may take its name from LANGUAGE and its numbers from
    // LC_NUMERIC, which can be another language's.
    const QLocale language(shown);
    return learner.language() == language.language() ? QLocale(learner.name()) : language;
}

Wording programWording()
{
    // Read from the catalogue itself: QCoreApplication::translate would put the count in
    // for %n already, in plain decimal.
    auto translate = [](const char* context, const char* text, int count) {
        const QTranslator* catalogue = installed().program.get();
        const QString translation =
            catalogue ? catalogue->translate(context, text, nullptr, count) : QString();
        return translation.isEmpty() ? std::string(text) : translation.toStdString();
    };
    auto writeNumber = [](long long value) {
        if (installed().shown == english)
            return NumericText::fromWholeNumber(value);
        return textLocale().toString(static_cast<qlonglong>(value)).toStdString();
    };
    return Wording(translate, writeNumber);
}

std::string programDigits(const std::string& text)
{
    return NumericText(".", {}, textLocale().zeroDigit().toStdString()).localDigits(text);
}

bool sumsRunRightToLeft()
{
    return QGuiApplication::layoutDirection() == Qt::RightToLeft &&
           textLocale().zeroDigit() != QLatin1String("0");
}

std::string programCapitals(const std::string& text)
{
    return textLocale().toUpper(QString::fromStdString(text)).toStdString();
}
