// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrequencyDelegate.h"

#include "widgets/KeyFilter.h"

QWidget* FrequencyDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    // The editor created last is remembered, so Finish can reach it. The QPointer empties itself
    // if the widget is deleted.
    editor->installEventFilter(KeyFilter::Frequency(editor));
    m_editor = editor;
    return editor;
}

void FrequencyDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const {
    // Only the remembered editor is forgotten.
    if (editor == m_editor)
        m_editor.clear(); // closed by the view: nothing left to finish
    QStyledItemDelegate::destroyEditor(editor, index);
}

void FrequencyDelegate::Finish() {
    if (QWidget* editor = m_editor.data()) {
        // Commits the text first, then closes; NoHint moves to no other cell.
        emit commitData(editor);
        emit closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}
