// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "printmodule/pipemessage.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <sys/socket.h>
#include <unistd.h>

namespace {

// Counts are written in host byte order, the same order countAt reads them back in.
void appendCount(QByteArray& bytes, std::uint32_t count)
{
    bytes.append(reinterpret_cast<const char*>(&count), sizeof count);
}

std::uint32_t countAt(const QByteArray& bytes, qsizetype at)
{
    std::uint32_t count = 0;
    // memcpy reads a count at any offset without an unaligned access.
    std::memcpy(&count, bytes.constData() + at, sizeof count);
    return count;
}

constexpr qsizetype countSize = sizeof(std::uint32_t);

} // namespace

// The kind, the length of what follows, then each field as its length and its bytes.
QByteArray PipeMessage::encoded() const
{
    // Fields "ab" and "" give a body of 4+2+4 = 10 bytes and a message of 1+4+10 = 15 bytes.
    QByteArray body;
    for (const QByteArray& field : fields) {
        appendCount(body, std::uint32_t(field.size()));
        body.append(field);
    }
    QByteArray bytes(1, char(kind));
    appendCount(bytes, std::uint32_t(body.size()));
    return bytes + body;
}

std::optional<PipeMessage> PipeReader::next()
{
    // Nothing is read until the five-byte header of kind and length is complete.
    if (m_broken || m_buffer.size() < 1 + countSize)
        return std::nullopt;
    const qsizetype length = countAt(m_buffer, 1);
    // The length is checked before the body is awaited, so a huge length breaks the reader instead
    // of buffering without end.
    if (length > PipeMessage::maxBytes) {
        m_broken = true;
        return std::nullopt;
    }
    if (m_buffer.size() < 1 + countSize + length)
        return std::nullopt;
    PipeMessage message;
    message.kind = PipeMessage::Kind(m_buffer.at(0));
    const QByteArray body = m_buffer.mid(1 + countSize, length);
    // The message leaves the buffer before its fields are parsed; a bad body sets m_broken, which
    // stops every later call.
    m_buffer.remove(0, 1 + countSize + length);
    for (qsizetype at = 0; at < body.size();) {
        if (body.size() - at < countSize) {
            m_broken = true;
            return std::nullopt;
        }
        const qsizetype size = countAt(body, at);
        at += countSize;
        // A field whose size runs past the body's end, or a body ending inside a size, breaks the
        // stream.
        if (size > body.size() - at) {
            m_broken = true;
            return std::nullopt;
        }
        message.fields.append(body.mid(at, size));
        at += size;
    }
    return message;
}

bool writeWhole(int fd, const QByteArray& bytes)
{
    for (qsizetype at = 0; at < bytes.size();) {
        const ssize_t written =
            ::send(fd, bytes.constData() + at, std::size_t(bytes.size() - at), MSG_NOSIGNAL);
        if (written < 0 && errno == EINTR)
            continue;
        // A write of 0 counts as failure so the loop cannot spin.
        if (written <= 0)
            return false;
        at += written;
    }
    return true;
}

// Blocks until a whole message has arrived; bytes read past it stay in the reader for the next
// call, and end of file or a read error gives none.
std::optional<PipeMessage> readMessage(int fd, PipeReader& reader)
{
    char chunk[16384];
    while (true) {
        if (auto message = reader.next())
            return message;
        if (reader.broken())
            return std::nullopt;
        const ssize_t got = ::read(fd, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return std::nullopt;
        reader.append(chunk, got);
    }
}
