// SPDX-License-Identifier: GPL-3.0-or-later
#include "TfChInfo.h"

#include "ChannelTableModel.h"
#include "DropDownEditors.h"
#include "FrequencyDelegate.h"
#include "channels/ChannelStore.h"
#include "document/AppContext.h"
#include "translation/FormTranslator.h"
#include "widgets/DialogParts.h"
#include "widgets/FontFit.h"
#include "widgets/Tags.h"

#include <algorithm>

#include <QApplication>
#include <QDropEvent>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Minimum pixel heights of the header and of a row; a larger font can raise both.
constexpr int kHeaderHeight = 35;
constexpr int kRowHeight = 20;
// Pixels per channel in the height the window asks for; 16 channels ask for 480.
constexpr int kRowPixelsForHeight = 30;

// The column list after the captions: each column's width, then its alignment.
const char* const kColumnLayout[] = {
    "80", "90", "90", "80", "80", "70", "70", "70", "70", "80",
    "2",  "3",  "3",  "3",  "3",  "2",  "2",  "2",  "2",  "2",
};

} // namespace

TfChInfo::TfChInfo(AppContext& ctx, ChannelStore& store, Prompter& prompter, QWidget* parent)
    : QWidget(parent), m_ctx(ctx), m_store(store), m_prompter(prompter) {
    setObjectName("fChInfo");
    setWindowTitle("Channel Information");

    m_grid = new QTableView(this);
    m_grid->setObjectName("gvData");
    Tags::Set(m_grid, Tags::kNeverTranslate);
    // The model's commits are forwarded as this widget's committed signal, as are those of the
    // drop-down editors below.
    m_model = new ChannelTableModel(ctx, store, prompter, this);
    connect(m_model, &ChannelTableModel::committed, this, &TfChInfo::committed);
    m_grid->setModel(m_model);
    m_delegate = new FrequencyDelegate(m_grid);
    m_grid->setItemDelegate(m_delegate);
    // Several rows may be selected, for the row commands and for a value set in all of them.
    m_grid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Single cells are selected; SelectedRows reduces them to their rows.
    m_grid->setSelectionBehavior(QAbstractItemView::SelectItems);
    m_grid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                            QAbstractItemView::AnyKeyPressed);
    // Rows are dragged by their channel numbers to another place.
    m_grid->setDragEnabled(true);
    m_grid->setDragDropMode(QAbstractItemView::DragDrop);
    // Drops are taken by the viewport's event filter and turned into rowsDropped, so the default
    // action only decides what the drag source is told.
    m_grid->setDefaultDropAction(Qt::CopyAction);
    m_grid->setDropIndicatorShown(true);
    // Drag and drop events arrive at the viewport, not at the view itself, hence the filter there.
    m_grid->viewport()->installEventFilter(this);
    m_grid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_grid, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
        // A right click outside the selection selects the row clicked.
        const QModelIndex index = m_grid->indexAt(pos);
        // SelectedRows gives rows from 1, so the clicked row is compared as index.row() + 1.
        const std::vector<int> rows = SelectedRows();
        if (index.isValid() && std::find(rows.begin(), rows.end(), index.row() + 1) == rows.end())
            m_grid->setCurrentIndex(index);
        emit contextMenuWanted(m_grid->viewport()->mapToGlobal(pos));
    });
    // Tab leaves the grid instead of moving from cell to cell.
    m_grid->setTabKeyNavigation(false);
    m_grid->verticalHeader()->hide();
    // The heights are minimums: a larger font makes the rows and the header taller.
    m_grid->verticalHeader()->setDefaultSectionSize(
        FontFit::LineHeight(m_grid->fontMetrics(), kRowHeight));
    m_grid->horizontalHeader()->setFixedHeight(
        std::max(kHeaderHeight, m_grid->horizontalHeader()->sizeHint().height()));
    m_grid->horizontalHeader()->setSectionsMovable(false);
    m_grid->horizontalHeader()->setHighlightSections(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_grid);

    // Both widgets stay hidden: m_lNone carries the None text, and m_columnList holds the captions
    // followed by the twenty layout lines, which columnLines reads back after translation.
    m_lNone = new QLabel("None", this);
    m_lNone->setObjectName("lNone");
    m_lNone->hide();
    m_columnList = new QListWidget(this);
    m_columnList->setObjectName("BColText");
    m_columnList->addItems(ChannelStore::ColumnCaptions());
    for (const char* line : kColumnLayout)
        m_columnList->addItem(QString::fromLatin1(line));
    m_columnList->hide();

    m_editors = new DropDownEditors(ctx, store, m_grid, this);
    connect(m_editors, &DropDownEditors::committed, this, &TfChInfo::committed);
    // These callbacks read PickTone only when they run, so a PickTone replaced later, as tests do,
    // still reaches the editors.
    m_editors->PickTone = [this] { return PickTone(); };
    m_editors->SelectedRows = [this] { return SelectedRows(); };
    m_editors->ShowCurrent = [this] { ShowCellEditor(); };

    PickTone = [] { return QString(); };

    connect(m_grid->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) {
                if (!current.isValid())
                    return;
                // The current cell is kept with rows and columns counted from 1, as onPressed and
                // ShowCellEditor expect.
                m_row = current.row() + 1;
                m_col = current.column() + 1;
                ShowCellEditor();
            });
    connect(m_grid, &QTableView::pressed, this, [this](const QModelIndex& index) {
        // A right click asks for the menu, and a click that extends the selection opens no editor.
        if (QApplication::mouseButtons() & Qt::RightButton ||
            QApplication::keyboardModifiers() & (Qt::ShiftModifier | Qt::ControlModifier))
            return;
        onPressed(index.row() + 1, index.column() + 1);
    });
}

