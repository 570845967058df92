// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include <QByteArray>
#include <QString>
#include <chrono>
#include <cups/cups.h>

class PrintCaller;

// The one connection of a print to the print server. Every wait on it is bounded, and a
// server that asks for a password is answered by asking the learner through `caller`, never
// on a terminal. Made and used on the print helper's one thread: libcups keeps the password
// callback and the user name per thread.
class PrintConnection
{
public:
    static constexpr int answerSeconds = 10;
    // A whole print, however the server trickles its answers; the learner's time at the
    // password window not counted.
    static constexpr int printSeconds = 30;
    // libcups asks again after a refused password for as long as it is given one; three asks
    // in all, as lp makes them.
    static constexpr int maxPasswordAsks = 3;

    explicit PrintConnection(PrintCaller& caller);
    ~PrintConnection();
    PrintConnection(const PrintConnection&) = delete;
    PrintConnection& operator=(const PrintConnection&) = delete;

    // Null when the server could not be reached.
    http_t* http() const { return m_http; }
    // Starts the clock of one exchange with the server and gives the connection for it.
    http_t* begin();

    // The server as the print system names it; "localhost" for this computer's own.
    QString serverName() const;
    // Whether the server is this computer's own print system rather than a named one.
    bool serverIsLocal() const;

    bool gaveUp() const { return m_gaveUp; }
    // Given up because the whole print took too long, not one exchange.
    bool ranOutOfTime() const { return m_ranOutOfTime; }
    bool passwordAsked() const { return m_passwordAsks > 0; }
    bool passwordDeclined() const { return m_passwordDeclined; }
    bool passwordRefused() const { return m_passwordRefused; }

private:
    static int waitOn(http_t* http, void* data);
    static const char* passwordFor(const char* prompt, http_t* http, const char* method,
                                   const char* resource, void* data);
    const char* askPassword();

    PrintCaller& m_caller;
    http_t* m_http = nullptr;
    std::chrono::steady_clock::time_point m_started = std::chrono::steady_clock::now();
    // Moved on by the time the learner spends at the password window.
    std::chrono::steady_clock::time_point m_deadline =
        std::chrono::steady_clock::now() + std::chrono::seconds(printSeconds);
    bool m_gaveUp = false;
    bool m_ranOutOfTime = false;
    int m_passwordAsks = 0;
    bool m_passwordDeclined = false;
    bool m_passwordRefused = false;
    // libcups reads the password from here once the callback returns.
    QByteArray m_password;
};
