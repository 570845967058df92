// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include "printmodule/pipemessage.h"

#include <QByteArray>
#include <QString>
#include <chrono>
#include <optional>
#include <sys/types.h>

// The print helper as the module runs it: started from its file with nothing on its command
// line, talked to over a socket, and ended by the module whenever the print is to end.
class HelperProcess
{
public:
    // Where the helper is, in the file system's bytes: beside the module's own file (a build
    // folder), else in the package's folder for it, found from the module's.
    static QByteArray helperPath();

    explicit HelperProcess(const QByteArray& path);
    // Kills a helper still running, and waits for it: no process is left behind.
    ~HelperProcess();
    HelperProcess(const HelperProcess&) = delete;
    HelperProcess& operator=(const HelperProcess&) = delete;

    bool started() const { return m_pid > 0; }
    // Why it did not start.
    QString startError() const { return m_startError; }

    bool send(const PipeMessage& message);
    // Waits up to `wait` for the next message; none when none came in that time, or when the
    // helper has gone (ended() then says so).
    std::optional<PipeMessage> next(std::chrono::milliseconds wait);
    bool ended() const { return m_ended; }

    // Asks the helper to stop and waits up to `wait` for it to end by itself; then kills it.
    // True when it ended by itself.
    bool stop(std::chrono::milliseconds wait);
    void kill();

private:
    bool waitEnd(std::chrono::milliseconds wait);

    pid_t m_pid = -1;
    // The module's end of the socket to the helper's standard input and output.
    int m_socket = -1;
    PipeReader m_reader;
    bool m_ended = false;
    bool m_reaped = false;
    QString m_startError;
};
