// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AnswerBuffer.h"
#include "SessionAction.h"
#include "SessionActions.h"
#include "TransferOp.h"
#include "image/Codeplug.h"
#include "image/MemoryMap.h"
#include "image/Record.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <optional>
#include <vector>

class TFrqList;
class TMacList;
class TMacType;

/**
 * One read or write session with a radio, as a state machine that sees no
 * port, no thread and no clock. It is fed the bytes received, the expiry of
 * the timers it asked for, line errors and the answers to its questions, and
 * hands back what to do: bytes to send, timers to start and stop, prompts,
 * progress and its end.
 *
 * The exchange is half-duplex, one command at a time: the program sends, then
 * waits for a fixed number of answer bytes, and takes exactly those: a byte
 * more, in the same burst or before the next command goes out, is a line
 * error (a noisy line), never an answer shifted by one. A read fills a
 * staging codeplug that is handed out only when every record has arrived; a
 * write sends the records it was given. A probe asks whether a radio is on
 * the line: the handshake and the identity, then "E", without a question.
 */
class RadioSession {
  public:
    enum class Mode { Read, Write, Probe };

    using ms = std::chrono::milliseconds;
    static constexpr ms kReadStartPause{500};
    static constexpr ms kWriteStartPause{450};
    static constexpr ms kWriteSessionPause{50};
    static constexpr ms kHandshakePause{200}; // after the first 0x02
    static constexpr ms kLetterPause{2};      // between the letters of the wake-up word
    static constexpr ms kWakePause{5};        // before the next step after an answer
    static constexpr ms kBlockPause{28};      // after each answered write block
    static constexpr ms kTryTimeout{1500};
    static constexpr ms kReadHeadTimeout{1500};
    static constexpr ms kWriteHeadTimeout{500};
    static constexpr ms kHeadFailPause{2500};
    static constexpr ms kRetryPause{1000};
    static constexpr ms kReTime{500};
    /** A probe: the pause before its handshake, and the wait for the radio's answer. */
    static constexpr ms kProbeStartPause{50};
    static constexpr ms kProbeHeadTimeout{500};

    /** A read: the radio's model is looked up in models; its band in bands. */
    RadioSession(const TMacList& models, const TFrqList& bands);
    /** A write of records (radio address, record) in sending order for currentModel. */
    RadioSession(const TMacList& models, const TMacType& currentModel,
                 std::vector<std::pair<MapEntry, Record>> records);
    /** A probe: completed once a radio has told its identity, failed when none answers. */
    static RadioSession Probe(const TMacList& models);

    Mode mode() const { return m_mode; }
    /**
     * A write to a radio that must answer with this identity (a row's later
     * radio, which its first fixes): one that answers with another is asked
     * about first, No the default; No writes nothing. Empty: any identity.
     */
    void ExpectIdentity(const QString& identity) { m_expectedIdentity = identity; }
    const QString& ExpectedIdentity() const { return m_expectedIdentity; }

    /** OK pressed: the session begins (again). */
    void Start();
    void Feed(const QByteArray& bytes);
    void OnTimer(SessionTimer timer);
    /** The port reported a line error or the line was lost. */
    void OnLineError();
    /** After a Drain: no byte waits to be sent any more. */
    void OnDrained();
    /** After a Reopen: the port cannot be opened; the driver has said why. */
    void OnPortFailed();
    /** The answer to the last yes/no or retry/cancel prompt. */
    void Answer(int result);
    /** The user closed the session: everything stops at once. */
    void Cancel();

    /** The actions gathered since the last call, in order. */
    std::vector<SessionAction> TakeActions();

    /** What a session met when it ended otherwise than completed. */
    enum class Trouble {
        None,
        NoAnswer,        // nothing, or not enough, came back in time
        LineLost,        // the port reported a line error
        Noise,           // more bytes came than an exchange asked for
        WrongAnswer,     // an acknowledgement that was no 0x06
        UnknownModel,    // a read: the identity names no model of the catalogue
        OtherModel,      // a write: the radio's model has another channel count
        Declined,        // a write: the question about another model was answered No
        OtherIdentity,   // a write: the question about another identity was answered No
        PortUnavailable, // the port could not be opened again
        Cancelled,       // the user ended it
    };
    /** How far a session had come. */
    enum class Stage { Start, Handshake, Identity, Transfer, End };
    struct Report {
        Trouble trouble = Trouble::None;
        Stage stage = Stage::Start;
        /** The record being transferred, during the transfer. */
        std::optional<MapEntry> record;
    };
    /** The first trouble of the last attempt, and where it struck. */
    const Report& LastTrouble() const { return m_report; }
    /** How far the session has come now. */
    Stage CurrentStage() const { return m_stage; }

