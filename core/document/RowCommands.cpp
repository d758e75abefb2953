// SPDX-License-Identifier: GPL-3.0-or-later
#include "RowCommands.h"

#include "AppContext.h"
#include "ChannelListImport.h"
#include "CodeplugDocument.h"
#include "base/Prompter.h"
#include "base/Sentences.h"
#include "channels/BatchFill.h"
#include "channels/ChannelStore.h"
#include "format/CodeplugCsv.h"
#include "model/TMacType.h"

#include <algorithm>
#include <numeric>

// Applies row commands to a ChannelStore and marks the CodeplugDocument changed through Touch when
// a command alters rows. Selections are first normalised by valid(). Reordering commands build a
// permutation (order[n-1] is the old row that new row n takes) and hand it to arrange(), which
// skips the identity order. Copy and Paste go through the CSV format, Paste through the Import CSV
// checks, and questions go through the Prompter. Changes to several rows are bracketed by
// BeginUpdate and EndUpdate on the store.
RowCommands::RowCommands(AppContext& ctx, ChannelStore& store, Prompter& prompter,
                         CodeplugDocument& doc)
    : m_ctx(ctx), m_store(store), m_prompter(prompter), m_doc(doc) {}

std::vector<int> RowCommands::valid(const std::vector<int>& rows) const {
    std::vector<int> out;
    // Example with 10 rows: {5, 2, 5, 0, 11} gives {2, 5}.
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(out),
                 [this](int row) { return row >= 1 && row <= m_store.RowCount(); });
    std::sort(out.begin(), out.end());
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

std::vector<int> RowCommands::identity() const {
    std::vector<int> order(static_cast<size_t>(m_store.RowCount()));
    // The order [1, 2, ..., RowCount], under which no row moves.
    std::iota(order.begin(), order.end(), 1);
    return order;
}

void RowCommands::arrange(const std::vector<int>& order) {
    // An order that moves nothing leaves the document untouched.
    if (order == identity())
        return;
    m_store.ArrangeRows(order);
    m_doc.Touch();
}

QString RowCommands::Copy(const std::vector<int>& rows) const {
    // The vector spans the whole table so that each channel sits at its own number; rows that are
    // not selected, or not in use, stay nullopt.
    std::vector<std::optional<ChannelValues>> channels(static_cast<size_t>(m_store.RowCount()));
    for (int row : valid(rows)) {
        try {
            channels[static_cast<size_t>(row - 1)] = m_store.ReadRow(row);
        } catch (const CodecError& e) {
            m_prompter.ShowPrompt(m_ctx.texts().Confirmation,
                                  Say(Sentences::CannotCopy, {e.message()}), Prompt::kInfo);
            return {};
        }
    }
    return QString::fromUtf8(CodeplugCsv::Write(channels));
}

QString RowCommands::Cut(const std::vector<int>& rows) {
    QString text = Copy(rows);
    // A successful Copy always has at least the header, so Delete is skipped only when Copy
    // failed.
    if (!text.isEmpty())
        Delete(rows);
    return text;
}

void RowCommands::Delete(const std::vector<int>& rows) {
    const std::vector<int> targets = valid(rows);
    m_store.BeginUpdate();
    for (int row : targets) {
        // Rows that are neither in use nor TX-editable are already empty and are skipped, so they
        // do not count as a change.
        if (m_store.IsPresent(row) || m_store.IsTxEditable(row)) {
            m_store.ClearChannel(row);
            m_doc.Touch();
        }
    }
    m_store.EndUpdate();
}

std::vector<int> RowCommands::Paste(const QString& text, int firstRow,
                                    std::optional<int> reference) {
    if (firstRow < 1 || firstRow > m_store.RowCount())
        return {};
    const QByteArray csv = text.toUtf8();
    if (!reference)
        reference = CodeplugCsv::FirstLocation(csv);
    ChannelListImport::Outcome result;
    ChannelListImport list(m_ctx.texts(), m_prompter);
    const ChannelListImport::Source clipboard{Say(Sentences::ActPaste),
                                              Say(Sentences::SourceClipboard)};
    const TMacType& model = *m_ctx.all().CurrentModel;
    // Each channel keeps its place among the others; a list without Location goes in order.
    const auto parsed = reference
                            ? list.Read(csv, model, clipboard, ChannelListImport::InvalidLines::Ask,
                                        std::nullopt, result, firstRow - *reference)
                            : list.Read(csv, model, clipboard, ChannelListImport::InvalidLines::Ask,
                                        firstRow, result);
    if (!parsed)
        return {};
    std::vector<int> written;
    // parsed->channels is indexed by row - 1, so written lists the filled rows in ascending order.
    for (size_t i = 0; i < parsed->channels.size(); ++i)
        if (parsed->channels[i])
            written.push_back(static_cast<int>(i) + 1);
    // The overwrite question covers the span from the first to the last row written.
    if (written.empty() || !ChannelEditing::ConfirmOverwrite(m_ctx.channels(), m_store, m_prompter,
                                                             written.front(), written.back()))
        return {};
    m_store.BeginUpdate();
    for (int row : written)
        m_store.SetChannelRow(row, *parsed->channels[static_cast<size_t>(row - 1)]);
    m_store.EndUpdate();
    m_doc.Touch();
    return written;
}

