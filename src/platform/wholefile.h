// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Puts `content` at `path` whole or not at all: it is written beside the file, flushed to the
// disc and read back before it takes the file's name, so a full disc or a failing write leaves
// any file of that name as it was and no part of a file behind. Returns the system's reason
// when it could not.
std::optional<QString> replaceFileWhole(const QString& path, const QByteArray& content);
