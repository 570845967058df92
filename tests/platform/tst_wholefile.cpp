// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "platform/wholefile.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>
#include <cerrno>
#include <cstring>
#include <optional>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The page every test saves; it differs from `before`, so a compare tells a written file from one
// left alone.
const QByteArray page = QByteArrayLiteral("%PDF-1.4\n% the new report\n%%EOF\n");
// What make() writes into each "file" entry, standing for a report saved earlier.
const QByteArray before = QByteArrayLiteral("%PDF-1.4\n% the report before\n%%EOF\n");

// What a folder holds, entry by entry, down its subfolders: a file by its content, a link by
// what it names, anything else by its kind.
QMap<QString, QString> contents(const QString& folder, const QString& prefix = {})
{
    // Keys are paths under the top folder, with '/' added as `prefix` grows, so two listings
    // compare as a whole whatever the order they were read in.
    QMap<QString, QString> found;
    const QDir dir(folder);
    for (const QString& name :
         dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        const QByteArray path = QFile::encodeName(dir.filePath(name));
        struct stat status;
        // lstat describes a link itself and never follows it. An entry that vanished between the
        // listing and here is marked "gone" rather than dropped.
        if (::lstat(path.constData(), &status) != 0) {
            found[prefix + name] = QStringLiteral("gone");
            continue;
        }
        // A reference into the map, so every branch below fills the same slot.
        QString& entry = found[prefix + name];
        if (S_ISLNK(status.st_mode)) {
            char target[4096];
            // readlink puts no zero byte after the text, so only `got` bytes are taken; a failed
            // read gives an empty target.
            const ssize_t got = ::readlink(path.constData(), target, sizeof target);
            entry = QStringLiteral("link to ") + QString::fromUtf8(target, got < 0 ? 0 : got);
        } else if (S_ISREG(status.st_mode)) {
            QFile file(dir.filePath(name));
            // Latin-1 maps each byte to one character, so the compare with `page` or `before` is
            // byte for byte.
            entry = file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll())
                                                   : QStringLiteral("unreadable");
        } else if (S_ISDIR(status.st_mode)) {
            entry = QStringLiteral("folder");
            // The subfolder's entries are merged in under "name/", e.g. "sub/real.pdf", after the
            // "folder" entry for the subfolder itself.
            found.insert(contents(dir.filePath(name), prefix + name + QLatin1Char('/')));
        } else {
            // The kind bits in octal, e.g. a named pipe's S_IFIFO gives "special 10000".
            entry = QStringLiteral("special %1").arg(status.st_mode & S_IFMT, 0, 8);
        }
    }
    return found;
}

