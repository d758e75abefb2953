// SPDX-License-Identifier: GPL-3.0-or-later
#include "CodeplugHistory.h"

// Clears all steps. When `saved` is true, the saved mark is set at zero steps done, so undoing
// back to here is seen as the saved state.
void CodeplugHistory::Reset(const DocumentState& current, bool saved) {
    m_steps.clear();
    m_done = 0;
    m_saved = saved ? std::optional<size_t>(0) : std::nullopt;
    m_current = current;
}

// An unchanged state adds no step. Any undone steps beyond `m_done` are dropped. If the save mark
// lay among them, for example saved at 3 with 1 done, it can never be reached again.
bool CodeplugHistory::Record(const QString& name, const DocumentState& now) {
    if (now == m_current)
        return false;
    if (m_saved && *m_saved > m_done)
        m_saved.reset(); // the saved state was undone and can no longer be reached
    m_steps.erase(m_steps.begin() + static_cast<std::ptrdiff_t>(m_done), m_steps.end());
    m_steps.push_back({name, m_current, now});
    m_done = m_steps.size();
    m_current = now;
    return true;
}

QString CodeplugHistory::UndoName() const {
    return CanUndo() ? m_steps[m_done - 1].name : QString();
}

QString CodeplugHistory::RedoName() const {
    return CanRedo() ? m_steps[m_done].name : QString();
}

// Neither `Undo` nor `Redo` checks bounds; callers must check `CanUndo` or `CanRedo` first.
const DocumentState& CodeplugHistory::Undo() {
    m_current = m_steps[--m_done].before;
    return m_current;
}

const DocumentState& CodeplugHistory::Redo() {
    m_current = m_steps[m_done++].after;
    return m_current;
}
