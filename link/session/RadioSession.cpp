// SPDX-License-Identifier: GPL-3.0-or-later
// RadioSession: construction, receiving, pauses, questions, troubles and the
// end. The start and the identity, the transfer, and the faults have files of
// their own.
#include "RadioSession.h"

#include "base/Prompter.h"
#include "model/TFrqList.h"
#include "model/TMacList.h"

#include <utility>

RadioSession::RadioSession(const TMacList& models, const TFrqList& bands)
    : m_mode(Mode::Read), m_models(models), m_bands(&bands) {}

RadioSession::RadioSession(const TMacList& models, const TMacType& currentModel,
                           std::vector<std::pair<MapEntry, Record>> records)
    : m_mode(Mode::Write), m_models(models), m_currentModel(&currentModel),
      m_records(std::move(records)) {}

RadioSession RadioSession::Probe(const TMacList& models) {
    static const TFrqList noBands;
    RadioSession probe(models, noBands);
    probe.m_mode = Mode::Probe;
    probe.m_bands = nullptr;
    return probe;
}

std::vector<SessionAction> RadioSession::TakeActions() {
    return m_actions.Take();
}

// ---------------------------------------------------------------------------
// Receiving: bytes fill the buffer until the expected count is reached.

void RadioSession::Feed(const QByteArray& bytes) {
    switch (m_wait) {
    case Wait::Handshake:
    case Wait::Identity:
    case Wait::Answer:
        receive(bytes);
        break;
    case Wait::Pause:
        if (m_arriving == Arriving::Held)
            m_held += bytes; // while the radio is being woken: looked at afterwards
        else if (m_arriving == Arriving::Surplus && !bytes.isEmpty())
            surplus(); // the last answer had more bytes than it asked for
        break;
    default:
        // Nothing is awaited: a half-duplex radio has nothing to say now.
        break;
    }
}

void RadioSession::surplus() {
    trouble(Trouble::Noise);
    OnLineError();
}

void RadioSession::receive(const QByteArray& bytes) {
    if (bytes.isEmpty())
        return;
    // The identity and the answers of the transfer take exactly the bytes asked
    // for; only the handshake's answer may bring a stray byte along.
    if ((m_wait == Wait::Identity || m_wait == Wait::Answer) && m_answer.Exceeds(bytes)) {
        surplus();
        return;
    }
    if (!m_answer.Take(bytes))
        return;
    switch (m_wait) {
    case Wait::Handshake:
        handshakeAnswered();
        break;
    case Wait::Identity:
        identityReceived();
        break;
    case Wait::Answer:
        answered();
        break;
    default:
        break;
    }
}

// ---------------------------------------------------------------------------
// Timers: a pause runs the step that follows it; time-outs are faults.

void RadioSession::OnTimer(SessionTimer timer) {
    // Nothing times out while a prompt waits, after the end, or once "E" is sent.
    if (m_wait == Wait::Question || m_wait == Wait::Ended || m_wait == Wait::Drain)
        return;
    switch (timer) {
    case SessionTimer::Try:
        exchangeTimedOut();
        break;
    case SessionTimer::Head:
        handshakeTimedOut();
        break;
    case SessionTimer::ReTime:
        if (m_wait == Wait::Restart)
            restart();
        break;
    case SessionTimer::Pause:
        if (m_wait == Wait::Pause) {
            const Step next = std::exchange(m_next, nullptr);
            m_wait = Wait::Nothing;
            (this->*next)();
        }
        break;
    }
}

void RadioSession::pause(ms duration, Step next, Arriving arriving) {
    m_wait = Wait::Pause;
    m_next = next;
    m_arriving = arriving;
    m_actions.StartTimer(SessionTimer::Pause, duration);
}

// ---------------------------------------------------------------------------
// Questions.

void RadioSession::askRetry(Question question) {
    m_wait = Wait::Question;
    m_question = question;
    m_actions.ShowPrompt(Prompt::kRetryCancel, question == Question::HeadRetry
                                                   ? SessionMessage::NoRadio
                                                   : SessionMessage::ComError);
}

void RadioSession::Answer(int result) {
    if (m_wait != Wait::Question)
        return;
    const Question question = std::exchange(m_question, Question::None);
    m_wait = Wait::Nothing;
    switch (question) {
    case Question::OtherIdentity:
        if (result == Prompt::kYes) {
            checkModel(false);
        } else {
            trouble(Trouble::OtherIdentity);
            end(SessionOutcome::Refused);
        }
        break;
    case Question::Modforce:
        if (result == Prompt::kYes) {
            pause(kWakePause, &RadioSession::startTransfer);
        } else {
            trouble(Trouble::Declined);
            end(SessionOutcome::Refused);
        }
        break;
    case Question::TryRetry:
        if (result == Prompt::kRetry) {
            pause(kRetryPause, &RadioSession::retryAfterTimeout);
        } else {
            m_actions.EnableOk(true);
            end(SessionOutcome::Failed);
        }
        break;
    case Question::HeadRetry:
        m_actions.EnableOk(true);
        if (result == Prompt::kRetry)
            Start();
        else
            end(SessionOutcome::Failed);
        break;
    case Question::None:
        break;
    }
}

// ---------------------------------------------------------------------------
// Progress, troubles and the end.

void RadioSession::progress() {
    m_actions.Progress(m_progress, m_maximum);
}

void RadioSession::Cancel() {
    if (m_wait == Wait::Ended)
        return;
    trouble(Trouble::Cancelled);
    stopEverything();
    m_question = Question::None;
    end(SessionOutcome::Cancelled);
}

void RadioSession::beginAttempt() {
    m_stage = Stage::Start;
    m_report = {};
}

void RadioSession::trouble(Trouble what) {
    if (m_report.trouble != Trouble::None)
        return; // the first one is what went wrong
    m_report.trouble = what;
    m_report.stage = m_stage;
    m_report.record.reset();
    if (m_stage == Stage::Transfer && m_opIndex < m_ops.size() && m_ops[m_opIndex].record)
        m_report.record = m_records[*m_ops[m_opIndex].record].first;
}

void RadioSession::end(SessionOutcome outcome) {
    m_wait = Wait::Ended;
    m_actions.Ended(outcome);
}

void RadioSession::stopEverything() {
    for (SessionTimer t :
         {SessionTimer::Pause, SessionTimer::Try, SessionTimer::Head, SessionTimer::ReTime})
        m_actions.StopTimer(t);
    m_held.clear();
    m_next = nullptr;
    m_wait = Wait::Nothing;
}
