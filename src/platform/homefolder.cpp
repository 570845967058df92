// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "platform/homefolder.h"

#include <QDir>
#include <QFile>
#include <pwd.h>
#include <unistd.h>

QString homeFolder()
{
    const QString home = QFile::decodeName(qgetenv("HOME"));
    // An empty or relative HOME is ignored in favour of the account database.
    if (QDir::isAbsolutePath(home))
        return QDir::cleanPath(home);
    if (const passwd* account = getpwuid(getuid())) {
        const QString own = QFile::decodeName(account->pw_dir);
        if (QDir::isAbsolutePath(own))
            return QDir::cleanPath(own);
    }
    // When neither source gives an absolute path, the temporary folder is returned.
    return QDir::tempPath();
}
