// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChannelTableModel.h"

#include "channels/ChannelEditing.h"
#include "channels/ChannelStore.h"
#include "document/AppContext.h"

#include <QApplication>
#include <QMimeData>
#include <QPalette>

// The constructor caches the store's row count in m_rows. The store's signals number rows from 1
// and model indexes count from 0, so each handler below subtracts one.
ChannelTableModel::ChannelTableModel(AppContext& ctx, ChannelStore& store, Prompter& prompter,
                                     QObject* parent)
    : QAbstractTableModel(parent), m_ctx(ctx), m_store(store), m_prompter(prompter),
      m_rows(store.RowCount()) {
    // m_rows is reread between beginResetModel and endResetModel, so views query rowCount only
    // after the cached count matches the store.
    connect(&m_store, &ChannelStore::rowsReset, this, [this] {
        beginResetModel();
        m_rows = m_store.RowCount();
        endResetModel();
    });
    // The store's rows first..last become model rows first-1..last-1 across every column. For
    // example, rows 3 to 5 repaint model rows 2 to 4.
    connect(&m_store, &ChannelStore::rowsChanged, this, [this](int first, int last) {
        emit dataChanged(index(first - 1, 0), index(last - 1, ChannelStore::kColumns - 1));
    });
    connect(&m_store, &ChannelStore::rowChanged, this, [this](int row) {
        emit dataChanged(index(row - 1, 0), index(row - 1, ChannelStore::kColumns - 1));
    });
}

// m_columns holds captions at 0..kColumns-1, widths from kColumns and alignment codes from
// 2*kColumns; only the header is told to repaint.
void ChannelTableModel::SetColumnList(const QStringList& lines) {
    m_columns = lines;
    emit headerDataChanged(Qt::Horizontal, 0, ChannelStore::kColumns - 1);
}

void ChannelTableModel::SetCaptions(const QStringList& captions) {
    // Three bounds: captions past kColumns are ignored, and if no column list was set yet,
    // m_columns is empty and nothing changes.
    for (int c = 0; c < ChannelStore::kColumns && c < captions.size() && c < m_columns.size(); ++c)
        m_columns[c] = captions[c];
    emit headerDataChanged(Qt::Horizontal, 0, ChannelStore::kColumns - 1);
}

int ChannelTableModel::ColumnWidth(int column) const {
    // For example, with 10 columns, column 2 reads entry 12. A missing entry gives an empty string
    // and so a width of 0.
    return m_columns.value(ChannelStore::kColumns + column).toInt();
}

int ChannelTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : m_rows;
}

int ChannelTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ChannelStore::kColumns;
}

QVariant ChannelTableModel::data(const QModelIndex& index, int role) const {
    // The check uses the store's live row count, not the cached m_rows.
    if (!index.isValid() || index.row() >= m_store.RowCount())
        return {};
    // The store counts rows and columns from 1.
    const int row = index.row() + 1;
    const int col = index.column() + 1;
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return m_store.CellText(row, col);
    case Qt::TextAlignmentRole: {
        // Code 1 aligns left and 3 aligns right; any other code, including a missing entry read as
        // 0, centres horizontally. Every cell is centred vertically.
        const int code = m_columns.value(2 * ChannelStore::kColumns + index.column()).toInt();
        const Qt::Alignment h = code == 1   ? Qt::AlignLeft
                                : code == 3 ? Qt::AlignRight
                                            : Qt::AlignHCenter;
        return QVariant::fromValue(h | Qt::AlignVCenter);
    }
    case Qt::BackgroundRole:
        if (col == ChannelStore::ColChannel)
            return QApplication::palette().button();
        return {};
    default:
        return {};
    }
}

QVariant ChannelTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_columns.value(section);
    if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignCenter);
    return QAbstractTableModel::headerData(section, orientation, role);
}

Qt::ItemFlags ChannelTableModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // Editability is the store's decision, and only the channel column starts a drag. Every index,
    // including the invalid root, accepts drops.
    if (index.isValid() && m_store.IsEditable(index.row() + 1, index.column() + 1))
        f |= Qt::ItemIsEditable;
    if (index.isValid() && index.column() + 1 == ChannelStore::ColChannel)
        f |= Qt::ItemIsDragEnabled;
    return f | Qt::ItemIsDropEnabled;
}

namespace {
const QString kRowsType = QStringLiteral("application/x-qx7-channel-rows");
}

QStringList ChannelTableModel::mimeTypes() const {
    return {kRowsType};
}

QMimeData* ChannelTableModel::mimeData(const QModelIndexList& indexes) const {
    QStringList rows;
    // Several cells of one row give one entry, in the order the indexes came. For example, cells
    // on model rows 0, 0 and 2 give "1,3".
    for (const QModelIndex& index : indexes)
        if (!rows.contains(QString::number(index.row() + 1)))
            rows << QString::number(index.row() + 1);
    auto* data = new QMimeData;
    data->setData(kRowsType, rows.join(',').toLatin1());
    return data;
}

std::vector<int> ChannelTableModel::RowsOf(const QMimeData* data) {
    std::vector<int> rows;
    if (!data || !data->hasFormat(kRowsType))
        return rows;
    // Parts that are not numbers or are below 1 are skipped, so "1,x,0,4" gives {1, 4}.
    for (const QByteArray& part : data->data(kRowsType).split(',')) {
        bool ok = false;
        const int row = part.toInt(&ok);
        if (ok && row > 0)
            rows.push_back(row);
    }
    return rows;
}

bool ChannelTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole || !index.isValid())
        return false;
    const int row = index.row() + 1;
    const int col = index.column() + 1;
    const QString text = value.toString();
    if (text == m_store.CellText(row, col))
        return false; // an edit that changes nothing is no commit
    // The commit goes through ChannelEditing with the context's channels and the prompter;
    // committed then reports the 1-based cell.
    ChannelEditing::CommitCellText(m_ctx.channels(), m_store, m_prompter, row, col, text);
    emit committed(row, col);
    return true;
}
