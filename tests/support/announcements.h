// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include "widgets/announcer.h"

#include <QAccessible>
#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// What the program tells a screen reader, caught where the accessibility events leave Qt.
// With Qt 6.8 and later these are announcement events; before, a shown notification, whose
// name is the text. One log at a time: it replaces the platform's handler while it lives.
class AnnouncementLog
{
public:
    struct Heard
    {
        QString text;
        // Whether it was to be said at once; announcements of Qt 6.8 and later only.
        bool assertive = false;
    };

    AnnouncementLog()
    {
        s_current = this;
        QAccessible::installUpdateHandler(&AnnouncementLog::handle);
    }
    ~AnnouncementLog()
    {
        QAccessible::installUpdateHandler(nullptr);
        s_current = nullptr;
    }
    AnnouncementLog(const AnnouncementLog&) = delete;
    AnnouncementLog& operator=(const AnnouncementLog&) = delete;

    const QList<Heard>& heard() const { return m_heard; }
    void clear() { m_heard.clear(); }

    // What a listener heard, as one text, whichever way it went out.
    QString said() const
    {
        QStringList texts;
        for (const Heard& each : m_heard)
            texts << each.text;
        return Announcer::together(texts);
    }

private:
    static void handle(QAccessibleEvent* event)
    {
        if (!s_current)
            return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (event->type() == QAccessible::Announcement) {
            auto* announcement = static_cast<QAccessibleAnnouncementEvent*>(event);
            s_current->m_heard.append(
                {announcement->message(),
                 announcement->politeness() == QAccessible::AnnouncementPoliteness::Assertive});
        }
#else
        if (event->type() == QAccessible::ObjectShow) {
            QAccessibleInterface* shown = event->accessibleInterface();
            if (shown && shown->role() == QAccessible::Notification)
                s_current->m_heard.append({shown->text(QAccessible::Name), false});
        }
#endif
    }

    static inline AnnouncementLog* s_current = nullptr;
    QList<Heard> m_heard;
};
