// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include <QObject>
#include <optional>

class QSocketNotifier;

// Ends the program on SIGTERM, SIGINT and SIGHUP: the handler only writes the signal's number
// into a pipe, and the event loop, reading it there, ends every open dialog, lets no other
// open (endModalDialogs()) and ends the program's event loop, whatever loop of a dialog it is
// read in. Whatever is under way (a report being saved under a hidden name beside its target,
// a print) finishes and cleans up first.
class QuitOnSignal final : public QObject
{
public:
    explicit QuitOnSignal(QObject* parent = nullptr);
    ~QuitOnSignal() override;

    // The signal that ended the event loop, if one did.
    std::optional<int> received() const { return m_received; }

private:
    void readSignal();

    QSocketNotifier* m_notifier = nullptr;
    std::optional<int> m_received;
};
