// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "widgets/pictures.h"

#include <QFile>
#include <QImageReader>
#include <QTest>

// The pictures compiled into the program are the ones the windows are laid out for.
class tst_Pictures : public QObject
{
    Q_OBJECT

private slots:
    void faces_data();
    void faces();
    void icon();
};

void tst_Pictures::faces_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("colours");
    QTest::addColumn<int>("frames");
    QTest::addColumn<int>("delay");
    QTest::addColumn<int>("loops");
    // Qt reports a loop count of 0 from the file as -1: for ever.
    QTest::addRow("smile") << ":/pictures/smile.gif" << QSize(48, 48) << 16 << 6 << 100 << -1;
    QTest::addRow("sad") << ":/pictures/sad.gif" << QSize(50, 46) << 128 << 18 << 50 << 1000;
}

void tst_Pictures::faces()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(int, colours);
    QFETCH(int, frames);
    QFETCH(int, delay);
    QFETCH(int, loops);

    QImageReader reader(path);
    QCOMPARE(reader.size(), size);
    QCOMPARE(reader.imageCount(), frames);
    QCOMPARE(reader.loopCount(), loops);
    const QImage first = reader.read();
    QVERIFY(!first.isNull());
    QVERIFY(first.hasAlphaChannel());
    // Qt decodes to full colour; the palette's size is in the file's logical screen header.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray header = file.read(13);
    QCOMPARE(header.left(6), QByteArray("GIF89a"));
    const auto flags = static_cast<unsigned char>(header.at(10));
    QVERIFY(flags & 0x80);
    QCOMPARE(2 << (flags & 0x07), colours);
    QCOMPARE(reader.nextImageDelay(), delay);
    // Shown still, as the first frame.
    QCOMPARE(path.endsWith("smile.gif") ? smileFace().size() : sadFace().size(), size);
}

void tst_Pictures::icon()
{
    QCOMPARE(programIconPicture().size(), QSize(32, 32));
    QVERIFY(!programIcon().isNull());
}

QTEST_MAIN(tst_Pictures)
#include "tst_pictures.moc"
