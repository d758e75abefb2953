// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ChannelContext.h"

#include <QString>

#include <optional>

class Prompter;

/**
 * Frequencies the user types, one rule for every place that takes them: the
 * channel grid, Channel Edit, Batch Channel Edit and Test Frequency.
 */
namespace ChannelEditing {

/**
 * Checks an entered frequency against the current model and band. Above the
 * model's upper limit it becomes the band's upper edge, below the lower limit
 * the band's lower edge, each with ErrRange; inside the model but outside the
 * band it is kept with OutRange. At most one prompt per entry: none when
 * reported is already set. Prompts are information prompts captioned Caution.
 */
double CheckFrequency(ChannelContext ctx, Prompter& prompter, double mhz, bool reported = false);

/** A checked entry moved onto the raster, as text: CheckFrequency, then SnapFrequency. */
QString CheckedText(ChannelContext ctx, Prompter& prompter, double mhz, bool reported = false);

/**
 * A frequency typed into the channel grid: a text that is no number becomes
 * the band's upper edge with OutRange; then checked and snapped.
 */
QString GridFrequencyText(ChannelContext ctx, Prompter& prompter, const QString& text);

/** What Channel Edit's RX field gives: the RX to show, and the TX, which follows an empty TX. */
struct RxEntry {
    QString rx;
    QString tx;
};

/**
 * Channel Edit's RX entry: checked and snapped; an empty TX field takes the
 * RX. A text that is no number shows ErrRange and gives none: nothing
 * reaches the table.
 */
std::optional<RxEntry> EnterChannelRx(ChannelContext ctx, Prompter& prompter, const QString& rxText,
                                      const QString& txText);

/** Channel Edit's TX entry: checked and snapped; no number shows ErrRange and gives none. */
std::optional<QString> EnterChannelTx(ChannelContext ctx, Prompter& prompter,
                                      const QString& txText);

/**
 * A test frequency cell: checked but not moved onto the raster. A text that
 * is no number leaves the cell empty, without a prompt.
 */
QString TestFrequencyText(ChannelContext ctx, Prompter& prompter, const QString& text);

} // namespace ChannelEditing
