// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "model/numerictext.h"

#include <QTest>
#include <cmath>
#include <optional>
#include <string>

namespace {

// The columns of a table of texts read with a decimal and a group separator.
void readingColumns()
{
    // grouping_data and digitsOfEveryForm_data both lay out their rows with these columns, and
    // checkReading fetches them by the same names and types, so a change here has to be made in
    // all three.
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("numeric");
    QTest::addColumn<double>("value");
}

void row(const char* name, const QString& decimal, const QString& group, const QString& text,
         bool numeric, double value)
{
    // The name goes in as the argument of "%s", so a percent sign in a row name is printed as it
    // is rather than read as a format.
    QTest::addRow("%s", name) << decimal << group << text << numeric << value;
}

// Reads the row's text and compares what came out with the row's verdict and value.
void checkReading()
{
    QFETCH(QString, decimal);
    QFETCH(QString, group);
    QFETCH(QString, text);
    QFETCH(bool, numeric);
    QFETCH(double, value);
    // The separators go in as UTF-8 strings. A row written with an empty group QString gives an
    // empty group separator, meaning nothing groups.
    const NumericText numbers(decimal.toStdString(), group.toStdString());
    const auto parsed = numbers.toDouble(text.toStdString());
    QCOMPARE(parsed.has_value(), numeric);
    // Rows that are no number carry a value of 0 that is never compared.
    if (numeric)
        QCOMPARE(*parsed, value);
}

} // namespace

// Qt Test cases for NumericText: reading typed text as a double with locale separators and several
// digit scripts, rounding a double into 16 bits, and writing numbers back as text.
class tst_NumericText : public QObject
{
    Q_OBJECT

private slots:
    void toDouble_data();
    void toDouble();
    void localeSeparator();
    void grouping_data();
    void grouping();
    void digitsOfEveryForm_data();
    void digitsOfEveryForm();
    void toWholeNumber16_data();
    void toWholeNumber16();
    void fromDouble_data();
    void fromDouble();
    void fromWholeNumber();
    void localDigits_data();
    void localDigits();
};

// With a default NumericText only a point is decimal and nothing groups. The rows accept an
// optional sign, digits with a point before, after or between them, and an exponent with "e" or
// "E" and its own sign, with blanks or tabs only around the whole text. They refuse anything left
// over, a sign, point or exponent without digits, hexadecimal, inf and nan.
void tst_NumericText::toDouble_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("numeric");
    QTest::addColumn<double>("value");

    QTest::addRow("plain") << "7" << true << 7.0;
    QTest::addRow("leading zero") << "07" << true << 7.0;
    QTest::addRow("plus sign") << "+7" << true << 7.0;
    QTest::addRow("minus sign") << "-12" << true << -12.0;
    QTest::addRow("decimal") << "7.0" << true << 7.0;
    QTest::addRow("point first") << ".5" << true << 0.5;
    QTest::addRow("point last") << "5." << true << 5.0;
    QTest::addRow("blanks around") << "  7 \t" << true << 7.0;
    QTest::addRow("exponent") << "1e1" << true << 10.0;
    QTest::addRow("signed exponent") << "25E-1" << true << 2.5;
    QTest::addRow("underflow is zero") << "1e-400" << true << 0.0;
    QTest::addRow("largest double") << "1.7976931348623157e308" << true << 1.7976931348623157e308;
    QTest::addRow("empty") << "" << false << 0.0;
    QTest::addRow("one blank") << " " << false << 0.0;
    QTest::addRow("word") << "seven" << false << 0.0;
    QTest::addRow("digits then letter") << "7a" << false << 0.0;
    QTest::addRow("sign alone") << "-" << false << 0.0;
    QTest::addRow("point alone") << "." << false << 0.0;
    QTest::addRow("two signs") << "+-7" << false << 0.0;
    QTest::addRow("blank after sign") << "- 7" << false << 0.0;
    QTest::addRow("blank inside") << "1 000" << false << 0.0;
    QTest::addRow("thousands separator") << "1,000" << false << 0.0;
    QTest::addRow("two points") << "1.2.3" << false << 0.0;
    QTest::addRow("exponent without digits") << "1e" << false << 0.0;
    QTest::addRow("exponent alone") << "e5" << false << 0.0;
    QTest::addRow("hexadecimal") << "0x1A" << false << 0.0;
    QTest::addRow("inf") << "inf" << false << 0.0;
    QTest::addRow("nan") << "nan" << false << 0.0;
    // A value past the largest double of the row above is no number, and a huge exponent is
    // refused the same way, while "1e-400", too small for a double, reads as 0.
    QTest::addRow("beyond a double") << "1e309" << false << 0.0;
    QTest::addRow("huge exponent") << "1e99999999999999999999" << false << 0.0;
    // The no-break space U+00A0 is not taken as a blank, so "7" followed by it is refused, though
    // "  7 \t" is read as 7.
    QTest::addRow("non-breaking space") << QString::fromUtf8("7\u00a0") << false << 0.0;
}

