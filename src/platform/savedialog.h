// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include <QString>

class QWidget;

// Asks where a PDF file is to be saved.
class SaveDialog
{
public:
    virtual ~SaveDialog() = default;

    // The chosen path, or an empty text when the learner cancelled.
    virtual QString askPdfPath(QWidget* owner, const QString& proposedPath) = 0;
};

class QtSaveDialog final : public SaveDialog
{
public:
    QString askPdfPath(QWidget* owner, const QString& proposedPath) override;
};
