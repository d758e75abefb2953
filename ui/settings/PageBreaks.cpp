// SPDX-License-Identifier: GPL-3.0-or-later
#include "PageBreaks.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QScreen>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include <cmath>

namespace PageBreaks {

namespace {

constexpr double kCmPerInch = 2.54;

/** The resolution a document is written in, across and down: its device's, else the screen's. */
QSizeF sourceDpi(const QTextDocument& doc) {
    if (const QPaintDevice* device = doc.documentLayout()->paintDevice())
        return QSizeF(device->logicalDpiX(), device->logicalDpiY());
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? QSizeF(std::round(screen->logicalDotsPerInchX()),
                           std::round(screen->logicalDotsPerInchY()))
                  : QSizeF(100, 100);
}

/** The top of a cell's first line, in the laid-out document. */
double topOf(const QTextDocument& doc, const QTextTableCell& cell) {
    return doc.documentLayout()->blockBoundingRect(cell.firstCursorPosition().block()).top();
}

void collect(QTextFrame* frame, QList<QTextTable*>& tables) {
    for (QTextFrame* child : frame->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(child);
        if (table && table->rows() >= 2 && table->cellAt(0, 0).columnSpan() == table->columns())
            tables << table;
        collect(child, tables);
    }
}

} // namespace

std::unique_ptr<QTextDocument> LaidOut(const QTextDocument& doc, QPagedPaintDevice* device) {
    // As printing does: 2 mm margins for a device without any, then the
    // document on the device's page, 2 cm inside it.
    const QMarginsF margins = device->pageLayout().margins(QPageLayout::Millimeter);
    if (margins.isNull())
        device->setPageMargins(QMarginsF(2, 2, 2, 2), QPageLayout::Millimeter);
    std::unique_ptr<QTextDocument> copy(doc.clone());
    copy->documentLayout()->setPaintDevice(device);
    // The margins in the document's own units, which the layout scales to the device's.
    const QSizeF dpi = sourceDpi(doc);
    const int across = static_cast<int>((2 / kCmPerInch) * dpi.width());
    const int down = static_cast<int>((2 / kCmPerInch) * dpi.height());
    QTextFrameFormat root = copy->rootFrame()->frameFormat();
    root.setLeftMargin(across);
    root.setRightMargin(across);
    root.setTopMargin(down);
    root.setBottomMargin(down);
    copy->rootFrame()->setFrameFormat(root);
    copy->setPageSize(QSizeF(device->width(), device->height()));
    return copy;
}

QList<QTextTable*> HeadedTables(const QTextDocument& doc) {
    QList<QTextTable*> tables;
    collect(doc.rootFrame(), tables);
    return tables;
}

QList<int> LonelyHeadings(const QTextDocument& laidOut) {
    const double page = laidOut.pageSize().height();
    QList<int> lonely;
    const QList<QTextTable*> tables = HeadedTables(laidOut);
    for (int i = 0; i < tables.size(); ++i) {
        const double heading = topOf(laidOut, tables[i]->cellAt(0, 0));
        const double first = topOf(laidOut, tables[i]->cellAt(1, 0));
        if (std::floor(heading / page) != std::floor(first / page))
            lonely << i;
    }
    return lonely;
}

void KeepHeadingsWithRows(QTextDocument& doc, QPagedPaintDevice* device) {
    // A table moved down moves the ones after it: one at a time, from the top.
    const QList<QTextTable*> tables = HeadedTables(doc);
    for (qsizetype moved = 0; moved < tables.size(); ++moved) {
        const QList<int> lonely = LonelyHeadings(*LaidOut(doc, device));
        if (lonely.isEmpty())
            return;
        QTextTable* table = tables[lonely.front()];
        QTextTableFormat format = table->format();
        if (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore)
            return; // already at a page's top: a page cannot hold more
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        table->setFormat(format);
    }
}

} // namespace PageBreaks
