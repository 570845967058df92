// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

class QLineEdit;

// A read-only box still takes text from code, and from the accessibility tools that screen
// readers and switch access use. Once this is called, a read-only box keeps the text it had
// when it became read-only, whatever sets another.
void keepTextWhileReadOnly(QLineEdit* box);
