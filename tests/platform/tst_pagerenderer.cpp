// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "platform/pagerenderer.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

// Tests the page renderer in two ways. fittedLine is checked directly against the metrics of a
// QPdfWriter page. writePdf's file is read back through pdftotext's -bbox output, whose page width
// and word boxes are pulled out with regular expressions and compared with the paper. The two PDF
// tests skip where pdftotext is not on the path, and each writes into its own QTemporaryDir.
class tst_PageRenderer : public QObject
{
    Q_OBJECT

private slots:
    void linesKeepToThePage_data();
    void linesKeepToThePage();
    void longNameStaysOnThePaper();
    void linesFromTheirOwnSide_data();
    void linesFromTheirOwnSide();
};

// Each row gives a label, a value and whether the value must come back cut; the narrow letters
// show that even a thin glyph repeated 1,000 times runs past the page at 15 points.
void tst_PageRenderer::linesKeepToThePage_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("shortened");
    QTest::addRow("a short name") << "Name: "
                                  << "ANN" << false;
    QTest::addRow("a name of 1,000 letters") << "Name: " << QString(1000, QLatin1Char('W')) << true;
    QTest::addRow("a name of 1,000 narrow letters")
        << "Name: " << QString(1000, QLatin1Char('I')) << true;
    // The blanks around 10 are part of the value: an uncut line must come back equal to it, so the
    // renderer may not trim them.
    QTest::addRow("a number") << "Number of problems: "
                              << " 10 " << false;
}

// On the report's own page at its own size: a line too long for it is cut at the right margin
// and says so with an ellipsis; a line that fits is drawn as it is.
void tst_PageRenderer::linesKeepToThePage()
{
    QFETCH(QString, label);
    QFETCH(QString, value);
    QFETCH(bool, shortened);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // A writer on an in-memory buffer gives the report's page size and resolution without a file;
    // metrics taken against it measure in the same units as page.width().
    QPdfWriter page(&buffer);
    QFont font;
    font.setPointSizeF(15);
    const QFontMetricsF metrics(font, &page);

    const PrintLine line{{label.toStdString()}, {value.toStdString()}};
    // The result holds one string per part of the line, label first, which is why exactly two are
    // expected below.
    const QStringList drawn = fittedLine(line, metrics, page.width());

    qreal width = 0;
    for (const QString& text : drawn)
        width += metrics.horizontalAdvance(text);
    // The pieces' advances summed, not the value alone: the label's width counts against the page
    // too, and the message gives both numbers.
    QVERIFY2(width <= page.width(),
             qPrintable(QStringLiteral("%1 of %2").arg(width).arg(page.width())));
    QCOMPARE(drawn.size(), 2);
    QCOMPARE(drawn.first(), label);
    if (shortened) {
        // A cut value ends in an ellipsis, keeps more than ten letters, and without its ellipsis
        // is a start of the value: for 1,000 W cut to n of them, chopped(1) gives n W, a prefix.
        QVERIFY(drawn.last().endsWith(QChar(0x2026)));
        QVERIFY(drawn.last().size() > 10);
        QVERIFY(value.startsWith(drawn.last().chopped(1)));
    } else {
        QCOMPARE(drawn.last(), value);
    }
}

