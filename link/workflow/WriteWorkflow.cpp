// SPDX-License-Identifier: GPL-3.0-or-later
#include "WriteWorkflow.h"

#include "ProgrammedLog.h"
#include "ReadBack.h"
#include "SessionRunner.h"
#include "SessionTrouble.h"
#include "base/MessageText.h"
#include "base/Prompter.h"
#include "base/SafeFile.h"
#include "base/TLanguage.h"
#include "image/TBWriteRead.h"
#include "model/TMacType.h"
#include "session/RadioSession.h"

#include <QDateTime>
#include <QFile>

using Kind = RadioResult::Kind;
using T = WorkflowTexts;

WriteWorkflow::WriteWorkflow(SessionRunner& runner, Prompter& prompter, const TLanguage& messages,
                             Job job, QObject* parent)
    : QObject(parent), m_runner(runner), m_prompter(prompter), m_messages(messages),
      m_job(std::move(job)), m_prompts(prompter, messages),
      m_log([&runner] { return runner.Now(); }), m_probeLog([&runner] { return runner.Now(); }) {
    // The attempt that starts on this Retry may be the one the next radio answers.
    m_prompts.onWaited = [this] { m_attemptAt = m_runner.Now(); };
}

WriteWorkflow::~WriteWorkflow() {
    // The runner lets go of the session, and of this, before either goes.
    m_runner.Abandon();
}

void WriteWorkflow::Start() {
    if (m_phase != Phase::Idle)
        return;
    if (!m_job.traceFile.isEmpty())
        if (const Result<void> made = SafeFile::Write(m_job.traceFile, m_job.traceHeading); !made)
            m_outputTrouble = made.error();
    if (m_job.next == Next::Automatic) {
        m_lineFreeAt = m_runner.Now();
        emit waitingForRadio();
        if (m_phase == Phase::Ended || m_stopping)
            return; // stopped meanwhile
    }
    startRadio(m_job.next == Next::Automatic);
}

void WriteWorkflow::NextRadio() {
    if (m_phase == Phase::AwaitingNext)
        startRadio(false);
}

void WriteWorkflow::Finish() {
    if (m_phase == Phase::AwaitingNext || m_phase == Phase::Probing || m_phase == Phase::Idle)
        finishRow();
}

void WriteWorkflow::Stop() {
    if (m_phase == Phase::Ended || m_stopping)
        return;
    m_stopping = true;
    switch (m_phase) {
    case Phase::Step:
        m_runner.Cancel(); // the session ends Cancelled; its end tells the rest
        break;
    case Phase::Between: {
        m_runner.Cancel();
        if (m_waitForRadio && m_radio.identity.isEmpty()) {
            finishRow(); // still waiting for a cable: no radio was at hand
            break;
        }
        m_step = m_nextStep;
        RadioResult r = result(Kind::Interrupted);
        r.trouble = m_job.texts.Fill(
            T::Stopped, {MessageText::Quoted(m_job.shownPort), m_job.texts[T::BeforeHandshake]});
        endRadio(r);
        break;
    }
    case Phase::Probing:
        if (m_runner.Running())
            m_runner.Cancel(); // the probe's end finishes the row
        else
            finishRow();
        break;
    case Phase::Idle:
    case Phase::AwaitingNext:
        m_runner.Cancel();
        finishRow();
        break;
    case Phase::Ended:
        break;
    }
}

void WriteWorkflow::startRadio(bool waitForIt) {
    m_radio = {m_written + m_failed + 1, {}, {}, {}};
    // The units are counted over the radios written: a radio that failed leaves no gap.
    if (m_job.unit)
        m_radio.unit = m_job.unit->For(m_job.unit->First() + m_written);
    m_waitForRadio = waitForIt;
    m_log.Clear(); // a row keeps the sessions of the radio at hand only
    m_traced = 0;
    runStep(m_job.backup ? Step::Backup : Step::Write);
}

