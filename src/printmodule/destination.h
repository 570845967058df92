// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include <QByteArray>
#include <QPageLayout>
#include <QString>
#include <cups/cups.h>
#include <optional>

class PrintConnection;

// The default destination as libcups finds it, as lp does: LPDEST or PRINTER, the user's
// lpoptions (an instance with its options included), then the server's default. Owns the
// destination and what the printer told of itself.
class Destination
{
public:
    // What kept the lookup from giving a destination.
    enum class Missing
    {
        NoPrinter,
        NoDefault,
        // The server's answer, or its silence: cupsLastError() says which.
        ServerFault
    };

    static std::optional<Destination> findDefault(PrintConnection& connection, Missing& missing);

    ~Destination();
    Destination(Destination&& other) noexcept;
    Destination& operator=(Destination&&) = delete;
    Destination(const Destination&) = delete;
    Destination& operator=(const Destination&) = delete;

    // "room12", or "room12/duplex" for an instance.
    QString shownName() const;

    // Asks the printer itself, at its own resource so that the server's rules for that
    // printer apply, what it supports and how it stands. False when it refused or gave no
    // answer; cupsLastError() says which.
    bool readPrinter(PrintConnection& connection);

    bool stopped() const { return m_stopped; }
    bool accepting() const { return m_accepting; }
    // Why it is stopped or refuses jobs, in the print system's words; may be empty.
    QString reason() const { return m_reason; }
    // The paper and margins of the chosen or default media, where the printer names them.
    std::optional<QPageLayout> layout() const { return m_layout; }

    // The printer's own resource on the server, as in /printers/room12.
    const char* resource() const { return m_resource.constData(); }
    // The printer's address as its jobs are made at, as in ipp://server/printers/room12.
    QByteArray printerUri() const;
    cups_dest_t* dest() const { return m_dest; }
    cups_dinfo_t* info() const { return m_info; }
    // The options that go with every job: the user's instance and lpoptions (copies, sides,
    // media and the rest), without what describes the printer.
    int jobOptions(cups_option_t** options) const;

private:
    explicit Destination(cups_dest_t* dest) : m_dest(dest) {}

    cups_dest_t* m_dest = nullptr;
    cups_dinfo_t* m_info = nullptr;
    QByteArray m_resource;
    bool m_stopped = false;
    bool m_accepting = true;
    QString m_reason;
    std::optional<QPageLayout> m_layout;
};
