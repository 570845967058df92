// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include <QGroupBox>

// A frame whose caption is set into its top line, as the layouts expect: the controls inside
// start just below the caption's middle. Qt's own styles differ in where they put a group
// box's title, and some draw it over the controls placed there.
class CaptionedFrame : public QGroupBox
{
    Q_OBJECT

public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent* event) override;
};
