// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "widgets/pictures.h"

#include <QImage>
#include <QImageReader>
#include <QPixmap>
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
    QTest::addRow("smile") << ":/pictures/smile.gif" << QSize(48, 48);
    QTest::addRow("sad") << ":/pictures/sad.gif" << QSize(50, 46);
}

// The drill window shows each face still, at the picture's own size, on its background:
// the first frame, transparent around the face.
void tst_Pictures::faces()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);

    QImageReader reader(path);
    QCOMPARE(reader.size(), size);
    const QImage first = reader.read();
    QVERIFY2(!first.isNull(), qPrintable(reader.errorString()));

    const QPixmap face = path.endsWith("smile.gif") ? smileFace() : sadFace();
    QCOMPARE(face.size(), size);
    QVERIFY(face.hasAlphaChannel());
    QCOMPARE(face.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
             first.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

void tst_Pictures::icon()
{
    QCOMPARE(programIconPicture().size(), QSize(32, 32));
    QVERIFY(!programIcon().isNull());
}

QTEST_MAIN(tst_Pictures)
#include "tst_pictures.moc"
