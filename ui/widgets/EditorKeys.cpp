// SPDX-License-Identifier: GPL-3.0-or-later
#include "EditorKeys.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

EditorKeys::EditorKeys(QObject* parent) : QObject(parent) {}

// Null or disabled widgets are never text fields. Line, spin and text edits count unless
// read-only, a combo box only when editable, and any other widget never.
bool EditorKeys::IsTextField(const QWidget* widget) {
    if (!widget || !widget->isEnabled())
        return false;
    if (const auto* line = qobject_cast<const QLineEdit*>(widget))
        return !line->isReadOnly();
    if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(widget))
        return !spin->isReadOnly();
    if (const auto* combo = qobject_cast<const QComboBox*>(widget))
        return combo->isEditable();
    if (const auto* text = qobject_cast<const QTextEdit*>(widget))
        return !text->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget))
        return !plain->isReadOnly();
    return false;
}

// Only Shift, Ctrl, Alt and Meta are compared, so the keypad modifier does not matter. The
// comparison is exact, so Ctrl+Shift+C is not an editing key.
bool EditorKeys::IsEditingKey(const QKeyEvent& key) {
    const Qt::KeyboardModifiers mods =
        key.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier |
                           Qt::MetaModifier);
    switch (key.key()) {
    case Qt::Key_Insert:
        return mods == Qt::NoModifier || mods == Qt::ShiftModifier ||
               mods == Qt::ControlModifier;
    case Qt::Key_Delete:
        return mods == Qt::NoModifier || mods == Qt::ShiftModifier;
    case Qt::Key_A:
    case Qt::Key_C:
    case Qt::Key_V:
    case Qt::Key_X:
        return mods == Qt::ControlModifier;
    default:
        return false;
    }
}

// ShortcutOverride comes before shortcuts are matched. Accepting it makes Qt send the key to the
// widget as a KeyPress, and returning true stops any later filter from seeing it.
bool EditorKeys::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride && watched->isWidgetType()) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (IsEditingKey(*key) && IsTextField(static_cast<QWidget*>(watched))) {
            key->accept();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}
