// SPDX-License-Identifier: GPL-3.0-or-later
#include "RowPrompter.h"

#include "session/RadioSession.h"

// The clock starts at construction, so WaitedMs counts from when the prompter was made.
RowPrompter::RowPrompter(Prompter& inner, const RadioSession& session, Mode mode)
    : m_inner(inner), m_session(session), m_mode(mode) {
    m_clock.start();
}

Prompt::Result RowPrompter::ShowPrompt(const QString& caption, const QString& text,
                                       Prompt::Kind kind) {
    // Quiet answers Cancel to retry/cancel, No to yes/no, and OK to anything else.
    if (m_mode == Mode::Quiet)
        return kind == Prompt::kYesNo         ? Prompt::kNo
               : kind == Prompt::kRetryCancel ? Prompt::kCancel
                                              : Prompt::kOk;
    // This holds only up to the handshake stage; later, the question goes to the wrapped prompter.
    // Each Retry overwrites m_waited, so a Retry at 4000 with a pause count of 1000 leaves 5000.
    if (kind == Prompt::kRetryCancel &&
        m_session.CurrentStage() <= RadioSession::Stage::Handshake) {
        // The session tries again after a Retry's pause: that attempt may be the one answered.
        m_waited = m_clock.elapsed() + RadioSession::kRetryPause.count();
        return Prompt::kRetry;
    }
    return m_inner.ShowPrompt(caption, text, kind);
}