// Makes one entry of a folder, as a table row names it: "name>target" is a link, "name:kind"
// a file ("file", "folder", "pipe", "socket" or "device"); in a target, %DIR% is the folder.
// Says why it could not.
std::optional<QString> make(const QString& folder, const QString& entry)
{
    // "l1.pdf>sub/l2.pdf" has its arrow at 6, so the name is "l1.pdf". "sub/real.pdf:file" has
    // none, so its name ends at the colon. A name may hold slashes, so a table row must come after
    // the row that makes its folder.
    const qsizetype arrow = entry.indexOf(QLatin1Char('>'));
    const QString name = entry.left(arrow >= 0 ? arrow : entry.indexOf(QLatin1Char(':')));
    const QByteArray path = QFile::encodeName(QDir(folder).filePath(name));
    // Reads errno when it is called, so it is called only straight after the call that failed.
    const auto failed = [&] { return QStringLiteral("%1: %2").arg(entry, qt_error_string(errno)); };
    if (arrow >= 0) {
        QString target = entry.mid(arrow + 1);
        // A relative target stays as written and is resolved from the link's own folder; only
        // %DIR% makes it absolute.
        target.replace(QStringLiteral("%DIR%"), folder);
        // The link is made whether or not its target exists, which is how circles and links to no
        // file yet are built.
        return ::symlink(QFile::encodeName(target).constData(), path.constData()) == 0
                   ? std::nullopt
                   : std::optional(failed());
    }
    // The text after "name:", e.g. "file" from "report.pdf:file".
    const QString kind = entry.mid(name.size() + 1);
    // Stays -1 for a kind not listed, so that entry is reported as failed.
    int made = -1;
    if (kind == QLatin1String("file")) {
        QFile file(QFile::decodeName(path));
        // A short write counts as failure too, not just a failed open.
        if (file.open(QIODevice::WriteOnly) && file.write(before) == before.size())
            made = 0;
    } else if (kind == QLatin1String("folder")) {
        made = ::mkdir(path.constData(), 0755);
    } else if (kind == QLatin1String("pipe")) {
        made = ::mkfifo(path.constData(), 0644);
    } else if (kind == QLatin1String("device")) {
        // The null device's numbers, in the test's own folder.
        made = ::mknod(path.constData(), S_IFCHR | 0666, makedev(1, 3));
    } else if (kind == QLatin1String("socket")) {
        // Binding is what puts a socket on the disc. The listener is closed straight away and the
        // socket file stays behind, which is all the tables need.
        const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        // sun_path has a fixed size; the path must fit with room for the zero byte the zeroed
        // address already holds. A path too long leaves `made` at -1.
        if (listener >= 0 && std::size_t(path.size()) < sizeof address.sun_path) {
            std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
            made = ::bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        }
        if (listener >= 0)
            ::close(listener);
    }
    // No value means the entry was made.
    return made == 0 ? std::nullopt : std::optional(failed());
}

// l1.pdf > l2.pdf > … > lCOUNT.pdf > real.pdf
QStringList chainOf(int count)
{
    // chainOf(2) gives "real.pdf:file", "l1.pdf>l2.pdf", "l2.pdf>real.pdf".
    QStringList entries{QStringLiteral("real.pdf:file")};
    for (int link = 1; link <= count; ++link)
        entries << QStringLiteral("l%1.pdf>%2")
                       .arg(link)
                       .arg(link == count ? QStringLiteral("real.pdf")
                                          : QStringLiteral("l%1.pdf").arg(link + 1));
    return entries;
}

// The exact texts replaceFileWhole is expected to give back for each refusal; they are compared
// whole.
const QString folderRefused = QStringLiteral("It is a folder, not a file");
const QString pipeRefused = QStringLiteral("It is a named pipe, not a file");
const QString socketRefused = QStringLiteral("It is a socket, not a file");
const QString deviceRefused = QStringLiteral("It is a device, not a file");
const QString linksRefused = QStringLiteral("Its links never lead to a file");

} // namespace

// The report's file as the learner names it: through links to the file they finally name,
// which alone is replaced, and never over anything that is no plain file.
class tst_WholeFile : public QObject
{
    Q_OBJECT

private slots:
    void namedFileIsWritten_data();
    void namedFileIsWritten();
    void specialFilesAreRefused_data();
    void specialFilesAreRefused();
    void replacedFileKeepsItsOwnerAndMode_data();
    void replacedFileKeepsItsOwnerAndMode();
};

