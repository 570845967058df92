// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "platform/wholefile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>
#include <cerrno>
#include <cstddef>
#include <fcntl.h>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// As many links as the system itself follows in one path.
constexpr int maxLinks = 40;

QString reason(int error)
{
    return qt_error_string(error);
}

QString refusal(mode_t mode)
{
    //: Why a report could not be saved under the name chosen; it follows "… could not be
    //: written:", as the system's own reasons do.
    if (S_ISDIR(mode))
        return QCoreApplication::translate("WholeFile", "It is a folder, not a file");
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("WholeFile", "It is a named pipe, not a file");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("WholeFile", "It is a socket, not a file");
    // Block and character devices are all the kinds that remain.
    return QCoreApplication::translate("WholeFile", "It is a device, not a file");
}

QString endlessLinks()
{
    //: Why a report could not be saved: the name is a link to a link, and so on, in a circle.
    return QCoreApplication::translate("WholeFile", "Its links never lead to a file");
}

QByteArray folderOf(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return slash > 0 ? path.left(slash) : QByteArrayLiteral("/");
}

std::optional<QByteArray> linkTarget(const QByteArray& link)
{
    QByteArray target(256, Qt::Uninitialized);
    for (;;) {
        const ssize_t got = ::readlink(link.constData(), target.data(), std::size_t(target.size()));
        if (got < 0)
            return std::nullopt;
        if (got < target.size()) {
            target.truncate(got);
            return target;
        }
        target.resize(target.size() * 2);
    }
}

// Through the file's own descriptor, so that a short write tells its reason.
bool writeAll(int fd, const QByteArray& content)
{
    qsizetype done = 0;
    while (done < content.size()) {
        const ssize_t written =
            ::write(fd, content.constData() + done, std::size_t(content.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            if (written == 0)
                errno = ENOSPC;
            return false;
        }
        done += written;
    }
    return true;
}

// What the disc holds now, byte for byte: a write the file system took but could not keep
// shows here.
bool readsBackAs(int fd, const QByteArray& content)
{
    struct stat status;
    if (::fstat(fd, &status) != 0)
        return false;
    if (status.st_size != content.size()) {
        errno = EIO;
        return false;
    }
    QByteArray back(content.size(), Qt::Uninitialized);
    qsizetype done = 0;
    while (done < back.size()) {
        const ssize_t got = ::pread(fd, back.data() + done, std::size_t(back.size() - done), done);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0) {
            if (got == 0)
                errno = EIO;
            return false;
        }
        done += got;
    }
    if (back != content) {
        errno = EIO;
        return false;
    }
    return true;
}

// Gives the new file the owner, group and permissions of the one it replaces. Only root may
// give a file away; anyone else keeps at least the group where they belong to it, and
// otherwise the file is theirs, as any file they make.
bool keepOwnerAndMode(int fd, const struct stat& replaced)
{
    if (::fchown(fd, replaced.st_uid, replaced.st_gid) != 0 &&
        ::fchown(fd, uid_t(-1), replaced.st_gid) != 0 && errno != EPERM)
        return false;
    // After the owner: a change of owner drops the set-user and set-group bits.
    return ::fchmod(fd, replaced.st_mode & 07777) == 0;
}

} // namespace

std::optional<QString> replaceFileWhole(const QString& path, const QByteArray& content)
{
    // Each link is followed from the folder it lies in, to the file the chain finally names:
    // that file is replaced, and the links stay.
    QByteArray target = QFile::encodeName(QFileInfo(path).absoluteFilePath());
    struct stat existing;
    bool exists = false;
    for (int links = 0;; ++links) {
        if (::lstat(target.constData(), &existing) != 0) {
            if (errno != ENOENT)
                return reason(errno);
            break;
        }
        if (!S_ISLNK(existing.st_mode)) {
            exists = true;
            break;
        }
        if (links == maxLinks)
            return endlessLinks();
        const auto next = linkTarget(target);
        if (!next)
            return reason(errno);
        target = next->startsWith('/') ? *next : folderOf(target) + '/' + *next;
    }
    // Only a plain file is replaced: writing beside a pipe or a device and renaming over it
    // would put a file where the system had something else.
    if (exists && !S_ISREG(existing.st_mode))
        return refusal(existing.st_mode);
    if (exists && ::access(target.constData(), W_OK) != 0)
        return reason(errno);

    // QSaveFile writes beside the target under a name of its own and renames it whole; it
    // removes what it wrote unless committed.
    QSaveFile file(QFile::decodeName(target));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    const int fd = file.handle();
    if (exists && !keepOwnerAndMode(fd, existing))
        return reason(errno);
    // QSaveFile flushes too, but does not say when that fails.
    if (!writeAll(fd, content) || ::fsync(fd) != 0 || !readsBackAs(fd, content))
        return reason(errno);
    if (!file.commit())
        return file.errorString();
    // The new name itself on the disc; a file system that cannot flush a folder has kept it.
    if (const int dir = ::open(folderOf(target).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return std::nullopt;
}
