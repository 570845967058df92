// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

// Memory over a long run of answers in a real drill window (offscreen): the heap in use
// after the first 1,000 answers and after 20,000, and what each answer added in between.
// A window that kept anything per answer (an undo history, say) shows it here.
#include "drill/drillwindow.h"
#include "model/exercisesettings.h"
#include "model/randomsource.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <cstdio>
#include <malloc.h>

namespace {

long long heapInUse()
{
    malloc_trim(0);
    return static_cast<long long>(mallinfo2().uordblks);
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ExerciseSettings settings;
    settings.Firstlower = settings.Secondlower = 1;
    settings.Firstupper = settings.Secondupper = 10;
    settings.Numberofproblems = 0; // a run that never finishes
    ClockRandomSource random;
    DrillWindow window(Operation::Addition, settings, random);
    window.show();
    auto* box = window.findChild<QLineEdit*>(QStringLiteral("txtanswer"));

    auto answer = [&](int count) {
        for (int i = 0; i < count; ++i) {
            QTest::keyClicks(box, QString::number(window.problem().Answer + (i % 3 == 0 ? 1 : 0)));
            QTest::keyClick(box, Qt::Key_Return);
        }
        QCoreApplication::processEvents();
    };
    answer(1000);
    const long long early = heapInUse();
    answer(19000);
    const long long late = heapInUse();
    std::printf("answer_memory: heap in use after 1000 answers %lld bytes, after 20000 %lld bytes, "
                "%.2f bytes an answer in between\n",
                early, late, double(late - early) / 19000.0);
    return 0;
}
