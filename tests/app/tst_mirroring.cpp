// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "about/aboutwindow.h"
#include "drill/drillwindow.h"
#include "fakes.h"
#include "metatypes.h"
#include "platform/translations.h"
#include "setup/setupwindow.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMap>
#include <QMenuBar>
#include <QStyle>
#include <QTest>
#include <functional>
#include <memory>

namespace {

// The place of every named control of a window, in its parent, by the control's name.
QMap<QString, QRect> placesOf(const QWidget& window)
{
    QMap<QString, QRect> places;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        const QString name = control->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")) ||
            qobject_cast<const QMenuBar*>(control) || control->isWindow())
            continue;
        places.insert(name, control->geometry());
    }
    return places;
}

QRect placeIn(const QWidget& window, const char* name)
{
    const auto* control = window.findChild<QWidget*>(QLatin1String(name));
    return control ? control->geometry() : QRect();
}

// The controls of the drill window's sign: one label, or the dash and the two dots of ÷.
const QStringList signParts{QStringLiteral("Label1"), QStringLiteral("Label2"),
                            QStringLiteral("Label3")};
// The labels of the column's numbers.
const QStringList columnNumbers{QStringLiteral("lblFirstnumber"), QStringLiteral("lblSecondnumber"),
                                QStringLiteral("txtanswer")};

ExerciseSettings tenProblems()
{
    ExerciseSettings settings;
    settings.Firstlower = 1;
    settings.Firstupper = 10;
    settings.Secondlower = 1;
    settings.Secondupper = 10;
    settings.Numberofproblems = 10;
    return settings;
}

using WindowMaker = std::function<std::unique_ptr<QWidget>(FakePlatform&, ExerciseSettings&)>;

} // namespace

Q_DECLARE_METATYPE(WindowMaker)

// Each window of a language written right to left is the English one in a mirror: every
// control stands as far from its parent's right edge as it stands from the left in English.
// Every other language keeps the English places.
class tst_Mirroring : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void directionOfTheLanguage_data();
    void directionOfTheLanguage();
    void everyWindow_data();
    void everyWindow();
    void menusFromTheRight_data();
    void menusFromTheRight();
    void signOfTheColumn_data();
    void signOfTheColumn();
};

void tst_Mirroring::cleanup()
{
    installTranslations(QLocale::c());
}

void tst_Mirroring::directionOfTheLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<Qt::LayoutDirection>("direction");

    QTest::addRow("en") << "en" << Qt::LeftToRight;
    for (const QString& language : translatedLanguages()) {
        const bool rightToLeft = language == QLatin1String("ar") || language == QLatin1String("he");
        QTest::addRow("%s", qPrintable(language))
            << language << (rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    }
}

// Qt lays every window out in the direction the catalogue names; only Arabic and Hebrew are
// written right to left, and going to another language turns the windows back.
void tst_Mirroring::directionOfTheLanguage()
{
    QFETCH(QString, language);
    QFETCH(Qt::LayoutDirection, direction);

    for (const QString& before : {QStringLiteral("ar"), QStringLiteral("de")}) {
        installTranslations(QLocale(before));
        QCOMPARE(installTranslations(QLocale(language)), language);
        QCOMPARE(QApplication::layoutDirection(), direction);
        QCOMPARE(sumsRunRightToLeft(), language == QLatin1String("ar"));
    }
}

void tst_Mirroring::everyWindow_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("mirrored");
    QTest::addColumn<WindowMaker>("make");

    QList<QPair<QString, WindowMaker>> windows{
        {QStringLiteral("setup"),
         [](FakePlatform& fakes, ExerciseSettings&) {
             return std::make_unique<SetupWindow>(fakes.messages, fakes.random, fakes.colors);
         }},
        {QStringLiteral("about"),
         [](FakePlatform&, ExerciseSettings&) { return std::make_unique<AboutWindow>(); }},
    };
    for (const Operation operation : allOperations) {
        windows.append({QStringLiteral("drill %1").arg(static_cast<int>(operation)),
                        [operation](FakePlatform& fakes, ExerciseSettings& settings) {
                            return std::make_unique<DrillWindow>(operation, settings, fakes.random);
                        }});
    }
    for (const QString& language : translatedLanguages()) {
        const bool mirrored = language == QLatin1String("ar") || language == QLatin1String("he");
        for (const auto& [window, make] : windows)
            QTest::addRow("%s %s", qPrintable(language), qPrintable(window))
                << language << mirrored << make;
    }
}

