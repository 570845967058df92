// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "fakes.h"
#include "platform/colordialog.h"
#include "platform/messageboxes.h"
#include "platform/nosettings.h"
#include "platform/passworddialog.h"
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
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRect>
#include <QScreen>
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
    // A zero-delay timer fires on the next turn of whichever event loop runs, here the one that
    // exec() of the opening dialog starts; whenOpen must therefore be called before the blocking
    // call, and it retries on every turn until a dialog of the asked type is the active modal
    // widget.
    QTimer::singleShot(0, qApp, [answer] {
        // qobject_cast gives null both when no modal widget is up yet and when the modal widget is
        // of another type, and either case waits.
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            whenOpen<Dialog>(answer);
            return;
        }
        // The answer is copied into each retry's lambda, so it outlives the frame of the test that
        // called whenOpen.
        answer(dialog);
    });
}

} // namespace

// Each slot drives the real Qt dialogs through the program's wrappers: an answer is queued with
// whenOpen, the blocking call opens the dialog, and what the answer captured by reference is
// compared after the call returns.
class tst_RealDialogs : public QObject
{
    Q_OBJECT

private slots:
    void informShowsTextWithOkAndNoIcon();
    void warnCarriesTheExclamationIcon();
    void textShownAsWritten_data();
    void textShownAsWritten();
    void longTextFitsTheScreen_data();
    void longTextFitsTheScreen();
    void textToldForTheEar();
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
    void passwordDialogNamesTheServerAndHidesThePassword_data();
    void passwordDialogNamesTheServerAndHidesThePassword();
    void reportSavedOnANewAccount_data();
    void reportSavedOnANewAccount();
};

void tst_RealDialogs::informShowsTextWithOkAndNoIcon()
{
    QString title, text;
    // Each captured value starts at what the test must not see, here Warning, so a box that never
    // opened fails the compares.
    QMessageBox::Icon icon = QMessageBox::Warning;
    int buttons = 0;
    whenOpen<QMessageBox>([&](QMessageBox* box) {
        title = box->windowTitle();
        text = box->text();
        icon = box->icon();
        buttons = int(box->buttons().size());
        // The answer must close the box, or inform never returns.
        box->button(QMessageBox::Ok)->click();
    });
    QtMessageBoxes().inform(nullptr, QStringLiteral("Please Enter Name"));
    QCOMPARE(title, QStringLiteral("Drillmate"));
    QCOMPARE(text, QStringLiteral("Please Enter Name"));
    QCOMPARE(icon, QMessageBox::NoIcon);
    // One button: OK alone, with no Cancel.
    QCOMPARE(buttons, 1);
}

void tst_RealDialogs::warnCarriesTheExclamationIcon()
{
    // Starts at NoIcon, the opposite of the expected icon.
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
    // Texts that would read as markup: a tag in a path, a font tag with CRLF, and an entity that
    // must stay as sent.
    QTest::addRow("a path with a tag")
        << "The report was saved as /home/ann/<b>x</b>/Drillmate report.pdf instead.";
    QTest::addRow("a name with a font")
        << "Congratulations <FONT COLOR=RED SIZE=7>BIG</FONT>\r\nYou have 1 right";
    // A print server names its printers as it likes; an entity stays as it was sent too.
    QTest::addRow("a printer's name with a tag and an entity")
        << "The report could not be printed.\nThe printer <b>x</b>&amp; is stopped.\n"
           "Save the report as a PDF instead?";
}

// A box carrying a path or the learner's name shows it character for character.
void tst_RealDialogs::textShownAsWritten()
{
    QFETCH(QString, text);
    QString shown;
    // RichText to begin with, so an unopened box fails the check below.
    Qt::TextFormat format = Qt::RichText;
    whenOpen<QMessageBox>([&](QMessageBox* box) {
        shown = box->text();
        format = box->textFormat();
        box->button(QMessageBox::Ok)->click();
    });
    QtMessageBoxes().inform(nullptr, text);
    QCOMPARE(shown, text);
    // AutoText passes only where Qt's own guess, mightBeRichText, would not take the text as
    // markup.
    const bool plain =
        format == Qt::PlainText || (format == Qt::AutoText && !Qt::mightBeRichText(text));
    QVERIFY2(plain, "the box reads its text as markup");
}

