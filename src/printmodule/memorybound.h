// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include <cstddef>

// The print helper's memory, bounded: libcups reads a server's whole answer into memory and
// offers no limit of its own, so the process that reads it may grow only so far above what it
// held at the start. An answer beyond that fails there, and the program's own memory never
// sees it.
class MemoryBound
{
public:
    // What the helper may take beyond its start for the server's answers and the page.
    static constexpr std::size_t roomBytes = std::size_t(32) * 1024 * 1024;

    // Sets the bound; false when the system would not.
    bool apply();
    // Whether the helper's memory came near the bound at some point: an answer outgrew it.
    bool reached() const;
    // The most memory the helper has held so far, in kilobytes.
    static long peakKilobytes();

private:
    long m_startKilobytes = 0;
};
