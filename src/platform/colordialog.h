// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include "model/colors.h"

#include <optional>

class QWidget;

// The colour dialog: modal to its owner, opening with no colour chosen.
class ColorDialog
{
public:
    virtual ~ColorDialog() = default;

    // The colour the learner confirmed, or nothing when the dialog was cancelled or closed.
    virtual std::optional<Rgb> chooseColor(QWidget* owner) = 0;
};

class QtColorDialog final : public ColorDialog
{
public:
    std::optional<Rgb> chooseColor(QWidget* owner) override;
};
