// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "printmodule/memorybound.h"

#include <cstdio>
#include <cstring>
#include <sys/resource.h>

namespace {

// A figure of /proc/self/status in kilobytes: VmData, what RLIMIT_DATA counts, or VmHWM, the
// most memory the process has held since it started (getrusage() would count the program's
// before the helper's start).
long statusKilobytes(const char* field)
{
    std::FILE* status = std::fopen("/proc/self/status", "re");
    if (!status)
        return -1;
    long kilobytes = -1;
    char line[256];
    while (std::fgets(line, sizeof line, status)) {
        const std::size_t length = std::strlen(field);
        if (std::strncmp(line, field, length) == 0 && line[length] == ':') {
            std::sscanf(line + length + 1, "%ld", &kilobytes);
            break;
        }
    }
    std::fclose(status);
    return kilobytes;
}

} // namespace

long MemoryBound::peakKilobytes()
{
    return statusKilobytes("VmHWM");
}

bool MemoryBound::apply()
{
    m_startKilobytes = statusKilobytes("VmHWM");
    const long data = statusKilobytes("VmData");
    if (data < 0 || m_startKilobytes < 0)
        return false;
    const rlimit limit{rlim_t(data) * 1024 + roomBytes, rlim_t(data) * 1024 + roomBytes};
    return ::setrlimit(RLIMIT_DATA, &limit) == 0;
}

// Allocations fail once the bound is met, so a request that failed with the peak near it
// failed for the answer's size. Every other print stays far below: its answers are some
// kilobytes, the page some hundred.
bool MemoryBound::reached() const
{
    const long grown = peakKilobytes() - m_startKilobytes;
    return grown >= long(roomBytes / 1024) * 2 / 3;
}
