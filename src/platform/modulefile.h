// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <optional>
#include <sys/stat.h>

// The printing module's file, opened once when the program starts and held open, so that what
// is loaded later is the file that was there then, whatever has been put at its name since.
class ModuleFile
{
    Q_DECLARE_TR_FUNCTIONS(ModuleFile)

public:
    // `path` is in the file system's own bytes, which need not be UTF-8.
    explicit ModuleFile(const QByteArray& path);
    ~ModuleFile();
    ModuleFile(const ModuleFile&) = delete;
    ModuleFile& operator=(const ModuleFile&) = delete;

    bool isOpen() const { return m_fd >= 0; }
    QByteArray path() const { return m_path; }
    // The path as the learner reads it.
    QString shownPath() const;

    // Empty when the file is a whole shared library for this computer and unchanged since it
    // was opened, else why it is not. Reads only the file's headers.
    std::optional<QString> check() const;
    // The name that loads exactly the file held open; empty when no name reaches it.
    QByteArray loadName() const;

private:
    QByteArray m_path;
    int m_fd = -1;
    struct stat m_opened = {};
};
