// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "platform/pagerenderer.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

bool renderPage(QPagedPaintDevice& device, const std::vector<PrintLine>& lines, float points)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    QFont font = painter.font();
    font.setPointSizeF(points);
    painter.setFont(font);
    const QFontMetricsF metrics(font, &device);
    // The painter's origin is the top left of the printable area.
    qreal baseline = metrics.ascent();
    for (const PrintLine& line : lines) {
        qreal x = 0;
        for (const PrintItem& item : line) {
            const QString text = QString::fromStdString(item.text);
            painter.drawText(QPointF(x, baseline), text);
            x += metrics.horizontalAdvance(text);
        }
        baseline += metrics.lineSpacing();
    }
    return painter.end();
}

std::optional<QString> writePdf(const QString& path, const std::vector<PrintLine>& lines,
                                float points, const std::optional<QPageLayout>& layout)
{
    // Drawn in memory first: a PDF writer says nothing of why a file could not be written,
    // a saved file does.
    QByteArray page;
    {
        QBuffer buffer(&page);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Drillmate"));
        writer.setTitle(QCoreApplication::translate("Report", "Drillmate results report"));
        if (layout)
            writer.setPageLayout(*layout);
        if (!renderPage(writer, lines, points))
            return QCoreApplication::translate("Report", "The page could not be drawn.");
    }
    // Written whole or not at all: a full disc leaves no half a file behind.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(page) != page.size() || !file.commit())
        return QCoreApplication::translate("Report", "%1 could not be written: %2.")
            .arg(QDir::toNativeSeparators(path), file.errorString());
    return std::nullopt;
}
