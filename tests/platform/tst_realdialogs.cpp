// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "fakes.h"
#include "platform/colordialog.h"
#include "platform/messageboxes.h"
#include "platform/nosettings.h"
#include "platform/savedialog.h"
#include "platform/translations.h"
#include "report/reportservice.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <functional>
#include <optional>

namespace {

// Answers the modal dialog that opens next, once it is up.
template <typename Dialog> void whenOpen(std::function<void(Dialog*)> answer)
{
    QTimer::singleShot(0, qApp, [answer] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            whenOpen<Dialog>(answer);
            return;
        }
        answer(dialog);
    });
}

} // namespace

class tst_RealDialogs : public QObject
{
    Q_OBJECT

private slots:
    void informShowsTextWithOkAndNoIcon();
    void warnCarriesTheExclamationIcon();
    void textShownAsWritten_data();
    void textShownAsWritten();
    void textIsTheBoxsDescription_data();
    void textIsTheBoxsDescription();
    void askYesNoReturnsSixOrSeven_data();
    void askYesNoReturnsSixOrSeven();
    void buttonsSpeakTheLearnersLanguage_data();
    void buttonsSpeakTheLearnersLanguage();
    void colorDialogOpensBlackAndReturnsTheChoice();
    void colorDialogCancelled();
    void saveDialogProposesTheNameAndReturnsTheChoice();
    void saveDialogCancelled();
    void reportSavedOnANewAccount_data();
    void reportSavedOnANewAccount();
};

void tst_RealDialogs::informShowsTextWithOkAndNoIcon()
{
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::Warning;
    int buttons = 0;
    whenOpen<QMessageBox>([&](QMessageBox* box) {
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = int(box->buttons().size());
        box->button(QMessageBox::Ok)->click();
    });
    QtMessageBoxes().inform(nullptr, QStringLiteral("Please Enter Name"));
    QCOMPARE(title, QStringLiteral("Drillmate"));
    QCOMPARE(text, QStringLiteral("Please Enter Name"));
    QCOMPARE(icon, QMessageBox::NoIcon);
    QCOMPARE(buttons, 1);
}

void tst_RealDialogs::warnCarriesTheExclamationIcon()
{
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    whenOpen<QMessageBox>([&](QMessageBox* box) {
        icon = box->icon();
        box->button(QMessageBox::Ok)->click();
    });
    QtMessageBoxes().warn(nullptr, QStringLiteral("You clicked on the 'Cancel' button"));
    QCOMPARE(icon, QMessageBox::Warning);
}

void tst_RealDialogs::textShownAsWritten_data()
{
    QTest::addColumn<QString>("text");
    QTest::addRow("a path with a tag")
        << "The report was saved as /home/ann/<b>x</b>/Drillmate report.pdf instead.";
    QTest::addRow("a name with a font")
        << "Congratulations <FONT COLOR=RED SIZE=7>BIG</FONT>\r\nYou have 1 right";
}

// A box carrying a path or the learner's name shows it character for character.
void tst_RealDialogs::textShownAsWritten()
{
    QFETCH(QString, text);
    QString shown;
    Qt::TextFormat format = Qt::RichText;
    whenOpen<QMessageBox>([&](QMessageBox* box) {
        shown = box->text();
        format = box->textFormat();
        box->button(QMessageBox::Ok)->click();
    });
    QtMessageBoxes().inform(nullptr, text);
    QCOMPARE(shown, text);
    const bool plain =
        format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(text));
    QVERIFY2(plain, "the box reads its text as markup");
}

void tst_RealDialogs::textIsTheBoxsDescription_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addRow("inform") << "inform";
    QTest::addRow("warn") << "warn";
    QTest::addRow("askYesNo") << "askYesNo";
}

// What a screen reader reads of the box as a whole: its text, not its title alone.
void tst_RealDialogs::textIsTheBoxsDescription()
{
    QFETCH(QString, kind);
    const QString text = QStringLiteral("Please Enter Name");
    QString description;
    whenOpen<QMessageBox>([&](QMessageBox* box) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
        QVERIFY(accessible);
        description = accessible->text(QAccessible::Description);
        box->close();
    });
    QtMessageBoxes boxes;
    if (kind == QLatin1String("inform"))
        boxes.inform(nullptr, text);
    else if (kind == QLatin1String("warn"))
        boxes.warn(nullptr, text);
    else
        boxes.askYesNo(nullptr, text);
    QCOMPARE(description, text);
}

void tst_RealDialogs::askYesNoReturnsSixOrSeven_data()
{
    QTest::addColumn<QString>("press");
    QTest::addColumn<int>("reply");
    QTest::addRow("Yes") << "yes" << 6;
    QTest::addRow("No") << "no" << 7;
    QTest::addRow("Esc") << "esc" << 7;
}

void tst_RealDialogs::askYesNoReturnsSixOrSeven()
{
    QFETCH(QString, press);
    QFETCH(int, reply);
    QMessageBox::Icon icon = QMessageBox::Warning;
    whenOpen<QMessageBox>([&](QMessageBox* box) {
        icon = box->icon();
        if (press == "yes")
            box->button(QMessageBox::Yes)->click();
        else if (press == "no")
            box->button(QMessageBox::No)->click();
        else
            QTest::keyClick(box, Qt::Key_Escape);
    });
    const Reply answer = QtMessageBoxes().askYesNo(
        nullptr, QStringLiteral("Would you like negative numbers to be produced?"));
    QCOMPARE(static_cast<int>(answer), reply);
    QCOMPARE(icon, QMessageBox::NoIcon);
}

