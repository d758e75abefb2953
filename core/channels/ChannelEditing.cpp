// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChannelEditing.h"

#include "ChannelStore.h"
#include "base/Prompter.h"
#include "image/CodecError.h"
#include "model/Frequencies.h"
#include "model/ToneCodes.h"

#include <algorithm>

namespace ChannelEditing {

void CommitCellText(ChannelContext ctx, ChannelStore& store, Prompter& prompter, int row, int col,
                    const QString& text) {
    // Columns other than RX and TX take the text as given, with no check.
    if (col != ChannelStore::ColRx && col != ChannelStore::ColTx) {
        store.SetCellText(row, col, text);
        return;
    }
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        // An empty RX empties the whole row. An empty TX only blanks the TX text and leaves the
        // in-use mark alone.
        if (col == ChannelStore::ColRx)
            store.ClearChannel(row);
        else
            store.SetCellText(row, col, QString());
        return;
    }
    // The stored text is the checked, snapped and formatted frequency, which may have shown a
    // caution on the way.
    store.SetCellText(row, col, GridFrequencyText(ctx, prompter, trimmed));
    // Only an RX committed into a row whose in-use mark is not "1" initialises it; this tests the
    // mark, not whether RX has text.
    if (col == ChannelStore::ColRx && !store.InUse(row))
        InitChannel(store, row);
}

void InitChannel(ChannelStore& store, int row) {
    store.BeginUpdate();
    store.SetCellValue(row, ChannelStore::ColChannel, QStringLiteral("1"));
    // TX is copied from RX only when TX is empty, so RX must already hold its text, as
    // CommitCellText ensures.
    if (store.CellText(row, ChannelStore::ColTx).isEmpty())
        store.SetCellText(row, ChannelStore::ColTx, store.CellText(row, ChannelStore::ColRx));
    // Item indexes into each column's list. With the store's built-in lists, 1 is High for power,
    // 0 is Wide, and 1 is No for the switches.
    const struct {
        int col;
        int item;
    } defaults[] = {
        {ChannelStore::ColPower, 1},       {ChannelStore::ColBandwidth, 0},
        {ChannelStore::ColScanAdd, 1},     {ChannelStore::ColBeatShift, 1},
        {ChannelStore::ColBusyLockout, 1},
    };
    for (int col : {ChannelStore::ColDecode, ChannelStore::ColEncode}) {
        // The tone cells get the store's None text and the value "0".
        store.SetCellText(row, col, store.NoneText());
        store.SetCellValue(row, col, QStringLiteral("0"));
    }
    for (const auto& d : defaults) {
        // A list shorter than the index gives an empty text, while the value still records the
        // index.
        store.SetCellText(row, d.col, store.ItemsFor(d.col).value(d.item));
        store.SetCellValue(row, d.col, QString::number(d.item));
    }
    store.SetTxEditable(row, true);
    store.EndUpdate();
}

bool OffersEditor(const ChannelStore& store, int row, int col) {
    // Rows must lie in 1..RowCount and hold an RX text, and the column must be one of
    // Decode..BusyLockout.
    if (row < 1 || row > store.RowCount() || col <= ChannelStore::ColTx ||
        col > ChannelStore::kColumns || !store.IsPresent(row))
        return false;
    // The encode tone needs a non-blank TX.
    return col != ChannelStore::ColEncode ||
           !store.CellText(row, ChannelStore::ColTx).trimmed().isEmpty();
}

std::vector<int> RowsWithEditor(const ChannelStore& store, const std::vector<int>& rows, int col) {
    std::vector<int> out;
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(out),
                 [&](int row) { return OffersEditor(store, row, col); });
    // Sorting and unique leave each row once, in ascending order.
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

void CommitTone(ChannelStore& store, int row, int col, const QString& text) {
    const QString trimmed = text.trimmed();
    // The comparison with None uses the untrimmed text, while emptiness is tested on the trimmed
    // one.
    const bool none = trimmed.isEmpty() || text == store.NoneText();
    store.SetCellText(row, col, none ? store.NoneText() : ToneCodes::NormalizeToneText(trimmed));
}

void CommitItem(ChannelStore& store, int row, int col, int itemIndex) {
    // The value and text change inside one update, so listeners see a single change.
    store.BeginUpdate();
    store.SetCellValue(row, col, QString::number(itemIndex));
    store.SetCellText(row, col, store.ItemsFor(col).value(itemIndex));
    store.EndUpdate();
}

bool WriteChannelFields(ChannelStore& store, int row, const QString& rxText, const QString& txText,
                        const ChannelValues& settings) {
    if (rxText.trimmed().isEmpty()) {
        store.ClearChannel(row);
        return true;
    }
    // A row whose cells hold no channel the codec takes gives nothing to keep.
    const auto read = Encoded([&] { return store.ReadRow(row); });
    // before is empty both when the row has no RX and when the read gives nothing.
    const std::optional<ChannelValues> before = read ? *read : std::nullopt;
    ChannelValues c = settings;
    // RX comes from the field when it parses, else from the row's old channel; with neither,
    // nothing is written and false is returned.
    if (const auto rx = ParseFrequency(rxText))
        c.rx = *rx;
    else if (before)
        c.rx = before->rx;
    else
        return false;
    // A blank TX removes the transmit frequency. An unparsable TX keeps the old one, or none if
    // there was no old channel.
    if (txText.trimmed().isEmpty())
        c.tx.reset();
    else if (const auto tx = ParseFrequency(txText))
        c.tx = *tx;
    else
        c.tx = before ? before->tx : std::nullopt;
    // SetChannelRow also sets the in-use mark and makes TX editable.
    store.SetChannelRow(row, c);
    return true;
}

} // namespace ChannelEditing
