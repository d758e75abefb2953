// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Result.h"
#include "document/SheetTable.h"

#include <QPageSize>
#include <QString>

class QPagedPaintDevice;

/**
 * The printed sheets of a codeplug, on any paged device (a printer, a PDF):
 * pocket cards, as many as fit a page with cut marks between them, or the
 * incident radio communications plan on a landscape page.
 */
class SheetPdf {
  public:
    enum class Kind { Card, Ics205 };

    /** Lays the sheet out on the device's pages; the device's page size is kept. */
    static void Paint(const SheetTable& sheet, Kind kind, QPagedPaintDevice* device);
    /** Writes the sheet as PDF, never leaving a half-written file; a failure names the file. */
    static Result<void> Write(const SheetTable& sheet, Kind kind, const QPageSize& paper,
                              const QString& path);
    /** "A4" or "Letter" (any case) as a page size; none for another name. */
    static std::optional<QPageSize> Paper(const QString& name);
    /** Letter where the system's locale measures in United States units, else A4. */
    static QPageSize DefaultPaper();
};
