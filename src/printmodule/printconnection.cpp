// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "printmodule/printconnection.h"

#include "platform/reportprinter.h"
#include "printmodule/printserver.h"

#include <optional>

using Clock = std::chrono::steady_clock;

PrintConnection::PrintConnection(PrintCaller& caller) : m_caller(caller)
{
    // Before the first request: libcups' own callback would read the password from the
    // terminal, which stops a program started from a shell and hangs one started from a menu.
    cupsSetPasswordCB2(&PrintConnection::passwordFor, this);
    m_http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                          answerSeconds * 1000, nullptr);
    // Short waits, the callback deciding whether to wait on: a server that sends a byte now and
    // then is still held to the print's deadline, and a print to stop stops soon.
    if (m_http)
        httpSetTimeout(m_http, 0.25, &PrintConnection::waitOn, this);
}

PrintConnection::~PrintConnection()
{
    if (m_http)
        httpClose(m_http);
    cupsSetPasswordCB2(nullptr, nullptr);
}

http_t* PrintConnection::begin()
{
    m_started = Clock::now();
    return m_http;
}

QString PrintConnection::serverName() const
{
    return printServerName();
}

bool PrintConnection::serverIsLocal() const
{
    return printServerIsLocal();
}

int PrintConnection::waitOn(http_t*, void* data)
{
    auto* self = static_cast<PrintConnection*>(data);
    const Clock::time_point now = Clock::now();
    self->m_ranOutOfTime = now >= self->m_deadline;
    if (!self->m_caller.stopRequested() && !self->m_ranOutOfTime &&
        now - self->m_started < std::chrono::seconds(answerSeconds))
        return 1;
    self->m_gaveUp = true;
    return 0;
}

const char* PrintConnection::passwordFor(const char*, http_t*, const char*, const char*, void* data)
{
    return static_cast<PrintConnection*>(data)->askPassword();
}

const char* PrintConnection::askPassword()
{
    if (m_passwordAsks >= maxPasswordAsks) {
        m_passwordRefused = true;
        return nullptr;
    }
    ++m_passwordAsks;
    const Clock::time_point asked = Clock::now();
    const std::optional<PrintLogin> login =
        m_caller.askPassword(serverName(), QString::fromUtf8(cupsUser()), m_passwordAsks);
    // The learner's time at the password window is no wait on the server.
    m_started = Clock::now();
    m_deadline += m_started - asked;
    if (!login || m_caller.stopRequested()) {
        m_passwordDeclined = true;
        return nullptr;
    }
    // libcups pairs the password with this thread's user name.
    if (!login->user.isEmpty())
        cupsSetUser(login->user.toUtf8().constData());
    m_password = login->password.toUtf8();
    return m_password.constData();
}