// The PDF page as a reader gets it: every word of a report with a 1,000-letter name lies
// within the paper's width, the name's line ending in an ellipsis.
void tst_PageRenderer::longNameStaysOnThePaper()
{
    const QString reader = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (reader.isEmpty())
        QSKIP("pdftotext is missing (scripts/install-deps test)");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("report.pdf"));
    const PrintPage page{15.0f,
                         {{{"Drillmate 1.0"}},
                          {{"Name: "}, {std::string(1000, 'W')}},
                          {{"Number of problems: "}, {" 10 "}}}};
    // An empty optional is writePdf's result for a page written; any other value is shown by
    // QCOMPARE when the test fails.
    QCOMPARE(writePdf(path, page), std::nullopt);

    QProcess process;
    // With -bbox and the output file "-", pdftotext prints an XHTML page with a width attribute
    // and one word element per word, carrying its box, to standard output.
    process.start(reader, {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    QVERIFY(process.waitForFinished(30000));
    const QString boxes = QString::fromUtf8(process.readAllStandardOutput());
    const QRegularExpression pageWidth(QStringLiteral("<page width=\"([0-9.]+)\""));
    const auto pageMatch = pageWidth.match(boxes);
    QVERIFY2(pageMatch.hasMatch(), qPrintable(boxes));
    const double paper = pageMatch.captured(1).toDouble();
    // Only xMax and the word's text are captured; [^>]* passes over yMax.
    const QRegularExpression word(QStringLiteral("<word xMin=\"[0-9.]+\" yMin=\"[0-9.]+\" "
                                                 "xMax=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
    QStringList words;
    for (auto match = word.globalMatch(boxes); match.hasNext();) {
        const auto found = match.next();
        words << found.captured(2);
        QVERIFY2(found.captured(1).toDouble() <= paper,
                 qPrintable(QStringLiteral("\"%1\" ends at %2 of %3")
                                .arg(found.captured(2).left(20), found.captured(1))
                                .arg(paper)));
    }
    // The label's trailing blank makes "Name:" a word of its own, so finding it shows the label
    // was drawn whole.
    QVERIFY2(words.contains(QStringLiteral("Name:")), qPrintable(words.join(' ')));
    const auto name = std::find_if(words.cbegin(), words.cend(), [](const QString& w) {
        return w.startsWith(QLatin1String("WWW"));
    });
    QVERIFY(name != words.cend());
    // The ellipsis must survive into the PDF, not only into fittedLine's strings.
    QVERIFY2(name->endsWith(QChar(0x2026)), qPrintable(*name));
}

void tst_PageRenderer::linesFromTheirOwnSide_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("rightToLeft");

    QTest::addRow("English from the left") << "Name: "
                                           << "ANN" << false;
    // A Hebrew label with a Latin value, so the two parts can be told apart by their letters.
    QTest::addRow("Hebrew from the right") << QString::fromUtf8("שם: ") << "ANN" << true;
    QTest::addRow("Arabic from the right")
        << QString::fromUtf8("عدد المسائل: ") << QString::fromUtf8(" ١٠ ") << true;
}

// The PDF page as a reader gets it: a page written right to left has each line against the
// right margin, its label right of its value; any other against the left margin.
void tst_PageRenderer::linesFromTheirOwnSide()
{
    QFETCH(QString, label);
    QFETCH(QString, value);
    QFETCH(bool, rightToLeft);

    const QString reader = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (reader.isEmpty())
        QSKIP("pdftotext is missing (scripts/install-deps test)");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("report.pdf"));
    PrintPage page{15.0f, {{{label.toStdString()}, {value.toStdString()}}}};
    page.rightToLeft = rightToLeft;
    QCOMPARE(writePdf(path, page), std::nullopt);
    QProcess process;
    process.start(reader, {QStringLiteral("-bbox"), path, QStringLiteral("-")});
    QVERIFY(process.waitForFinished(30000));
    const QString boxes = QString::fromUtf8(process.readAllStandardOutput());
    const auto pageMatch =
        QRegularExpression(QStringLiteral("<page width=\"([0-9.]+)\"")).match(boxes);
    QVERIFY2(pageMatch.hasMatch(), qPrintable(boxes));
    const double paper = pageMatch.captured(1).toDouble();
    const QRegularExpression word(QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"[0-9.]+\" "
                                                 "xMax=\"([0-9.]+)\"[^>]*>([^<]*)</word>"));
    // The label's words and the value's, as the reader gives them back (it may give Arabic
    // letters in their joined forms, which name neither).
    double left = paper, right = 0;
    // labelLeft is the furthest-right left edge among label words, valueRight the furthest-left
    // right edge among value words; for a right-to-left line, labelLeft greater than valueRight
    // puts the whole label to the right of the whole value.
    std::optional<double> labelLeft, valueRight;
    for (auto match = word.globalMatch(boxes); match.hasNext();) {
        const auto found = match.next();
        const double xMin = found.captured(1).toDouble(), xMax = found.captured(2).toDouble();
        left = std::min(left, xMin);
        right = std::max(right, xMax);
        // A word is tried against the value first, so a word found in both counts as value; a word
        // in neither, such as joined Arabic forms, only moves left and right.
        if (value.contains(found.captured(3)))
            valueRight = std::min(valueRight.value_or(paper), xMax);
        else if (label.contains(found.captured(3)))
            labelLeft = std::max(labelLeft.value_or(0), xMin);
    }
    QVERIFY2(valueRight, qPrintable(boxes));
    QVERIFY2(right > left, qPrintable(boxes));
    // The printable area's margins are alike on either side.
    const double leftMargin = left, rightMargin = paper - right;
    if (rightToLeft) {
        // On a paper 600 wide the line must end within 150 of the right edge and leave more than
        // 300 empty on the left.
        QVERIFY2(rightMargin < paper / 4 && leftMargin > paper / 2, qPrintable(boxes));
        // Where no label word was read back, only the Arabic row may pass: U+05E9 is the first
        // letter of the Hebrew label.
        if (labelLeft)
            QVERIFY2(*labelLeft > *valueRight, qPrintable(boxes));
        else
            QVERIFY2(!label.contains(QChar(0x05e9)), "the Hebrew label was not read back");
    } else {
        QVERIFY2(leftMargin < paper / 4 && rightMargin > paper / 2, qPrintable(boxes));
    }
}

// QTEST_MAIN makes an application object first, which QFont and QPdfWriter need.
QTEST_MAIN(tst_PageRenderer)
#include "tst_pagerenderer.moc"
