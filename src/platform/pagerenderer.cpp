// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#include "platform/pagerenderer.h"

#include "platform/wholefile.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>

QStringList fittedLine(const PrintLine& line, const QFontMetricsF& metrics, qreal width)
{
    QStringList drawn;
    qreal x = 0;
    for (const PrintItem& item : line) {
        const QString text = QString::fromStdString(item.text);
        const qreal advance = metrics.horizontalAdvance(text);
        if (x + advance <= width) {
            drawn << text;
            x += advance;
            continue;
        }
        drawn << metrics.elidedText(text, Qt::ElideRight, width - x);
        break;
    }
    return drawn;
}

bool renderPage(QPagedPaintDevice& device, const PrintPage& page)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    QFont font = painter.font();
    font.setPointSizeF(page.points);
    painter.setFont(font);
    const QFontMetricsF metrics(font, &device);
    // The painter's origin is the top left of the printable area.
    qreal baseline = metrics.ascent();
    if (page.rightToLeft)
        painter.setLayoutDirection(Qt::RightToLeft);
    for (const PrintLine& line : page.lines) {
        const QStringList fitted = fittedLine(line, metrics, device.width());
        if (page.rightToLeft) {
            // One text, so that the label stands right of its value and the numbers keep
            // their own direction inside it.
            const QRectF row(0, baseline - metrics.ascent(), device.width(), metrics.height());
            painter.drawText(row,
                             Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignTop | Qt::TextSingleLine,
                             fitted.join(QString()));
        } else {
            qreal x = 0;
            for (const QString& text : fitted) {
                painter.drawText(QPointF(x, baseline), text);
                x += metrics.horizontalAdvance(text);
            }
        }
        baseline += metrics.lineSpacing();
    }
    return painter.end();
}

std::optional<QString> drawPdf(QByteArray& pdf, const PrintPage& page,
                               const std::optional<QPageLayout>& layout)
{
    pdf.clear();
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setCreator(QStringLiteral("Drillmate"));
        writer.setTitle(QCoreApplication::translate("Report", "Drillmate results report"));
        if (layout)
            writer.setPageLayout(*layout);
        if (!renderPage(writer, page))
            return QCoreApplication::translate("Report", "The page could not be drawn.");
    }
    // A whole PDF file begins with its version and ends with its end-of-file mark.
    if (!pdf.startsWith("%PDF-") || !pdf.trimmed().endsWith("%%EOF"))
        return QCoreApplication::translate("Report", "The page could not be drawn.");
    return std::nullopt;
}

std::optional<QString> writePdf(const QString& path, const PrintPage& page,
                                const std::optional<QPageLayout>& layout)
{
    // Drawn in memory first, then put on the disc whole or not at all.
    QByteArray pdf;
    if (const auto error = drawPdf(pdf, page, layout))
        return error;
    if (const auto error = replaceFileWhole(path, pdf))
        return QCoreApplication::translate("Report", "%1 could not be written: %2.")
            .arg(QDir::toNativeSeparators(path), *error);
    return std::nullopt;
}
