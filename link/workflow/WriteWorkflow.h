// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BackupFiles.h"
#include "RadioResult.h"
#include "SessionLog.h"
#include "StepPrompts.h"
#include "WorkflowTexts.h"
#include "document/FieldNames.h"
#include "image/MemoryMap.h"
#include "image/Record.h"
#include "model/UnitLine.h"

#include <QObject>

#include <chrono>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class Prompter;
class RadioSession;
class SessionRunner;
class TFrqList;
class TLanguage;
class TMacList;
class TMacType;

/**
 * Writing a codeplug to radios, the same for both programs: for each radio
 * an optional backup, the write and an optional verify, each a session of
 * its own with the pause a Retry makes between them, then the radio's result
 * (logged and traced before anyone hears of it). A row writes one radio after
 * another: the next when asked for (Enter, "Write the Next Radio"), or as
 * soon as the radio just written has left the line and the next answers.
 * A row of units writes line 2 of each radio's message with its unit number,
 * counted from the first unit over the radios written, and asks before it
 * writes a radio that answers with another identity than the first it wrote.
 *
 * The workflow sees no port and no widget: a SessionRunner carries its
 * sessions, a Prompter answers its questions, and it tells its steps and
 * results through its signals. It owns every session it starts and outlives
 * it; the runner ends a session before the workflow lets it go.
 */
class WriteWorkflow : public QObject {
    Q_OBJECT

  public:
    /** What follows a radio. */
    enum class Next {
        Once,      // nothing: a single write
        OnRequest, // the next radio when NextRadio() is called
        Automatic, // the next radio once this one has left the line and another answers
    };
    using Step = RadioResult::Step;
    using Records = std::vector<std::pair<MapEntry, Record>>;

    /**
     * Probes in a row that must go unanswered before a radio counts as gone:
     * some three seconds without an answer, so that a radio busy for a moment
     * is never taken for the next one.
     */
    static constexpr int kGoneAfter = 3;
    /** Between two probes of a radio still on the line. */
    static constexpr std::chrono::milliseconds kProbePause{1000};
    /** Between two looks whether the port can be opened, while no cable is there. */
    static constexpr std::chrono::milliseconds kPortLook{200};

    struct Job {
        const TMacList* models = nullptr;
        const TFrqList* bands = nullptr;
        /** The model written; the records follow its memory map. */
        const TMacType* model = nullptr;
        /** What a write sends, in sending order. */
        Records records;
        bool backup = false;
        bool verify = false;
        /** Where the backups go (when backup is set). */
        std::optional<BackupFiles> backups;
        /** The log of the radios written; empty for none. It must take lines
         * (ProgrammedLog::Check). */
        QString logFile;
        /** The trace of every session; empty: only kept in memory, the last radio's. */
        QString traceFile;
        /** What the trace file starts with (SessionLog::Heading). */
        QByteArray traceHeading;
        /** The port as the log names it: "COM101 (/dev/ttyUSB0)". */
        QString port;
        /** The port as the sentences name it. */
        QString shownPort;
        Next next = Next::Once;
        /** After a verify found differences, ask whether to write the radio again. */
        bool askWriteAgain = false;
        /**
         * Line 2 of each radio's message, numbered: the first unit for the
         * first radio written, the next for the next. None: the records as
         * they are.
         */
        std::optional<UnitLine> unit;
        FieldNames names;
        WorkflowTexts texts;
    };

    WriteWorkflow(SessionRunner& runner, Prompter& prompter, const TLanguage& messages, Job job,
                  QObject* parent = nullptr);
    ~WriteWorkflow() override;

    /** The first radio, or, automatic, the wait for it. */
    void Start();
    /** The next radio of a row written on request. */
    void NextRadio();
    /** The row ends here: after a radio, or while waiting for the next. */
    void Finish();
    /**
     * Stops at once (Ctrl+C, a signal, a closed dialog): the session that runs
     * ends, and a radio in the middle of its steps is told as interrupted.
     */
    void Stop();

