// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/Prompter.h"

#include <QElapsedTimer>

class RadioSession;

/**
 * The prompts of a session in a row of radios run by --repeat-auto. While no
 * radio has answered the handshake, the no-answer question is answered Retry
 * without a word (the next radio is not connected yet), and the time of the
 * attempt that will follow is kept; every other prompt goes to the prompter
 * it wraps. Quiet, every prompt is answered Cancel or No without a word: a
 * probe whether a radio is still connected.
 */
class RowPrompter : public Prompter {
  public:
    enum class Mode { WaitForRadio, Quiet };

    RowPrompter(Prompter& inner, const RadioSession& session, Mode mode);
    Prompt::Result ShowPrompt(const QString& caption, const QString& text,
                              Prompt::Kind kind) override;

    /** Milliseconds from the prompter's making to the start of the attempt that was answered. */
    qint64 WaitedMs() const { return m_waited; }

  private:
    Prompter& m_inner;
    const RadioSession& m_session;
    Mode m_mode;
    QElapsedTimer m_clock;
    qint64 m_waited = 0;
};
