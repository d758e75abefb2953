// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <optional>
#include <vector>

class AppContext;
class ChannelStore;
class CodeplugDocument;
class Prompter;

/**
 * The channel table's row commands on a selection of rows (numbers from 1, in
 * any order, contiguous or not): copy, cut, paste, delete, insert, move up,
 * move down, move to a place (a drop) and sort by RX frequency. Each keeps
 * every channel whole (frequencies, tones, power, bandwidth, switches, in-use
 * mark), touches no other row, counts as a change when the table changed, and asks
 * before it overwrites or drops a channel in use. The window maps keys, menus
 * and drops onto them; the commands that move rows return where the selected
 * rows are afterwards.
 */
class RowCommands {
  public:
    RowCommands(AppContext& ctx, ChannelStore& store, Prompter& prompter, CodeplugDocument& doc);

    /**
     * Copy: the channels in use among rows as a CSV channel list with its
     * header, each at its own channel number; only the header when none is.
     * A paste of it keeps each row's place relative to the first selected row.
     */
    QString Copy(const std::vector<int>& rows) const;
    /** Cut: Copy, then Delete. */
    QString Cut(const std::vector<int>& rows);
    /** Delete: the rows become empty. */
    void Delete(const std::vector<int>& rows);
    /**
     * Paste: a channel list (CSV or a spreadsheet's tab-separated cells, with
     * a header line) fills the channels from firstRow down, each keeping its
     * place relative to the first: reference is the channel number that lands
     * on firstRow (the first row of the copied selection, which may have been
     * empty), else the list's lowest Location. So a cut pasted in place
     * changes nothing and an empty row of the selection stays empty. By the
     * rules and questions of Import CSV (a list whose numbers the radio does
     * not have is offered in its order); asks Overwrite when channels in use
     * would be overwritten. Returns the rows written, none when nothing was
     * pasted.
     */
    std::vector<int> Paste(const QString& text, int firstRow,
                           std::optional<int> reference = std::nullopt);
    /**
     * Insert: an empty channel at row; the rows from it down move one down and
     * the last row's channel drops off, after InsertLast when it is in use.
     * Returns whether the channel was inserted.
     */
    bool Insert(int row);
    /** Move Up: each selected row changes place with the unselected row above it. */
    std::vector<int> MoveUp(const std::vector<int>& rows);
    /** Move Down: each selected row changes place with the unselected row below it. */
    std::vector<int> MoveDown(const std::vector<int>& rows);
    /**
     * A drop: the rows, in their order, go before row before (one past the
     * last row for the end); the other rows keep their order.
     */
    std::vector<int> MoveTo(const std::vector<int>& rows, int before);
    /**
     * Sort by RX Frequency: the channels in use take the rows in use in
     * order of their RX frequency (equal ones keep their order); empty rows
     * stay where they are.
     */
    void SortByRx();

  private:
    /** The rows, sorted, each once, those outside the table left out. */
    std::vector<int> valid(const std::vector<int>& rows) const;
    /** The table in the order order gives (row n takes row order[n - 1]); a change when it moved.
     */
    void arrange(const std::vector<int>& order);
    std::vector<int> identity() const;
    /** Move Up (by -1) or Down (by 1). */
    std::vector<int> shift(const std::vector<int>& rows, int by);

    AppContext& m_ctx;
    ChannelStore& m_store;
    Prompter& m_prompter;
    CodeplugDocument& m_doc;
};