void tst_RealDialogs::buttonsSpeakTheLearnersLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("buttons");
    QTest::addRow("English") << "en_US" << QStringList{"&Yes", "&No", "OK"};
    QTest::addRow("German") << "de_DE" << QStringList{"&Ja", "&Nein", "OK"};
    QTest::addRow("Spanish") << "es_ES" << QStringList{"&Sí", "&No", "Aceptar"};
    QTest::addRow("Brazilian Portuguese") << "pt_BR" << QStringList{"&Sim", "&Não", "OK"};
}

// The program's own words on the buttons, whether or not the system has Qt's translations.
void tst_RealDialogs::buttonsSpeakTheLearnersLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QStringList, buttons);
    installTranslations(QLocale(locale));
    QStringList shown;
    const auto read = [&](QMessageBox* box) {
        for (const auto button : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Ok}) {
            if (QAbstractButton* control = box->button(button))
                shown << control->text();
        }
        QTest::keyClick(box, Qt::Key_Escape);
    };
    whenOpen<QMessageBox>(read);
    QtMessageBoxes().askYesNo(nullptr, QStringLiteral("?"));
    whenOpen<QMessageBox>(read);
    QtMessageBoxes().inform(nullptr, QStringLiteral("!"));
    installTranslations(QLocale::c());
    QCOMPARE(shown, buttons);
}

void tst_RealDialogs::colorDialogOpensBlackAndReturnsTheChoice()
{
    QColor initial;
    QList<QColor> custom;
    bool ownDialog = false;
    QColorDialog::setCustomColor(3, Qt::red); // left over from an earlier opening
    whenOpen<QColorDialog>([&](QColorDialog* dialog) {
        initial = dialog->currentColor();
        for (int i = 0; i < QColorDialog::customCount(); ++i)
            custom << QColorDialog::customColor(i);
        ownDialog = dialog->testOption(QColorDialog::DontUseNativeDialog);
        dialog->setCurrentColor(QColor(10, 20, 30));
        dialog->accept();
    });
    const auto chosen = QtColorDialog().chooseColor(nullptr);
    QCOMPARE(initial, QColor(Qt::black));
    QCOMPARE(custom, QList<QColor>(16, QColor(Qt::black)));
    QVERIFY(ownDialog);
    QCOMPARE(chosen, std::optional<Rgb>(rgb(10, 20, 30)));
}

void tst_RealDialogs::colorDialogCancelled()
{
    whenOpen<QColorDialog>([](QColorDialog* dialog) { dialog->reject(); });
    QCOMPARE(QtColorDialog().chooseColor(nullptr), std::nullopt);
}

void tst_RealDialogs::saveDialogProposesTheNameAndReturnsTheChoice()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString proposed = folder.filePath(QStringLiteral("Drillmate report ANN 2026-12-16.pdf"));
    QStringList selected;
    whenOpen<QFileDialog>([&](QFileDialog* dialog) {
        selected = dialog->selectedFiles();
        QMetaObject::invokeMethod(dialog, "accept");
    });
    QCOMPARE(QtSaveDialog().askPdfPath(nullptr, proposed), proposed);
    QCOMPARE(selected, QStringList{proposed});
}

void tst_RealDialogs::saveDialogCancelled()
{
    whenOpen<QFileDialog>([](QFileDialog* dialog) { dialog->reject(); });
    QVERIFY(QtSaveDialog().askPdfPath(nullptr, QStringLiteral("/tmp/report.pdf")).isEmpty());
}

void tst_RealDialogs::reportSavedOnANewAccount_data()
{
    QTest::addColumn<QString>("name");
    QTest::addRow("short name") << "ann";
    QTest::addRow("300 letters") << QString(300, QLatin1Char('a'));
    QTest::addRow("120 two-byte letters") << QString(120, QChar(0xe9));
}

void tst_RealDialogs::reportSavedOnANewAccount()
{
    QFETCH(QString, name);
    // A new account: an empty home, no documents folder, no print system.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QByteArray oldHome = qgetenv("HOME");
    qputenv("HOME", QFile::encodeName(home.path()));

    FakeMessageBoxes messages;
    FakeReportPrinter printer;
    printer.result = {PrintResult::Status::NoPrinter, {}};
    QtSaveDialog saveDialog;
    FixedCalendar calendar;
    ReportService service(messages, printer, saveDialog, calendar);
    ExerciseSettings settings;
    settings.Username = name.toUpper().toStdString();
    settings.Numberofproblems = 1;
    DrillState state;
    state.Totaltried = 1;
    state.Totalright = 1;
    state.Attempts = 1;

    bool saveEnabled = false;
    whenOpen<QFileDialog>([&](QFileDialog* dialog) {
        // The learner presses Save as the dialog proposes it.
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        QPushButton* save = buttons ? buttons->button(QDialogButtonBox::Save) : nullptr;
        saveEnabled = save && save->isEnabled();
        if (saveEnabled)
            save->click();
        else
            dialog->reject();
    });
    service.print(nullptr, settings, state, QStringLiteral("0hrs:0min:9sec"), "Subject: Addition");
    QTRY_VERIFY_WITH_TIMEOUT(!service.printing(), 30000);
    qputenv("HOME", oldHome);

    QVERIFY(saveEnabled);
    const QFileInfoList saved = QDir(home.path()).entryInfoList({QStringLiteral("*.pdf")});
    QCOMPARE(saved.size(), 1);
    QVERIFY(saved.first().size() > 0);
    QVERIFY(saved.first().fileName().size() <= 100);
    QCOMPARE(messages.lastText(),
             QStringLiteral("There is no printer, so the report was saved as %1.")
                 .arg(QDir::toNativeSeparators(saved.first().filePath())));
}

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // As the program does: the colour dialog's custom colours must not outlive the run.
    keepNoSettings();
    tst_RealDialogs test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_realdialogs.moc"