void tst_NumericText::toDouble()
{
    QFETCH(QString, text);
    QFETCH(bool, numeric);
    QFETCH(double, value);

    const NumericText numbers;
    const auto parsed = numbers.toDouble(text.toStdString());
    QCOMPARE(parsed.has_value(), numeric);
    QCOMPARE(numbers.isNumeric(text.toStdString()), numeric);
    if (numeric)
        QCOMPARE(*parsed, value);
}

// With a comma as decimal separator a point is still read as decimal, two commas are refused, and
// fromDouble writes the comma; a reader built with a point refuses the comma.
void tst_NumericText::localeSeparator()
{
    const NumericText comma(",");
    QCOMPARE(comma.toDouble("2,5"), std::optional<double>(2.5));
    QCOMPARE(comma.toDouble("2.5"), std::optional<double>(2.5));
    QCOMPARE(comma.toDouble("2,5,1"), std::nullopt);
    QCOMPARE(comma.fromDouble(37.5), std::string("37,5"));
    QCOMPARE(NumericText(".").toDouble("2,5"), std::nullopt);
}

// German rows, with a point grouping and a comma decimal: after a first group of one to three
// digits every group has exactly three, a group mark in the fraction is refused, and an ungrouped
// number or an exponent after groups is still read. Because the point groups here, ".5" and "5."
// are refused and "7.000" is seven thousand; where the point is not the group mark, as in the
// French rows, it stays decimal.
void tst_NumericText::grouping_data()
{
    readingColumns();
    const QString point = QStringLiteral("."), comma = QStringLiteral(",");
    const QString narrowSpace = QString(QChar(0x202f));
    row("de: a thousand", comma, point, "1.000", true, 1000);
    row("de: seven thousand", comma, point, "7.000", true, 7000);
    row("de: a million", comma, point, "1.000.000", true, 1e6);
    row("de: grouped with a fraction", comma, point, "-1.000,5", true, -1000.5);
    row("de: ungrouped", comma, point, "1000", true, 1000);
    row("de: decimal comma", comma, point, "7,5", true, 7.5);
    row("de: grouped with an exponent", comma, point, "1.000e3", true, 1e6);
    // "12.34" has a group of two after the point, "1.0000" one of four, and "1000.000" a first
    // group of four, so all three are refused.
    row("de: group of two", comma, point, "12.34", false, 0);
    row("de: group of four", comma, point, "1.0000", false, 0);
    row("de: first group of four", comma, point, "1000.000", false, 0);
    row("de: point first", comma, point, ".5", false, 0);
    row("de: point last", comma, point, "5.", false, 0);
    row("de: group in the fraction", comma, point, "0,000.5", false, 0);
    row("fr: narrow space groups", comma, narrowSpace, "1" + narrowSpace + "000", true, 1000);
    row("fr: point still decimal", comma, narrowSpace, "2.5", true, 2.5);
    row("en: comma is no number", point, QString(), "1,000", false, 0);
    // Without a group separator the point is only decimal, so "1.000" reads as 1, not a thousand.
    row("en: point is decimal", point, QString(), "1.000", true, 1);
    // A group separator equal to the decimal one is ignored, so "1,5" with a comma for both is
    // read as 1.5.
    row("same as the decimal: ignored", comma, comma, "1,5", true, 1.5);
}