void tst_Mirroring::everyWindow()
{
    QFETCH(QString, language);
    QFETCH(bool, mirrored);
    QFETCH(WindowMaker, make);

    FakePlatform fakes;
    ExerciseSettings settings = tenProblems();
    installTranslations(QLocale::c());
    const std::unique_ptr<QWidget> english = make(fakes, settings);
    QCOMPARE(installTranslations(QLocale(language)), language);
    QCOMPARE(QApplication::layoutDirection(), mirrored ? Qt::RightToLeft : Qt::LeftToRight);
    const std::unique_ptr<QWidget> translated = make(fakes, settings);
    QCOMPARE(translated->layoutDirection(), QApplication::layoutDirection());

    QMap<QString, QRect> englishPlaces = placesOf(*english);
    QMap<QString, QRect> places = placesOf(*translated);
    // The sign is the language's own (÷ drawn from three labels, or one label): its side
    // follows the schools of the language (signOfTheColumn).
    const bool drawnDivision = english->findChild<QWidget*>(QStringLiteral("Label1"));
    const bool sameSign =
        drawnDivision == bool(translated->findChild<QWidget*>(QStringLiteral("Label1")));
    if (!sameSign || (mirrored && !sumsRunRightToLeft())) {
        for (const QString& part : signParts) {
            englishPlaces.remove(part);
            places.remove(part);
        }
    }
    QCOMPARE(places.keys(), englishPlaces.keys());
    int compared = 0;
    for (const QWidget* control : translated->findChildren<QWidget*>()) {
        const QString name = control->objectName();
        // What a layout of Qt places (the client area below the menu bar) Qt mirrors itself;
        // the announcer's area has no size at all.
        if (!places.contains(name) || control->parentWidget()->layout() ||
            places.value(name).isEmpty())
            continue;
        ++compared;
        const QRect expected =
            mirrored ? QStyle::visualRect(Qt::RightToLeft, control->parentWidget()->rect(),
                                          englishPlaces.value(name))
                     : englishPlaces.value(name);
        QVERIFY2(places.value(name) == expected,
                 qPrintable(QStringLiteral("%1 stands at %2,%3 %4x%5, not at %6,%7")
                                .arg(name)
                                .arg(places.value(name).x())
                                .arg(places.value(name).y())
                                .arg(places.value(name).width())
                                .arg(places.value(name).height())
                                .arg(expected.x())
                                .arg(expected.y())));
        // A label's text keeps to the side the window's direction gives it, whatever the
        // direction of its own letters ("Drillmate", a name, a number); the column's numbers
        // stand right, units under units.
        // The faces and the icon are as large as their pictures.
        const auto* label = qobject_cast<const QLabel*>(control);
        const auto* box = qobject_cast<const QLineEdit*>(control);
        if ((!label || !label->pixmap().isNull()) && !box)
            continue;
        const auto alignmentOf = [](const QWidget* shown) {
            if (const auto* text = qobject_cast<const QLabel*>(shown))
                return text->alignment();
            return qobject_cast<const QLineEdit*>(shown)->alignment();
        };
        const Qt::Alignment designed =
            alignmentOf(english->findChild<QWidget*>(name)) & ~Qt::AlignAbsolute;
        Qt::Alignment wanted = designed;
        if (mirrored && !columnNumbers.contains(name))
            wanted = QStyle::visualAlignment(Qt::RightToLeft, designed) | Qt::AlignAbsolute;
        QVERIFY2(alignmentOf(control) == wanted,
                 qPrintable(QStringLiteral("%1 is aligned %2, not %3")
                                .arg(name)
                                .arg(int(alignmentOf(control)), 0, 16)
                                .arg(int(wanted), 0, 16)));
    }
    QVERIFY(compared > 3);
}

