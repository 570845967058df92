// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "printmodule/jobcancel.h"

#include <cups/cups.h>

namespace {

// No wait past the first bound; no password asked on a terminal.
int neverWait(http_t*, void*)
{
    // Returning 0 tells libcups to give up once the connection's timeout has passed rather than
    // keep waiting.
    return 0;
}

// Answering no password makes a request that needs authentication fail instead of asking on a
// terminal.
const char* noPassword(const char*, http_t*, const char*, const char*, void*)
{
    return nullptr;
}

} // namespace

void cancelJob(const QByteArray& printerUri, int job, std::chrono::milliseconds bound)
{
    // Without an address or a positive job id there is nothing to cancel.
    if (printerUri.isEmpty() || job <= 0)
        return;
    // Set only for this call and reset to the default at the end.
    cupsSetPasswordCB2(&noPassword, nullptr);
    http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                                int(bound.count()), nullptr);
    if (http) {
        // httpSetTimeout takes seconds: a bound of 1500 ms gives 1.5.
        httpSetTimeout(http, double(bound.count()) / 1000.0, &neverWait, nullptr);
        ipp_t* request = ippNewRequest(IPP_OP_CANCEL_JOB);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr,
                     printerUri.constData());
        ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "job-id", job);
        ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr,
                     cupsUser());
        // As cupsSendRequest() sends it, without its wait for the server's go-ahead.
        httpClearFields(http);
        httpSetField(http, HTTP_FIELD_CONTENT_TYPE, "application/ipp");
        httpSetLength(http, ippLength(request));
        // ippWrite is called until the whole request is sent or fails; the server's answer is
        // never read before the connection is closed.
        if (httpPost(http, "/jobs/") == 0) {
            ipp_state_t state = IPP_STATE_IDLE;
            while (state != IPP_STATE_DATA && state != IPP_STATE_ERROR)
                state = ippWrite(http, request);
            httpFlushWrite(http);
        }
        ippDelete(request);
        httpClose(http);
    }
    cupsSetPasswordCB2(nullptr, nullptr);
}
