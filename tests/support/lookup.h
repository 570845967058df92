// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include <QByteArray>
#include <QObject>
#include <QTest>

// A control by its object name. A missing one fails the running test, naming what was looked
// for; a stand-in is returned so that the rest of the test cannot crash on it.
template <typename Control> Control* control(const QObject* window, const char* name)
{
    if (auto* found = window->findChild<Control*>(QLatin1String(name)))
        return found;
    const QByteArray message = QByteArray("no ") + Control::staticMetaObject.className() +
                               " named \"" + name + "\" in " + window->objectName().toLatin1();
    QTest::qFail(message.constData(), __FILE__, __LINE__);
    return new Control; // left to leak: the test has failed already
}
