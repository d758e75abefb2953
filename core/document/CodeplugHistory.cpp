// SPDX-License-Identifier: GPL-3.0-or-later
#include "CodeplugHistory.h"

void CodeplugHistory::Reset(const DocumentState& current, bool saved) {
    m_steps.clear();
    m_done = 0;
    m_saved = saved ? std::optional<size_t>(0) : std::nullopt;
    m_current = current;
    m_mark.reset();
}

// An equal state only takes the new file name, so a save under a new name makes no step. Erasing
// the undone steps makes a saved index beyond m_done unreachable. For example, saved at 3 and
// undone to 1: steps 2 and 3 are erased, and the saved state is forgotten.
bool CodeplugHistory::Record(const QString& name, const DocumentState& now) {
    if (now == m_current) {
        m_current.fileName = now.fileName;
        return false;
    }
    if (m_saved && *m_saved > m_done)
        m_saved.reset(); // the saved state was undone and can no longer be reached
    m_steps.erase(m_steps.begin() + static_cast<std::ptrdiff_t>(m_done), m_steps.end());
    m_steps.push_back({name, m_current, now});
    m_done = m_steps.size();
    m_current = now;
    m_mark.reset();
    return true;
}

QString CodeplugHistory::UndoName() const {
    return CanUndo() ? m_steps[m_done - 1].name : QString();
}

QString CodeplugHistory::RedoName() const {
    return CanRedo() ? m_steps[m_done].name : QString();
}

const DocumentState& CodeplugHistory::Undo() {
    const Step& step = m_steps[--m_done];
    return moveTo(step.before, step);
}

const DocumentState& CodeplugHistory::Redo() {
    const Step& step = m_steps[m_done++];
    return moveTo(step.after, step);
}

// The file name of the target state is taken only when the step itself changed it; otherwise the
// current one stays.
const DocumentState& CodeplugHistory::moveTo(const DocumentState& state, const Step& step) {
    const QString fileName = m_current.fileName;
    m_current = state;
    m_mark.reset();
    if (step.before.fileName == step.after.fileName)
        m_current.fileName = fileName;
    return m_current;
}
