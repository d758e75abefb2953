// SPDX-License-Identifier: GPL-3.0-or-later
// RadioSession: the start, the wake-up and the identity.
#include "RadioSession.h"

#include "SessionWire.h"
#include "base/MessageText.h"
#include "base/Prompter.h"
#include "model/TMacList.h"

#include <utility>

// ---------------------------------------------------------------------------
// Start: OK waits, then wakes the radio with 0x02 and the letters of PROGRAM.
// A read waits 500 ms; a write 450 ms, then flushes and waits 50 ms more.

void RadioSession::Start() {
    if (m_wait == Wait::Question)
        return;
    beginAttempt();
    m_result.reset();
    if (m_mode == Mode::Write) {
        pause(kWriteStartPause, &RadioSession::startWriteSession);
        return;
    }
    m_actions.Reopen(); // a lost line is opened again first
    m_reported = false;
    m_actions.EnableOk(false);
    pause(m_mode == Mode::Probe ? kProbeStartPause : kReadStartPause,
          &RadioSession::beginHandshake);
}

void RadioSession::startWriteSession() {
    m_actions.Reopen();
    beginAttempt();
    m_reported = false;
    m_actions.Flush();
    m_actions.EnableOk(false);
    pause(kWriteSessionPause, &RadioSession::beginHandshake);
}

void RadioSession::beginHandshake() {
    m_stage = Stage::Handshake;
    m_actions.StartTimer(SessionTimer::Head, headTimeout());
    // Whatever arrived before the handshake is no answer to it.
    m_actions.Flush();
    m_held.clear();
    m_answer.Clear();
    m_answer.Expect(1);
    m_actions.Send(SessionWire::Bytes({SessionWire::kStx}));
    m_letter = 0;
    pause(kHandshakePause, &RadioSession::sendLetter, Arriving::Held);
}

void RadioSession::sendLetter() {
    m_actions.Send(QByteArray(1, SessionWire::kWakeWord[m_letter++]));
    if (m_letter < SessionWire::kWakeWordLength) {
        pause(kLetterPause, &RadioSession::sendLetter, Arriving::Held);
        return;
    }
    m_wait = Wait::Handshake;
    receive(std::exchange(m_held, {}));
}

void RadioSession::handshakeAnswered() {
    // A stray byte may come first in the same burst: byte 1 counts as well.
    // Any other answer is ignored, and the handshake times out.
    if (!m_answer.HandshakeAcked())
        return;
    m_answer.Expect(SessionWire::kIdentityLength);
    m_actions.StopTimer(SessionTimer::Head);
    pause(kWakePause, &RadioSession::askIdentity, Arriving::Held);
}

void RadioSession::askIdentity() {
    m_stage = Stage::Identity;
    m_actions.Send(SessionWire::Bytes({SessionWire::kStx}));
    m_actions.StartTimer(SessionTimer::Head, headTimeout());
    m_wait = Wait::Identity;
    receive(std::exchange(m_held, {}));
}

void RadioSession::identityReceived() {
    m_actions.StopTimer(SessionTimer::Head);
    m_actions.StopTimer(SessionTimer::Try);
    m_identity = m_answer.Identity();
    const TMacType* model = m_models.FindByCode(ModelCodeOf(m_identity));
    if (m_mode == Mode::Probe) {
        // A radio answered: "E" ends its session, as at the end of any session.
        pause(kWakePause, &RadioSession::sendEnd, Arriving::Surplus);
        return;
    }
    if (m_mode == Mode::Read) {
        if (!model) {
            trouble(Trouble::UnknownModel);
            m_actions.ShowPrompt(Prompt::kInfo, SessionMessage::ModError);
            end(SessionOutcome::Refused);
            return;
        }
        m_radioModel = model;
        pause(kWakePause, &RadioSession::startTransfer, Arriving::Surplus);
        return;
    }
    // A write that expects another identity asks before anything else.
    if (!m_expectedIdentity.isEmpty() && m_identity != m_expectedIdentity) {
        m_wait = Wait::Question;
        m_question = Question::OtherIdentity;
        m_actions.ShowPrompt(
            Prompt::kYesNoDefaultNo, SessionMessage::OtherIdentity,
            {MessageText::Quoted(m_identity), MessageText::Quoted(m_expectedIdentity)});
        return;
    }
    checkModel(true);
}

void RadioSession::checkModel(bool rightAfterAnswer) {
    const TMacType* model = m_models.FindByCode(ModelCodeOf(m_identity));
    // A write goes ahead for the current model, asks for another model with
    // the same channel count or an unknown one, and refuses any other.
    if (model && model->Code == m_currentModel->Code) {
        pause(kWakePause, &RadioSession::startTransfer,
              rightAfterAnswer ? Arriving::Surplus : Arriving::Dropped);
    } else if (!model || model->ChannelCount == m_currentModel->ChannelCount) {
        m_wait = Wait::Question;
        m_question = Question::Modforce;
        m_actions.ShowPrompt(Prompt::kYesNo, SessionMessage::Modforce);
    } else {
        trouble(Trouble::OtherModel);
        m_actions.ShowPrompt(Prompt::kInfo, SessionMessage::ModError);
        end(SessionOutcome::Refused);
    }
}

void RadioSession::sendEnd() {
    m_stage = Stage::End;
    m_actions.Send(SessionWire::Bytes({SessionWire::kEndCommand}));
    m_wait = Wait::Drain;
    m_actions.Drain();
}

RadioSession::ms RadioSession::headTimeout() const {
    switch (m_mode) {
    case Mode::Write:
        return kWriteHeadTimeout;
    case Mode::Probe:
        return kProbeHeadTimeout;
    case Mode::Read:
        break;
    }
    return kReadHeadTimeout;
}
