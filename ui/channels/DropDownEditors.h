// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QStringList>

#include <functional>
#include <vector>

class AppContext;
class ChannelStore;
class QComboBox;
class QKeyEvent;
class QTableView;

/**
 * The five drop-down editors of the channel table, placed over a cell of its
 * grid: the decode and encode tones (cbQT, cbDQT), power (cbfsgl), bandwidth
 * (cbkz) and the yes/no columns (cbHave). An editor starts at its cell's
 * value and commits to the cell it was opened on, wherever the grid moved: a
 * list item when the user picks it, a typed tone when it is confirmed. Esc
 * throws the typing away, the arrow and page keys move the grid (the editor
 * follows) and the wheel does nothing.
 */
class DropDownEditors : public QObject {
    Q_OBJECT

  public:
    /** The editors lie on the grid's viewport. */
    DropDownEditors(AppContext& ctx, ChannelStore& store, QTableView* grid, QObject* parent);

    /** Opens the tone picker. */
    std::function<QString()> PickTone;
    /** The rows with a selected cell, in order; the current row when none is selected. */
    std::function<std::vector<int>()> SelectedRows;
    /** Places the editor of the current cell again, where one belongs. */
    std::function<void()> ShowCurrent;

    /** Places the editor of a cell over it, where one belongs (rows and columns from 1). */
    void Open(int row, int col);
    /** Closes the open editor, committing what was typed into a tone editor, and hides all. */
    void HideAll();
    /** Set while the cells are relabelled after a language change: the editors commit nothing. */
    void SetRelabelling(bool relabelling) { m_relabelling = relabelling; }
    /** From now on nothing the editors say reaches the table: it is being taken down. */
    void Detach();

    /** The tone editors' None text, in the language shown. */
    QString NoneText() const;
    /** The list editors' items, in the language shown. */
    QStringList PowerItems() const;
    QStringList BandwidthItems() const;
    QStringList YesNoItems() const;

  signals:
    /**
     * A cell's edit was committed (rows and columns from 1); row 0 when a
     * value went to several selected rows at once.
     */
    void committed(int row, int col);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QComboBox* makeToneEditor(const char* name);
    QComboBox* makeListEditor(const char* name, const QStringList& list);
    void commitEditor(QComboBox* editor);
    /** Closes the open editor; keepTyping commits what was typed into a tone editor. */
    void closeEditor(bool keepTyping);
    /** An arrow or page key in an editor: the grid moves, the editor follows. */
    void moveFromEditor(const QKeyEvent* key);
    bool editorKey(QComboBox* combo, const QKeyEvent* key);
    QStringList items(const QComboBox* combo) const;

    AppContext& m_ctx;
    ChannelStore& m_store;
    QTableView* m_grid;
    QComboBox* m_cbQT;
    QComboBox* m_cbDQT;
    QComboBox* m_cbfsgl;
    QComboBox* m_cbkz;
    QComboBox* m_cbHave;
    /** The editor placed over a cell, and that cell: it commits there, wherever the grid moved. */
    QComboBox* m_openEditor = nullptr;
    int m_editRow = 0;
    int m_editCol = 0;
    bool m_relabelling = false;
};
