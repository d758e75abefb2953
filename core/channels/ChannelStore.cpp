// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChannelStore.h"

#include "base/Sentences.h"
#include "model/Frequencies.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

ChannelStore::ChannelStore(QObject* parent) : QObject(parent) {}

const QStringList& ChannelStore::ColumnCaptions() {
    // Ten captions, in the order of columns 1 to 10, built once and shared by every call.
    static const QStringList captions{"Channel No.", "RX Frequency", "TX Frequency", "QT/DQT Dec",
                                      "QT/DQT Enc",  "TX Power",     "W/N",          "Scan Add",
                                      "Beat Shift",  "Busy Lockout"};
    return captions;
}

// Maps a 1-based row to its vector index. Row 0 or one past RowCount throws out_of_range, so every
// cell access checks its row.
size_t ChannelStore::index(int row) const {
    if (row < 1 || row > RowCount())
        throw std::out_of_range("channel row out of range");
    return static_cast<size_t>(row - 1);
}

const ChannelStore::Cell& ChannelStore::cell(int row, int col) const {
    // at() throws for columns past 10, while column 0 reaches the unused slot.
    return m_rows[index(row)].cells.at(static_cast<size_t>(col));
}

ChannelStore::Cell& ChannelStore::cell(int row, int col) {
    return m_rows[index(row)].cells.at(static_cast<size_t>(col));
}

bool ChannelStore::IsEditable(int row, int col) const {
    // Only RX is always editable, TX only where its row allows it, and no other column ever.
    return col == ColRx || (col == ColTx && IsTxEditable(row));
}

QStringList ChannelStore::ItemsFor(int col) const {
    switch (col) {
    case ColPower:
        return m_power;
    case ColBandwidth:
        return m_bandwidth;
    case ColScanAdd:
    case ColBeatShift:
    case ColBusyLockout:
        return m_yesNo;
    default:
        // Any other column gets an empty list, so value(i) on it gives an empty text.
        return {};
    }
}

// Only the stored labels change; existing cells keep their texts until RelabelCells or relabel
// rewrites them.
void ChannelStore::SetLabels(const QString& noneText, const QStringList& power,
                             const QStringList& bandwidth, const QStringList& yesNo) {
    m_noneText = noneText;
    m_power = power;
    m_bandwidth = bandwidth;
    m_yesNo = yesNo;
}

void ChannelStore::RelabelCells(const QString& noneText, const QStringList& power,
                                const QStringList& bandwidth, const QStringList& yesNo) {
    // The old None text must be kept before SetLabels replaces it, because relabel finds the tone
    // cells by that exact text.
    const QString oldNone = m_noneText;
    SetLabels(noneText, power, bandwidth, yesNo);
    // allChanged inside the update makes EndUpdate send one rowsChanged(1, RowCount).
    BeginUpdate();
    relabel(oldNone);
    allChanged();
    EndUpdate();
}

// Rows without RX are skipped. Tone cells change only when their text equals oldNone exactly. A
// list cell whose value lies outside its list keeps its old text; for example, power value "1"
// takes the second power item.
void ChannelStore::relabel(const QString& oldNone) {
    for (int row = 1; row <= RowCount(); ++row) {
        if (!IsPresent(row))
            continue;
        for (int col : {ColDecode, ColEncode})
            if (cell(row, col).text == oldNone)
                cell(row, col).text = m_noneText;
        for (int col = ColPower; col <= ColBusyLockout; ++col) {
            const QStringList items = ItemsFor(col);
            const int i = cell(row, col).value.toInt();
            if (i >= 0 && i < items.size())
                cell(row, col).text = items[i];
        }
    }
}

bool ChannelStore::Snapshot::operator==(const Snapshot& other) const {
    // Snapshots with different row counts are never equal.
    if (m_rows.size() != other.m_rows.size())
        return false;
    // Each side's None text maps to empty, so a tone written as None in one language matches the
    // same tone written in another.
    const auto tone = [](const Cell& c, const QString& none) {
        return c.text == none ? QString() : c.text;
    };
    for (size_t r = 0; r < m_rows.size(); ++r) {
        const Row& a = m_rows[r];
        const Row& b = other.m_rows[r];
        if (a.txEditable != b.txEditable)
            return false;
        // List columns compare values only. Tone columns compare value and normalised text.
        // Channel No., RX and TX compare text and value exactly.
        for (int col = ColChannel; col <= kColumns; ++col) {
            const Cell& x = a.cells[static_cast<size_t>(col)];
            const Cell& y = b.cells[static_cast<size_t>(col)];
            // A list cell shows the item at its value in the language of the day.
            const bool same =
                col >= ColPower ? x.value == y.value
                : col == ColDecode || col == ColEncode
                    ? x.value == y.value && tone(x, m_noneText) == tone(y, other.m_noneText)
                    : x == y;
            if (!same)
                return false;
        }
    }
    return true;
}

