// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRectF>

class QPainter;
struct SheetTable;

/**
 * Pocket cards of credit-card size (85.6 by 54 mm): the title, the column
 * headings and a line per channel, the font as large as the card allows.
 * A page holds as many as fit inside a margin, edge to edge, with cut marks
 * outside them.
 */
class CardSheet {
  public:
    static constexpr double kWidthMm = 85.6;
    static constexpr double kHeightMm = 53.98;
    /** Kept free at each edge of the page, where the cut marks go. */
    static constexpr double kPageMarginMm = 10.0;

    /** Cards across and down a page of the given size in millimetres. */
    static int Across(double pageWidthMm) { return fit(pageWidthMm, kWidthMm); }
    static int Down(double pageHeightMm) { return fit(pageHeightMm, kHeightMm); }

    /** Paints a page of cards; the painter's units are device pixels, dotsPerMm of them a mm. */
    static void PaintPage(QPainter& painter, const QRectF& page, double dotsPerMm,
                          const SheetTable& sheet);

  private:
    static int fit(double pageMm, double cardMm) {
        const int n = static_cast<int>((pageMm - 2 * kPageMarginMm) / cardMm);
        return n < 1 ? 1 : n;
    }
    static void paintCard(QPainter& painter, const QRectF& card, double dotsPerMm,
                          const SheetTable& sheet);
};