void WriteWorkflow::runStep(Step step) {
    m_phase = Phase::Step;
    m_step = step;
    emit stepStarted(step, m_radio.number);
    // A read flushes what waits on the line when it opens the port; a write does at its start.
    const bool flush = step != Step::Write;
    if (const Result<QString> opened = m_runner.Open(flush); !opened) {
        if (m_waitForRadio && !m_stopping) {
            // No cable yet: looked at again shortly.
            m_phase = Phase::Between;
            m_nextStep = step;
            m_runner.After(kPortLook, [this, step] { runStep(step); });
            return;
        }
        RadioResult r = result(Kind::PortFailed);
        r.trouble = opened.error();
        endRadio(r);
        return;
    }
    if (step == Step::Write) {
        m_session = std::make_unique<RadioSession>(*m_job.models, *m_job.model, radioRecords());
        if (m_job.unit)
            m_session->ExpectIdentity(m_rowIdentity);
    } else
        m_session = std::make_unique<RadioSession>(*m_job.models, *m_job.bands);
    const QString port = MessageText::Quoted(m_job.shownPort);
    switch (step) {
    case Step::Backup:
        m_log.Begin(QStringLiteral("read session on %1: the backup").arg(port));
        break;
    case Step::Write:
        m_log.Begin(QStringLiteral("write session on %1").arg(port));
        break;
    case Step::Verify:
        m_log.Begin(QStringLiteral("read session on %1: the verify").arg(port));
        break;
    }
    // A step of a longer write leaves the end to the write as a whole.
    const bool quietEnd = step != Step::Write || m_job.verify;
    m_prompts.Set(m_session.get(), &m_log, quietEnd, m_waitForRadio);
    m_attemptAt = m_runner.Now(); // the attempt a radio that answers now answers
    m_runner.Run(
        *m_session, m_prompts, m_log, flush,
        [this](int value, int maximum) { emit progressChanged(value, maximum); },
        [this](SessionOutcome outcome) { stepEnded(outcome); });
}

void WriteWorkflow::stepEnded(SessionOutcome outcome) {
    if (!m_session->Identity().isEmpty()) {
        m_radio.identity = m_session->Identity();
        if (m_waitForRadio) {
            // The radio has come: the time waited for it ends with the attempt it answered.
            m_waitForRadio = false;
            if (m_lineFreeAt >= 0 && m_radio.number > 1) {
                m_waited += std::max<qint64>(0, m_attemptAt - m_lineFreeAt);
            }
        }
    }
    if (outcome == SessionOutcome::Cancelled && m_waitForRadio && m_radio.identity.isEmpty()) {
        finishRow(); // stopped while waiting for a radio: no radio was at hand
        return;
    }
    if (outcome != SessionOutcome::Completed) {
        endRadio(failure(outcome));
        return;
    }
    switch (m_step) {
    case Step::Backup:
        backupEnded();
        break;
    case Step::Write:
        if (m_rowIdentity.isEmpty())
            m_rowIdentity = m_radio.identity; // the first radio written fixes the row's
        if (m_job.verify && !m_stopping)
            between(Step::Verify);
        else
            endRadio(result(Kind::Written));
        break;
    case Step::Verify:
        verifyEnded();
        break;
    }
}

void WriteWorkflow::backupEnded() {
    // The radio's records are kept as it gave them before anything is written to it.
    const Result<QString> kept =
        m_job.backups->Keep(*m_session->ReadResult(), m_session->ReadRecords(), *m_job.bands,
                            QDateTime::currentDateTime());
    if (!kept) {
        RadioResult r = result(Kind::BackupNotKept);
        r.step = Step::Backup;
        r.trouble = kept.error();
        endRadio(r);
        return;
    }
    m_radio.backupFile = *kept;
    m_log.Note(QStringLiteral("the radio's codeplug is kept in %1").arg(MessageText::Path(*kept)));
    emit backupKept(*kept);
    if (m_stopping) {
        m_step = Step::Write;
        RadioResult r = result(Kind::Interrupted);
        r.trouble = m_job.texts.Fill(
            T::Stopped, {MessageText::Quoted(m_job.shownPort), m_job.texts[T::BeforeHandshake]});
        endRadio(r);
        return;
    }
    between(Step::Write);
}

