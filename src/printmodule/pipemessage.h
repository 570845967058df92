// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include <QByteArray>
#include <QList>
#include <chrono>
#include <optional>

// One message between the printing module and its print helper over their socket: a kind and
// its fields, each a run of bytes. Both ends are built from this file, so its form is theirs
// alone.
struct PipeMessage
{
    enum class Kind : char
    {
        // Helper to module: the printer takes jobs, on this paper; send the page.
        PageWanted = 'L',
        // Module to helper: the page as PDF.
        Page = 'D',
        // Helper to module: the server wants a password.
        PasswordAsk = 'P',
        // Module to helper: the learner's name and password, or none.
        PasswordAnswer = 'A',
        // Helper to module: the job has been made on the server, so it is cancelled if the print
        // is cut short.
        JobBegun = 'J',
        // Helper to module: how the print went; the last message.
        Result = 'R'
    };

    // Larger messages are refused: what the helper read from a server is bounded there, and a
    // page of the report is far smaller.
    static constexpr qsizetype maxBytes = 16 * 1024 * 1024;

    Kind kind = Kind::Result;
    QList<QByteArray> fields;

    QByteArray encoded() const;
};

// Gathers the bytes of the socket as they come and takes whole messages from them.
class PipeReader
{
public:
    void append(const char* data, qsizetype size) { m_buffer.append(data, size); }
    // The next whole message, if one has come; none also when the bytes make no message,
    // which broken() then tells.
    std::optional<PipeMessage> next();
    bool broken() const { return m_broken; }

private:
    QByteArray m_buffer;
    bool m_broken = false;
};

// Writes all of `bytes` to the socket `fd`; false when the other end has gone, which raises no
// SIGPIPE.
bool writeWhole(int fd, const QByteArray& bytes);
// Reads from `fd` until a whole message has come, waiting as long as it takes; none when the
// other end went or sent what is no message.
std::optional<PipeMessage> readMessage(int fd, PipeReader& reader);
