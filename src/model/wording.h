// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

// Mark a text for the translators' catalogues and leave it as it is. lupdate reads them as
// QT_TRANSLATE_NOOP and QT_TRANSLATE_N_NOOP (the build passes it the aliases), so the texts of
// this Qt-free code are extracted with their context like any tr() of a window.
#define TRANSLATABLE(context, text) text
#define TRANSLATABLE_COUNTED(context, text) text

// How a text of the program reads in the learner's language. Plain code composes its texts
// through a Wording; the windows hand it the toolkit's translation, and a default Wording
// keeps the English source texts, with their numbers in plain decimal.
class Wording
{
public:
    // The translation of `text` in `context`; a `count` of 0 or more picks a plural form.
    // It returns the translation with its place holders, %n included, still in it.
    using Translate = std::function<std::string(const char* context, const char* text, int count)>;
    // A whole number as the language writes it in a sentence.
    using WriteNumber = std::function<std::string(long long value)>;

    Wording() = default;
    explicit Wording(Translate translate, WriteNumber writeNumber = {})
        : m_translate(std::move(translate)), m_writeNumber(std::move(writeNumber))
    {
    }

    // The text, translated, with %1 to %9 replaced by `arguments` in one pass: an
    // argument's own '%' is never read as a place holder.
    std::string operator()(const char* context, const char* text,
                           std::initializer_list<std::string_view> arguments = {}) const;
    // The same for a text with a count, whose plural form the translation chooses; %n
    // stands for the count, written as number() writes it.
    std::string counted(const char* context, const char* text, int count,
                        std::initializer_list<std::string_view> arguments = {}) const;

    // A whole number to put into one of the texts: plain decimal in English ("-32768"),
    // with the language's own minus sign and grouping in a translation ("-32.768").
    std::string number(long long value) const;

private:
    std::string translated(const char* context, const char* text, int count) const;

    Translate m_translate;
    WriteNumber m_writeNumber;
};
