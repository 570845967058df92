// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "platform/translations.h"
#include "widgets/fonts.h"

#include <QFile>
#include <QFontInfo>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>
#include <QXmlStreamReader>

// The faces the texts are drawn in: every character of every catalogue has a glyph in the
// program's font and in the application's (no box where a character should be), each
// cluster of letters and signs shapes whole (no dotted circle), and the
// Chinese, Japanese and Korean characters take the shapes of the language shown.
class tst_Fonts : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void everyCharacterDrawn_data();
    void everyCharacterDrawn();
    void shapesOfTheLanguage_data();
    void shapesOfTheLanguage();
    void sameFacesAsTheDesignsList_data();
    void sameFacesAsTheDesignsList();

private:
    static QList<QGlyphRun> glyphRuns(const QString& text, const QFont& font);
};

namespace {

// Every translated text of a catalogue, as it stands in the source tree.
QStringList translationsOf(const QString& language)
{
    QFile file(QStringLiteral(DRILLMATE_CATALOGUE_DIR "/drillmate_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QStringList texts;
    QXmlStreamReader reader(&file);
    while (!reader.atEnd()) {
        // A plural's forms come as one text, which is as good for drawing.
        if (reader.readNext() == QXmlStreamReader::StartElement &&
            reader.name() == QLatin1String("translation"))
            texts << reader.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    return texts;
}

} // namespace

void tst_Fonts::cleanup()
{
    installTranslations(QLocale::c());
}

QList<QGlyphRun> tst_Fonts::glyphRuns(const QString& text, const QFont& font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    while (layout.createLine().isValid()) {
    }
    layout.endLayout();
    return layout.glyphRuns();
}

void tst_Fonts::everyCharacterDrawn_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : translatedLanguages())
        QTest::addRow("%s", qPrintable(language)) << language;
}

void tst_Fonts::everyCharacterDrawn()
{
    QFETCH(QString, language);
    QCOMPARE(installTranslations(QLocale(language)), language);
    const QStringList texts = translationsOf(language);
    QVERIFY2(!texts.isEmpty(), "no catalogue read");
    for (const QFont& font : {programFont(9.75, true), programFont(8.25, false), QFont()}) {
        for (const QString& text : texts) {
            for (const QGlyphRun& run : glyphRuns(text, font)) {
                QVERIFY2(!run.glyphIndexes().contains(0),
                         qPrintable(QStringLiteral("'%1' has no glyph for a character of '%2'")
                                        .arg(run.rawFont().familyName(), text)));
                // The shaper draws a dotted circle where a vowel sign or virama has no letter
                // to join (Devanagari, Bengali), or where the face cannot shape the script.
                const quint32 dottedCircle =
                    run.rawFont().glyphIndexesForString(QStringLiteral("\u25cc")).value(0);
                QVERIFY2(dottedCircle == 0 || !run.glyphIndexes().contains(dottedCircle),
                         qPrintable(QStringLiteral("'%1' shapes a broken cluster in '%2'")
                                        .arg(run.rawFont().familyName(), text)));
            }
        }
    }
}

void tst_Fonts::shapesOfTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("family");
    QTest::addColumn<qreal>("points");

    // Qt keeps the fallbacks of a face at a size once it has drawn with it, as a program
    // that shows one language draws: each row takes a size that no other test draws at.
    QTest::addRow("Chinese") << "zh_CN" << QString::fromUtf8("题数直骨") << "Noto Sans CJK SC"
                             << 13.5;
    QTest::addRow("Japanese") << "ja" << QString::fromUtf8("問題直骨") << "Noto Sans CJK JP"
                              << 24.0;
    QTest::addRow("Korean") << "ko" << QString::fromUtf8("문제맞혔어") << "Noto Sans CJK KR"
                            << 17.25;
}

void tst_Fonts::shapesOfTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(QString, text);
    QFETCH(QString, family);
    QFETCH(qreal, points);

    // From the other language first: each call replaces what the one before chose.
    installTranslations(
        QLocale(language == QLatin1String("ja") ? QStringLiteral("zh_CN") : QStringLiteral("ja")));
    QCOMPARE(installTranslations(QLocale(language)), language);
    QFont application;
    application.setPointSizeF(points);
    for (const QFont& font : {programFont(points, true), application}) {
        const QList<QGlyphRun> runs = glyphRuns(text, font);
        QVERIFY(!runs.isEmpty());
        for (const QGlyphRun& run : runs)
            QCOMPARE(run.rawFont().familyName(), family);
    }
}

void tst_Fonts::sameFacesAsTheDesignsList_data()
{
    QTest::addColumn<qreal>("points");
    QTest::addColumn<bool>("bold");
    QTest::addRow("captions") << 9.75 << true;
    QTest::addRow("plain text") << 8.25 << false;
    QTest::addRow("heading, at a size no other test draws at") << 17.25 << true;
}

// The program's font names the design's face only where the system has it; where it does not,
// every character is drawn in the face the design's whole list gives it, fallbacks included.
void tst_Fonts::sameFacesAsTheDesignsList()
{
    QFETCH(qreal, points);
    QFETCH(bool, bold);
    QFont designs;
    designs.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                         QStringLiteral("Arial")});
    designs.setStyleHint(QFont::SansSerif);
    designs.setPointSizeF(points);
    designs.setBold(bold);
    // Latin, Cyrillic and Greek, the school signs, and a character of no Latin face.
    const QString text = QString::fromUtf8("Enter Name: Äß Привет Ωμέγα 4 • 6 − 3 × 2 ÷ 1 题");
    const auto faces = [&text](const QFont& font) {
        QStringList drawn;
        for (const QGlyphRun& run : glyphRuns(text, font))
            drawn << QStringLiteral("%1 (%2)")
                         .arg(run.rawFont().familyName())
                         .arg(run.glyphIndexes().size());
        return drawn;
    };
    QCOMPARE(faces(programFont(points, bold)), faces(designs));
    QCOMPARE(QFontInfo(programFont(points, bold)).family(), QFontInfo(designs).family());
}

QTEST_MAIN(tst_Fonts)
#include "tst_fonts.moc"
