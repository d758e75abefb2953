// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "document/RowCommands.h"

#include <vector>

class TfChInfo;

/**
 * The row commands as the channel table offers them: on the rows selected in
 * the grid, with the clipboard, and the moved rows selected afterwards.
 */
class RowActions {
  public:
    enum class Command { Cut, Copy, Paste, Delete, Insert, MoveUp, MoveDown, SortByRx };

    RowActions(AppContext& ctx, ChannelStore& store, Prompter& prompter, CodeplugDocument& doc);

    void Run(Command command, TfChInfo& table);
    /** Rows dragged to another place in the table. */
    void Drop(TfChInfo& table, const std::vector<int>& rows, int before);

  private:
    RowCommands m_commands;
};
