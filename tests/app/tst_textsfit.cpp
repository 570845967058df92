// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "about/aboutwindow.h"
#include "drill/drillexercise.h"
#include "drill/drillwindow.h"
#include "fakes.h"
#include "lookup.h"
#include "platform/translations.h"
#include "setup/setupwindow.h"
#include "widgets/captionedframe.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextLayout>
#include <QTextOption>
#include <utility>

// Every caption fits its control in every language, at whatever scale the desktop asks for
// (the test runs at QT_SCALE_FACTOR 1 and 2): nothing is clipped. Where a translation does
// not fit, the translation is shortened, not the layout.
class tst_TextsFit : public QObject
{
    Q_OBJECT

private slots:
    // The QCOMPARE fails the case if installTranslations does not return the requested language.
    void init();
    // Puts the C locale back, so the next row starts from the untranslated texts.
    void cleanup();
    void setupWindow_data() { languages(); }
    void setupWindow();
    void drillWindows_data() { languages(); }
    void drillWindows();
    void aboutWindow_data() { languages(); }
    void aboutWindow();

private:
    // One row for English and one for each language in translatedLanguages(); all three data
    // functions share these rows.
    static void languages();
    static void verifyTextsFit(QWidget* window);
    static void verifyWrappedTextFits(QLabel* label, const QString& text, const QString& english);
    static void verifyNoWordAlone(const QLabel* label, const QString& text, const QString& english);
    static bool lastLineHoldsOneWord(const QLabel* label, const QString& paragraph);
};

void tst_TextsFit::languages()
{
    QTest::addColumn<QString>("language");
    QTest::addRow("en") << QStringLiteral("en");
    for (const QString& language : translatedLanguages())
        QTest::addRow("%s", qPrintable(language)) << language;
}

void tst_TextsFit::init()
{
    QFETCH(QString, language);
    QCOMPARE(installTranslations(QLocale(language)), language);
}

void tst_TextsFit::cleanup()
{
    installTranslations(QLocale::c());
    warnSeedIfFailed();
}

// A word-wrapped label shows the whole of its longest text within its height, or takes no
// more lines for it than for the English (whose boxes are as the layout gives them).
void tst_TextsFit::verifyWrappedTextFits(QLabel* label, const QString& text, const QString& english)
{
    // Both heights are measured at the label's current width: first for the English, then for the
    // translation, which stays in the label afterwards.
    label->setText(english);
    const int englishNeeds = label->heightForWidth(label->width());
    label->setText(text);
    const int needed = label->heightForWidth(label->width());
    // The translation passes if it needs no more than the label's own height or the English need,
    // whichever is larger. With a height of 40 and an English need of 54, a need of 50 passes and
    // 60 fails.
    QVERIFY2(needed <= std::max(label->height(), englishNeeds),
             qPrintable(QStringLiteral("%1 needs a height of %2 of %3 (English %4) for '%5'")
                            .arg(label->objectName())
                            .arg(needed)
                            .arg(label->height())
                            .arg(englishNeeds)
                            .arg(text)));
}

// Whether a paragraph, wrapped to the label's width, ends with one word alone on a line.
bool tst_TextsFit::lastLineHoldsOneWord(const QLabel* label, const QString& paragraph)
{
    // Lays the paragraph out as the label would, with the label's font and alignment and word
    // wrap.
    QTextLayout layout(paragraph, label->font());
    QTextOption option(label->alignment());
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    QTextLine last;
    while (line.isValid()) {
        // Every line gets the label's contents width. createLine returns an invalid line once the
        // text has run out, which ends the loop, and last holds the final line.
        line.setLineWidth(label->contentsRect().width());
        last = line;
        line = layout.createLine();
    }
    layout.endLayout();
    // A paragraph on one line cannot leave a word alone.
    if (layout.lineCount() < 2)
        return false;
    // If the final line's trimmed text has no space, it holds a single word.
    const QString words = paragraph.mid(last.textStart(), last.textLength()).trimmed();
    return !words.contains(QLatin1Char(' '));
}