void tst_WholeFile::namedFileIsWritten_data()
{
    // `saved` is the name handed to replaceFileWhole; `written` is the entry expected to hold the
    // page afterwards.
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("written");
    QTest::addRow("a new file") << QStringList{} << "report.pdf"
                                << "report.pdf";
    QTest::addRow("a file there before") << QStringList{"report.pdf:file"} << "report.pdf"
                                         << "report.pdf";
    // Saved through the link: the page lands in real.pdf and l1.pdf is still a link.
    QTest::addRow("a link to a file") << chainOf(1) << "l1.pdf"
                                      << "real.pdf";
    QTest::addRow("a chain of two links") << chainOf(2) << "l1.pdf"
                                          << "real.pdf";
    QTest::addRow("the middle of a chain") << chainOf(2) << "l2.pdf"
                                           << "real.pdf";
    // sub/l2.pdf's target "real.pdf" is resolved from sub, not from the top folder, so
    // sub/real.pdf gets the page.
    QTest::addRow("each link read from its own folder")
        << QStringList{"sub:folder", "sub/real.pdf:file", "sub/l2.pdf>real.pdf",
                       "l1.pdf>sub/l2.pdf"}
        << "l1.pdf"
        << "sub/real.pdf";
    // "../b/real.pdf" is read from a, so it leads to b/real.pdf.
    QTest::addRow("a link up and down the folders")
        << QStringList{"a:folder", "b:folder", "b/real.pdf:file", "a/l2.pdf>../b/real.pdf",
                       "l1.pdf>a/l2.pdf"}
        << "l1.pdf"
        << "b/real.pdf";
    QTest::addRow("an absolute link")
        << QStringList{"real.pdf:file", "l1.pdf>%DIR%/real.pdf"} << "l1.pdf"
        << "real.pdf";
    // The link names nothing yet; new.pdf must be created as a file and the link kept.
    QTest::addRow("a link to no file yet") << QStringList{"l1.pdf>new.pdf"} << "l1.pdf"
                                           << "new.pdf";
    // Forty links; chainOf(41) is among the refusals.
    QTest::addRow("40 links, as many as the system follows") << chainOf(40) << "l1.pdf"
                                                             << "real.pdf";
}

// The file the chain ends at holds the page; every link still names what it named.
void tst_WholeFile::namedFileIsWritten()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, saved);
    QFETCH(QString, written);
    // A fresh folder for each row, removed with everything in it when it goes out of scope.
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    for (const QString& entry : entries) {
        const auto failed = make(folder.path(), entry);
        // A row whose entries cannot be built fails here rather than testing a folder other than
        // the one its table describes.
        QVERIFY2(!failed, qPrintable(failed.value_or(QString())));
    }
    // Taken before saving. Afterwards only `written` may differ, so any new entry beside it, or a
    // link turned into a file, makes the compare fail.
    auto expected = contents(folder.path());
    // For "a new file" this adds report.pdf; for the other rows it swaps `before` for the page.
    expected[written] = QString::fromLatin1(page);

    const auto error = replaceFileWhole(folder.filePath(saved), page);

    QVERIFY2(!error, qPrintable(error.value_or(QString())));
    QCOMPARE(contents(folder.path()), expected);
}

void tst_WholeFile::specialFilesAreRefused_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("saved");
    QTest::addColumn<QString>("refusal");
    QTest::addRow("a folder") << QStringList{"report.pdf:folder"} << "report.pdf" << folderRefused;
    QTest::addRow("a link to a folder")
        << QStringList{"sub:folder", "l1.pdf>sub"} << "l1.pdf" << folderRefused;
    QTest::addRow("a named pipe") << QStringList{"report.pdf:pipe"} << "report.pdf" << pipeRefused;
    QTest::addRow("a chain of links to a named pipe")
        << QStringList{"pipe:pipe", "l2.pdf>pipe", "l1.pdf>l2.pdf"} << "l1.pdf" << pipeRefused;
    QTest::addRow("a socket") << QStringList{"report.pdf:socket"} << "report.pdf" << socketRefused;
    // Each of these rows has links that go round in a circle and never reach anything else.
    QTest::addRow("a link to itself") << QStringList{"l1.pdf>l1.pdf"} << "l1.pdf" << linksRefused;
    QTest::addRow("two links naming each other")
        << QStringList{"l1.pdf>l2.pdf", "l2.pdf>l1.pdf"} << "l1.pdf" << linksRefused;
    QTest::addRow("a circle behind a chain")
        << QStringList{"l1.pdf>l2.pdf", "l2.pdf>l3.pdf", "l3.pdf>l2.pdf"} << "l1.pdf"
        << linksRefused;
    // One more link than the 40 that namedFileIsWritten saves through.
    QTest::addRow("41 links, more than the system follows")
        << chainOf(41) << "l1.pdf" << linksRefused;
    // Last: they need root, and skip themselves without. The devices are the test's own: a
    // writer that failed with the system's /dev/null would put a file in its place.
    QTest::addRow("a device node")
        << QStringList{"report.pdf:device"} << "report.pdf" << deviceRefused;
    // l1.pdf's target is absolute and l2.pdf's relative, so both kinds are followed on the way to
    // the device.
    QTest::addRow("a chain of links to a device node")
        << QStringList{"null:device", "l2.pdf>null", "l1.pdf>%DIR%/l2.pdf"} << "l1.pdf"
        << deviceRefused;
}

