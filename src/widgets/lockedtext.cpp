// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "widgets/lockedtext.h"

#include <QLineEdit>
#include <QVariant>

namespace {

constexpr const char* keptText = "drillmateKeptText";

} // namespace

void keepTextWhileReadOnly(QLineEdit* box)
{
    // The text at the time of the call is kept, in case the box is already read-only.
    box->setProperty(keptText, box->text());
    QObject::connect(box, &QLineEdit::textChanged, box, [box](const QString& text) {
        // While editable, each change becomes the kept text, so the kept text is the last one
        // before read-only.
        if (!box->isReadOnly()) {
            box->setProperty(keptText, text);
            return;
        }
        const QString kept = box->property(keptText).toString();
        // setText() fires textChanged again, now equal to the kept text, so the handler stops
        // there.
        if (text != kept)
            box->setText(kept);
    });
}