// A wrapped text does not leave one word alone on its last line where the English does not.
void tst_TextsFit::verifyNoWordAlone(const QLabel* label, const QString& text,
                                     const QString& english)
{
    // Paragraphs are split on CRLF and compared pair by pair with the English.
    const QStringList paragraphs = text.split(QStringLiteral("\r\n"));
    const QStringList englishParagraphs = english.split(QStringLiteral("\r\n"));
    for (qsizetype i = 0; i < paragraphs.size(); ++i) {
        // A translated paragraph with no English counterpart counts as English not alone, so the
        // translation must not leave a word alone there.
        const bool englishAlone =
            i < englishParagraphs.size() && lastLineHoldsOneWord(label, englishParagraphs[i]);
        QVERIFY2(englishAlone || !lastLineHoldsOneWord(label, paragraphs[i]),
                 qPrintable(QStringLiteral("%1 leaves a word alone on the last line of '%2'")
                                .arg(label->objectName(), paragraphs[i])));
    }
}

void tst_TextsFit::verifyTextsFit(QWidget* window)
{
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        // Empty labels are skipped. Wrapped labels are checked by verifyWrappedTextFits instead,
        // since their width is not a single line.
        if (label->text().isEmpty() || label->wordWrap())
            continue;
        // The whole text on one line must fit inside the contents rectangle, which leaves out
        // frame and margins.
        const int needed = label->fontMetrics().horizontalAdvance(label->text());
        QVERIFY2(needed <= label->contentsRect().width(),
                 qPrintable(QStringLiteral("%1 '%2' needs %3 of %4")
                                .arg(label->objectName(), label->text())
                                .arg(needed)
                                .arg(label->contentsRect().width())));
    }
    for (const QRadioButton* option : window->findChildren<QRadioButton*>()) {
        QStyleOptionButton style;
        style.initFrom(option);
        // The radio indicator and the gap before the text come from the style, so the required
        // width follows the platform's style.
        const int indicator =
            option->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &style, option) +
            option->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &style, option);
        const int needed = indicator + option->fontMetrics().horizontalAdvance(option->text());
        QVERIFY2(needed <= option->width(),
                 qPrintable(QStringLiteral("%1 '%2' needs %3 of %4")
                                .arg(option->objectName(), option->text())
                                .arg(needed)
                                .arg(option->width())));
    }
    for (const QPushButton* button : window->findChildren<QPushButton*>()) {
        if (button->objectName() == QLatin1String("cmdEnter"))
            continue; // never seen: it lies below the window's client area
        // Strictly less than the width, unlike the labels, which may fill their contents rectangle
        // exactly.
        QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) < button->width(),
                 qPrintable(button->objectName()));
    }
    for (const QGroupBox* frame : window->findChildren<QGroupBox*>()) {
        // A captioned frame sets its caption one average character in from its left edge.
        const QFontMetrics metrics = frame->fontMetrics();
        const int indent =
            qobject_cast<const CaptionedFrame*>(frame) ? metrics.averageCharWidth() : 0;
        // The caption's width plus the indent and 2 pixels of margin must fit the frame.
        const int needed = indent + metrics.horizontalAdvance(frame->title()) + 2;
        QVERIFY2(needed <= frame->width(), qPrintable(QStringLiteral("%1 '%2' needs %3 of %4")
                                                          .arg(frame->objectName(), frame->title())
                                                          .arg(needed)
                                                          .arg(frame->width())));
    }
}

void tst_TextsFit::setupWindow()
{
    FakePlatform fakes;
    ScriptedRandom random;
    SetupWindow setup(fakes.messages, random, fakes.colors);
    setup.show();
    // Checked once with addition and once with division chosen, so the captions are checked in
    // both states.
    QTest::mouseClick(control<QRadioButton>(&setup, "optAdd"), Qt::LeftButton);
    verifyTextsFit(&setup);
    QTest::mouseClick(control<QRadioButton>(&setup, "optdivide"), Qt::LeftButton);
    verifyTextsFit(&setup);
}

