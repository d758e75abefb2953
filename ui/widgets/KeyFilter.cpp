// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeyFilter.h"

#include "model/ToneCodes.h"

#include <QCoreApplication>
#include <QKeyEvent>

KeyFilter::KeyFilter(Filter filter, QObject* parent)
    : QObject(parent), m_filter(std::move(filter)) {}

KeyFilter* KeyFilter::Frequency(QObject* parent) {
    return new KeyFilter(&ToneCodes::FilterFrequencyKey, parent);
}

KeyFilter* KeyFilter::Tone(QObject* parent) {
    return new KeyFilter(&ToneCodes::FilterToneKey, parent);
}

// Only key presses with exactly one printable character and no Ctrl are filtered; all else passes.
// A filter returning nothing discards the key. The same character lets the original event through.
// A different character is sent synchronously as a new event, and the original is consumed. That
// new event passes watched's event filters again, this one included.
bool KeyFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    if (text.size() != 1 || !text[0].isPrint() || (key->modifiers() & Qt::ControlModifier))
        return false;
    const auto passed = m_filter(text[0]);
    if (!passed)
        return true;
    if (*passed == text[0])
        return false;
    QKeyEvent replaced(QEvent::KeyPress, key->key(), key->modifiers(), QString(*passed));
    QCoreApplication::sendEvent(watched, &replaced);
    return true;
}
