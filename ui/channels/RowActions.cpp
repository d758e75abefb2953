// SPDX-License-Identifier: GPL-3.0-or-later
#include "RowActions.h"

#include "TfChInfo.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <algorithm>

namespace {

/** The clipboard's note of where a copy's places count from: the first row selected. */
const QString kFirstRow = QStringLiteral("application/x-qx7-first-row");

/** The channel list on the clipboard, with the first row of the selection it came from. */
void toClipboard(const QString& text, const std::vector<int>& rows) {
    auto* data = new QMimeData;
    data->setText(text);
    data->setData(kFirstRow, QByteArray::number(*std::min_element(rows.begin(), rows.end())));
    QGuiApplication::clipboard()->setMimeData(data);
}

/** The first row of the selection the clipboard's list came from, when QX7 put it there. */
std::optional<int> firstRowOnClipboard() {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    bool ok = false;
    const int row = data ? data->data(kFirstRow).toInt(&ok) : 0;
    return ok ? std::optional<int>(row) : std::nullopt;
}

} // namespace

RowActions::RowActions(AppContext& ctx, ChannelStore& store, Prompter& prompter,
                       CodeplugDocument& doc)
    : m_commands(ctx, store, prompter, doc) {}

void RowActions::Run(Command command, TfChInfo& table) {
    const std::vector<int> rows = table.SelectedRows();
    switch (command) {
    case Command::Cut:
        if (const QString text = m_commands.Cut(rows); !text.isEmpty())
            toClipboard(text, rows);
        break;
    case Command::Copy:
        if (const QString text = m_commands.Copy(rows); !text.isEmpty())
            toClipboard(text, rows);
        break;
    case Command::Paste:
        if (!rows.empty())
            table.SelectRows(m_commands.Paste(QGuiApplication::clipboard()->text(),
                                              *std::min_element(rows.begin(), rows.end()),
                                              firstRowOnClipboard()));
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