// Refused with its reason, and the folder exactly as it was: no file beside, none replaced.
void tst_WholeFile::specialFilesAreRefused()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, saved);
    QFETCH(QString, refusal);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    for (const QString& entry : entries) {
        // QSKIP ends only this row; any other entry that cannot be made is a broken setup and
        // fails.
        if (const auto failed = make(folder.path(), entry)) {
            if (entry.endsWith(QLatin1String(":device")))
                QSKIP(qPrintable(QStringLiteral("a device node of the test's own needs root "
                                                "(and the right to make one): %1")
                                     .arg(*failed)));
            QFAIL(qPrintable(*failed));
        }
    }
    // Taken after the entries are made and before the save, so nothing may change at all.
    const auto expected = contents(folder.path());

    const auto error = replaceFileWhole(folder.filePath(saved), page);

    // A save that went through gives empty text, which matches no refusal, so it fails here.
    QCOMPARE(error.value_or(QString()), refusal);
    QCOMPARE(contents(folder.path()), expected);
}

void tst_WholeFile::replacedFileKeepsItsOwnerAndMode_data()
{
    QTest::addColumn<QString>("saved");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("anotherOwner");
    QTest::addRow("the learner's own file, readable by its group") << "real.pdf" << 0640 << false;
    QTest::addRow("the learner's own file, through a link") << "l1.pdf" << 0604 << false;
    QTest::addRow("another user's file") << "real.pdf" << 0640 << true;
    QTest::addRow("another user's file, through a link") << "l1.pdf" << 0660 << true;
}

// A replaced file is still its owner's and its group's, with its permissions, where the
// process may give it away (root); any process keeps the permissions.
void tst_WholeFile::replacedFileKeepsItsOwnerAndMode()
{
    QFETCH(QString, saved);
    QFETCH(int, mode);
    QFETCH(bool, anotherOwner);
    // Without root only the rows with the learner's own file run; they still check owner, group
    // and permissions.
    if (anotherOwner && ::geteuid() != 0)
        QSKIP("only root may give a file to another user: run the test as root");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // real.pdf plus l1.pdf naming it, so the "l1.pdf" rows save through a link.
    for (const QString& entry : chainOf(1))
        QCOMPARE(make(folder.path(), entry), std::nullopt);
    const QByteArray real = QFile::encodeName(folder.filePath(QStringLiteral("real.pdf")));
    // Numbers that name nobody on the machine: the file is certainly not root's.
    const uid_t owner = anotherOwner ? 4242 : ::geteuid();
    const gid_t group = anotherOwner ? 4243 : ::getegid();
    // Giving a file to its own user and group needs no root; the other rows run only as root.
    QCOMPARE(::chown(real.constData(), owner, group), 0);
    QCOMPARE(::chmod(real.constData(), mode_t(mode)), 0);

    QCOMPARE(replaceFileWhole(folder.filePath(saved), page), std::nullopt);

    struct stat status;
    // lstat at real.pdf: it must still be a plain file at that path, not a link or anything else
    // put in its place.
    QCOMPARE(::lstat(real.constData(), &status), 0);
    QVERIFY(S_ISREG(status.st_mode));
    QCOMPARE(status.st_uid, owner);
    QCOMPARE(status.st_gid, group);
    // 07777 keeps the permission, set-id and sticky bits and drops the kind bits.
    QCOMPARE(int(status.st_mode & 07777), mode);
    QFile file(QFile::decodeName(real));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), page);
}

QTEST_GUILESS_MAIN(tst_WholeFile)
#include "tst_wholefile.moc"
