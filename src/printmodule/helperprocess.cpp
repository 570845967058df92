// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "printmodule/helperprocess.h"

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Passed to posix_spawn so the helper runs with the program's environment.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// Safe to call twice: the descriptor is set to -1 after closing.
void closeFd(int& fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

} // namespace

QByteArray HelperProcess::helperPath()
{
    Dl_info info = {};
    // dladdr on one of this file's own functions names the loaded object that holds it, that is
    // the module rather than the program.
    if (!::dladdr(reinterpret_cast<void*>(&HelperProcess::helperPath), &info) || !info.dli_fname)
        return {};
    QByteArray module = info.dli_fname;
    // The program loads the module through the file it opened at its start (ModuleFile): its
    // folder is that file's.
    if (module.startsWith("/proc/self/fd/")) {
        char link[PATH_MAX];
        // readlink writes no terminating zero, and a result filling the whole buffer may have been
        // cut short, so it is refused.
        const ssize_t length = ::readlink(module.constData(), link, sizeof link);
        if (length <= 0 || std::size_t(length) >= sizeof link)
            return {};
        module = QByteArray(link, length);
    }
    // The folder keeps its trailing slash; a name with no slash gives an empty folder and so a
    // relative path.
    const QByteArray folder = module.left(module.lastIndexOf('/') + 1);
    const QByteArray beside = folder + DRILLMATE_PRINT_HELPER_FILE;
    if (::access(beside.constData(), X_OK) == 0)
        return beside;
    // The package path is returned without checking; a missing file shows up as posix_spawn's
    // failure.
    return folder + DRILLMATE_PRINT_HELPER_DIR + '/' + DRILLMATE_PRINT_HELPER_FILE;
}

HelperProcess::HelperProcess(const QByteArray& path)
{
    // One socket for both ways: the module's writes to a helper that went can then say so
    // without SIGPIPE, which would end the program.
    int ends[2] = {-1, -1};
    // SOCK_CLOEXEC keeps the module's end out of the helper; the copies dup2 makes on standard
    // input and output do not inherit that flag, so the helper keeps those.
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        m_startError = QString::fromLocal8Bit(std::strerror(errno));
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    // The program's own signal handling is not the helper's: SIGTERM is its stop.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none, handled;
    sigemptyset(&none);
    sigemptyset(&handled);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGPIPE, SIGCHLD})
        sigaddset(&handled, signal);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &handled);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    char* const argv[] = {const_cast<char*>(path.constData()), nullptr};
    pid_t pid = -1;
    const int failed = ::posix_spawn(&pid, path.constData(), &actions, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    m_socket = ends[0];
    // posix_spawn returns the error number itself rather than setting errno.
    if (failed != 0) {
        m_startError = QString::fromLocal8Bit(std::strerror(failed));
        closeFd(m_socket);
        return;
    }
    m_pid = pid;
}

HelperProcess::~HelperProcess()
{
    kill();
    closeFd(m_socket);
}

bool HelperProcess::send(const PipeMessage& message)
{
    // A helper that went away must not end the program with SIGPIPE, which writeWhole raises
    // none of.
    return writeWhole(m_socket, message.encoded());
}

std::optional<PipeMessage> HelperProcess::next(std::chrono::milliseconds wait)
{
    const Clock::time_point until = Clock::now() + wait;
    while (true) {
        // Messages already buffered are handed out before the helper's end or the time left is
        // considered.
        if (auto message = m_reader.next())
            return message;
        if (m_ended || m_reader.broken()) {
            m_ended = true;
            return std::nullopt;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
        // A deadline just passed still gets one poll with a timeout of 0.
        if (left.count() < 0)
            return std::nullopt;
        pollfd from{m_socket, POLLIN, 0};
        const int ready = ::poll(&from, 1, int(left.count()));
        if (ready < 0 && errno == EINTR)
            continue;
        // A poll timeout, or an error other than EINTR, gives no message without marking the
        // helper ended.
        if (ready <= 0)
            return std::nullopt;
        char chunk[65536];
        const ssize_t got = ::read(m_socket, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR)
            continue;
        // A read of 0 means the helper closed its end; a read error is treated the same.
        if (got <= 0)
            m_ended = true;
        else
            m_reader.append(chunk, got);
    }
}

bool HelperProcess::waitEnd(std::chrono::milliseconds wait)
{
    if (m_pid <= 0 || m_reaped)
        return true;
    const Clock::time_point until = Clock::now() + wait;
    while (true) {
        int status = 0;
        // Polls with WNOHANG every 10 ms until the deadline; an error such as ECHILD also counts
        // as reaped, so the process is never waited for again.
        const pid_t done = ::waitpid(m_pid, &status, WNOHANG);
        if (done == m_pid || (done < 0 && errno != EINTR)) {
            m_reaped = true;
            return true;
        }
        if (Clock::now() >= until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// SIGTERM first so the helper can cancel its own job; SIGKILL only if it has not ended within
// `wait`.
bool HelperProcess::stop(std::chrono::milliseconds wait)
{
    if (m_pid <= 0 || m_reaped)
        return true;
    ::kill(m_pid, SIGTERM);
    if (waitEnd(wait))
        return true;
    kill();
    return false;
}

// After SIGKILL the blocking waitpid reaps the process so that none is left behind; an EINTR is
// retried.
void HelperProcess::kill()
{
    if (m_pid <= 0 || m_reaped)
        return;
    ::kill(m_pid, SIGKILL);
    while (::waitpid(m_pid, nullptr, 0) < 0 && errno == EINTR) {
    }
    m_reaped = true;
}