void tst_Mirroring::menusFromTheRight_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addRow("Arabic") << "ar" << Qt::RightToLeft;
    QTest::addRow("Hebrew") << "he" << Qt::RightToLeft;
    QTest::addRow("German") << "de" << Qt::LeftToRight;
    QTest::addRow("English") << "en" << Qt::LeftToRight;
}

// The menu bar lays its menus out from the window's right edge, the first menu rightmost.
void tst_Mirroring::menusFromTheRight()
{
    QFETCH(QString, language);
    QFETCH(Qt::LayoutDirection, direction);

    installTranslations(QLocale(language));
    FakePlatform fakes;
    SetupWindow setup(fakes.messages, fakes.random, fakes.colors);
    setup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&setup));
    const QList<QAction*> menus = setup.menuBar()->actions();
    QVERIFY(menus.size() >= 2);
    const QRect first = setup.menuBar()->actionGeometry(menus.first());
    const QRect last = setup.menuBar()->actionGeometry(menus.last());
    QVERIFY(first.isValid() && last.isValid());
    if (direction == Qt::RightToLeft) {
        QVERIFY2(first.left() > last.right(), "the first menu is not right of the last");
        QVERIFY(setup.menuBar()->width() - first.right() < first.left());
    } else {
        QVERIFY2(first.right() < last.left(), "the first menu is not left of the last");
    }
}

void tst_Mirroring::signOfTheColumn_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<Operation>("operation");
    QTest::addColumn<bool>("signOnTheRight");

    // The Arab east writes arithmetic right to left in Arabic-Indic digits; the Maghreb writes
    // it in European digits, left to right, as Israel and Europe do.
    for (const Operation operation : allOperations) {
        const int index = static_cast<int>(operation);
        QTest::addRow("Arabic %d", index) << "ar" << operation << true;
        QTest::addRow("Egyptian Arabic %d", index) << "ar_EG" << operation << true;
        QTest::addRow("Moroccan Arabic %d", index) << "ar_MA" << operation << false;
        QTest::addRow("Hebrew %d", index) << "he" << operation << false;
        QTest::addRow("German %d", index) << "de" << operation << false;
        QTest::addRow("English %d", index) << "en" << operation << false;
    }
}

// The sign stands beside the bottom number, on the side that country's schoolbooks print it,
// and never on a number.
void tst_Mirroring::signOfTheColumn()
{
    QFETCH(QString, locale);
    QFETCH(Operation, operation);
    QFETCH(bool, signOnTheRight);

    QLocale::setDefault(QLocale(locale));
    installTranslations(QLocale(locale));
    FakePlatform fakes;
    ExerciseSettings settings = tenProblems();
    DrillWindow drill(operation, settings, fakes.random);
    QLocale::setDefault(QLocale::system());
    const QRect number = placeIn(drill, "lblSecondnumber");
    bool seen = false;
    for (const QString& part : signParts) {
        const QRect sign = placeIn(drill, qPrintable(part));
        if (sign.isNull())
            continue;
        seen = true;
        if (signOnTheRight)
            QVERIFY2(sign.left() > number.right(), qPrintable(part));
        else
            QVERIFY2(sign.right() < number.left(), qPrintable(part));
    }
    QVERIFY(seen);
    // Numbers read left to right, units under units, on either side.
    for (const char* name : {"lblFirstnumber", "lblSecondnumber", "txtanswer"}) {
        const auto* control = drill.findChild<QWidget*>(QLatin1String(name));
        QVERIFY(control);
        QCOMPARE(control->layoutDirection(), Qt::LeftToRight);
    }
}

QTEST_MAIN(tst_Mirroring)
#include "tst_mirroring.moc"
