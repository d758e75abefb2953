// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "FrequencyEntry.h"
#include "image/TBWriteRead.h"

#include <QString>

#include <vector>

class ChannelStore;
class Prompter;

/** What the user enters into channels: checked, snapped and formatted. */
namespace ChannelEditing {

/**
 * A cell text committed in the channel table: marks the codeplug changed and,
 * for the RX and TX columns, checks, snaps and formats the frequency. An empty
 * RX empties the row; an empty TX leaves the channel without transmit
 * frequency; the first RX of an empty row initialises it.
 */
void CommitCellText(ChannelContext ctx, ChannelStore& store, Prompter& prompter, int row, int col,
                    const QString& text);

/**
 * A row's first RX frequency: marks it in use, copies RX into an empty TX and
 * writes None, None, High, Wide, No, No, No.
 */
void InitChannel(ChannelStore& store, int row);

/**
 * Whether a drop-down editor is offered on a cell: on the tone, power,
 * bandwidth and switch columns of a row that holds a channel, and on its
 * encode tone only when it has a TX frequency.
 */
bool OffersEditor(const ChannelStore& store, int row, int col);

/**
 * Several rows at once: those of rows on which col offers its editor, so that
 * a value chosen there goes to each of them (and no empty row gets one).
 */
std::vector<int> RowsWithEditor(const ChannelStore& store, const std::vector<int>& rows, int col);

/** A tone editor's text committed: empty or None gives None, else the normalised tone. */
void CommitTone(ChannelStore& store, int row, int col, const QString& text);

/** A list editor's item committed: the index as value, the item as text. */
void CommitItem(ChannelStore& store, int row, int col, int itemIndex);

/**
 * Channel Edit's write-back: the row becomes the channel its fields show, with
 * the tones, power, bandwidth and switches of settings. An empty RX empties
 * the row. A frequency field that does not read as a number never reaches the
 * table: the row keeps that frequency, and a row without a readable RX is left
 * alone. Returns whether the row was written or emptied.
 */
bool WriteChannelFields(ChannelStore& store, int row, const QString& rxText, const QString& txText,
                        const ChannelValues& settings);

} // namespace ChannelEditing
