// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>
#include <QStringList>

#include <vector>

class AppContext;
class ChannelStore;
class Prompter;

/**
 * The channel grid's view of the channel store: ten columns, one row per
 * channel slot. A text typed into an RX or TX cell is committed through the
 * store's commit path, and only when it differs from the cell's text.
 */
class ChannelTableModel : public QAbstractTableModel {
    Q_OBJECT

  public:
    ChannelTableModel(AppContext& ctx, ChannelStore& store, Prompter& prompter,
                      QObject* parent = nullptr);

    /** Captions (lines 1-10), widths (11-20) and alignment codes (21-30). */
    void SetColumnList(const QStringList& lines);
    /** New captions (lines 1-10) only: the widths and alignment stay. */
    void SetCaptions(const QStringList& captions);
    int ColumnWidth(int column) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    /** Rows are dragged by their channel numbers; the rows dragged go with the drag. */
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    /** The rows a drag from the grid carries; none for anything else. */
    static std::vector<int> RowsOf(const QMimeData* data);

  signals:
    /** A typed text was committed to the cell (rows and columns from 1). */
    void committed(int row, int col);

  private:
    AppContext& m_ctx;
    ChannelStore& m_store;
    Prompter& m_prompter;
    QStringList m_columns;
    int m_rows = 0;
};
