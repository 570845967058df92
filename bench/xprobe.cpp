// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

// Times what the user waits for by the X server's own events, with no polling process:
//
//   xprobe map PROGRAM [ARGUMENT...]
//       starts PROGRAM and waits for the first top-level window it maps; prints
//       "map MILLISECONDS KILOBYTES", the time from the start to the MapNotify and the
//       program's resident memory half a second later.
//   xprobe answer drillmate PROGRAM | xprobe answer bare PROGRAM
//       drives the program through XTest: for drillmate, fills the setup window and presses
//       Begin (timed to the drill window's MapNotify), then submits answers; for bare, a
//       window with one box whose Return sets a label. Each Return is timed to the first
//       damage (XDamage) of the window it repaints. Prints "begin MILLISECONDS" (drillmate
//       only) and "answer MILLISECONDS" with the median of the answers.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/keysym.h>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

pid_t start(char** argv)
{
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[0], argv);
        std::perror("xprobe: exec");
        _exit(127);
    }
    return pid;
}

void stop(pid_t pid)
{
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
}

long residentKilobytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

// Waits for the next event of the given type, at most `seconds`; false on timeout.
bool nextEvent(Display* display, int type, XEvent& event, double seconds = 20)
{
    const auto deadline = Clock::now() + std::chrono::duration<double>(seconds);
    while (Clock::now() < deadline) {
        while (XPending(display)) {
            XNextEvent(display, &event);
            if (event.type == type)
                return true;
        }
        pollfd descriptor{ConnectionNumber(display), POLLIN, 0};
        poll(&descriptor, 1, 10);
    }
    return false;
}

// The first top-level window mapped from now on.
Window nextMappedWindow(Display* display)
{
    XEvent event;
    while (nextEvent(display, MapNotify, event)) {
        if (!event.xmap.override_redirect)
            return event.xmap.window;
    }
    return 0;
}

void key(Display* display, KeySym symbol)
{
    const KeyCode code = XKeysymToKeycode(display, symbol);
    XTestFakeKeyEvent(display, code, True, CurrentTime);
    XTestFakeKeyEvent(display, code, False, CurrentTime);
    XFlush(display);
}

void type(Display* display, const char* text)
{
    for (const char* c = text; *c; ++c)
        key(display, static_cast<KeySym>(*c));
}

// Lets the window finish what it is painting: returns once no damage came for 100 ms.
void settle(Display* display, Damage damage, int damageEvent)
{
    XEvent event;
    while (nextEvent(display, damageEvent + XDamageNotify, event, 0.1))
        XDamageSubtract(display, damage, None, None);
}

int runMap(Display* display, char** argv)
{
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    const auto begun = Clock::now();
    const pid_t pid = start(argv);
    if (!nextMappedWindow(display)) {
        stop(pid);
        std::fprintf(stderr, "xprobe: %s mapped no window\n", argv[0]);
        return 1;
    }
    const double ms = millisecondsSince(begun);
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    std::printf("map %.1f %ld\n", ms, residentKilobytes(pid));
    stop(pid);
    return 0;
}

int runAnswer(Display* display, bool drillmate, char* program)
{
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "xprobe: the X server has no DAMAGE extension\n");
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    char* argv[] = {program, nullptr};
    const pid_t pid = start(argv);
    Window window = nextMappedWindow(display);
    if (!window) {
        stop(pid);
        return 1;
    }
    // The first frame, and the focus the program gives itself.
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    if (drillmate) {
        // The name box has the focus; Tab reaches Addition, then each box in turn.
        type(display, "ann");
        key(display, XK_Tab);
        key(display, XK_space);
        for (const char* entry : {"99", "1", "10", "1", "10"}) {
            key(display, XK_Tab);
            type(display, entry);
        }
        XSync(display, False);
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        const auto pressed = Clock::now();
        key(display, XK_Return);
        window = nextMappedWindow(display);
        if (!window) {
            std::fprintf(stderr, "xprobe: Begin opened no window\n");
            stop(pid);
            return 1;
        }
        std::printf("begin %.1f\n", millisecondsSince(pressed));
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
    }

    const Damage damage = XDamageCreate(display, window, XDamageReportNonEmpty);
    std::vector<double> answers;
    for (int i = 0; i < 15; ++i) {
        type(display, "5");
        settle(display, damage, damageEvent);
        const auto pressed = Clock::now();
        key(display, XK_Return);
        XEvent event;
        if (!nextEvent(display, damageEvent + XDamageNotify, event, 5)) {
            std::fprintf(stderr, "xprobe: no repaint after Return\n");
            break;
        }
        answers.push_back(millisecondsSince(pressed));
        XDamageSubtract(display, damage, None, None);
        settle(display, damage, damageEvent);
    }
    // The damage object goes with the connection.
    stop(pid);
    if (answers.empty())
        return 1;
    std::sort(answers.begin(), answers.end());
    std::printf("answer %.2f\n", answers[answers.size() / 2]);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3 || (std::strcmp(argv[1], "map") != 0 && std::strcmp(argv[1], "answer") != 0)) {
        std::fprintf(stderr, "usage: xprobe map PROGRAM [ARGUMENT...]\n"
                             "       xprobe answer drillmate|bare PROGRAM\n");
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "xprobe: no X display\n");
        return 1;
    }
    const int status =
        std::strcmp(argv[1], "map") == 0
            ? runMap(display, argv + 2)
            : (argc < 4 ? 2 : runAnswer(display, std::strcmp(argv[2], "drillmate") == 0, argv[3]));
    XCloseDisplay(display);
    return status;
}
