// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "widgets/pictures.h"

QIcon programIcon()
{
    return QIcon(QStringLiteral(":/pictures/drillmate.png"));
}

// The same picture as programIcon(), loaded as a pixmap rather than an icon.
QPixmap programIconPicture()
{
    return QPixmap(QStringLiteral(":/pictures/drillmate.png"));
}

// The faces are GIF resources; one that fails to load gives a null pixmap.
QPixmap smileFace()
{
    return QPixmap(QStringLiteral(":/pictures/smile.gif"));
}

QPixmap sadFace()
{
    return QPixmap(QStringLiteral(":/pictures/sad.gif"));
}
