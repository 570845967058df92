// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include "model/randomsource.h"
#include "platform/calendar.h"
#include "platform/colordialog.h"
#include "platform/messageboxes.h"
#include "platform/passworddialog.h"
#include "platform/reportprinter.h"
#include "platform/savedialog.h"
#include "scriptedrandom.h"
#include "seededrandom.h"

#include <QList>
#include <QString>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

// Records every box it is asked to show and answers the Yes/No question as told.
class FakeMessageBoxes final : public MessageBoxes
{
public:
    enum class Kind
    {
        Inform,
        Warn,
        AskYesNo
    };
    struct Shown
    {
        Kind kind;
        QString text;
    };

    void inform(QWidget*, const QString& text) override { shown.append({Kind::Inform, text}); }
    void warn(QWidget*, const QString& text) override { shown.append({Kind::Warn, text}); }
    Reply askYesNo(QWidget*, const QString& text) override
    {
        shown.append({Kind::AskYesNo, text});
        return reply;
    }

    QString lastText() const { return shown.isEmpty() ? QString() : shown.last().text; }

    QList<Shown> shown;
    Reply reply = Reply::Yes;
};

// Answers the colour dialog as told and counts its openings.
class FakeColorDialog final : public ColorDialog
{
public:
    std::optional<Rgb> chooseColor(QWidget*) override
    {
        ++openings;
        return answer;
    }

    std::optional<Rgb> answer;
    int openings = 0;
};

// Keeps every document it is given and answers as told; while held, it answers only once
// released, as a slow print system would. Its documents are read once the print has ended.
class FakeReportPrinter final : public ReportPrinter
{
public:
    void hold()
    {
        const std::lock_guard lock(gate);
        held = true;
    }
    void release()
    {
        {
            const std::lock_guard lock(gate);
            held = false;
        }
        opened.notify_all();
    }

    PrintResult print(const PrintPage& page, PrintCaller& caller) override
    {
        for (int attempt = 1; attempt <= passwordAsks; ++attempt) {
            logins.push_back(caller.askPassword(QStringLiteral("school.example"),
                                                QStringLiteral("learner"), attempt));
            if (!logins.back())
                return {PrintResult::Status::Failed, QStringLiteral("no password")};
        }
        std::unique_lock lock(gate);
        opened.wait(lock, [&caller, this] { return !held || caller.stopRequested(); });
        if (caller.stopRequested())
            return {PrintResult::Status::Failed, QStringLiteral("stopped")};
        documents.push_back(page);
        return result;
    }

    std::vector<PrintPage> documents;
    PrintResult result;
    // How many times each print asks for a password before it goes on, and what it was told.
    int passwordAsks = 0;
    std::vector<std::optional<PrintLogin>> logins;

private:
    std::mutex gate;
    std::condition_variable opened;
    bool held = false;
};

// Answers the save dialog with `answer` and remembers what it proposed.
class FakeSaveDialog final : public SaveDialog
{
public:
    QString askPdfPath(QWidget*, const QString& proposedPath) override
    {
        proposed = proposedPath;
        ++openings;
        return answer;
    }

    QString answer;
    QString proposed;
    int openings = 0;
};

// A caller of a print that gives no password and never stops it.
class NoPasswordCaller final : public PrintCaller
{
public:
    std::optional<PrintLogin> askPassword(const QString&, const QString&, int) override
    {
        ++asks;
        return std::nullopt;
    }
    bool stopRequested() const override { return false; }

    int asks = 0;
};

// Answers the password window with each of `answers` in turn, none once they are used up, and
// remembers what it was shown.
class FakePasswordDialog final : public PasswordDialog
{
public:
    std::optional<PrintLogin> askPassword(QWidget*, const QString& server, const QString& user,
                                          bool again) override
    {
        asked.push_back({server, user, again});
        if (asked.size() > answers.size())
            return std::nullopt;
        return answers[asked.size() - 1];
    }

    struct Asked
    {
        QString server;
        QString user;
        bool again;
    };
    std::vector<std::optional<PrintLogin>> answers;
    std::vector<Asked> asked;
};

class FixedCalendar final : public Calendar
{
public:
    QDate today() override { return day; }
    QDate day{2026, 12, 16};
};

// The platform seams of a whole program, faked.
struct FakePlatform
{
    FakeMessageBoxes messages;
    SeededRandom random;
    FakeColorDialog colors;
    FakeReportPrinter printer;
    FakeSaveDialog saveDialog;
    FakePasswordDialog passwordDialog;
    FixedCalendar calendar;
};
