// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "model/randomsource.h"

#include <QTest>
#include <set>

class tst_RandomSource : public QObject
{
    Q_OBJECT

private slots:
    void valuesLieInTheUnitInterval();
    void reseedsWithinOneClockReadingStillDiffer();
    void sameReadingsGiveTheSameValues();
};

// Each of 100000 reseeds followed by a draw must give a value from 0 up to but not including 1; on
// failure the message shows the value that left the range.
void tst_RandomSource::valuesLieInTheUnitInterval()
{
    ClockRandomSource random;
    for (int i = 0; i < 100000; ++i) {
        random.reseed();
        const float value = random.next();
        QVERIFY2(value >= 0.0f && value < 1.0f, qPrintable(QString::number(value)));
    }
}

void tst_RandomSource::reseedsWithinOneClockReadingStillDiffer()
{
    // The generators reseed before every draw, often many times within one clock reading.
    ClockRandomSource random;
    std::set<float> seen;
    for (int i = 0; i < 1000; ++i) {
        random.reseedWith(12345);
        seen.insert(random.next());
    }
    // Although all 1000 draws reseed from the same reading 12345, at most nine values may repeat,
    // so one source has to give different values for repeated readings.
    QVERIFY(seen.size() > 990);
}

void tst_RandomSource::sameReadingsGiveTheSameValues()
{
    ClockRandomSource first;
    ClockRandomSource second;
    // Two fresh sources given the same readings in the same order must agree draw by draw.
    for (std::uint64_t reading : {1ull, 2ull, 99ull}) {
        first.reseedWith(reading);
        second.reseedWith(reading);
        QCOMPARE(first.next(), second.next());
    }
}

QTEST_APPLESS_MAIN(tst_RandomSource)
#include "tst_randomsource.moc"
