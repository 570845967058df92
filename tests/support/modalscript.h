// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <functional>
#include <utility>

// A modal dialog as a test names it: a box by its text, any other dialog by its class.
inline QString describe(QWidget* modal)
{
    if (auto* box = qobject_cast<QMessageBox*>(modal))
        return QStringLiteral("box: ") + box->text();
    return QString::fromLatin1(modal->metaObject()->className());
}

// Acts on each modal dialog as it comes up, one step for each; any further dialog is recorded
// and rejected, and so is one that a step left open, so that a fault fails the test instead of
// hanging it.
class ModalScript
{
public:
    using Step = std::function<void(QWidget* modal)>;

    ModalScript()
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { look(); });
        m_timer.start();
    }

    std::deque<Step> steps;
    QStringList seen;
    QStringList unexpected;

private:
    void look()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (modal == m_current) {
            // Left open by its step for a second: it would never end.
            if (++m_ticks == 100) {
                unexpected << QStringLiteral("still open: ") + describe(modal);
                if (auto* dialog = qobject_cast<QDialog*>(modal))
                    dialog->reject();
            }
            return;
        }
        m_current = modal;
        m_ticks = 0;
        seen << describe(modal);
        if (steps.empty()) {
            unexpected << describe(modal);
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->reject();
            return;
        }
        const Step step = std::move(steps.front());
        steps.pop_front();
        step(modal);
    }

    QTimer m_timer;
    QPointer<QWidget> m_current;
    int m_ticks = 0;
};
