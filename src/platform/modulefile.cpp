// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "platform/modulefile.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <unistd.h>
#include <vector>

// The program's own ELF header, placed by the linker: a module must match its class, byte
// order and machine.
extern "C" const ElfW(Ehdr) __ehdr_start;

namespace {

bool readAt(int fd, void* into, std::size_t size, off_t offset)
{
    auto* bytes = static_cast<char*>(into);
    std::size_t done = 0;
    while (done < size) {
        const ssize_t got = ::pread(fd, bytes + done, size - done, offset + off_t(done));
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        done += std::size_t(got);
    }
    return true;
}

bool sameTimes(const timespec& a, const timespec& b)
{
    return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec;
}

// Whether [offset, offset + size) lies within a file of `fileSize` bytes.
bool fits(std::uint64_t offset, std::uint64_t size, std::uint64_t fileSize)
{
    return offset <= fileSize && size <= fileSize - offset;
}

} // namespace

ModuleFile::ModuleFile(const QByteArray& path) : m_path(path)
{
    m_fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
    if (m_fd >= 0 && ::fstat(m_fd, &m_opened) != 0) {
        ::close(m_fd);
        m_fd = -1;
    }
}

ModuleFile::~ModuleFile()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

QString ModuleFile::shownPath() const
{
    return QFile::decodeName(m_path);
}

std::optional<QString> ModuleFile::check() const
{
    const QString shown = shownPath();
    struct stat now;
    if (::fstat(m_fd, &now) != 0)
        return qt_error_string(errno);
    // Written over in place: the file held open is the same, its content is not. (Its
    // change time moves when a new file takes its name, which leaves it as it was.)
    if (now.st_size != m_opened.st_size || !sameTimes(now.st_mtim, m_opened.st_mtim))
        return tr("%1 was changed after Drillmate started; Drillmate must be started again to "
                  "print.")
            .arg(shown);

    const auto fileSize = std::uint64_t(now.st_size);
    const QString cutShort = tr("%1 is cut short: it is not a whole printing module.").arg(shown);
    const QString foreign = tr("%1 is not a printing module for this computer.").arg(shown);
    ElfW(Ehdr) header;
    if (fileSize < SELFMAG)
        return foreign;
    if (!readAt(m_fd, &header, std::min<std::size_t>(sizeof header, fileSize), 0))
        return qt_error_string(errno);
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0)
        return foreign;
    if (fileSize < sizeof header)
        return cutShort;
    if (header.e_ident[EI_CLASS] != __ehdr_start.e_ident[EI_CLASS] ||
        header.e_ident[EI_DATA] != __ehdr_start.e_ident[EI_DATA] ||
        header.e_machine != __ehdr_start.e_machine || header.e_type != ET_DYN ||
        header.e_phentsize != sizeof(ElfW(Phdr)))
        return foreign;

    // The loader maps every segment the headers name: one beyond the file's end would fault
    // when it is touched.
    if (!fits(header.e_phoff, std::uint64_t(header.e_phnum) * header.e_phentsize, fileSize) ||
        (header.e_shoff != 0 &&
         !fits(header.e_shoff, std::uint64_t(header.e_shnum) * header.e_shentsize, fileSize)))
        return cutShort;
    std::vector<ElfW(Phdr)> segments(header.e_phnum);
    if (!segments.empty() &&
        !readAt(m_fd, segments.data(), segments.size() * sizeof(ElfW(Phdr)), off_t(header.e_phoff)))
        return qt_error_string(errno);
    for (const ElfW(Phdr) & segment : segments) {
        if (segment.p_type != PT_NULL && !fits(segment.p_offset, segment.p_filesz, fileSize))
            return cutShort;
    }
    return std::nullopt;
}

QByteArray ModuleFile::loadName() const
{
    // Through the descriptor where /proc shows it; else by its path while that is still the
    // same file; else none.
    const QByteArray byDescriptor = "/proc/self/fd/" + QByteArray::number(m_fd);
    struct stat there;
    if (::stat(byDescriptor.constData(), &there) == 0 && there.st_dev == m_opened.st_dev &&
        there.st_ino == m_opened.st_ino)
        return byDescriptor;
    struct stat named;
    if (::stat(m_path.constData(), &named) == 0 && named.st_dev == m_opened.st_dev &&
        named.st_ino == m_opened.st_ino)
        return m_path;
    return {};
}
