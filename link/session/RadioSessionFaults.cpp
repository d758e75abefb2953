// SPDX-License-Identifier: GPL-3.0-or-later
// RadioSession: time-outs, line errors and a port that cannot be opened.
#include "RadioSession.h"

// ---------------------------------------------------------------------------
// Time-outs.

// No complete answer within 1500 ms: the exchange is abandoned and the user asked.
void RadioSession::exchangeTimedOut() {
    if (m_reported)
        return;
    trouble(Trouble::NoAnswer);
    stopEverything();
    if (m_mode == Mode::Write)
        m_actions.EnableOk(true);
    m_reported = true;
    askRetry(Question::TryRetry);
}

void RadioSession::retryAfterTimeout() {
    m_progress = 0;
    progress();
    if (m_mode == Mode::Read) {
        m_actions.EnableOk(true);
        Start();
    } else {
        startWriteSession();
    }
}

// No answer to the handshake or no identity: the user is asked 2500 ms later.
void RadioSession::handshakeTimedOut() {
    if (m_reported)
        return;
    trouble(Trouble::NoAnswer);
    stopEverything();
    if (m_mode == Mode::Probe) {
        m_actions.EnableOk(true);
        end(SessionOutcome::Failed); // no radio: a probe asks nobody
        return;
    }
    pause(kHeadFailPause, &RadioSession::reportNoRadio);
}

void RadioSession::reportNoRadio() {
    m_reported = true;
    askRetry(Question::HeadRetry);
}

// ---------------------------------------------------------------------------
// Line errors. Once "E" is sent every record is through: a line lost then is
// no failure. Before that, a read restarts by itself after its first line
// error and reports later ones; a write reports every one at once.

void RadioSession::OnLineError() {
    switch (m_wait) {
    case Wait::Question:
    case Wait::Ended:
    case Wait::Restart:
    case Wait::Drain:
        return;
    default:
        break;
    }
    if (m_mode == Mode::Probe) {
        trouble(Trouble::LineLost);
        stopEverything();
        m_actions.Flush();
        m_actions.EnableOk(true);
        end(SessionOutcome::Failed);
    } else if (m_mode == Mode::Read) {
        readLineError();
    } else {
        writeLineError();
    }
}

// A write has no automatic restart: the exchange fails, reported at once.
void RadioSession::writeLineError() {
    transferFailed(Trouble::LineLost);
}

void RadioSession::readLineError() {
    const bool waiting = m_wait == Wait::Answer;
    m_actions.Flush();
    if (m_retryOnce) {
        m_retryOnce = false;
        m_reported = true;
        stopEverything();
        m_wait = Wait::Restart;
        m_actions.StartTimer(SessionTimer::ReTime, kReTime);
        return;
    }
    if (waiting) {
        transferFailed(Trouble::LineLost);
        return;
    }
    // Reported by the exchange time-out, unless something was reported already.
    trouble(Trouble::LineLost);
    stopEverything();
    m_actions.StartTimer(SessionTimer::Try, kTryTimeout);
}

void RadioSession::restart() {
    m_wait = Wait::Nothing;
    m_actions.EnableOk(true);
    Start();
}

void RadioSession::OnPortFailed() {
    if (m_wait == Wait::Ended)
        return;
    trouble(Trouble::PortUnavailable);
    stopEverything();
    m_reported = true; // the driver has shown why the port cannot be opened
    m_actions.EnableOk(true);
    end(SessionOutcome::Failed);
}