void tst_TextsFit::drillWindows()
{
    FakePlatform fakes;
    ExerciseSettings settings;
    // Ranges from 1 to 10 and 9999 problems.
    settings.Firstlower = 1;
    settings.Firstupper = 10;
    settings.Secondlower = 1;
    settings.Secondupper = 10;
    settings.Numberofproblems = 9999;
    // The widest a counter and the clock get in a run, and the comment and the
    // congratulation for a long name and problems of three digits.
    DrillState longest;
    // 99:59:59 on the clock, the widest time the labels must hold.
    longest.Hours = 99;
    longest.Minutes = 59;
    longest.Seconds = 59;
    longest.Totalright = 9999;
    longest.Totaltried = 9999;
    Problem largest;
    largest.Number1 = 999;
    largest.Number2 = 999;
    largest.Answer = 1998;
    const Wording wording = programWording();
    for (const Operation operation : allOperations) {
        DrillWindow drill(operation, settings, fakes.random);
        drill.show();
        // Wider values than these ranges produce are set straight into the labels before they are
        // checked.
        control<QLabel>(&drill, "lblremaining")->setText(QStringLiteral("-9999"));
        control<QLabel>(&drill, "lblright")->setText(QStringLiteral("9999"));
        control<QLabel>(&drill, "lblTime")
            ->setText(QString::fromStdString(clockText(longest, wording)));
        control<QLabel>(&drill, "lblFirstnumber")->setText(QStringLiteral("32767"));
        verifyTextsFit(&drill);

        auto* comment = control<QLabel>(&drill, "lblcomment");
        const auto wrong = [&](const Wording& language) {
            // 1999 against an answer of 1998 gives the wrong-answer comment for a problem of three
            // digits. The default Wording serves as the English reference.
            return QString::fromStdString(
                judgeAnswer("1999", largest, operation, NumericText(), language).comment);
        };
        verifyWrappedTextFits(comment, wrong(wording), wrong(Wording()));
        const char* noProblem =
            "No problem can be made from these ranges. Press Menu to choose others.";
        // The translation is looked up in the DrillWindow context, and the Latin-1 text is the
        // English to compare with.
        verifyWrappedTextFits(comment, QCoreApplication::translate("DrillWindow", noProblem),
                              QString::fromLatin1(noProblem));
        const auto congratulated = [&](const Wording& language) {
            return QString::fromStdString(congratulation("ALEXANDRA", longest, language));
        };
        verifyWrappedTextFits(control<QLabel>(&drill, "lblcongrats"), congratulated(wording),
                              congratulated(Wording()));

        // The scores of everyday runs read as whole lines.
        for (const auto& [right, tried] : {std::pair{0, 2}, {8, 10}, {19, 20}, {100, 100}}) {
            DrillState score;
            score.Totalright = right;
            score.Totaltried = tried;
            const auto scored = [&](const Wording& language) {
                return QString::fromStdString(congratulation("ANN", score, language));
            };
            verifyNoWordAlone(control<QLabel>(&drill, "lblcongrats"), scored(wording),
                              scored(Wording()));
        }
        // 12 and 4 with an answer of 48, judged against 30, give an everyday wrong-answer comment
        // for each operation.
        Problem everyday;
        everyday.Number1 = 12;
        everyday.Number2 = 4;
        everyday.Answer = 48;
        const auto everydayWrong = [&](const Wording& language) {
            return QString::fromStdString(
                judgeAnswer("30", everyday, operation, NumericText(), language).comment);
        };
        verifyNoWordAlone(comment, everydayWrong(wording), everydayWrong(Wording()));
    }
}

void tst_TextsFit::aboutWindow()
{
    // About has no settings; its fixed texts are checked in each language.
    AboutWindow about;
    about.show();
    verifyTextsFit(&about);
}

QTEST_MAIN(tst_TextsFit)
#include "tst_textsfit.moc"

#include <algorithm>