void tst_NumericText::grouping()
{
    checkReading();
}

// Besides the European digits, Arabic-Indic (U+0660 to U+0669), Eastern Arabic-Indic (U+06F0 to
// U+06F9), Devanagari and Bengali digits are read, and digits of different scripts may mix in one
// number. A leading zero of any script is dropped, so the ten digits zero to nine read as
// 123456789. Letters and signs that sit beside the digits in their code charts are refused.
void tst_NumericText::digitsOfEveryForm_data()
{
    readingColumns();
    const QString point = QStringLiteral(".");
    // The Arabic locale's own separators: U+066B decimal, U+066C thousands.
    const QString arabicDecimal = QString(QChar(0x066b)), arabicGroup = QString(QChar(0x066c));
    row("Arabic-Indic", point, QString(), QString::fromUtf8("٤٢"), true, 42);
    row("Eastern Arabic-Indic", point, QString(), QString::fromUtf8("۴۲"), true, 42);
    row("all ten Arabic-Indic", point, QString(), QString::fromUtf8("٠١٢٣٤٥٦٧٨٩"), true, 123456789);
    row("all ten Eastern", point, QString(), QString::fromUtf8("۰۱۲۳۴۵۶۷۸۹"), true, 123456789);
    row("European and Arabic-Indic mixed", point, QString(), QString::fromUtf8("4٢"), true, 42);
    row("Devanagari", point, QString(), QString::fromUtf8("४२"), true, 42);
    row("all ten Bengali", point, QString(), QString::fromUtf8("০১২৩৪৫৬৭৮৯"), true, 123456789);
    row("Bengali and European mixed", point, QString(), QString::fromUtf8("১2"), true, 12);
    // A Bengali letter next to the digits in the code chart (U+09F0) is no digit.
    row("Bengali letter is no digit", point, QString(), QString::fromUtf8("৪ৰ"), false, 0);
    row("negative Arabic-Indic", point, QString(), QString::fromUtf8("-٧"), true, -7);
    row("Arabic-Indic with a point", point, QString(), QString::fromUtf8("٣.٥"), true, 3.5);
    // The Arabic separators follow the German rules: "٣٫٥" is 3.5, "١٬٠٠٠" is 1000, European
    // digits are still read, and a group of two as in "١٬٠٠" is refused.
    row("ar: Arabic decimal separator", arabicDecimal, arabicGroup, QString::fromUtf8("٣٫٥"), true,
        3.5);
    row("ar: Arabic thousands", arabicDecimal, arabicGroup, QString::fromUtf8("١٬٠٠٠"), true, 1000);
    row("ar: European digits still", arabicDecimal, arabicGroup, QStringLiteral("1000"), true,
        1000);
    row("ar: group of two", arabicDecimal, arabicGroup, QString::fromUtf8("١٬٠٠"), false, 0);
    row("Arabic percent sign is no digit", point, QString(), QString::fromUtf8("٥٪"), false, 0);
    row("Persian letter after the digits is none", point, QString(), QString::fromUtf8("۹ۺ"), false,
        0);
    row("Arabic letter is no digit", point, QString(), QString::fromUtf8("س"), false, 0);
}

void tst_NumericText::digitsOfEveryForm()
{
    checkReading();
}

