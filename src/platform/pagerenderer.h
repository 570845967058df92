// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Drillmate developers

#pragma once

#include "model/printpage.h"

#include <QByteArray>
#include <QPageLayout>
#include <QString>
#include <QStringList>
#include <optional>

class QFontMetricsF;
class QPagedPaintDevice;

// The items of one line as they are drawn within `width`: a line too long for the page keeps
// what fits and ends in an ellipsis, so that nothing runs off the paper unseen.
QStringList fittedLine(const PrintLine& line, const QFontMetricsF& metrics, qreal width);

// Draws the page's lines: the first at the top left of the printable area (top right for a
// page written right to left, each line then one text, its items in the order they are read),
// each further line below the one before, at the page's size in the device's default typeface.
bool renderPage(QPagedPaintDevice& device, const PrintPage& page);

// Draws the page as a whole PDF file in memory; returns the reason when it could not.
std::optional<QString> drawPdf(QByteArray& pdf, const PrintPage& page,
                               const std::optional<QPageLayout>& layout = {});

// Writes the page as a PDF file, whole or not at all; returns the reason when it could not.
std::optional<QString> writePdf(const QString& path, const PrintPage& page,
                                const std::optional<QPageLayout>& layout = {});
