// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

#include <functional>
#include <vector>

class AppContext;
class ChannelStore;
class ChannelTableModel;
class DropDownEditors;
class FrequencyDelegate;
class Prompter;
class QMimeData;
class QLabel;
class QListWidget;
class QTableView;

/**
 * The channel table window "Channel Information": the grid gvData over the
 * channel store, edited in place in the RX and TX columns and through five
 * drop-down editors placed over the other cells.
 */
class TfChInfo : public QWidget {
    Q_OBJECT

  public:
    TfChInfo(AppContext& ctx, ChannelStore& store, Prompter& prompter, QWidget* parent = nullptr);
    ~TfChInfo() override;

    /** The first showing: translation, None text, columns, rows. */
    void FormShow();
    /** After a language change: translated texts, captions, None and list items in the cells. */
    void RelabelCells();
    /** Ends an in-place edit (committing it) and hides the drop-down editors. */
    void EndEditing();

    /** The channel of the current row (1 when there is none). */
    int CurrentChannel() const;
    /** Makes a cell current, as a click on it does (rows and columns from 1). */
    void SelectCell(int row, int col);
    /** Makes a cell current and shows it, as the arrow keys do (rows and columns from 1). */
    void ShowChannel(int channel, int column);
    /** Places the drop-down editor of the current cell, where one belongs. */
    void ShowCellEditor();
    /** The rows with a selected cell, in order; the current row when none is selected. */
    std::vector<int> SelectedRows() const;
    /** Selects the rows whole and makes the first of them current (rows from 1). */
    void SelectRows(const std::vector<int>& rows);
    /**
     * A drop at pos on the grid's viewport: when data carries rows dragged from
     * the grid, asks to move them there (rowsDropped) and returns true.
     */
    bool DropRows(const QMimeData* data, const QPoint& pos);

    QTableView* Grid() const { return m_grid; }
    ChannelTableModel* Model() const { return m_model; }
    /** Opens the tone picker; tests replace it. */
    std::function<QString()> PickTone;
    /** The width the grid needs: the ten columns plus 30 pixels. */
    int TableWidth() const;

  signals:
    /** The table wants a new height (rows rebuilt). */
    void heightWanted(int height);
    /**
     * A cell's edit was committed, typed or picked (rows and columns from 1);
     * row 0 when a value went to several selected rows at once.
     */
    void committed(int row, int col);
    /** A right click or the menu key: the row commands' menu, at pos on the screen. */
    void contextMenuWanted(const QPoint& pos);
    /** Rows dragged by their channel numbers and dropped before row before. */
    void rowsDropped(const std::vector<int>& rows, int before);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    /** The column list as the language file left it: captions, widths, alignment. */
    QStringList columnLines() const;
    /** Widths from the column list, or kept as they are, wide enough for every text. */
    void fitColumns(bool keepWidths);
    /** Texts a column shows, to give it room for them. */
    QStringList sampleTexts(int col) const;
    void onPressed(int row, int col);

    AppContext& m_ctx;
    ChannelStore& m_store;
    Prompter& m_prompter;
    QTableView* m_grid;
    ChannelTableModel* m_model;
    FrequencyDelegate* m_delegate;
    DropDownEditors* m_editors;
    QLabel* m_lNone;
    QListWidget* m_columnList;
    int m_row = 1;
    int m_col = 1;
};