    /** The eight identity characters of the radio, once received. */
    const QString& Identity() const { return m_identity; }
    /** The model code within an identity: its characters 2 to 5. */
    static QString ModelCodeOf(const QString& identity) { return identity.mid(1, 4); }
    /** A completed read: the radio's codeplug with its settings range-checked. */
    const std::optional<Codeplug>& ReadResult() const { return m_result; }
    /** A completed read: the records as the radio gave them, in read order; else none. */
    std::vector<std::pair<MapEntry, Record>> ReadRecords() const {
        return m_result ? m_records : std::vector<std::pair<MapEntry, Record>>{};
    }

  private:
    /** What the session waits for now. */
    enum class Wait {
        Nothing,   // not started, or stopped after a line error
        Pause,     // a fixed pause, after which m_next runs
        Handshake, // the radio's 0x06 after the wake-up word
        Identity,  // the radio's eight identity characters
        Answer,    // the answer to a command of the transfer
        Drain,     // "E" is sent: the transfer is complete once it has left
        Question,  // the user's answer to a prompt
        Restart,   // a read's automatic restart after its first line error
        Ended,
    };
    enum class Question { None, OtherIdentity, Modforce, TryRetry, HeadRetry };
    using Step = void (RadioSession::*)();

    // Start, wake-up and identity (RadioSessionStart.cpp).
    void startWriteSession();
    void beginHandshake();
    void sendLetter();
    void handshakeAnswered();
    void askIdentity();
    void identityReceived();
    /** A write: goes ahead for the radio's model, asks or refuses; after an answer or a question.
     */
    void checkModel(bool rightAfterAnswer);
    void sendEnd();
    ms headTimeout() const;
    // The transfer and its two ends, which never meet (RadioSessionTransfer.cpp).
    void startTransfer();
    void runOp();
    void answered();
    void resumeTransfer();
    void blockWritten();
    void nextOp();
    void advanceProgress();
    void succeed();
    void transferFailed(Trouble trouble);
    // Time-outs and line errors (RadioSessionFaults.cpp).
    void exchangeTimedOut();
    void handshakeTimedOut();
    void reportNoRadio();
    void retryAfterTimeout();
    void restart();
    void readLineError();
    void writeLineError();
    // Receiving, pauses, questions, troubles and the end (RadioSession.cpp).
    void receive(const QByteArray& bytes);
    /** More bytes than an exchange asked for: handled as a line error. */
    void surplus();
    /** Notes the first trouble of an attempt and where it struck. */
    void trouble(Trouble what);
    void beginAttempt();
    void end(SessionOutcome outcome);
    void stopEverything();
    /** What becomes of bytes that arrive during a pause. */
    enum class Arriving {
        Dropped, // nothing is awaited: a half-duplex radio has nothing to say now
        Held,    // while the radio is woken: looked at afterwards
        Surplus, // right after a complete answer: more than was asked for, a line error
    };
    /** A fixed pause, then next. */
    void pause(ms duration, Step next, Arriving arriving = Arriving::Dropped);
    void askRetry(Question question);
    void progress();

    Mode m_mode;
    const TMacList& m_models;
    const TFrqList* m_bands = nullptr;
    const TMacType* m_currentModel = nullptr;
    const TMacType* m_radioModel = nullptr;
    std::vector<std::pair<MapEntry, Record>> m_records;
    std::vector<TransferOp> m_ops;
    size_t m_opIndex = 0;

    Wait m_wait = Wait::Nothing;
    Step m_next = nullptr;
    Arriving m_arriving = Arriving::Dropped;
    Question m_question = Question::None;
    int m_letter = 0;
    AnswerBuffer m_answer;
    QByteArray m_held;
    bool m_reported = false;
    bool m_retryOnce = true;
    int m_progress = 0;
    int m_maximum = 0;
    QString m_identity;
    QString m_expectedIdentity;
    Stage m_stage = Stage::Start;
    Report m_report;
    std::optional<Codeplug> m_result;
    SessionActions m_actions;
};
