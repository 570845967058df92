// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include <QByteArray>
#include <chrono>

// Cancels a job the print helper began when the helper had to be killed before it could do
// so itself: the request is sent on a connection of its own and its answer not waited for, so
// that no server can hold the program's end and nothing it sends is read.
void cancelJob(const QByteArray& printerUri, int job, std::chrono::milliseconds bound);
