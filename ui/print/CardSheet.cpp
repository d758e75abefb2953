// SPDX-License-Identifier: GPL-3.0-or-later
#include "CardSheet.h"

#include "SheetFont.h"

#include "document/SheetTable.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace {

constexpr double kInnerMarginMm = 2.5;
constexpr double kGapMm = 1.2;       // between two columns
constexpr double kLongestLineMm = 4; // a line's height with few channels
constexpr double kCutMarkMm = 6;
constexpr double kCutGapMm = 1.5; // between the cards' edge and a cut mark
// This column gets left alignment and the width left over; every other column is centred and keeps
// its natural width.
constexpr int kName = 1;          // the column that takes the room left

// The widest text of each column, the heading's included, at the painter's font.
std::vector<double> naturalWidths(const QPainter& painter, const SheetTable& sheet) {
    // Headings are measured in bold because paintCard draws them with the bold title font.
    const QFontMetricsF metrics(painter.font(), painter.device());
    QFont bold = painter.font();
    bold.setBold(true);
    const QFontMetricsF headings(bold, painter.device());
    std::vector<double> widths(sheet.columns.size(), 0.0);
    for (qsizetype c = 0; c < sheet.columns.size(); ++c) {
        widths[c] = headings.horizontalAdvance(sheet.columns[c]);
        for (const QStringList& row : sheet.rows)
            widths[c] = std::max(widths[c], metrics.horizontalAdvance(row.value(c)));
        // The 1.03 factor adds 3% to each width.
        widths[c] *= 1.03; // room for the rounding of glyph positions
    }
    return widths;
}

} // namespace

void CardSheet::PaintPage(QPainter& painter, const QRectF& page, double dotsPerMm,
                          const SheetTable& sheet) {
    // The cards sit edge to edge, centred on the page. On A4 (210 by 297 mm), Across is (210 - 20)
    // / 85.6 = 2 and Down is (297 - 20) / 53.98 = 5, giving 10 cards with 19.4 mm left and right
    // of them.
    const int across = Across(page.width() / dotsPerMm);
    const int down = Down(page.height() / dotsPerMm);
    const double w = kWidthMm * dotsPerMm;
    const double h = kHeightMm * dotsPerMm;
    const QPointF origin(page.left() + (page.width() - across * w) / 2,
                         page.top() + (page.height() - down * h) / 2);
    for (int row = 0; row < down; ++row)
        for (int col = 0; col < across; ++col)
            paintCard(painter, QRectF(origin + QPointF(col * w, row * h), QSizeF(w, h)), dotsPerMm,
                      sheet);

    // Cut marks in the margin, in line with every edge between and around the cards.
    painter.save();
    painter.setPen(QPen(Qt::black, 0.15 * dotsPerMm));
    const double gap = kCutGapMm * dotsPerMm;
    const double mark = kCutMarkMm * dotsPerMm;
    const double right = origin.x() + across * w;
    const double bottom = origin.y() + down * h;
    // There are across + 1 vertical marks above and below the grid, and down + 1 horizontal marks
    // left and right. Each is 6 mm long and starts 1.5 mm from the cards, so it never touches a
    // card.
    for (int col = 0; col <= across; ++col) {
        const double x = origin.x() + col * w;
        painter.drawLine(QPointF(x, origin.y() - gap - mark), QPointF(x, origin.y() - gap));
        painter.drawLine(QPointF(x, bottom + gap), QPointF(x, bottom + gap + mark));
    }
    for (int row = 0; row <= down; ++row) {
        const double y = origin.y() + row * h;
        painter.drawLine(QPointF(origin.x() - gap - mark, y), QPointF(origin.x() - gap, y));
        painter.drawLine(QPointF(right + gap, y), QPointF(right + gap + mark, y));
    }
    painter.restore();
}

void CardSheet::paintCard(QPainter& painter, const QRectF& card, double dotsPerMm,
                          const SheetTable& sheet) {
    painter.save();
    painter.setPen(QPen(Qt::lightGray, 0.1 * dotsPerMm));
    painter.drawRect(card);
    const QRectF inner = card.adjusted(kInnerMarginMm * dotsPerMm, kInnerMarginMm * dotsPerMm,
                                       -kInnerMarginMm * dotsPerMm, -kInnerMarginMm * dotsPerMm);
    // The title, the headings and the channels share the height.
    const int lines = static_cast<int>(sheet.rows.size()) + 2;
    const double line = std::min(inner.height() / lines, kLongestLineMm * dotsPerMm);
    double pixels = line * 0.78;
    const double gap = kGapMm * dotsPerMm;
    const double gaps = gap * std::max<qsizetype>(0, sheet.columns.size() - 1);

    // The font shrinks until every column fits beside the others.
    painter.setFont(SheetFont::Sized(pixels, false));
    std::vector<double> widths = naturalWidths(painter, sheet);
    double total = gaps;
    for (double w : widths)
        total += w;
    // This is one proportional step. For example, 4 columns with 3.6 mm of gaps, measuring 110 mm
    // in an 80.6 mm card, scale the font by 77 / 106.4 ≈ 0.72. The widths are then measured again,
    // and text still too wide is elided when painted.
    if (total > inner.width()) {
        pixels *= (inner.width() - gaps) / (total - gaps);
        painter.setFont(SheetFont::Sized(pixels, false));
        widths = naturalWidths(painter, sheet);
        total = gaps;
        for (double w : widths)
            total += w;
    }
    // The room left over goes to column kName only when the table has a second column.
    if (widths.size() > kName)
        widths[kName] += std::max(0.0, inner.width() - total);

    painter.setPen(Qt::black);
    painter.setFont(SheetFont::Sized(pixels, true));
    painter.drawText(QRectF(inner.left(), inner.top(), inner.width(), line),
                     Qt::AlignLeft | Qt::AlignVCenter, sheet.title);
    // Each cell is elided to its own width, and x moves on by that width plus the gap between
    // columns.
    const auto paintRow = [&](const QStringList& texts, double top) {
        double x = inner.left();
        for (size_t c = 0; c < widths.size(); ++c) {
            const QRectF cell(x, top, widths[c], line);
            const Qt::Alignment align = c == kName ? Qt::AlignLeft : Qt::AlignHCenter;
            const QFontMetricsF metrics(painter.font(), painter.device());
            painter.drawText(cell, align | Qt::AlignVCenter,
                             metrics.elidedText(texts.value(c), Qt::ElideRight, widths[c]));
            x += widths[c] + gap;
        }
    };
    // The headings take the second line while the bold font from the title is still set; the rule
    // below them is also where the first channel starts.
    paintRow(sheet.columns, inner.top() + line);
    painter.setPen(QPen(Qt::black, 0.1 * dotsPerMm));
    painter.drawLine(QPointF(inner.left(), inner.top() + 2 * line),
                     QPointF(inner.right(), inner.top() + 2 * line));
    // The normal font comes back only for the channel lines.
    painter.setFont(SheetFont::Sized(pixels, false));
    double top = inner.top() + 2 * line;
    for (const QStringList& row : sheet.rows) {
        paintRow(row, top);
        top += line;
    }
    painter.restore();
}
