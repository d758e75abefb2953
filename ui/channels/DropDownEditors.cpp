// SPDX-License-Identifier: GPL-3.0-or-later
#include "DropDownEditors.h"

#include "channels/ChannelEditing.h"
#include "channels/ChannelStore.h"
#include "document/AppContext.h"
#include "widgets/DialogParts.h"
#include "widgets/ToneComboBox.h"

#include <algorithm>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableView>

namespace {

constexpr int kEditorOffset = 2;

} // namespace

DropDownEditors::DropDownEditors(AppContext& ctx, ChannelStore& store, QTableView* grid,
                                 QObject* parent)
    : QObject(parent), m_ctx(ctx), m_store(store), m_grid(grid) {
    m_cbQT = makeToneEditor("cbQT");
    m_cbDQT = makeToneEditor("cbDQT");
    m_cbfsgl = makeListEditor("cbfsgl", {"Low", "High"});
    m_cbkz = makeListEditor("cbkz", {"Wide", "Narrow"});
    m_cbHave = makeListEditor("cbHave", {"Yes", "No"});
}

void DropDownEditors::Detach() {
    // The editors are taken down after the table, and may still signal then
    // (a focus lost): nothing they say reaches it any more.
    m_openEditor = nullptr;
    for (QComboBox* c : {m_cbQT, m_cbDQT, m_cbfsgl, m_cbkz, m_cbHave}) {
        c->disconnect(this);
        c->removeEventFilter(this);
        if (c->lineEdit())
            c->lineEdit()->removeEventFilter(this);
    }
}

QComboBox* DropDownEditors::makeToneEditor(const char* name) {
    auto* combo = new ToneComboBox(name, ToneComboBox::Keys::Tone, m_grid->viewport());
    combo->hide();
    combo->installEventFilter(this);
    combo->lineEdit()->installEventFilter(this);
    // A tone reaches the cell when it is picked or the typing is confirmed
    // (Enter, an arrow key, leaving the editor); Esc throws the typing away.
    connect(combo, &ToneComboBox::committed, this, [this, combo] { commitEditor(combo); });
    connect(combo, &ToneComboBox::pickRequested, this, [this, combo] {
        if (const QString tone = PickTone(); !tone.isEmpty())
            combo->Enter(tone); // commits it and marks the codeplug changed
    });
    return combo;
}

QComboBox* DropDownEditors::makeListEditor(const char* name, const QStringList& list) {
    QComboBox* combo = DialogParts::FixedList(name, list, m_grid->viewport());
    combo->setMaxVisibleItems(20);
    combo->hide();
    combo->installEventFilter(this);
    // Only an item the user picks reaches the cell.
    connect(combo, &QComboBox::activated, this, [this, combo] { commitEditor(combo); });
    return combo;
}

QStringList DropDownEditors::items(const QComboBox* combo) const {
    QStringList list;
    for (int i = 0; i < combo->count(); ++i)
        list << combo->itemText(i);
    return list;
}

QString DropDownEditors::NoneText() const {
    return m_cbQT->itemText(0);
}

QStringList DropDownEditors::PowerItems() const {
    return items(m_cbfsgl);
}

QStringList DropDownEditors::BandwidthItems() const {
    return items(m_cbkz);
}

QStringList DropDownEditors::YesNoItems() const {
    return items(m_cbHave);
}

void DropDownEditors::Open(int row, int col) {
    if (!ChannelEditing::OffersEditor(m_store, row, col))
        return;
    QComboBox* editor = nullptr;
    switch (col) {
    case ChannelStore::ColDecode:
        editor = m_cbQT;
        break;
    case ChannelStore::ColEncode:
        editor = m_cbDQT;
        break;
    case ChannelStore::ColPower:
        editor = m_cbfsgl;
        break;
    case ChannelStore::ColBandwidth:
        editor = m_cbkz;
        break;
    default:
        editor = m_cbHave;
        break;
    }
    const QRect cell = m_grid->visualRect(m_grid->model()->index(row - 1, col - 1));
    {
        // The editor starts at the cell's own value, never where it was left.
        const QSignalBlocker block(editor);
        editor->setGeometry(cell.left() + kEditorOffset, cell.top() + kEditorOffset,
                            m_grid->columnWidth(col - 1), editor->sizeHint().height());
        if (editor->isEditable()) {
            const QString text = m_store.CellText(row, col);
            editor->setCurrentIndex(editor->findText(text, Qt::MatchExactly));
            editor->setEditText(text);
            editor->lineEdit()->setModified(false);
        } else {
            editor->setCurrentIndex(std::max(0, m_store.CellValue(row, col).toInt()));
        }
    }
    m_openEditor = editor;
    m_editRow = row;
    m_editCol = col;
    editor->show();
    editor->raise();
    editor->setFocus();
}

