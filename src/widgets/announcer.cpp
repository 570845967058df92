// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "widgets/announcer.h"

#include <QAccessible>
#include <QEvent>
#include <QStringList>
#include <QTimer>
#include <utility>

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
#include <QAccessibleWidget>

namespace {

// Holds the notification. A screen reader says a notification inside a status bar without
// its kind; the area itself is never seen, and says so, so that a review of the screen
// passes over it.
class AnnouncementArea : public QWidget
{
    Q_OBJECT

public:
    explicit AnnouncementArea(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("announcementArea"));
        // With no size the area takes no room in the window's layout, and with no focus policy Tab
        // never stops on it.
        setGeometry(0, 0, 0, 0);
        setFocusPolicy(Qt::NoFocus);
    }
};

class AccessibleArea : public QAccessibleWidget
{
public:
    explicit AccessibleArea(QWidget* area) : QAccessibleWidget(area, QAccessible::StatusBar) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // Every other flag stays as the base class reports it; only the invisible flag is forced
        // on.
        state.invisible = true;
        return state;
    }
};

// Qt hands each object's class name to this factory; a null return lets it fall back to its own
// interface, so only these two classes are changed.
QAccessibleInterface* accessibleAnnouncer(const QString& className, QObject* object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto* widget = static_cast<QWidget*>(object);
    if (className == QLatin1String("AnnouncementArea"))
        return new AccessibleArea(widget);
    if (className == QLatin1String("Announcer"))
        return new QAccessibleWidget(widget, QAccessible::Notification);
    return nullptr;
}

QWidget* areaIn(QWidget* parent)
{
    // The factory is installed once, when the first Announcer is made, however many are made after
    // it.
    static const bool installed = [] {
        QAccessible::installFactory(accessibleAnnouncer);
        return true;
    }();
    Q_UNUSED(installed);
    auto* area = new AnnouncementArea(parent);
    // The area itself is shown, so that showing the notification inside it later makes it shown on
    // screen as well.
    area->show();
    return area;
}

} // namespace

// The Announcer is a child of the area, not of `parent`, but window() still gives the parent's
// window.
Announcer::Announcer(QWidget* parent) : QWidget(areaIn(parent))
#else
Announcer::Announcer(QWidget* parent) : QWidget(parent)
#endif
{
    setObjectName(QStringLiteral("announcer"));
    setGeometry(0, 0, 0, 0);
    setFocusPolicy(Qt::NoFocus);
    hide();
    // It watches its window so that texts held back while the window was inactive go out once it
    // is activated.
    window()->installEventFilter(this);
}

void Announcer::announce(const QString& text, Urgency urgency)
{
    if (text.isEmpty())
        return;
    m_pending.append({text, urgency});
    schedule();
}

QString Announcer::together(const QStringList& texts)
{
    QStringList sentences;
    for (QString text : texts) {
        text = text.trimmed();
        if (text.isEmpty())
            continue;
        // For example, [" 3 left ", "", "Well done!"] gives "3 left. Well done!": text is trimmed,
        // an empty one is dropped, and a final '!' or '?' is kept.
        const QChar last = text.back();
        if (last != u'.' && last != u'!' && last != u'?')
            text += u'.';
        sentences << text;
    }
    return sentences.join(u' ');
}

bool Announcer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window() && event->type() == QEvent::WindowActivate && !m_pending.isEmpty())
        schedule();
    return QWidget::eventFilter(watched, event);
}

void Announcer::schedule()
{
    // Several announce() calls while one event is handled lead to a single deliver().
    if (m_scheduled)
        return;
    m_scheduled = true;
    QTimer::singleShot(0, this, [this] {
        m_scheduled = false;
        deliver();
    });
}

void Announcer::deliver()
{
    // While the window is inactive the texts stay queued; eventFilter() schedules again on
    // WindowActivate.
    if (m_pending.isEmpty() || !window()->isActiveWindow())
        return;
    // The queue is emptied before anything is sent, so a text announced during delivery waits for
    // the next round.
    const QList<Pending> pending = std::exchange(m_pending, {});
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    for (const Pending& each : pending) {
        QAccessibleAnnouncementEvent event(window(), each.text);
        event.setPoliteness(each.urgency == Urgency::Assertive
                                ? QAccessible::AnnouncementPoliteness::Assertive
                                : QAccessible::AnnouncementPoliteness::Polite);
        QAccessible::updateAccessibility(&event);
    }
#else
    // A shown notification is said at once, whatever is being said; one that follows
    // another would cut it short, so all of them go as one.
    QStringList texts;
    for (const Pending& each : pending)
        texts << each.text;
    // Hiding first means the new name is set while hidden, and show() makes it shown anew even if
    // it was shown before; urgency plays no part here.
    hide();
    setAccessibleName(together(texts));
    show();
#endif
}

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
#include "announcer.moc"
#endif
