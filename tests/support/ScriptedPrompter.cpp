// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScriptedPrompter.h"

Prompt::Result ScriptedPrompter::ShowWithDetails(const QString& caption, const QString& text,
                                                 const QString& details, Prompt::Kind kind) {
    // The details are put on the last entry of the log, after ShowPrompt has handled the prompt.
    const Prompt::Result answer = ShowPrompt(caption, text, kind);
    if (!m_log.isEmpty())
        m_log.last().details = details;
    return answer;
}

Prompt::Result ScriptedPrompter::ShowPrompt(const QString& caption, const QString& text,
                                            Prompt::Kind kind) {
    // Kinds other than these four return OK at once; they are not logged and use no queued answer.
    if (kind != Prompt::kInfo && kind != Prompt::kYesNo && kind != Prompt::kYesNoDefaultNo &&
        kind != Prompt::kRetryCancel)
        return Prompt::kOk;
    m_log.append({caption, text, kind, QString()});
    if (kind == Prompt::kInfo) {
        // An info prompt uses up a queued answer only when that answer is OK, so any other queued
        // answer stays for the next question.
        if (!m_answers.isEmpty() && m_answers.head() == Prompt::kOk)
            m_answers.dequeue();
        return Prompt::kOk;
    }
    if (!m_answers.isEmpty())
        return static_cast<Prompt::Result>(m_answers.dequeue());
    // With nothing queued, retry/cancel prompts get the retry fallback and yes/no prompts get the
    // yes/no fallback.
    return static_cast<Prompt::Result>(kind == Prompt::kRetryCancel ? m_retryFallback
                                                                    : m_yesNoFallback);
}
