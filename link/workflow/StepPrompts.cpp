// SPDX-License-Identifier: GPL-3.0-or-later
#include "StepPrompts.h"

#include "SessionLog.h"
#include "base/TLanguage.h"
#include "session/RadioSession.h"

void StepPrompts::Set(const RadioSession* session, SessionLog* log, bool quietEnd,
                      bool waitForRadio) {
    m_session = session;
    m_log = log;
    m_quietEnd = quietEnd;
    m_waitForRadio = waitForRadio;
    m_quiet = false;
    m_waited = false;
}

void StepPrompts::SetQuiet(SessionLog* log) {
    // Set clears m_quiet, so it has to be set again after the call.
    Set(nullptr, log, true, false);
    m_quiet = true;
}

void StepPrompts::note(const QString& what) {
    if (m_log)
        m_log->Note(what);
}

Prompt::Result StepPrompts::ShowPrompt(const QString& caption, const QString& text,
                                       Prompt::Kind kind) {
    // A probe declines everything: a yes/no question is answered No, a retry/cancel question
    // Cancel, anything else OK.
    if (m_quiet)
        return kind == Prompt::kYesNo         ? Prompt::kNo
               : kind == Prompt::kRetryCancel ? Prompt::kCancel
                                              : Prompt::kOk;
    // Only an information prompt whose text equals ReadOk or WriteOk exactly is kept back, and the
    // log notes that it was.
    if (m_quietEnd && kind == Prompt::kInfo &&
        (text == m_messages.ReadOk || text == m_messages.WriteOk)) {
        note(QStringLiteral("not shown: the write tells its own end"));
        return Prompt::kOk;
    }
    // Retry is answered only up to the handshake. A retry/cancel question later in the session
    // goes to the user.
    if (m_waitForRadio && kind == Prompt::kRetryCancel && m_session &&
        m_session->CurrentStage() <= RadioSession::Stage::Handshake) {
        m_waited = true;
        if (onWaited)
            onWaited();
        return Prompt::kRetry; // no radio yet: it is tried again after a Retry's pause
    }
    return m_inner.ShowPrompt(caption, text, kind);
}
