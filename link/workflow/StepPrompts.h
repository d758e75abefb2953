// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Prompter.h"

#include <functional>

class RadioSession;
class SessionLog;
class TLanguage;

/**
 * The prompts of a step's session. A step of a longer write does not tell
 * ReadOk or WriteOk: the write tells its own end. While the row waits for
 * its next radio, the first session's no-answer question is answered Retry
 * without a word (no radio is connected yet). Everything else goes to the
 * prompter the user answers; the log notes what was not shown.
 */
class StepPrompts : public Prompter {
  public:
    StepPrompts(Prompter& inner, const TLanguage& messages)
        : m_inner(inner), m_messages(messages) {}

    /** For the next session: session and its log, and which prompts it keeps to itself. */
    void Set(const RadioSession* session, SessionLog* log, bool quietEnd, bool waitForRadio);
    /** A probe: every prompt answered without a word. */
    void SetQuiet(SessionLog* log);
    /** Whether a no-answer question was answered Retry since Set: the radio was waited for. */
    bool Waited() const { return m_waited; }
    Prompt::Result ShowPrompt(const QString& caption, const QString& text,
                              Prompt::Kind kind) override;

    /** Called on every Retry answered for a radio not yet there. */
    std::function<void()> onWaited;

  private:
    void note(const QString& what);

    Prompter& m_inner;
    const TLanguage& m_messages;
    const RadioSession* m_session = nullptr;
    SessionLog* m_log = nullptr;
    bool m_quietEnd = false;
    bool m_waitForRadio = false;
    bool m_quiet = false;
    bool m_waited = false;
};
