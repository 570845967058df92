#include "platform/pagerenderer.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>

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
    {
        QPdfWriter writer(path);
        writer.setCreator(QStringLiteral("Drillmate"));
        writer.setTitle(QCoreApplication::translate("Report", "Drillmate results report"));
        if (layout)
            writer.setPageLayout(*layout);
        if (!renderPage(writer, lines, points))
            return QCoreApplication::translate("Report", "%1 could not be written.").arg(path);
    }
    if (!QFileInfo(path).isFile() || QFileInfo(path).size() == 0)
        return QCoreApplication::translate("Report", "%1 could not be written.").arg(path);
    return std::nullopt;
}
