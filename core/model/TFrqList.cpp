// SPDX-License-Identifier: GPL-3.0-or-later
#include "TFrqList.h"

// Linear search: with duplicate texts the earliest wins; an empty list gives 0. With the filled
// list, "450 - 470MHz" gives 0xF4.
std::uint8_t TFrqList::CodeOf(const QString& text) const {
    for (const Entry& e : m_entries)
        if (e.text == text)
            return e.code;
    return m_entries.isEmpty() ? 0 : m_entries.first().code;
}

// An empty list gives an empty text.
QString TFrqList::TextOf(std::uint8_t code) const {
    for (const Entry& e : m_entries)
        if (e.code == code)
            return e.text;
    return m_entries.isEmpty() ? QString() : m_entries.first().text;
}

// Unlike CodeOf, this tells an unknown text apart from the fallback entry.
bool TFrqList::Contains(const QString& text) const {
    for (const Entry& e : m_entries)
        if (e.text == text)
            return true;
    return false;
}

// In the order the entries were added.
QStringList TFrqList::Texts() const {
    QStringList texts;
    for (const Entry& e : m_entries)
        texts.append(e.text);
    return texts;
}