// toWholeNumber16 rounds half to even, then accepts the result only within -32768 to 32767. So
// 32767.5 rounds to 32768 and is refused, while -32768.5 rounds to the even -32768 and fits, and
// 32767.4 rounds down into range; an infinite value is refused.
void tst_NumericText::toWholeNumber16_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<int>("whole");

    QTest::addRow("2.5 to even 2") << 2.5 << true << 2;
    QTest::addRow("3.5 to even 4") << 3.5 << true << 4;
    QTest::addRow("-2.5 to even -2") << -2.5 << true << -2;
    QTest::addRow("2.6 up") << 2.6 << true << 3;
    QTest::addRow("highest") << 32767.0 << true << 32767;
    QTest::addRow("highest plus a fraction") << 32767.4 << true << 32767;
    QTest::addRow("rounds past highest") << 32767.5 << false << 0;
    QTest::addRow("lowest") << -32768.0 << true << -32768;
    QTest::addRow("rounds to lowest") << -32768.5 << true << -32768;
    QTest::addRow("below lowest") << -32769.0 << false << 0;
    QTest::addRow("infinite") << HUGE_VAL << false << 0;
}

void tst_NumericText::toWholeNumber16()
{
    QFETCH(double, value);
    QFETCH(bool, fits);
    QFETCH(int, whole);

    // The result is an optional, read through int only after the row says it fits.
    const auto converted = NumericText::toWholeNumber16(value);
    QCOMPARE(converted.has_value(), fits);
    if (fits)
        QCOMPARE(int(*converted), whole);
}

// fromDouble writes at most 15 significant digits, so two thirds of 100 comes out as
// "66.6666666666667" with its last digit rounded up. It drops trailing zeros, writes whole values
// without a point, and writes negative zero as "0".
void tst_NumericText::fromDouble_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::addRow("two thirds") << 2.0 / 3.0 * 100.0 << "66.6666666666667";
    QTest::addRow("one third") << 1.0 / 3.0 * 100.0 << "33.3333333333333";
    QTest::addRow("three eighths") << 3.0 / 8.0 * 100.0 << "37.5";
    QTest::addRow("whole") << 100.0 << "100";
    QTest::addRow("zero") << 0.0 << "0";
    QTest::addRow("negative zero") << -0.0 << "0";
    QTest::addRow("negative") << -2.25 << "-2.25";
}

void tst_NumericText::fromDouble()
{
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(NumericText().fromDouble(value)), text);
}

// 40000 is past the 16-bit range yet is written in full, so fromWholeNumber takes values wider
// than toWholeNumber16 returns.
void tst_NumericText::fromWholeNumber()
{
    QCOMPARE(NumericText::fromWholeNumber(0), std::string("0"));
    QCOMPARE(NumericText::fromWholeNumber(-32768), std::string("-32768"));
    QCOMPARE(NumericText::fromWholeNumber(40000), std::string("40000"));
}

// The third constructor argument is the local zero digit. The rows expect each digit written from
// it, the sign as "-" and the decimal separator as given, so 37.5 with the Arabic-Indic zero and
// U+066B becomes "٣٧٫٥".
void tst_NumericText::localDigits_data()
{
    QTest::addColumn<QString>("zero");
    QTest::addColumn<QString>("decimal");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::addRow("European") << "0"
                              << "." << 37.5 << "37.5";
    QTest::addRow("Arabic-Indic") << QString::fromUtf8("٠") << QString(QChar(0x066b)) << 37.5
                                  << QString::fromUtf8("٣٧٫٥");
    QTest::addRow("Arabic-Indic, every digit")
        << QString::fromUtf8("٠") << "." << 1234567890.0 << QString::fromUtf8("١٢٣٤٥٦٧٨٩٠");
    QTest::addRow("Eastern Arabic-Indic")
        << QString::fromUtf8("۰") << "." << -20.0 << QString::fromUtf8("-۲۰");
}

void tst_NumericText::localDigits()
{
    QFETCH(QString, zero);
    QFETCH(QString, decimal);
    QFETCH(double, value);
    QFETCH(QString, text);

    // The group separator is left empty, so fromDouble writes no grouping and 1234567890 comes out
    // as ten plain digits.
    const NumericText numbers(decimal.toStdString(), {}, zero.toStdString());
    QCOMPARE(QString::fromStdString(numbers.fromDouble(value)), text);
    // What is written so is read back as the same number.
    QCOMPARE(numbers.toDouble(numbers.fromDouble(value)), std::optional<double>(value));
}

QTEST_APPLESS_MAIN(tst_NumericText)
#include "tst_numerictext.moc"
