// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "printmodule/spinwatch.h"

#include <utility>

namespace {

std::chrono::nanoseconds used(clockid_t clock)
{
    timespec now = {};
    ::clock_gettime(clock, &now);
    return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
}

} // namespace

SpinWatch::SpinWatch(std::function<bool()> onSpin) : m_onSpin(std::move(onSpin)) {}

// The watch runs as long as the helper; the process ends with its main thread.
SpinWatch::~SpinWatch()
{
    if (m_started)
        ::pthread_detach(m_thread);
}

bool SpinWatch::start()
{
    if (::pthread_getcpuclockid(::pthread_self(), &m_clock) != 0)
        return false;
    pthread_attr_t attributes;
    ::pthread_attr_init(&attributes);
    // A small stack: the helper's memory is bounded, and a thread's stack counts against it.
    ::pthread_attr_setstacksize(&attributes, 256 * 1024);
    m_started = ::pthread_create(&m_thread, &attributes, &SpinWatch::run, this) == 0;
    ::pthread_attr_destroy(&attributes);
    return m_started;
}

void* SpinWatch::run(void* data)
{
    auto* self = static_cast<SpinWatch*>(data);
    std::chrono::nanoseconds last = used(self->m_clock);
    std::chrono::milliseconds busy{0};
    while (true) {
        timespec pause{0, long(std::chrono::nanoseconds(tick).count())};
        ::nanosleep(&pause, nullptr);
        const std::chrono::nanoseconds now = used(self->m_clock);
        // A tenth of the tick on the processor: a thread waiting on a server uses next to none.
        busy = now - last >= tick / 10 ? busy + tick : std::chrono::milliseconds(0);
        last = now;
        if (busy >= busyFor) {
            if (self->m_onSpin())
                return nullptr;
            busy = std::chrono::milliseconds(0);
        }
    }
}