// The editors are detached in the destructor body, before Qt destroys the child widgets, the grid
// among them.
TfChInfo::~TfChInfo() {
    m_editors->Detach();
}

// The order matters: translation first, then the translated labels go to the store and the column
// list to the model, then columns are fitted and rows rebuilt. A height is asked for when the rows
// need less than the window has, or the window is shorter than the header: 16 channels in a
// 600-pixel window ask for 480.
void TfChInfo::FormShow() {
    if (m_ctx.all().WindowsTranslated())
        TranslateForm(this, m_ctx.all().AppDir, m_ctx.all().LanguageName, true);
    m_lNone->setText(m_editors->NoneText());
    DialogParts::NameForReader(m_grid, windowTitle());
    m_store.SetLabels(m_editors->NoneText(), m_editors->PowerItems(), m_editors->BandwidthItems(),
                      m_editors->YesNoItems());
    m_model->SetColumnList(columnLines());
    fitColumns(false);
    m_store.ResetRows(m_ctx.all().ChannelCount);
    if (kRowPixelsForHeight * m_ctx.all().ChannelCount < height() || height() < kHeaderHeight)
        emit heightWanted(kRowPixelsForHeight * m_ctx.all().ChannelCount);
}

QStringList TfChInfo::columnLines() const {
    QStringList lines;
    for (int i = 0; i < m_columnList->count(); ++i)
        lines << m_columnList->item(i)->text();
    return lines;
}

void TfChInfo::fitColumns(bool keepWidths) {
    // The listed widths are minimums: each column shows its caption and its texts whole.
    const QFontMetrics header = m_grid->horizontalHeader()->fontMetrics();
    for (int c = 0; c < ChannelStore::kColumns; ++c) {
        // On first showing the widths come from the column list through the model; after a
        // language change the current widths are kept as the minimum.
        const int least = keepWidths ? m_grid->columnWidth(c) : m_model->ColumnWidth(c);
        // Each width is the larger of what the cell texts need, with the listed width as minimum,
        // and what the header caption needs.
        const int width = std::max(
            FontFit::Width(m_grid->fontMetrics(), sampleTexts(c + 1), least),
            FontFit::Width(
                header, {m_model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString()}, 0));
        m_grid->setColumnWidth(c, width);
    }
}

// Columns count from 1 here. The channel column samples its largest number, e.g. "999" for 999
// channels; frequency and tone columns use wide sample texts; the others use their list items.
QStringList TfChInfo::sampleTexts(int col) const {
    switch (col) {
    case ChannelStore::ColChannel:
        return {QString::number(std::max(m_store.RowCount(), m_ctx.all().ChannelCount))};
    case ChannelStore::ColRx:
    case ChannelStore::ColTx:
        return {QStringLiteral("888.88888")};
    case ChannelStore::ColDecode:
    case ChannelStore::ColEncode:
        return {m_editors->NoneText(), QStringLiteral("888.8"), QStringLiteral("D888N")};
    default:
        return m_store.ItemsFor(col);
    }
}

// Thirty pixels on top of the columns' total, as the header's comment gives it.
int TfChInfo::TableWidth() const {
    int width = 30;
    for (int c = 0; c < ChannelStore::kColumns; ++c)
        width += m_grid->columnWidth(c);
    return width;
}