void WriteWorkflow::verifyEnded() {
    const QStringList differences =
        ReadBack::Differences(radioRecords(), m_session->ReadRecords(), *m_job.model, *m_job.bands,
                              *m_job.models, m_job.names, m_job.texts);
    if (differences.isEmpty()) {
        endRadio(result(Kind::Verified));
        return;
    }
    RadioResult r = result(Kind::Differs);
    r.differences = differences;
    m_log.Note(QStringLiteral("the verify found %1 difference(s)").arg(differences.size()));
    if (!m_job.askWriteAgain || m_stopping) {
        endRadio(r);
        return;
    }
    // The log hears of it before the question is asked.
    record(r);
    const QString question = r.Sentence(m_job.texts, MessageText::Quoted(m_job.shownPort)) +
                             QStringLiteral("\n\n") + m_job.texts[T::WriteAgain];
    if (m_prompter.ShowPrompt(m_messages.Confirmation, question, Prompt::kYesNo) == Prompt::kYes) {
        between(Step::Write);
        return;
    }
    endRadio(r, false);
}

void WriteWorkflow::between(Step next) {
    m_phase = Phase::Between;
    m_nextStep = next;
    m_runner.After(RadioSession::kRetryPause, [this, next] { runStep(next); });
}

RadioResult WriteWorkflow::result(Kind kind) const {
    RadioResult r;
    r.kind = kind;
    r.step = m_step;
    r.radio = m_radio.number;
    r.identity = m_radio.identity;
    r.backupFile = m_radio.backupFile;
    r.unit = m_radio.unit;
    return r;
}

RadioResult WriteWorkflow::failure(SessionOutcome outcome) const {
    using Trouble = RadioSession::Trouble;
    const RadioSession::Report& report = m_session->LastTrouble();
    Kind kind = m_step == Step::Backup  ? Kind::BackupFailed
                : m_step == Step::Write ? Kind::WriteFailed
                                        : Kind::NotVerified;
    if (outcome == SessionOutcome::Cancelled || report.trouble == Trouble::Cancelled)
        kind = Kind::Interrupted;
    else if (report.trouble == Trouble::UnknownModel || report.trouble == Trouble::OtherModel ||
             report.trouble == Trouble::Declined)
        kind = m_step == Step::Verify ? Kind::NotVerified : Kind::OtherModel;
    else if (report.trouble == Trouble::OtherIdentity)
        kind = Kind::OtherIdentity;
    else if (report.trouble == Trouble::NoAnswer &&
             report.stage <= RadioSession::Stage::Handshake && m_step != Step::Verify)
        kind = Kind::NoAnswer;
    RadioResult r = result(kind);
    r.trouble = SessionTrouble::Sentence(*m_session, MessageText::Quoted(m_job.shownPort),
                                         m_job.model->Code, m_job.texts);
    if (report.trouble == Trouble::PortUnavailable && !m_runner.PortTrouble().isEmpty())
        r.trouble += QStringLiteral(" (") + m_runner.PortTrouble() + u')';
    // Once the first block has gone out, the radio may hold part of the new codeplug.
    r.partial = m_step == Step::Write &&
                ((report.stage == RadioSession::Stage::Transfer && report.record.has_value()) ||
                 report.stage == RadioSession::Stage::End);
    return r;
}

bool WriteWorkflow::record(const RadioResult& result) {
    bool ok = true;
    if (!m_job.logFile.isEmpty()) {
        ProgrammedRadio radio;
        radio.time = QDateTime::currentDateTime();
        radio.port = m_job.port;
        radio.identity = result.identity;
        radio.modelCode = RadioSession::ModelCodeOf(result.identity);
        radio.backup = result.backupFile;
        radio.result = result.Word(WorkflowTexts()); // the log stays in English
        radio.unit = result.unit;
        if (const Result<void> logged = ProgrammedLog::Append(m_job.logFile, radio); !logged) {
            m_outputTrouble = m_job.texts.Fill(T::LogFailed, {m_job.shownPort, logged.error()});
            ok = false;
        }
    }
    appendTrace(m_log);
    return ok && m_outputTrouble.isEmpty();
}

void WriteWorkflow::appendTrace(const SessionLog& log) {
    if (m_job.traceFile.isEmpty() || !m_outputTrouble.isEmpty())
        return;
    const QStringList& lines = log.Lines();
    const qsizetype from = &log == &m_log ? m_traced : 0;
    if (from >= lines.size())
        return;
    QByteArray text;
    for (qsizetype i = from; i < lines.size(); ++i)
        text += lines[i].toUtf8() + '\n';
    QFile file(m_job.traceFile);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append) || file.write(text) != text.size()) {
        m_outputTrouble = m_job.texts.Fill(
            T::TraceFailed,
            {m_job.shownPort,
             QStringLiteral("%1: %2").arg(MessageText::Path(m_job.traceFile), file.errorString())});
        return;
    }
    if (&log == &m_log)
        m_traced = lines.size();
}

