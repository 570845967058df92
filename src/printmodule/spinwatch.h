// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include <chrono>
#include <ctime>
#include <functional>
#include <pthread.h>

// Watches the print helper's main thread for libcups busy without a wait: a server that sends
// every request back to itself has libcups follow it at once, again and again, so none of the
// connection's bounded waits ever comes. A thread that keeps the processor busy through
// `busyFor` (a tenth of each tick or more, where one that waits on a server uses next to
// none) may be in such a loop; `onSpin` is then called, from the watch's own thread. It ends
// the process, or returns false where the thread was busy with something else (reading a large
// answer), and the watch goes on.
class SpinWatch
{
public:
    static constexpr std::chrono::milliseconds tick{250};
    static constexpr std::chrono::milliseconds busyFor{2000};

    explicit SpinWatch(std::function<bool()> onSpin);
    ~SpinWatch();
    SpinWatch(const SpinWatch&) = delete;
    SpinWatch& operator=(const SpinWatch&) = delete;

    // Watches the thread that calls this.
    bool start();

private:
    static void* run(void* self);

    std::function<bool()> m_onSpin;
    clockid_t m_clock = {};
    pthread_t m_thread = {};
    bool m_started = false;
};
