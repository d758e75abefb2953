// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QKeyEvent;
class QWidget;

/**
 * While a text field has the focus, the keys that edit text are its own:
 * Ins, Del, Shift+Del, Ctrl+Ins, Shift+Ins and Ctrl+A, C, V and X reach the
 * field and never a window's shortcut (the channel table's row commands, Save
 * As, Print Preview, Exit). Installed on the application, it accepts the
 * shortcut check of those keys for a field that can be edited, so Qt
 * delivers them to the field as typed keys.
 */
class EditorKeys : public QObject {
    Q_OBJECT

  public:
    explicit EditorKeys(QObject* parent);

    /** A line, a text, a spin box or an editable list that can be typed into now. */
    static bool IsTextField(const QWidget* widget);
    static bool IsEditingKey(const QKeyEvent& key);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
