// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Result.h"
#include "document/SheetTable.h"

#include <QMap>

#include <QPageSize>
#include <QString>

class QPagedPaintDevice;
class Sentences;
struct Codeplug;

/**
 * The printed sheets of a codeplug, on any paged device (a printer, a PDF):
 * pocket cards, as many as fit a page with cut marks between them, or the
 * incident radio communications plan on a landscape page.
 */
class SheetPdf {
  public:
    enum class Kind { Card, Ics205 };

    /**
     * The sheet of a codeplug, its channels named by knob position, in the
     * language of texts, dated the day a file saved now would be (so
     * SOURCE_DATE_EPOCH makes it reproducible).
     */
    static SheetTable Make(Kind kind, const Codeplug& codeplug, const QMap<int, QString>& names,
                           const Sentences& texts);

    /** Lays the sheet out on the device's pages; the device's page size is kept. */
    static void Paint(const SheetTable& sheet, Kind kind, QPagedPaintDevice* device);
    /** Writes the sheet as PDF, never leaving a half-written file; a failure names the file. */
    static Result<void> Write(const SheetTable& sheet, Kind kind, const QPageSize& paper,
                              const QString& path);
    /** The path with ".pdf" after it, unless it ends so already (in any case). */
    static QString WithSuffix(const QString& path);
    /** "A4" or "Letter" (any case) as a page size; none for another name. */
    static std::optional<QPageSize> Paper(const QString& name);
    /** Letter where the system's locale measures in United States units, else A4. */
    static QPageSize DefaultPaper();
};
