// SPDX-License-Identifier: GPL-3.0-or-later
// RadioSession: the transfer and its two ends.
#include "RadioSession.h"

#include "SessionWire.h"
#include "base/Prompter.h"
#include "image/RecordEncoder.h"

// ---------------------------------------------------------------------------
// The transfer: an acknowledgement, then every record as two 8-byte halves,
// then "E". A read acknowledges each half; a write pauses after each answer.

void RadioSession::startTransfer() {
    m_stage = Stage::Transfer;
    m_reported = false;
    if (m_mode == Mode::Read) {
        m_actions.EnableOk(false);
        m_ops = TransferOp::ReadOf(*m_radioModel, m_records);
    } else {
        m_ops = TransferOp::WriteOf(m_records);
    }
    m_progress = 0;
    m_maximum = static_cast<int>(m_records.size());
    progress();
    m_opIndex = 0;
    runOp();
}

void RadioSession::runOp() {
    using SessionWire::Bytes;
    using SessionWire::High;
    using SessionWire::Low;
    const TransferOp& op = m_ops[m_opIndex];
    switch (op.kind) {
    case TransferOp::Kind::Ack:
        m_answer.Expect(1);
        m_actions.Send(Bytes({SessionWire::kAck}));
        // A silent radio never leaves us waiting.
        m_actions.StartTimer(SessionTimer::Try, kTryTimeout);
        m_wait = Wait::Answer;
        break;
    case TransferOp::Kind::ReadHalf:
        m_answer.Expect(SessionWire::kReadAnswerLength);
        m_actions.Send(
            Bytes({op.command, High(op.address), Low(op.address), SessionWire::kBlockLength}));
        m_actions.StartTimer(SessionTimer::Try, kTryTimeout);
        m_wait = Wait::Answer;
        break;
    case TransferOp::Kind::WriteHalf: {
        m_actions.StopTimer(SessionTimer::Try);
        m_answer.Expect(1);
        QByteArray command =
            Bytes({op.command, High(op.address), Low(op.address), SessionWire::kBlockLength});
        command.append(reinterpret_cast<const char*>(op.data.data()), 8);
        m_actions.Send(command);
        m_actions.StartTimer(SessionTimer::Try, kTryTimeout);
        m_wait = Wait::Answer;
        break;
    }
    case TransferOp::Kind::End:
        // Every record is through. "E" ends the session; its answer is not awaited.
        m_stage = Stage::End;
        if (m_mode == Mode::Write) {
            m_actions.StopTimer(SessionTimer::Try);
            m_progress = m_maximum;
            progress();
        }
        m_actions.Send(Bytes({SessionWire::kEndCommand}));
        m_wait = Wait::Drain;
        m_actions.Drain();
        break;
    }
}

// An answer is complete: a read looks at it 5 ms later, a write at once.
void RadioSession::answered() {
    if (m_mode == Mode::Read)
        pause(kWakePause, &RadioSession::resumeTransfer, Arriving::Surplus);
    else
        resumeTransfer();
}

void RadioSession::resumeTransfer() {
    const TransferOp& op = m_ops[m_opIndex];
    m_actions.StopTimer(SessionTimer::Try);
    switch (op.kind) {
    case TransferOp::Kind::Ack:
        if (!m_answer.Acked()) {
            transferFailed(Trouble::WrongAnswer);
            return;
        }
        if (op.countsRecord)
            advanceProgress();
        nextOp();
        break;
    case TransferOp::Kind::ReadHalf:
        m_answer.CopyData(m_records[*op.record].second, op.half);
        nextOp();
        break;
    case TransferOp::Kind::WriteHalf:
        // The answer byte's value is not examined.
        pause(kBlockPause, &RadioSession::blockWritten, Arriving::Surplus);
        break;
    case TransferOp::Kind::End:
        break;
    }
}

void RadioSession::blockWritten() {
    if (m_ops[m_opIndex].countsRecord)
        advanceProgress();
    nextOp();
}

void RadioSession::nextOp() {
    ++m_opIndex;
    runOp();
}

void RadioSession::advanceProgress() {
    ++m_progress;
    progress();
}

// ---------------------------------------------------------------------------
// The two ends. Success is reached only from the drain after "E"; every
// failure goes through transferFailed, a time-out or a question, and none of
// them reports ReadOk or WriteOk.

void RadioSession::OnDrained() {
    if (m_wait == Wait::Drain)
        succeed();
}

void RadioSession::succeed() {
    m_wait = Wait::Nothing;
    m_actions.StopTimer(SessionTimer::Try);
    if (m_mode == Mode::Probe) {
        m_actions.EnableOk(true);
    } else if (m_mode == Mode::Read) {
        m_progress = m_maximum;
        progress();
        RecordDecoder decoder(*m_radioModel, *m_bands, m_models);
        for (const auto& [entry, record] : m_records)
            decoder.Decode(entry, record);
        m_result = decoder.Result();
        m_result->fun.Normalise();
        m_actions.ShowPrompt(Prompt::kInfo, SessionMessage::ReadOk);
    } else {
        m_actions.ShowPrompt(Prompt::kInfo, SessionMessage::WriteOk);
        m_progress = 0;
        progress();
        m_actions.EnableOk(true);
    }
    end(SessionOutcome::Completed);
}

// A wrong acknowledgement, or a line error while an exchange waits: reported once.
void RadioSession::transferFailed(Trouble what) {
    trouble(what);
    stopEverything();
    if (!m_reported) {
        m_reported = true;
        m_actions.ShowPrompt(Prompt::kInfo, SessionMessage::ComError);
    }
    if (m_mode == Mode::Write)
        m_actions.EnableOk(true);
    end(SessionOutcome::Failed);
}
