// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRectF>

class QPainter;
struct SheetTable;

/**
 * The incident radio communications plan on one landscape page, laid out as
 * the ICS 205 form: the title and blocks 1 to 3 across the top, block 4's
 * table of channels (with blank lines up to sixteen for the planner), then
 * blocks 5 and 6.
 */
class Ics205Sheet {
  public:
    /** Lines of the table at the least, filled or blank. */
    static constexpr int kLines = 16;

    static void PaintPage(QPainter& painter, const QRectF& page, double dotsPerMm,
                          const SheetTable& sheet);
};