void DropDownEditors::commitEditor(QComboBox* editor) {
    if (m_relabelling || editor != m_openEditor || m_editRow < 1 || m_editRow > m_store.RowCount())
        return;
    // With several rows selected, the value goes to each of them that offers this editor.
    std::vector<int> rows = SelectedRows();
    if (std::find(rows.begin(), rows.end(), m_editRow) == rows.end())
        rows = {m_editRow};
    rows = ChannelEditing::RowsWithEditor(m_store, rows, m_editCol);
    m_store.BeginUpdate();
    for (int row : rows) {
        if (editor->isEditable())
            ChannelEditing::CommitTone(m_store, row, m_editCol, editor->currentText());
        else
            ChannelEditing::CommitItem(m_store, row, m_editCol, editor->currentIndex());
    }
    m_store.EndUpdate();
    emit committed(rows.size() > 1 ? 0 : m_editRow, m_editCol);
}

void DropDownEditors::closeEditor(bool keepTyping) {
    QComboBox* editor = m_openEditor;
    if (!editor)
        return;
    if (auto* tone = qobject_cast<ToneComboBox*>(editor)) {
        if (keepTyping)
            tone->Confirm();
        tone->lineEdit()->setModified(false);
    }
    m_openEditor = nullptr;
    // Hiding a focused editor would pass the focus on like a Tab key: keep it in the grid.
    if (editor->isAncestorOf(QApplication::focusWidget()) || editor->hasFocus())
        m_grid->setFocus();
    editor->hide();
}

void DropDownEditors::HideAll() {
    closeEditor(true);
    for (QComboBox* c : {m_cbQT, m_cbDQT, m_cbfsgl, m_cbkz, m_cbHave})
        c->hide();
}

void DropDownEditors::moveFromEditor(const QKeyEvent* key) {
    const QModelIndex before = m_grid->currentIndex();
    closeEditor(true);
    m_grid->setFocus();
    QKeyEvent move(QEvent::KeyPress, key->key(), key->modifiers() & ~Qt::AltModifier);
    QCoreApplication::sendEvent(m_grid, &move);
    if (m_grid->currentIndex() == before)
        ShowCurrent(); // at the edge of the grid the editor stays where it is
}

bool DropDownEditors::editorKey(QComboBox* combo, const QKeyEvent* key) {
    if (combo->view()->isVisible())
        return false; // the open list takes its keys: there the arrows choose
    const bool tone = combo->isEditable();
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        closeEditor(true);
        m_grid->setFocus();
        return true;
    case Qt::Key_Escape:
        closeEditor(false);
        m_grid->setFocus();
        return true;
    case Qt::Key_Down:
        if (key->modifiers() & Qt::AltModifier)
            return false; // opens the list, or for a tone the picker
        [[fallthrough]];
    case Qt::Key_Up:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        moveFromEditor(key);
        return true;
    case Qt::Key_Home:
    case Qt::Key_End:
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (tone)
            return false; // the cursor moves in the typed text
        moveFromEditor(key);
        return true;
    default:
        return false;
    }
}

bool DropDownEditors::eventFilter(QObject* watched, QEvent* event) {
    auto* combo = qobject_cast<QComboBox*>(watched);
    if (!combo && watched->parent())
        combo = qobject_cast<QComboBox*>(watched->parent());
    if (!combo)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusOut: {
        // Its own list or a dialog it opened (the tone picker) takes the focus
        // for a while: the editor stays open for what they give it.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (combo == m_openEditor && reason != Qt::PopupFocusReason &&
            reason != Qt::ActiveWindowFocusReason && !combo->view()->isVisible() &&
            !combo->hasFocus())
            closeEditor(true);
        break;
    }
    case QEvent::Wheel:
        return true; // turning the wheel over an editor changes nothing
    case QEvent::KeyPress:
        if (editorKey(combo, static_cast<QKeyEvent*>(event)))
            return true;
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
