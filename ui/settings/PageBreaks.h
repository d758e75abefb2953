// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>

#include <memory>

class QPagedPaintDevice;
class QTextDocument;
class QTextTable;

/**
 * Where the printout's pages break. The toolkit prints a document that has no
 * page size of its own on the device's pages with 2 cm margins and the page
 * numbers; these functions lay a document out the same way, to see where its
 * pages break, and move a table whose heading row would stand alone at the
 * foot of a page to the next one.
 */
namespace PageBreaks {

/**
 * The document as printing on device lays it out: a copy on the device's
 * pages, with 2 cm margins. Gives device the toolkit's 2 mm margins when it
 * has none, as printing would.
 */
std::unique_ptr<QTextDocument> LaidOut(const QTextDocument& doc, QPagedPaintDevice* device);
/**
 * The tables, in document order, that start with a heading row (one cell
 * across the table) followed by rows: a channel with its fields.
 */
QList<QTextTable*> HeadedTables(const QTextDocument& doc);
/** The headed tables, by their index in HeadedTables, whose heading ends a page. */
QList<int> LonelyHeadings(const QTextDocument& laidOut);
/** Starts each headed table whose heading would end a page on the next page instead. */
void KeepHeadingsWithRows(QTextDocument& doc, QPagedPaintDevice* device);

} // namespace PageBreaks
