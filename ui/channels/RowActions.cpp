// SPDX-License-Identifier: GPL-3.0-or-later
#include "RowActions.h"

#include "TfChInfo.h"

#include <QClipboard>
#include <QGuiApplication>

RowActions::RowActions(AppContext& ctx, ChannelStore& store, Prompter& prompter,
                       CodeplugDocument& doc)
    : m_commands(ctx, store, prompter, doc) {}

void RowActions::Run(Command command, TfChInfo& table) {
    const std::vector<int> rows = table.SelectedRows();
    switch (command) {
    case Command::Cut:
        if (const QString text = m_commands.Cut(rows); !text.isEmpty())
            QGuiApplication::clipboard()->setText(text);
        break;
    case Command::Copy:
        if (const QString text = m_commands.Copy(rows); !text.isEmpty())
            QGuiApplication::clipboard()->setText(text);
        break;
    case Command::Paste:
        if (!rows.empty())
            table.SelectRows(m_commands.Paste(QGuiApplication::clipboard()->text(), rows.front()));
        break;
    case Command::Delete:
        m_commands.Delete(rows);
        break;
    case Command::Insert:
        if (!rows.empty() && m_commands.Insert(rows.front()))
            table.SelectRows({rows.front()});
        break;
    case Command::MoveUp:
        table.SelectRows(m_commands.MoveUp(rows));
        break;
    case Command::MoveDown:
        table.SelectRows(m_commands.MoveDown(rows));
        break;
    case Command::SortByRx:
        m_commands.SortByRx();
        break;
    }
}

void RowActions::Drop(TfChInfo& table, const std::vector<int>& rows, int before) {
    table.SelectRows(m_commands.MoveTo(rows, before));
}
