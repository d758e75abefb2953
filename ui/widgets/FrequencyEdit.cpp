// SPDX-License-Identifier: GPL-3.0-or-later
#include "FrequencyEdit.h"

#include "KeyFilter.h"

FrequencyEdit::FrequencyEdit(const char* name, QWidget* parent) : QLineEdit(parent) {
    setObjectName(name);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    installEventFilter(KeyFilter::Frequency(this));
    // editingFinished fires on Enter and on leaving the field. The comparison with m_shown makes
    // an unchanged text emit nothing.
    connect(this, &QLineEdit::editingFinished, this, [this] {
        if (text() == m_shown)
            return;
        m_shown = text();
        emit committed();
    });
}

// m_shown is updated first, so the next editingFinished finds no change.
void FrequencyEdit::SetText(const QString& text) {
    m_shown = text;
    setText(text);
}