void tst_RealDialogs::longTextFitsTheScreen_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("lastLine");
    QString lines;
    for (int line = 1; line <= 1000; ++line)
        lines += QStringLiteral("Reason line %1 of the printer\n").arg(line);
    lines.chop(1);
    const QString notSaved = QStringLiteral("The report was not saved.");
    QTest::addRow("a reason of 1,000 lines")
        << QStringLiteral("The report could not be printed.\n%1\n%2").arg(lines, notSaved)
        << notSaved;
    // 32,768 letters with no blank, so nothing offers a place to wrap.
    QTest::addRow("a reason of 32 KB without a blank")
        << QStringLiteral("The report could not be printed.\n%1\n%2")
               .arg(QString(32 * 1024, QLatin1Char('W')), notSaved)
        << notSaved;
    // "paper " is six characters, so 32 * 1024 / 6 = 5461 copies make 32,766 of them.
    QTest::addRow("a reason of 32 KB of words")
        << QStringLiteral("The report could not be printed.\n%1\n%2")
               .arg(QStringLiteral("paper ").repeated(32 * 1024 / 6), notSaved)
        << notSaved;
    QTest::addRow("1,000 lines and nothing after them")
        << lines << QStringLiteral("Reason line 1000 of the printer");
    // No line to keep here: the shown text must end in the ellipsis itself.
    QTest::addRow("32 KB in one line") << QString(32 * 1024, QLatin1Char('M')) << QString();
}

// A box with a text far too long for the screen shows a start of it and the ending line, cut
// with an ellipsis, and fits the screen with its OK button.
void tst_RealDialogs::longTextFitsTheScreen()
{
    QFETCH(QString, text);
    QFETCH(QString, lastLine);
    QRect box;
    QRect ok;
    QString shown;
    whenOpen<QMessageBox>([&](QMessageBox* opened) {
        // frameGeometry includes the window frame, so the title bar must fit on the screen too.
        box = opened->frameGeometry();
        QAbstractButton* button = opened->button(QMessageBox::Ok);
        // The button's rectangle in screen coordinates, from its top-left corner mapped to global
        // and its own size.
        ok = QRect(button->mapToGlobal(QPoint(0, 0)), button->size());
        shown = opened->text();
        button->click();
    });
    QtMessageBoxes().inform(nullptr, text);

    // availableGeometry leaves out the desktop's panels, so the box must fit the part windows may
    // use.
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const auto where = [](const QRect& r) {
        return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    QVERIFY2(screen.contains(box), qPrintable(where(box) + " on " + where(screen)));
    QVERIFY2(screen.contains(ok), qPrintable(where(ok) + " on " + where(screen)));
    // The places a long word may break at are no characters of the text.
    shown.remove(QChar(0x200B));
    // The shown text must be shorter, hold an ellipsis after at least one character, begin as the
    // text begins, and end with a newline and the kept line, in the form start, ellipsis, newline,
    // "The report was not saved.".
    QVERIFY(shown.size() < text.size());
    const qsizetype cut = shown.indexOf(QChar(0x2026));
    QVERIFY2(cut > 0, qPrintable(shown.left(200)));
    QVERIFY(text.startsWith(shown.left(cut)));
    QVERIFY(shown.endsWith(lastLine.isEmpty() ? QStringLiteral("\u2026") : "\n" + lastLine));
}

// A screen reader says a colon as a word; the box tells its text with a pause instead, and
// shows it as written.
void tst_RealDialogs::textToldForTheEar()
{
    // A colon between two parts, in capitals and with non-ASCII letters, so the spoken text is
    // checked letter by letter.
    const QString text =
        QStringLiteral("Bitte prüfe den KLEINSTEN WERT: Er darf nicht größer sein.");
    QString shown;
    QString told;
    whenOpen<QMessageBox>([&](QMessageBox* box) {
        shown = box->text();
        // qt_msgbox_label is the object name QMessageBox gives the label that carries its text.
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(label);
        told = QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name);
        box->button(QMessageBox::Ok)->click();
    });
    QtMessageBoxes().inform(nullptr, text);
    QCOMPARE(shown, text);
    // Only the ": " becomes ", "; the capitals and letters stay as they were.
    QCOMPARE(told, QStringLiteral("Bitte prüfe den KLEINSTEN WERT, Er darf nicht größer sein."));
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
        // close() rather than a button ends all three kinds alike, since the yes-or-no box has no
        // OK.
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
    // Escape gives the same reply as No.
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
    // The question carries no icon, unlike warn.
    QCOMPARE(icon, QMessageBox::NoIcon);
}