ChannelStore::Snapshot ChannelStore::TakeSnapshot() const {
    Snapshot snapshot;
    // Only rows and the None text are kept, not the item lists; list texts are rebuilt from values
    // by relabel on restore.
    snapshot.m_rows = m_rows;
    snapshot.m_noneText = m_noneText;
    return snapshot;
}

void ChannelStore::RestoreSnapshot(const Snapshot& snapshot) {
    BeginUpdate();
    // A change in row count is announced as rowsReset rather than a range change.
    if (snapshot.m_rows.size() != m_rows.size())
        m_pendingReset = true;
    m_rows = snapshot.m_rows;
    // Texts of the language the snapshot was taken in show in the language in use.
    relabel(snapshot.m_noneText);
    allChanged();
    EndUpdate();
}

void ChannelStore::ResetRows(int count) {
    BeginUpdate();
    // With the same count the rows are emptied in place. Their Channel No. text is kept and the
    // in-use value and TX flag are cleared, giving a range change. Any other count rebuilds the
    // rows numbered 1..count and gives a reset; a negative count leaves no rows.
    if (RowCount() == count) {
        for (Row& r : m_rows) {
            for (int col = ColRx; col <= kColumns; ++col)
                r.cells[static_cast<size_t>(col)] = Cell{};
            r.cells[ColChannel].value.clear();
            r.txEditable = false;
        }
        allChanged();
    } else {
        m_rows.assign(static_cast<size_t>(std::max(count, 0)), Row{});
        for (int row = 1; row <= count; ++row)
            cell(row, ColChannel).text = QString::number(row);
        m_pendingReset = true;
    }
    EndUpdate();
}

void ChannelStore::setItemCell(int row, int col, int itemIndex) {
    const QStringList items = ItemsFor(col);
    cell(row, col).value = QString::number(itemIndex);
    // An index outside the list still stores the value but shows an empty text.
    cell(row, col).text = itemIndex >= 0 && itemIndex < items.size() ? items[itemIndex] : QString();
}

void ChannelStore::SetChannelRow(int row, const ChannelValues& c) {
    // Every cell but Channel No.'s text is rewritten, and the whole write makes a single
    // changed(row).
    cell(row, ColRx).text = FormatFrequency(c.rx);
    cell(row, ColTx).text = c.tx ? FormatFrequency(*c.tx) : QString();
    // An empty tone is shown as the current None text.
    cell(row, ColDecode).text = c.decodeTone.isEmpty() ? m_noneText : c.decodeTone;
    cell(row, ColEncode).text = c.encodeTone.isEmpty() ? m_noneText : c.encodeTone;
    setItemCell(row, ColPower, ItemOf(c.power));
    setItemCell(row, ColBandwidth, ItemOf(c.bandwidth));
    setItemCell(row, ColScanAdd, ItemOf(c.scanAdd));
    setItemCell(row, ColBeatShift, ItemOf(c.beatShift));
    setItemCell(row, ColBusyLockout, ItemOf(c.busyLockout));
    // The in-use mark "1" is what InUse tests.
    cell(row, ColChannel).value = QStringLiteral("1");
    m_rows[index(row)].txEditable = true;
    changed(row);
}

void ChannelStore::ClearChannel(int row) {
    // Column 1 is left out, so the channel number text stays while its in-use value is cleared.
    for (int col = ColRx; col <= kColumns; ++col)
        cell(row, col) = Cell{};
    cell(row, ColChannel).value.clear();
    m_rows[index(row)].txEditable = false;
    changed(row);
}