void WriteWorkflow::endRadio(const RadioResult& r, bool log) {
    if (log)
        record(r);
    else
        appendTrace(m_log);
    if (r.Written())
        ++m_written;
    else
        ++m_failed;
    m_runner.Release();
    m_phase = Phase::Idle;
    emit radioEnded(r);
    if (m_phase != Phase::Idle)
        return; // the view stopped or finished the row meanwhile
    if (m_stopping || !m_outputTrouble.isEmpty() || m_job.next == Next::Once || rowEnds(r)) {
        finishRow();
        return;
    }
    if (m_job.next == Next::OnRequest) {
        m_phase = Phase::AwaitingNext;
        emit nextRadioWanted();
        return;
    }
    // Automatic: the next radio comes once this one has left the line; the row waits from now.
    m_lineFreeAt = m_runner.Now();
    m_misses = 0;
    m_toldStillThere = false;
    probe();
}

bool WriteWorkflow::rowEnds(const RadioResult& r) {
    if (r.kind == Kind::OtherIdentity)
        return true; // No: the row ends with nothing written to the radio
    if (!m_job.unit)
        return false;
    const QString why = m_job.unit->WhyNot(m_job.unit->First() + m_written);
    if (!why.isEmpty())
        m_rowEnd = m_job.texts.Fill(T::UnitBeyond, {why});
    return !why.isEmpty();
}

WriteWorkflow::Records WriteWorkflow::radioRecords() const {
    if (!m_job.unit)
        return m_job.records;
    // Line 2 takes the message's parts 2 and 3, sixteen characters each.
    Records records = m_job.records;
    for (auto& [entry, record] : records)
        if (entry.kind == RecordKind::Message && entry.index >= 2)
            TBWriteRead::EncodeMessage(
                record, m_radio.unit.mid(kRecordSize * (entry.index - 2), kRecordSize));
    return records;
}

void WriteWorkflow::probe() {
    m_phase = Phase::Probing;
    if (m_stopping) {
        finishRow();
        return;
    }
    if (const Result<QString> opened = m_runner.Open(true); !opened) {
        missed(); // the cable is gone with the radio
        return;
    }
    m_session = std::make_unique<RadioSession>(RadioSession::Probe(*m_job.models));
    m_probeLog.Clear();
    m_probeLog.Begin(QStringLiteral("probe on %1: is the radio still there?")
                         .arg(MessageText::Quoted(m_job.shownPort)));
    m_prompts.SetQuiet(&m_probeLog);
    m_runner.Run(*m_session, m_prompts, m_probeLog, true, {},
                 [this](SessionOutcome outcome) { probeEnded(outcome); });
}

void WriteWorkflow::probeEnded(SessionOutcome outcome) {
    // A probe's sessions go to the trace, never into memory for long.
    appendTrace(m_probeLog);
    m_probeLog.Clear();
    m_runner.Release();
    if (m_stopping || outcome == SessionOutcome::Cancelled) {
        finishRow();
        return;
    }
    if (outcome != SessionOutcome::Completed) {
        missed();
        return;
    }
    if (!std::exchange(m_toldStillThere, true))
        emit radioStillThere();
    m_misses = 0;
    m_runner.After(kProbePause, [this] { probe(); });
}

void WriteWorkflow::missed() {
    if (++m_misses < kGoneAfter) {
        m_runner.After(kPortLook, [this] { probe(); }); // gone, or only a moment away?
        return;
    }
    // Gone: the line is free for the next radio, which the first session waits for.
    emit waitingForRadio();
    if (m_phase == Phase::Ended || m_stopping)
        return; // stopped meanwhile
    startRadio(true);
}

void WriteWorkflow::finishRow() {
    if (m_phase == Phase::Ended)
        return;
    m_phase = Phase::Ended;
    m_runner.Release();
    emit finished();
}
