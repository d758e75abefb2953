// SPDX-License-Identifier: GPL-3.0-or-later
#include "TMacList.h"

// The pointer stays valid while the list lives, because the vector owns the models through
// unique_ptr and its growth moves only the pointers.
const TMacType* TMacList::Item(int index) const {
    if (index < 0 || index >= Count())
        return nullptr;
    return m_models[static_cast<size_t>(index)].get();
}

// The first exact, case-sensitive match, or nullptr when none.
const TMacType* TMacList::FindByName(const QString& name) const {
    for (const auto& m : m_models)
        if (m->Name == name)
            return m.get();
    return nullptr;
}

// The first exact match, or nullptr when none.
const TMacType* TMacList::FindByCode(const QString& code) const {
    for (const auto& m : m_models)
        if (m->Code == code)
            return m.get();
    return nullptr;
}

void TMacList::GetNames(QStringList& list) const {
    // Cleared first, so the list ends with the catalogue names only.
    list.clear();
    for (const auto& m : m_models)
        list.append(m->Name);
}
