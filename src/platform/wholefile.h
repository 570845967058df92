// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Puts `content` at `path` whole or not at all: it is written beside the file, flushed to the
// disc and read back before it takes the file's name, so a full disc or a failing write leaves
// any file of that name as it was and no part of a file behind. A path that is a link, or a
// chain of them, is followed to the file it finally names, which is replaced while the links
// stay; a replaced file keeps its permissions and, where the process may give them, its owner
// and group. A folder, a named pipe, a device, a socket or links that never reach a file are
// refused and left as they are. Returns the reason when it could not: the system's, or one of
// those refusals.
std::optional<QString> replaceFileWhole(const QString& path, const QByteArray& content);
