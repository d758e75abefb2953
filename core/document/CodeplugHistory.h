// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "DocumentState.h"

#include <QString>

#include <optional>
#include <vector>

/**
 * The undo history of a document: each step keeps the state before it and
 * after it, with the name of what made it ("Batch Channel Edit"). A codeplug
 * is small, so there is no limit to the steps kept. The history knows which
 * state was saved last, so that undoing back to it can say nothing changed.
 * A step that changed the file the codeplug is kept in (Read From Radio,
 * Model Information) takes the file back with it; the others leave the file
 * as it is now, wherever the codeplug was saved since.
 */
class CodeplugHistory {
  public:
    /** A history of no steps; current is the saved state unless saved is false (a codeplug never
     * saved). */
    void Reset(const DocumentState& current, bool saved = true);
    /**
     * now became the state through name: a step, which drops the steps that
     * were undone. Returns false, keeping no step, when the codeplug did not
     * change (the file it is kept in may have).
     */
    bool Record(const QString& name, const DocumentState& now);

    bool CanUndo() const { return m_done > 0; }
    bool CanRedo() const { return m_done < m_steps.size(); }
    /** The name of the step Undo takes back; empty when there is none. */
    QString UndoName() const;
    /** The name of the step Redo does again; empty when there is none. */
    QString RedoName() const;
    /** Takes the last step back and returns the state before it. Only when CanUndo. */
    const DocumentState& Undo();
    /** Does the step undone last again and returns the state after it. Only when CanRedo. */
    const DocumentState& Redo();

    /** The current state is saved. */
    void MarkSaved() {
        m_saved = m_done;
        m_mark.reset();
    }
    /**
     * A command counted as a change though the codeplug is as it was (OK in
     * Function Setting, a channel written with its own values): unsaved until
     * the next step, save, undo or redo.
     */
    void Touch() { m_mark = true; }
    /** The current state needs no saving (a codeplug just begun), until the next step, undo or
     * redo. */
    void MarkFresh() { m_mark = false; }
    /**
     * Whether the codeplug has changes to save: what the last command said
     * of it (Touch, MarkFresh), else whether its state is not the one saved last.
     */
    bool Unsaved() const { return m_mark.value_or(!AtSaved()); }
    /** The state the history is at: the last recorded, undone or redone. */
    const DocumentState& Current() const { return m_current; }
    /** The current state is the one saved last (false once that state was dropped). */
    bool AtSaved() const { return m_saved == m_done; }

  private:
    struct Step {
        QString name;
        DocumentState before;
        DocumentState after;
    };

    const DocumentState& moveTo(const DocumentState& state, const Step& step);

    std::vector<Step> m_steps;
    /** The steps done, from the first: the others were undone. */
    size_t m_done = 0;
    /** How many steps were done when the document was saved; none once that state is gone. */
    std::optional<size_t> m_saved = 0;
    DocumentState m_current;
    /** What a command said of the current state; none once a step, save, undo or redo followed. */
    std::optional<bool> m_mark;
};
