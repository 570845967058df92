// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "printmodule/helperpipe.h"

#include <QMarginsF>
#include <QPageSize>
#include <QSizeF>
#include <csignal>

namespace {

// Written by the SIGTERM handler and read by stopRequested(); volatile sig_atomic_t is the type a
// handler may write.
volatile std::sig_atomic_t stopAsked = 0;

// Only sets the flag; the exchange itself notices it at its next wait.
void askStop(int)
{
    stopAsked = 1;
}

// Seventeen significant digits give a double back exactly, so the module reads the same
// millimetres that were sent.
QByteArray number(qreal value)
{
    return QByteArray::number(value, 'g', 17);
}

} // namespace

HelperPipe::HelperPipe(int fromModule, int toModule) : m_from(fromModule), m_to(toModule) {}

void HelperPipe::watchStop()
{
    struct sigaction action = {};
    action.sa_handler = &askStop;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGTERM, &action, nullptr);
}

bool HelperPipe::stopRequested() const
{
    return stopAsked != 0;
}

bool HelperPipe::send(const PipeMessage& message)
{
    const QByteArray bytes = message.encoded();
    // Encoding happens outside the lock; only the write is serialised, so messages from several
    // threads never interleave on the socket.
    const std::lock_guard lock(m_sending);
    return writeWhole(m_to, bytes);
}

std::optional<PipeMessage> HelperPipe::answer(PipeMessage::Kind kind)
{
    std::optional<PipeMessage> message = readMessage(m_from, m_reader);
    // A message of the wrong kind is consumed and lost, and a stop asked during the wait turns
    // even a right answer into none.
    if (!message || message->kind != kind || stopRequested())
        return std::nullopt;
    return message;
}

std::optional<PrintLogin> HelperPipe::askPassword(const QString& server, const QString& user,
                                                  int attempt)
{
    // The attempt goes as decimal text, after the server and user.
    if (!send({PipeMessage::Kind::PasswordAsk,
               {server.toUtf8(), user.toUtf8(), QByteArray::number(attempt)}}))
        return std::nullopt;
    const std::optional<PipeMessage> given = answer(PipeMessage::Kind::PasswordAnswer);
    // The answer must be exactly the user and the password, in that order.
    if (!given || given->fields.size() != 2)
        return std::nullopt;
    return PrintLogin{QString::fromUtf8(given->fields.at(0)),
                      QString::fromUtf8(given->fields.at(1))};
}

std::optional<QByteArray> HelperPipe::page(const std::optional<QPageLayout>& layout)
{
    // Without a layout the ask carries no fields; with one, six numbers in millimetres: width,
    // height, then the left, top, right and bottom margins.
    PipeMessage wanted{PipeMessage::Kind::PageWanted, {}};
    if (layout) {
        const QSizeF size = layout->pageSize().size(QPageSize::Millimeter);
        const QMarginsF margins = layout->margins(QPageLayout::Millimeter);
        wanted.fields = {number(size.width()),  number(size.height()),   number(margins.left()),
                         number(margins.top()), number(margins.right()), number(margins.bottom())};
    }
    if (!send(wanted))
        return std::nullopt;
    const std::optional<PipeMessage> drawn = answer(PipeMessage::Kind::Page);
    // The drawn page comes back as one field of bytes.
    if (!drawn || drawn->fields.size() != 1)
        return std::nullopt;
    return drawn->fields.at(0);
}

void HelperPipe::jobBegun(int job, const QByteArray& printerUri)
{
    // The send's result is not checked: the job went ahead whether or not the module hears of it.
    send({PipeMessage::Kind::JobBegun, {QByteArray::number(job), printerUri}});
}
