// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "platform/wholefile.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstddef>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QString reason(int error)
{
    return qt_error_string(error);
}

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

} // namespace

std::optional<QString> replaceFileWhole(const QString& path, const QByteArray& content)
{
    // A link is followed, so that the file it names is replaced and the link stays.
    const QFileInfo given(path);
    const QString target = given.isSymLink() ? given.symLinkTarget() : given.absoluteFilePath();
    const QByteArray name = QFile::encodeName(target);
    const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());

    struct stat existing;
    const bool exists = ::stat(name.constData(), &existing) == 0;
    if (exists && ::access(name.constData(), W_OK) != 0)
        return reason(errno);

    // The new content waits under a hidden name of its own in the same folder, so that the
    // rename below is one step of the file system.
    QByteArray temporary;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temporary = folder + "/.drillmate-" +
                    QByteArray::number(QRandomGenerator::global()->generate(), 36) + ".part";
        fd = ::open(temporary.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST)
            return reason(errno);
    }
    if (fd < 0)
        return reason(EEXIST);

    const auto fail = [&](int error) -> std::optional<QString> {
        if (fd >= 0)
            ::close(fd);
        ::unlink(temporary.constData());
        return reason(error);
    };
    // A replaced file keeps who may read it.
    if (exists && ::fchmod(fd, existing.st_mode & 07777) != 0)
        return fail(errno);
    if (!writeAll(fd, content) || ::fsync(fd) != 0 || !readsBackAs(fd, content))
        return fail(errno);
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0)
        return fail(errno);
    if (::rename(temporary.constData(), name.constData()) != 0)
        return fail(errno);
    // The new name itself on the disc; a file system that cannot flush a folder has kept it.
    if (const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return std::nullopt;
}
