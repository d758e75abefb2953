// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ics205Sheet.h"

#include "SheetFont.h"

#include "document/Ics205Plan.h"
#include "document/SheetTable.h"

#include <QPainter>

#include <algorithm>
#include <array>

namespace {

// The columns' shares of the table's width, in the form's order.
constexpr std::array<double, Ics205Plan::kColumns> kShares = {5, 11, 13,  12, 9, 4.5,
                                                              7, 9,  4.5, 7,  6, 12};
// Heights, in millimetres, of the form's fixed parts; the table gets whatever the page has left
// between them.
constexpr double kTopMm = 22;          // the title and blocks 1 to 3
constexpr double kHeadingMm = 11;      // the table's column headings
constexpr double kInstructionsMm = 22; // block 5
constexpr double kPreparedMm = 9;      // block 6
constexpr double kLongestLineMm = 7;
constexpr double kPaddingMm = 1;

// A box of the form with its text at the top left, wrapped inside.
void box(QPainter& painter, const QRectF& rect, const QString& text, double padding,
         Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop) {
    painter.drawRect(rect);
    painter.drawText(rect.adjusted(padding, padding, -padding, -padding), align | Qt::TextWordWrap,
                     text);
}

} // namespace

// The page is built top to bottom: the title and the blocks across the top, the block-4 line, the
// headings and rows, then blocks 5 and 6 and the form's name. Each part starts where the one above
// it ends.
void Ics205Sheet::PaintPage(QPainter& painter, const QRectF& page, double dotsPerMm,
                            const SheetTable& sheet) {
    using P = Ics205Plan;
    painter.save();
    painter.setPen(QPen(Qt::black, 0.25 * dotsPerMm));
    const double pad = kPaddingMm * dotsPerMm;
    const double body = 2.6 * dotsPerMm; // the form's small print

    // The title, then blocks 1 to 3 across the top.
    const double top = kTopMm * dotsPerMm;
    const QRectF title(page.left(), page.top(), page.width() * 0.3, top);
    painter.setFont(SheetFont::Sized(3.6 * dotsPerMm, true));
    box(painter, title, sheet.title, pad, Qt::AlignCenter);
    painter.setFont(SheetFont::Sized(body, false));
    // Each block from Incident to Period takes an equal third of the width the title leaves, which
    // is 70% of the page.
    const double third = (page.width() - title.width()) / 3;
    for (int b = P::Incident; b <= P::Period; ++b)
        box(painter, QRectF(title.right() + (b - P::Incident) * third, page.top(), third, top),
            sheet.about.value(b), pad);

    // Block 4: the table, each row as tall as the page allows.
    const double below = (kInstructionsMm + kPreparedMm) * dotsPerMm;
    const double heading = kHeadingMm * dotsPerMm;
    const double blockLine = 5 * dotsPerMm;
    // At least kLines rows are drawn, blank where there is no data; more rows than that make every
    // row shorter instead.
    const int lines = std::max(kLines, static_cast<int>(sheet.rows.size()));
    const double tableTop = page.top() + top + blockLine;
    // A row is at most 7 mm, or less when the rows, the headings and blocks 5 and 6 would not
    // otherwise fit above the page bottom.
    const double line =
        std::min(kLongestLineMm * dotsPerMm, (page.bottom() - below - tableTop - heading) / lines);
    painter.setFont(SheetFont::Sized(body, true));
    box(painter, QRectF(page.left(), page.top() + top, page.width(), blockLine),
        sheet.about.value(P::ChannelUse), pad, Qt::AlignLeft | Qt::AlignVCenter);
    // The shares add up to 100, so each is the percentage of the page width its column takes; for
    // example, the first column is 5%.
    double shares = 0;
    for (double s : kShares)
        shares += s;
    std::array<double, P::kColumns> widths{};
    for (int c = 0; c < P::kColumns; ++c)
        widths[c] = page.width() * kShares[c] / shares;
    const auto paintRow = [&](const QStringList& texts, double y, double height) {
        double x = page.left();
        for (int c = 0; c < P::kColumns; ++c) {
            const QRectF cell(x, y, widths[c], height);
            painter.drawRect(cell);
            painter.drawText(cell.adjusted(pad, 0, -pad, 0), Qt::AlignCenter | Qt::TextWordWrap,
                             texts.value(c));
            x += widths[c];
        }
    };
    painter.setFont(SheetFont::Sized(body * 0.9, true));
    paintRow(sheet.columns, tableTop, heading);
    // Row text is at most half a row tall, so rows squeezed by many channels also get smaller
    // text.
    painter.setFont(SheetFont::Sized(std::min(body, line * 0.5), false));
    double y = tableTop + heading;
    for (int r = 0; r < lines; ++r) {
        // A blank row is an empty list, so every cell is drawn as an empty box.
        paintRow(r < static_cast<int>(sheet.rows.size()) ? sheet.rows[r] : QStringList(), y, line);
        y += line;
    }

    // Blocks 5 and 6 below it.
    painter.setFont(SheetFont::Sized(body, false));
    // Blocks 5 and 6 follow the last row rather than the page bottom, so they rise when the rows
    // are shorter than 7 mm would allow.
    const QRectF instructions(page.left(), y, page.width(), kInstructionsMm * dotsPerMm);
    box(painter, instructions, sheet.about.value(P::Instructions), pad);
    box(painter, QRectF(page.left(), instructions.bottom(), page.width(), kPreparedMm * dotsPerMm),
        sheet.about.value(P::PreparedBy), pad, Qt::AlignLeft | Qt::AlignVCenter);
    painter.setFont(SheetFont::Sized(body, true));
    // The form's name is placed in the 5 mm band below block 6.
    painter.drawText(QRectF(page.left(), instructions.bottom() + kPreparedMm * dotsPerMm,
                            page.width(), 5 * dotsPerMm),
                     Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("ICS 205"));
    painter.restore();
}