bool RowCommands::Insert(int row) {
    const int last = m_store.RowCount();
    if (row < 1 || row > last)
        return false;
    // When the last row is in use, the user is asked first; any answer other than Yes leaves the
    // table as it was.
    if (m_store.IsPresent(last) &&
        m_prompter.ShowPrompt(m_ctx.texts().Confirmation, m_ctx.texts().InsertLast.arg(last),
                              Prompt::kYesNo) != Prompt::kYes)
        return false;
    // The last row goes to row and is emptied there; the rows between move down.
    std::vector<int> order = identity();
    // Example with 5 rows and insert at 2: the order becomes [1, 5, 2, 3, 4], so old row 5 moves
    // to row 2, where it is cleared.
    std::rotate(order.begin() + row - 1, order.end() - 1, order.end());
    m_store.BeginUpdate();
    arrange(order);
    m_store.ClearChannel(row);
    m_store.EndUpdate();
    // Touch is called even when arrange already touched, because clearing alone is a change.
    m_doc.Touch();
    return true;
}

std::vector<int> RowCommands::MoveUp(const std::vector<int>& rows) {
    return shift(rows, -1);
}

std::vector<int> RowCommands::MoveDown(const std::vector<int>& rows) {
    return shift(rows, 1);
}

std::vector<int> RowCommands::shift(const std::vector<int>& rows, int by) {
    const int count = m_store.RowCount();
    std::vector<int> order = identity();
    // Flags are indexed by row number; the size count + 2 leaves room for index 0 and index count
    // + 1.
    std::vector<bool> selected(static_cast<size_t>(count) + 2, false);
    for (int row : valid(rows))
        selected[static_cast<size_t>(row)] = true;
    // From the side the rows move to: a selected row at the edge, or next to
    // one that stays, stays too.
    for (int k = 0; k < count; ++k) {
        // Rows are visited starting from the edge they move toward: from row 1 for up and from the
        // last row for down.
        const int pos = by < 0 ? 1 + k : count - k;
        const int to = pos + by;
        // A row stays when it is unselected, when its target is off the table, or when its target
        // is a selected row that did not move.
        if (to < 1 || to > count || !selected[static_cast<size_t>(pos)] ||
            selected[static_cast<size_t>(to)])
            continue;
        std::swap(order[static_cast<size_t>(pos - 1)], order[static_cast<size_t>(to - 1)]);
        selected[static_cast<size_t>(pos)] = false;
        // The flag moves with the row. Example: {1, 3} moved up in 5 rows gives row 1 staying and
        // row 3 swapping with 2, so the order is [1, 3, 2, 4, 5] and the result is {1, 2}.
        selected[static_cast<size_t>(to)] = true;
    }
    arrange(order);
    std::vector<int> now;
    for (int row = 1; row <= count; ++row)
        if (selected[static_cast<size_t>(row)])
            now.push_back(row);
    return now;
}

std::vector<int> RowCommands::MoveTo(const std::vector<int>& rows, int before) {
    const std::vector<int> moved = valid(rows);
    if (moved.empty())
        return {};
    std::vector<int> order;
    std::vector<int> rest;
    for (int row : identity())
        if (!std::binary_search(moved.begin(), moved.end(), row))
            rest.push_back(row);
    const auto place =
        std::count_if(rest.begin(), rest.end(), [before](int r) { return r < before; });
    order.insert(order.end(), rest.begin(), rest.begin() + place);
    order.insert(order.end(), moved.begin(), moved.end());
    // Example with 5 rows: {2, 4} before 1 gives [2, 4, 1, 3, 5] and returns {1, 2}; before 6
    // gives [1, 3, 5, 2, 4] and returns {4, 5}.
    order.insert(order.end(), rest.begin() + place, rest.end());
    arrange(order);
    std::vector<int> now(moved.size());
    std::iota(now.begin(), now.end(), static_cast<int>(place) + 1);
    return now;
}

void RowCommands::SortByRx() {
    std::vector<int> inUse;
    for (int row = 1; row <= m_store.RowCount(); ++row)
        if (m_store.IsPresent(row))
            inUse.push_back(row);
    std::vector<int> sorted = inUse;
    const auto rx = [this](int row) {
        // The RX cell text is parsed as a number; text that does not parse gives 0 and sorts
        // first.
        return m_store.CellText(row, ChannelStore::ColRx).trimmed().toDouble();
    };
    std::stable_sort(sorted.begin(), sorted.end(), [&rx](int a, int b) { return rx(a) < rx(b); });
    std::vector<int> order = identity();
    for (size_t i = 0; i < inUse.size(); ++i)
        order[static_cast<size_t>(inUse[i] - 1)] = sorted[i];
    arrange(order);
}