// SetRelabelling frames the whole relabelling, so the editors are told it is under way while the
// store's cells and the captions change.
void TfChInfo::RelabelCells() {
    m_editors->SetRelabelling(true);
    TranslateForm(this, m_ctx.all().AppDir, m_ctx.all().LanguageName, true);
    m_store.RelabelCells(m_editors->NoneText(), m_editors->PowerItems(),
                         m_editors->BandwidthItems(), m_editors->YesNoItems());
    // The captions of the new language; the widths and alignment stay, a
    // column growing only where a text of the new language would be cut.
    m_model->SetCaptions(columnLines());
    fitColumns(true);
    DialogParts::NameForReader(m_grid, windowTitle());
    m_lNone->setText(m_editors->NoneText());
    m_editors->SetRelabelling(false);
}

int TfChInfo::CurrentChannel() const {
    return std::max(1, m_row);
}

void TfChInfo::SelectCell(int row, int col) {
    m_grid->setCurrentIndex(m_model->index(row - 1, col - 1));
    onPressed(row, col);
}

// The open edit is ended and committed before the current cell moves; a column below 1 is treated
// as column 1.
void TfChInfo::ShowChannel(int channel, int column) {
    EndEditing();
    const QModelIndex index = m_model->index(channel - 1, std::max(column, 1) - 1);
    m_grid->setCurrentIndex(index);
    m_grid->scrollTo(index);
}

// RX is always edited in place; TX only on a channel present in the store, with a drop-down editor
// everywhere else.
void TfChInfo::onPressed(int row, int col) {
    m_row = row;
    m_col = col;
    const QModelIndex index = m_model->index(row - 1, col - 1);
    if (col == ChannelStore::ColRx || (col == ChannelStore::ColTx && m_store.IsPresent(row))) {
        m_editors->HideAll();
        m_grid->edit(index);
        return;
    }
    ShowCellEditor();
}

// Each selected cell adds its row, then sorting and unique keep one entry per row: cells in rows
// 3, 3 and 1 give {1, 3}.
std::vector<int> TfChInfo::SelectedRows() const {
    std::vector<int> rows;
    for (const QModelIndex& index : m_grid->selectionModel()->selectedIndexes())
        rows.push_back(index.row() + 1);
    if (rows.empty() && m_grid->currentIndex().isValid())
        rows.push_back(m_grid->currentIndex().row() + 1);
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    return rows;
}

// The current index is set with NoUpdate so it leaves the selection alone; ClearAndSelect then
// replaces the whole selection with the rows given. With no current cell, column 0 is used.
void TfChInfo::SelectRows(const std::vector<int>& rows) {
    if (rows.empty())
        return;
    EndEditing();
    const int col = std::max(m_grid->currentIndex().column(), 0);
    m_grid->selectionModel()->setCurrentIndex(m_model->index(rows.front() - 1, col),
                                              QItemSelectionModel::NoUpdate);
    QItemSelection selection;
    for (int row : rows)
        selection.select(m_model->index(row - 1, 0),
                         m_model->index(row - 1, ChannelStore::kColumns - 1));
    m_grid->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
    m_grid->scrollTo(m_model->index(rows.front() - 1, col));
}

void TfChInfo::ShowCellEditor() {
    m_editors->HideAll();
    m_editors->Open(m_row, m_col);
}

void TfChInfo::EndEditing() {
    m_delegate->Finish();
    m_editors->HideAll();
}

// Dropped before a given row, counted from 1: a drop on the lower half of channel 5 gives 6, on
// its upper half 5, and below the last row RowCount + 1.
bool TfChInfo::DropRows(const QMimeData* data, const QPoint& pos) {
    const std::vector<int> rows = ChannelTableModel::RowsOf(data);
    if (rows.empty())
        return false;
    const QModelIndex index = m_grid->indexAt(pos);
    // Over the lower half of a row the rows go below it; below the last row, to the end.
    int before = m_store.RowCount() + 1;
    if (index.isValid()) {
        const QRect cell = m_grid->visualRect(index);
        before = index.row() + 1 + (pos.y() > cell.center().y() ? 1 : 0);
    }
    emit rowsDropped(rows, before);
    return true;
}

// A drop of rows is consumed here with CopyAction, so the grid's own drop handling never sees it;
// any other event goes on as usual.
bool TfChInfo::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_grid->viewport() && event->type() == QEvent::Drop) {
        auto* drop = static_cast<QDropEvent*>(event);
        if (DropRows(drop->mimeData(), drop->position().toPoint())) {
            // The rows were moved here: nothing is to be removed where the drag began.
            drop->setDropAction(Qt::CopyAction);
            drop->accept();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
