// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include "model/reply.h"

#include <QString>

class QWidget;

// The program's modal message boxes; all carry the program's name as their title.
class MessageBoxes
{
public:
    virtual ~MessageBoxes() = default;

    // OK, no icon.
    virtual void inform(QWidget* owner, const QString& text) = 0;
    // OK, with the exclamation icon.
    virtual void warn(QWidget* owner, const QString& text) = 0;
    // Yes and No, no icon.
    virtual Reply askYesNo(QWidget* owner, const QString& text) = 0;
};

class QtMessageBoxes final : public MessageBoxes
{
public:
    void inform(QWidget* owner, const QString& text) override;
    void warn(QWidget* owner, const QString& text) override;
    Reply askYesNo(QWidget* owner, const QString& text) override;
};
