// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "printmodule/printoutcome.h"

// Five fields in a fixed order: the kind as its decimal number, then server, printer and says in
// UTF-8, then seconds; from() reads them back by position, so the two must change together.
PipeMessage PrintOutcome::message() const
{
    return {PipeMessage::Kind::Result,
            {QByteArray::number(int(kind)), server.toUtf8(), printer.toUtf8(), says.toUtf8(),
             QByteArray::number(seconds)}};
}

std::optional<PrintOutcome> PrintOutcome::from(const PipeMessage& message)
{
    if (message.kind != PipeMessage::Kind::Result || message.fields.size() != 5)
        return std::nullopt;
    bool known = false;
    const int kind = message.fields.at(0).toInt(&known);
    // A number outside the first and last kinds is refused rather than cast to Kind.
    if (!known || kind < int(Kind::Printed) || kind > int(Kind::AnswersWithoutEnd))
        return std::nullopt;
    PrintOutcome outcome;
    outcome.kind = Kind(kind);
    outcome.server = QString::fromUtf8(message.fields.at(1));
    outcome.printer = QString::fromUtf8(message.fields.at(2));
    outcome.says = QString::fromUtf8(message.fields.at(3));
    // A field that is no number gives 0 here rather than a refusal.
    outcome.seconds = message.fields.at(4).toInt();
    return outcome;
}
