// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "about/aboutwindow.h"
#include "drill/drillwindow.h"
#include "fakes.h"
#include "platform/messageboxes.h"
#include "platform/translations.h"
#include "setup/setupwindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMainWindow>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>

namespace {

// Captions whose access keys are pressed in the same place: a window's menu bar together
// with the window's own controls (Alt and the key), or one open menu (the key alone). Each
// caption is named by its control, so that a translation can be held against the English.
struct KeyGroup
{
    QString place;
    QMap<QString, QString> captions;
};

void addCaption(KeyGroup& group, const QString& name, const QString& caption)
{
    if (!caption.isEmpty())
        group.captions.insert(name, caption);
}

QList<KeyGroup> keyGroups(QWidget* window)
{
    KeyGroup controls{window->objectName(), {}};
    QList<KeyGroup> groups;
    if (auto* main = qobject_cast<QMainWindow*>(window)) {
        controls.place += QStringLiteral(" with its menu bar");
        for (const QMenu* menu :
             main->menuBar()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) {
            addCaption(controls, menu->objectName(), menu->title());
            KeyGroup items{window->objectName() + QLatin1Char('/') + menu->objectName(), {}};
            for (const QAction* item : menu->actions())
                addCaption(items, item->objectName(), item->text());
            groups << items;
        }
    }
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>())
        addCaption(controls, button->objectName(), button->text());
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->buddy())
            addCaption(controls, label->objectName(), label->text());
    }
    for (const QGroupBox* frame : window->findChildren<QGroupBox*>())
        addCaption(controls, frame->objectName(), frame->title());
    groups.prepend(controls);
    return groups;
}

// The groups of the question box, named by its buttons' roles; answered No once read.
QList<KeyGroup> questionGroups()
{
    QList<KeyGroup> groups;
    std::function<void()> read = [&groups, &read] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) {
            QTimer::singleShot(0, qApp, read);
            return;
        }
        box->setObjectName(QStringLiteral("question"));
        box->button(QMessageBox::Yes)->setObjectName(QStringLiteral("Yes"));
        box->button(QMessageBox::No)->setObjectName(QStringLiteral("No"));
        groups = keyGroups(box);
        box->button(QMessageBox::No)->click();
    };
    QTimer::singleShot(0, qApp, read);
    QtMessageBoxes().askYesNo(nullptr, QStringLiteral("?"));
    return groups;
}

// Every window and box that carries access keys, in the language installed.
QList<KeyGroup> everyGroup()
{
    FakePlatform fakes;
    QList<KeyGroup> groups;
    {
        SetupWindow setup(fakes.messages, fakes.random, fakes.colors);
        groups << keyGroups(&setup);
    }
    ExerciseSettings settings;
    settings.Firstlower = 1;
    settings.Firstupper = 10;
    settings.Secondlower = 1;
    settings.Secondupper = 10;
    settings.Numberofproblems = 10;
    for (const Operation operation : allOperations) {
        DrillWindow drill(operation, settings, fakes.random);
        groups << keyGroups(&drill);
    }
    {
        AboutWindow about;
        groups << keyGroups(&about);
    }
    groups << questionGroups();
    return groups;
}

QString keyName(const QKeySequence& key)
{
    return key.toString(QKeySequence::NativeText);
}

} // namespace

// Every access key can be pressed in every language: no two captions of a menu bar, a menu
// or a window share one (the second could then not be reached by it), and a translation keeps
// every access key the English caption has.
class tst_AccessKeys : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void noTwoShareAKey_data() { languages(); }
    void noTwoShareAKey();
    void noKeyDropped_data() { languages(); }
    void noKeyDropped();

private:
    static void languages();
    QList<KeyGroup> m_english;
};

void tst_AccessKeys::languages()
{
    QTest::addColumn<QString>("language");
    QTest::addRow("en") << QStringLiteral("en");
    for (const QString& language : translatedLanguages())
        QTest::addRow("%s", qPrintable(language)) << language;
}

void tst_AccessKeys::initTestCase()
{
    installTranslations(QLocale::c());
    m_english = everyGroup();
    QVERIFY(!m_english.isEmpty());
}

void tst_AccessKeys::cleanup()
{
    installTranslations(QLocale::c());
}

void tst_AccessKeys::noTwoShareAKey()
{
    QFETCH(QString, language);
    QCOMPARE(installTranslations(QLocale(language)), language);
    for (const KeyGroup& group : everyGroup()) {
        QMap<QString, QString> taken; // key -> caption
        for (const QString& caption : group.captions) {
            const QKeySequence key = QKeySequence::mnemonic(caption);
            if (key.isEmpty())
                continue;
            const QString name = keyName(key);
            QVERIFY2(!taken.contains(name),
                     qPrintable(QStringLiteral("%1: '%2' and '%3' share %4")
                                    .arg(group.place, taken.value(name), caption, name)));
            taken.insert(name, caption);
        }
    }
}

void tst_AccessKeys::noKeyDropped()
{
    QFETCH(QString, language);
    QCOMPARE(installTranslations(QLocale(language)), language);
    const QList<KeyGroup> translated = everyGroup();
    QCOMPARE(translated.size(), m_english.size());
    for (qsizetype i = 0; i < translated.size(); ++i) {
        const KeyGroup& english = m_english[i];
        for (auto caption = english.captions.cbegin(); caption != english.captions.cend();
             ++caption) {
            if (QKeySequence::mnemonic(caption.value()).isEmpty())
                continue;
            const QString shown = translated[i].captions.value(caption.key());
            QVERIFY2(
                !QKeySequence::mnemonic(shown).isEmpty(),
                qPrintable(QStringLiteral("%1: %2 '%3' has no access key, the English '%4' has")
                               .arg(english.place, caption.key(), shown, caption.value())));
        }
    }
}

QTEST_MAIN(tst_AccessKeys)
#include "tst_accesskeys.moc"
