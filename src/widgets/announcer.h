// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <QtGlobal>

// Tells a screen reader a text that the window shows in no words of its own, such as the
// problem as a sentence, without anything a sighted learner sees and without moving the
// keyboard focus.
//
// What is announced while one event is handled is told once that event is done, so that it
// follows the focus move the event made, and only while the window is active: an
// announcement of a window not yet shown waits until it is. With Qt 6.8 and later each text
// goes out as an announcement of its own. Older Qt has no announcements; there the texts go
// out together, as the name of a notification that is shown, inside an area that a screen
// reader takes for a status bar, so that it does not say "notification" first.
class Announcer : public QWidget
{
    Q_OBJECT

public:
    enum class Urgency
    {
        // Said once the screen reader has finished what it is saying.
        Polite,
        // Said at once, cutting short what it is saying.
        Assertive
    };

    explicit Announcer(QWidget* parent);

    void announce(const QString& text, Urgency urgency);

    // Texts told together, as one: each ends as a sentence.
    static QString together(const QStringList& texts);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Pending
    {
        QString text;
        Urgency urgency;
    };

    void schedule();
    void deliver();

    QList<Pending> m_pending;
    bool m_scheduled = false;
};
