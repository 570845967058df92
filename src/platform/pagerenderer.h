// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include "model/printitem.h"

#include <QByteArray>
#include <QPageLayout>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

class QFontMetricsF;
class QPagedPaintDevice;

// The items of one line as they are drawn within `width`: a line too long for the page keeps
// what fits and ends in an ellipsis, so that nothing runs off the paper unseen.
QStringList fittedLine(const PrintLine& line, const QFontMetricsF& metrics, qreal width);

// Draws the lines on one page: the first at the top left of the printable area, each
// further line below the one before, at `points` in the device's default typeface.
bool renderPage(QPagedPaintDevice& device, const std::vector<PrintLine>& lines, float points);

// Draws the page as a whole PDF file in memory; returns the reason when it could not.
std::optional<QString> drawPdf(QByteArray& page, const std::vector<PrintLine>& lines, float points,
                               const std::optional<QPageLayout>& layout = {});

// Writes the page as a PDF file, whole or not at all; returns the reason when it could not.
std::optional<QString> writePdf(const QString& path, const std::vector<PrintLine>& lines,
                                float points, const std::optional<QPageLayout>& layout = {});
