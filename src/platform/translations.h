// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include "model/wording.h"

#include <QLocale>
#include <QString>
#include <QStringList>
#include <string>

// Shows the program in the first of the locale's interface languages that it has a catalogue
// for (from LANGUAGE, LC_ALL, LC_MESSAGES and LANG, as Qt reads them for the system locale),
// with Qt's own dialogs in the same language and the Chinese and Japanese characters in the
// shapes of the language shown. English is the source language and needs no
// catalogue: a list that names English before any translated language keeps the English
// texts, as do C and every language without a catalogue. Returns the language shown, such as
// "de" or "pt_BR", or "en"; a second call replaces what the first installed.
QString installTranslations(const QLocale& locale);

// The languages the program has a catalogue for, besides English.
QStringList translatedLanguages();

// The locale that the program's texts write their numbers and dates in: the learner's own
// while the texts are English, or where it speaks the language shown; else that language's.
QLocale textLocale();

// The toolkit's translation, for the texts of the Qt-free code, with the numbers put into
// them as textLocale() writes them; the English texts keep plain decimal.
Wording programWording();

// `text` with its digits 0-9 in the digits textLocale() writes: Arabic-Indic ones in Arabic
// where the locale writes them, as in the Arab east; unchanged in the other languages.
std::string programDigits(const std::string& text);

// Whether the problem's column is written right to left, its sign right of the bottom number:
// in a language laid out right to left whose numbers are written in Arabic-Indic digits, as
// the schools of the Arab east write arithmetic. Hebrew, and Arabic in European digits as in
// the Maghreb, keep the sign on the left.
bool sumsRunRightToLeft();

// A text in capital letters as the language of textLocale() writes them: Turkish and
// Azerbaijani "ali" is "ALİ", German "ß" is "SS", Greek capitals drop their accents.
std::string programCapitals(const std::string& text);