std::optional<ChannelValues> ChannelStore::ReadRow(int row) const {
    const QString rxText = cell(row, ColRx).text.trimmed();
    // A blank RX reads as an empty slot, whatever the other cells hold.
    if (rxText.isEmpty())
        return std::nullopt;
    // A frequency text that does not parse throws CodecError, with the row number, the field's
    // word and the text.
    const auto number = [row](const QString& text, Sentences::Key what) {
        bool ok = false;
        const double value = text.toDouble(&ok);
        if (!ok)
            throw CodecError(
                Say(Sentences::ChannelNotNumber, {QString::number(row), Say(what), text}));
        return value;
    };
    ChannelValues c;
    c.rx = number(rxText, Sentences::WordRxFrequency);
    const QString txText = cell(row, ColTx).text.trimmed();
    if (!txText.isEmpty())
        c.tx = number(txText, Sentences::WordTxFrequency);
    // Tone cells showing the current None text read as no tone. List fields come from values, so
    // the shown language does not matter.
    const auto tone = [this](const QString& text) { return text == m_noneText ? QString() : text; };
    c.decodeTone = tone(cell(row, ColDecode).text);
    c.encodeTone = tone(cell(row, ColEncode).text);
    c.power = FromItem<Power>(cell(row, ColPower).value.toInt());
    c.bandwidth = FromItem<Bandwidth>(cell(row, ColBandwidth).value.toInt());
    c.scanAdd = FromItem<YesNo>(cell(row, ColScanAdd).value.toInt());
    c.beatShift = FromItem<YesNo>(cell(row, ColBeatShift).value.toInt());
    c.busyLockout = FromItem<YesNo>(cell(row, ColBusyLockout).value.toInt());
    return c;
}

void ChannelStore::SetCellText(int row, int col, const QString& text) {
    cell(row, col).text = text;
    changed(row);
}

void ChannelStore::SetCellValue(int row, int col, const QString& value) {
    cell(row, col).value = value;
    changed(row);
}

void ChannelStore::SetTxEditable(int row, bool editable) {
    m_rows[index(row)].txEditable = editable;
    changed(row);
}

void ChannelStore::SetAllTxEditable() {
    // Every row is set, empty ones included, under a single notification.
    BeginUpdate();
    for (Row& r : m_rows)
        r.txEditable = true;
    allChanged();
    EndUpdate();
}

void ChannelStore::ArrangeRows(const std::vector<int>& from) {
    // Sorting a copy and checking that it is exactly 1..RowCount rejects duplicates, gaps and a
    // wrong size before anything changes.
    std::vector<int> sorted = from;
    std::sort(sorted.begin(), sorted.end());
    bool each = sorted.size() == m_rows.size();
    for (size_t i = 0; each && i < sorted.size(); ++i)
        each = sorted[i] == static_cast<int>(i + 1);
    if (!each)
        throw std::invalid_argument("an order of the rows names each row once");
    std::vector<Row> rows;
    rows.reserve(m_rows.size());
    // Row n copies the content of row from[n-1]; for example, {3,1,2} moves row 3 into row 1.
    for (int row = 1; row <= RowCount(); ++row) {
        Row r = m_rows[index(from[static_cast<size_t>(row - 1)])];
        r.cells[ColChannel].text = cell(row, ColChannel).text; // the number stays with the slot
        rows.push_back(std::move(r));
    }
    BeginUpdate();
    // Rows are compared before the new rows are assigned, so only rows whose content really
    // differs are marked; if none differ, EndUpdate sends nothing.
    for (int row = 1; row <= RowCount(); ++row) {
        if (!(rows[index(row)] == m_rows[index(row)]))
            changed(row);
    }
    m_rows = std::move(rows);
    EndUpdate();
}

void ChannelStore::BeginUpdate() {
    // Updates nest: only the outermost EndUpdate sends a notification.
    ++m_updateDepth;
}

void ChannelStore::EndUpdate() {
    // If an extra EndUpdate drives the depth below zero, it is set back to 0 and the pending
    // notification is sent.
    if (--m_updateDepth > 0)
        return;
    m_updateDepth = 0;
    // Clearing the range here leaves the next update starting empty.
    const int first = std::exchange(m_dirtyFirst, 0);
    const int last = std::exchange(m_dirtyLast, 0);
    // A pending reset takes precedence over any collected range.
    if (std::exchange(m_pendingReset, false))
        emit rowsReset();
    else if (first > 0)
        emit rowsChanged(first, last);
}

void ChannelStore::changed(int row) {
    // Outside an update the row is announced at once. Inside one the dirty range widens; for
    // example, changed(5) then changed(2) gives 2..5. Zero means no rows, since rows start at 1.
    if (m_updateDepth == 0) {
        emit rowChanged(row);
        return;
    }
    m_dirtyFirst = m_dirtyFirst == 0 ? row : std::min(m_dirtyFirst, row);
    m_dirtyLast = std::max(m_dirtyLast, row);
}

void ChannelStore::allChanged() {
    // Marking the first and last rows spans the whole table. An empty table marks nothing.
    if (RowCount() > 0) {
        changed(1);
        changed(RowCount());
    }
}
