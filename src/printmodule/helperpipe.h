// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include "platform/reportprinter.h"
#include "printmodule/pipemessage.h"
#include "printmodule/printexchange.h"

#include <mutex>

// The print helper's side of its socket to the module: the password and the page are asked of
// the module, which asks the learner and draws the page; the job's id is told to it. A
// SIGTERM from the module asks the print to stop: the exchange then gives up at its next
// wait and cancels a job it began.
class HelperPipe final : public PrintCaller, public PageSource
{
public:
    HelperPipe(int fromModule, int toModule);

    // Lets SIGTERM ask the print to stop.
    static void watchStop();

    std::optional<PrintLogin> askPassword(const QString& server, const QString& user,
                                          int attempt) override;
    bool stopRequested() const override;
    std::optional<QByteArray> page(const std::optional<QPageLayout>& layout) override;
    void jobBegun(int job, const QByteArray& printerUri) override;

    // From any thread: each message goes whole.
    bool send(const PipeMessage& message);

private:
    std::optional<PipeMessage> answer(PipeMessage::Kind kind);

    int m_from;
    int m_to;
    PipeReader m_reader;
    std::mutex m_sending;
};
