// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

// The print helper, started by the printing module for each print: it holds the exchange with
// the print system, so that the module can bound it as a whole. A server that never lets
// libcups go is ended with the helper, and an answer too large for memory fails in the
// helper's bounded memory, not in the program's. It talks to the module over its standard
// input and output only; it is given nothing on its command line.
#include "printmodule/helperpipe.h"
#include "printmodule/memorybound.h"
#include "printmodule/printexchange.h"
#include "printmodule/printserver.h"
#include "printmodule/spinwatch.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {

// What the peak must grow by over a busy spell for the helper to be reading an answer; an
// exchange that goes round in circles takes and frees the same memory.
constexpr long growingKilobytes = 1024;

} // namespace

int main()
{
    // Ends with the program, however the program ends.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() == 1)
        return 1;
    std::signal(SIGPIPE, SIG_IGN);
    HelperPipe::watchStop();
    // The module's messages get a descriptor of their own; whatever a library writes to the
    // standard output goes to the standard error instead of into them.
    const int toModule = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
    if (toModule < 0 || ::dup2(STDERR_FILENO, STDOUT_FILENO) < 0)
        return 1;
    HelperPipe pipe(STDIN_FILENO, toModule);
    MemoryBound bound;
    if (!bound.apply())
        return 1;
    // Told by the helper itself, at once, rather than by the module at the print's deadline.
    PrintOutcome endless;
    endless.kind = PrintOutcome::Kind::AnswersWithoutEnd;
    endless.server = printServerName();
    PrintOutcome tooLarge = endless;
    tooLarge.kind = PrintOutcome::Kind::AnswerTooLarge;
    // libcups digesting a large answer keeps the thread as busy as a redirect to itself does,
    // but its memory grows the while: that is no endless exchange. Once the answer has met the
    // bound, what keeps libcups busy is the rest of that answer, and that is what is told.
    long peak = MemoryBound::peakKilobytes();
    SpinWatch watch([&pipe, &endless, &tooLarge, &bound, &peak] {
        const long now = MemoryBound::peakKilobytes();
        if (now - peak >= growingKilobytes) {
            peak = now;
            return false;
        }
        pipe.send(bound.reached() ? tooLarge.message() : endless.message());
        std::_Exit(0);
    });
    if (!watch.start())
        return 1;
    const PrintOutcome outcome = PrintExchange(pipe, pipe, bound).run();
    return pipe.send(outcome.message()) ? 0 : 1;
}