void tst_RealDialogs::buttonsSpeakTheLearnersLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("buttons");
    // Texts in the order Yes, No, OK: askYesNo's box has Yes and No, inform's box OK; the
    // ampersand marks the mnemonic letter.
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
    // The language stays installed for the whole process, so it is set back to C before the
    // compare, which returns early on failure.
    installTranslations(QLocale(locale));
    QStringList shown;
    const auto read = [&](QMessageBox* box) {
        for (const auto button : {QMessageBox::Yes, QMessageBox::No, QMessageBox::Ok}) {
            // Buttons a box lacks give null and are skipped, so each box adds only its own.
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
    // A custom colour set beforehand, as an earlier opening could leave it; the wrapper must reset
    // all 16 to black.
    QColorDialog::setCustomColor(3, Qt::red); // left over from an earlier opening
    whenOpen<QColorDialog>([&](QColorDialog* dialog) {
        initial = dialog->currentColor();
        for (int i = 0; i < QColorDialog::customCount(); ++i)
            custom << QColorDialog::customColor(i);
        // The option shows that the wrapper opens Qt's own dialog rather than the platform's.
        ownDialog = dialog->testOption(QColorDialog::DontUseNativeDialog);
        dialog->setCurrentColor(QColor(10, 20, 30));
        dialog->accept();
    });
    const auto chosen = QtColorDialog().chooseColor(nullptr);
    QCOMPARE(initial, QColor(Qt::black));
    QCOMPARE(custom, QList<QColor>(16, QColor(Qt::black)));
    QVERIFY(ownDialog);
    // The colour accepted in the dialog comes back as an Rgb; cancelling, below, gives an empty
    // optional.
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
    // The proposed path is read back from selectedFiles before accepting, so the dialog shows what
    // was proposed and returns it unchanged.
    const QString proposed = folder.filePath(QStringLiteral("Drillmate report ANN 2026-12-16.pdf"));
    QStringList selected;
    whenOpen<QFileDialog>([&](QFileDialog* dialog) {
        selected = dialog->selectedFiles();
        // accept is called by name through the meta-object.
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

void tst_RealDialogs::passwordDialogNamesTheServerAndHidesThePassword_data()
{
    QTest::addColumn<bool>("again");
    QTest::addColumn<bool>("accept");
    QTest::addColumn<QString>("prompt");
    // The server is named with a tag, so the prompt must show it as written, which the check for
    // PlainText below requires.
    QTest::addRow("first ask, OK")
        << false << true
        << "The print server <b>school</b>:631 asks for a password to print the report.";
    QTest::addRow("after a refusal, Cancel")
        << true << false
        << "The print server <b>school</b>:631 did not accept the password. Please try again.";
}

void tst_RealDialogs::passwordDialogNamesTheServerAndHidesThePassword()
{
    QFETCH(bool, again);
    QFETCH(bool, accept);
    QFETCH(QString, prompt);
    QString shownPrompt;
    bool masked = false;
    bool focusOnPassword = false;
    whenOpen<QDialog>([&](QDialog* dialog) {
        auto* label = dialog->findChild<QLabel*>(QStringLiteral("lblPasswordPrompt"));
        auto* user = dialog->findChild<QLineEdit*>(QStringLiteral("txtPrintUser"));
        auto* password = dialog->findChild<QLineEdit*>(QStringLiteral("txtPrintPassword"));
        // A dialog without these named widgets is rejected, so the call returns and the compares
        // fail instead of the test waiting.
        if (!label || !user || !password) {
            dialog->reject();
            return;
        }
        shownPrompt = label->textFormat() == Qt::PlainText ? label->text() : QString();
        // Masked on the screen, and a password text with no text of its own for a screen reader,
        // so that no character of the password reaches the accessibility bus.
        password->setText(QStringLiteral("typed"));
        QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(password);
        masked = password->echoMode() == QLineEdit::Password && heard &&
                 heard->state().passwordEdit && !heard->textInterface() &&
                 heard->text(QAccessible::Value).isEmpty() &&
                 heard->text(QAccessible::Name) == QStringLiteral("Password:");
        // The user field comes filled with the proposed user, and the cursor waits in the password
        // field.
        focusOnPassword = dialog->focusWidget() == password;
        // The learner signs in as someone else.
        user->setText(QStringLiteral("teacher"));
        password->setText(QStringLiteral("s3cret"));
        if (accept)
            dialog->accept();
        else
            dialog->reject();
    });
    const std::optional<PrintLogin> login = QtPasswordDialog().askPassword(
        nullptr, QStringLiteral("<b>school</b>:631"), QStringLiteral("ann"), again);
    QCOMPARE(shownPrompt, prompt);
    QVERIFY(masked);
    QVERIFY(focusOnPassword);
    // Cancel gives an empty optional.
    QCOMPARE(login.has_value(), accept);
    if (accept) {
        QCOMPARE(login->user, QStringLiteral("teacher"));
        QCOMPARE(login->password, QStringLiteral("s3cret"));
    }
}

void tst_RealDialogs::reportSavedOnANewAccount_data()
{
    QTest::addColumn<QString>("name");
    QTest::addRow("short name") << "ann";
    QTest::addRow("300 letters") << QString(300, QLatin1Char('a'));
    // Each é takes two bytes in UTF-8, so 120 of them make 240 bytes, while the saved file's name
    // may have at most 100 characters.
    QTest::addRow("120 two-byte letters") << QString(120, QChar(0xe9));
}

void tst_RealDialogs::reportSavedOnANewAccount()
{
    QFETCH(QString, name);
    // A new account: an empty home, no documents folder, no print system.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QByteArray oldHome = qgetenv("HOME");
    // HOME points at an empty folder, and is set back only after the report is done.
    qputenv("HOME", QFile::encodeName(home.path()));

    FakeMessageBoxes messages;
    FakeReportPrinter printer;
    // The printer says there is none, so the service goes on to save the report as a PDF through
    // the real save dialog.
    printer.result = {PrintResult::Status::NoPrinter, {}};
    QtSaveDialog saveDialog;
    FakePasswordDialog passwordDialog;
    FixedCalendar calendar;
    ReportService service(messages, printer, saveDialog, passwordDialog, calendar);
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
        // Save is pressed only if enabled; otherwise the dialog is rejected, so the print ends and
        // saveEnabled fails the test.
        saveEnabled = save && save->isEnabled();
        if (saveEnabled)
            save->click();
        else
            dialog->reject();
    });
    service.print(nullptr, settings, state, QStringLiteral("0hrs:0min:9sec"), "Subject: Addition");
    // Printing goes on after print() returns; QTRY_VERIFY_WITH_TIMEOUT turns the event loop for up
    // to 30 seconds, which also lets whenOpen answer the dialog.
    QTRY_VERIFY_WITH_TIMEOUT(!service.printing(), 30000);
    qputenv("HOME", oldHome);

    QVERIFY(saveEnabled);
    const QFileInfoList saved = QDir(home.path()).entryInfoList({QStringLiteral("*.pdf")});
    // Exactly one PDF in the empty home, not empty, its name within 100 characters, and the
    // message names it with the platform's separators.
    QCOMPARE(saved.size(), 1);
    QVERIFY(saved.first().size() > 0);
    QVERIFY(saved.first().fileName().size() <= 100);
    QCOMPARE(messages.lastText(), QStringLiteral("The report was saved as %1 instead.")
                                      .arg(QDir::toNativeSeparators(saved.first().filePath())));
}

int main(int argc, char* argv[])
{
    // QApplication, since every test opens widgets.
    QApplication app(argc, argv);
    // As the program does: the colour dialog's custom colours must not outlive the run.
    keepNoSettings();
    tst_RealDialogs test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_realdialogs.moc"