    bool Ended() const { return m_phase == Phase::Ended; }
    /** A radio's step runs, or the pause between two of them. */
    bool Busy() const { return m_phase == Phase::Step || m_phase == Phase::Between; }
    /** The step a radio is at; meaningful while Busy(). */
    Step CurrentStep() const { return m_step; }
    /** The write step runs: stopping now may leave part of the codeplug in the radio. */
    bool Writing() const { return m_phase == Phase::Step && m_step == Step::Write; }
    int Radios() const { return m_written + m_failed; }
    int WrittenCount() const { return m_written; }
    int FailedCount() const { return m_failed; }
    /**
     * The time a row waited for its radios after the first, in milliseconds:
     * from each radio's end until the session the next one answered began.
     */
    qint64 WaitedMs() const { return m_waited; }
    /** Why the row ended before the next radio: its unit's line does not fit; else empty. */
    const QString& RowEnd() const { return m_rowEnd; }
    /** What could not be written of the log or the trace; empty when all was. */
    const QString& OutputTrouble() const { return m_outputTrouble; }
    /** The sessions of the last radio (a row keeps no more). */
    const SessionLog& Log() const { return m_log; }
    const Job& job() const { return m_job; }

  signals:
    void stepStarted(WriteWorkflow::Step step, int radio);
    void progressChanged(int value, int maximum);
    void backupKept(const QString& path);
    /** A radio's result, once it is logged and traced. */
    void radioEnded(const RadioResult& result);
    /** Automatic: the radio just written is still on the line. */
    void radioStillThere();
    /** Automatic: the line is free and the next radio is waited for. */
    void waitingForRadio();
    /** On request: the next radio may be connected. */
    void nextRadioWanted();
    /** The row is over. */
    void finished();

  private:
    enum class Phase { Idle, Step, Between, Probing, AwaitingNext, Ended };

    void startRadio(bool waitForIt);
    void runStep(Step step);
    void stepEnded(SessionOutcome outcome);
    void backupEnded();
    void verifyEnded();
    void between(Step next);
    /** The radio's result from a session that did not complete. */
    RadioResult failure(SessionOutcome outcome) const;
    RadioResult result(RadioResult::Kind kind) const;
    /** The radio is done: logged (unless it was already), traced, counted and told; then what
     * follows. */
    void endRadio(const RadioResult& result, bool log = true);
    /** Logs and traces a result; false when the log or the trace could not be written. */
    bool record(const RadioResult& result);
    void probe();
    void probeEnded(SessionOutcome outcome);
    void missed();
    void finishRow();
    void appendTrace(const SessionLog& log);
    /** What a write of the radio at hand sends: the job's records with its unit's line. */
    Records radioRecords() const;
    /** Whether the row ends after this radio: No to another identity, no room for the next unit. */
    bool rowEnds(const RadioResult& result);

    SessionRunner& m_runner;
    Prompter& m_prompter;
    const TLanguage& m_messages;
    Job m_job;
    StepPrompts m_prompts;
    SessionLog m_log;
    SessionLog m_probeLog;
    qsizetype m_traced = 0;
    std::unique_ptr<RadioSession> m_session;
    Phase m_phase = Phase::Idle;
    Step m_step = Step::Write;
    Step m_nextStep = Step::Write;
    bool m_stopping = false;
    bool m_waitForRadio = false;

    struct Radio {
        int number = 0;
        QString identity;
        QString backupFile;
        /** Its unit's line 2; empty outside a row of units. */
        QString unit;
    };
    Radio m_radio;
    int m_written = 0;
    int m_failed = 0;
    int m_misses = 0;
    bool m_toldStillThere = false;
    qint64 m_lineFreeAt = -1;
    qint64 m_attemptAt = -1;
    qint64 m_waited = 0;
    QString m_outputTrouble;
    QString m_rowEnd;
    /** The identity of the first radio the row wrote; the later ones are asked about. */
    QString m_rowIdentity;
};
