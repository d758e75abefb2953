// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SimulatedRadio.h"
#include "base/MessageText.h"
#include "base/Prompter.h"
#include "session/RadioSession.h"
#include "session/SessionTexts.h"
#include "workflow/SessionLog.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <vector>

/**
 * A radio session and a simulated radio over a virtual line, with time
 * advanced by the test: no port, no thread, no sleep. Bytes take their line
 * time at 9600 baud when paced, none otherwise.
 */
class VirtualLine {
  public:
    static constexpr long long kByteMicros = 1146;

    /** The texts of the prompts: the message keys ("ReadOk") unless SetTexts gives others. */
    using Texts = std::function<QString(SessionMessage)>;

    VirtualLine(RadioSession& session, SimulatedRadio& radio, Prompter& prompter,
                long long startAt = 0)
        : m_session(session), m_radio(radio), m_prompter(prompter), m_now(startAt) {}

    void SetTexts(Texts texts) { m_texts = std::move(texts); }
    /** Which radio is on the line at a time (µs): radios come and go during a session. */
    void SetRadioSource(std::function<SimulatedRadio*(long long)> source) {
        m_source = std::move(source);
    }
    /** Where to note what happens on the line, as the driver does; none by default. */
    void SetLog(SessionLog* log) { m_log = log; }
    /** The port is open when the session starts (a cut line closes it). */
    void SetPortOpen(bool open) { m_portOpen = open; }
    bool PortOpen() const { return m_portOpen; }
    /** Calls fn at a time (µs), as an event from outside the line: a user who stops the session. */
    void CallAt(long long at, std::function<void()> fn) { m_calls.push_back({at, std::move(fn)}); }
    /** The calls that did not come due while the session ran: (µs, function). */
    std::vector<std::pair<long long, std::function<void()>>> TakeCalls() {
        std::vector<std::pair<long long, std::function<void()>>> left;
        for (Call& c : m_calls)
            left.emplace_back(c.due, std::move(c.fn));
        m_calls.clear();
        return left;
    }

    void SetPaced(bool paced) { m_paced = paced; }

    /** Noise on the line: one byte of one of the radio's answers added, dropped or changed. */
    struct Noise {
        enum class Kind {
            AddInBurst, // a byte more at position, in the same burst
            AddAfter,   // a byte more after the answer, a moment later (before the next command)
            Drop,       // the byte at position is lost
            Change,     // the byte at position arrives with its lowest bit flipped
        };
        int answer = 0;   // the radio's answers counted from 0: the handshake's 0x06 is 0
        int position = 0; // within that answer; -1 after its last byte
        Kind kind = Kind::AddInBurst;
    };
    void SetNoise(Noise noise) { m_noise = noise; }

    /** Bytes that came in before the session listens: they wait in the port's buffer. */
    void Inject(const QByteArray& bytes) { m_portBuffer += bytes; }
    /** Bytes from elsewhere on the line that arrive at the program at a given time (µs). */
    void InjectAt(const QByteArray& bytes, long long at) {
        m_deliveries.push_back({at, bytes, false, false});
    }
    /** After the radio drops the line, the cable is plugged in again before the next open. */
    void PlugInAgainAfterHangup() { m_replug = true; }
    /** How often the port was opened again after the line was lost. */
    int Reopens() const { return m_reopens; }
    /** When the program flushed the port (µs since start). */
    const std::vector<long long>& Flushes() const { return m_flushes; }

    /** Presses OK and runs until the session ends or nothing is left to happen. */
    void Start() {
        m_outcome.reset();
        m_startedAt = m_now;
        m_session.Start();
        Run();
    }

    /** Runs until the session ends, or nothing is left to happen, or limitMicros have passed. */
    void Run(long long limitMicros = 600'000'000) {
        apply();
        while (!m_outcome && m_now - m_startedAt < limitMicros) {
            // The earliest of the pending timers and deliveries happens next.
            long long next = -1;
            int kind = 0;
            SessionTimer timer = SessionTimer::Pause;
            for (const auto& [t, due] : m_timers)
                if (next < 0 || due < next) {
                    next = due;
                    kind = 1;
                    timer = t;
                }
            for (size_t i = 0; i < m_deliveries.size(); ++i)
                if (next < 0 || m_deliveries[i].due < next) {
                    next = m_deliveries[i].due;
                    kind = 2;
                }
            size_t call = 0;
            for (size_t i = 0; i < m_calls.size(); ++i)
                if (m_calls[i].due >= m_now && (next < 0 || m_calls[i].due < next)) {
                    next = m_calls[i].due;
                    kind = 3;
                    call = i;
                }
            if (next < 0)
                return;
            m_now = next;
            if (kind == 1) {
                m_timers.erase(timer);
                if (m_log)
                    m_log->TimerFired(timer);
                m_session.OnTimer(timer);
            } else if (kind == 2) {
                deliverDue();
            } else {
                const auto fn = std::move(m_calls[call].fn);
                m_calls.erase(m_calls.begin() + static_cast<ptrdiff_t>(call));
                fn();
            }
            apply();
        }
    }

    /** Every byte the program sent, in order, and when it was sent (µs since start). */
    struct Sent {
        long long at;
        QByteArray bytes;
    };
    const std::vector<Sent>& SentLog() const { return m_sent; }
    QByteArray AllSent() const {
        QByteArray all;
        for (const Sent& s : m_sent)
            all += s.bytes;
        return all;
    }
    int CommandsSent(char command) const {
        int n = 0;
        for (const Sent& s : m_sent)
            n += !s.bytes.isEmpty() && s.bytes[0] == command && s.bytes.size() >= 4 ? 1 : 0;
        return n;
    }
    const std::vector<std::pair<int, int>>& ProgressLog() const { return m_progress; }
    std::optional<SessionOutcome> Outcome() const { return m_outcome; }
    long long Now() const { return m_now; }
    long long Elapsed() const { return m_now - m_startedAt; }
    bool OkEnabled() const { return m_okEnabled; }

  private:
    struct Delivery {
        long long due;
        QByteArray bytes;
        bool lineError;
        bool toRadio;
    };

    long long lineTime(int bytes) const { return m_paced ? kByteMicros * bytes : 0; }

    void apply() {
        for (auto actions = m_session.TakeActions(); !actions.empty();
             actions = m_session.TakeActions()) {
            for (const SessionAction& a : actions)
                applyOne(a);
            // As the driver does, a port that cannot be opened is reported after the batch.
            if (std::exchange(m_portFailed, false))
                m_session.OnPortFailed();
        }
    }

    /** Bytes reach the program: together with any still waiting in the port's buffer. */
    void arrive(const QByteArray& bytes) {
        m_portBuffer += bytes;
        if (m_log)
            m_log->Received(m_portBuffer);
        m_session.Feed(std::exchange(m_portBuffer, {}));
    }

    void applyOne(const SessionAction& a) {
        using Kind = SessionAction::Kind;
        switch (a.kind) {
        case Kind::Reopen:
            if (m_portOpen)
                break;
            if (m_replug) {
                ++m_reopens;
                radio().Replug();
                m_hungUp = false;
                m_portOpen = true;
            } else {
                m_portFailed = true;
            }
            break;
        case Kind::Send:
            m_sent.push_back({m_now - m_startedAt, a.bytes});
            if (m_log)
                m_log->Sent(a.bytes);
            if (m_hungUp || !m_portOpen) {
                m_deliveries.push_back({m_now, {}, true, false});
                break;
            }
            m_lineFree = std::max(m_lineFree, m_now) + lineTime(static_cast<int>(a.bytes.size()));
            m_deliveries.push_back({m_lineFree, a.bytes, false, true});
            break;
        case Kind::StartTimer:
            m_timers[a.timer] = m_now + 1000LL * a.ms;
            if (m_log)
                m_log->TimerStarted(a.timer, a.ms);
            break;
        case Kind::StopTimer:
            m_timers.erase(a.timer);
            break;
        case Kind::Drain:
            m_drainDue = m_now + 50'000;
            m_deliveries.push_back({m_drainDue, {}, false, false});
            break;
        case Kind::Prompt: {
            const QString text = MessageText::Fill(
                m_texts ? m_texts(a.message) : QString::fromLatin1(SessionTexts::KeyOf(a.message)),
                a.args);
            const Prompt::Result result = m_prompter.ShowPrompt("Confirmation", text, a.promptKind);
            if (m_log)
                m_log->Prompted(text, a.promptKind, result);
            if (a.promptKind != 1)
                m_session.Answer(result);
            break;
        }
        case Kind::Progress:
            m_progress.emplace_back(a.value, a.maximum);
            break;
        case Kind::EnableOk:
            m_okEnabled = a.value != 0;
            break;
        case Kind::Ended:
            m_timers.clear();
            m_outcome = a.outcome;
            if (m_log)
                m_log->Ended(a.outcome);
            break;
        case Kind::Flush:
            // What arrived and was not taken is gone.
            m_flushes.push_back(m_now - m_startedAt);
            m_portBuffer.clear();
            break;
        }
    }

    void deliverDue() {
        for (size_t i = 0; i < m_deliveries.size(); ++i) {
            if (m_deliveries[i].due != m_now)
                continue;
            const Delivery d = m_deliveries[i];
            m_deliveries.erase(m_deliveries.begin() + static_cast<ptrdiff_t>(i));
            if (d.lineError) {
                m_session.OnLineError();
            } else if (!d.toRadio) {
                if (d.bytes.isEmpty() && d.due == m_drainDue)
                    m_session.OnDrained();
                else
                    arrive(d.bytes);
            } else {
                const SimulatedRadio::Reply reply = radio().Receive(d.bytes);
                if (reply.hangup) {
                    m_hungUp = true;
                    m_portOpen = false; // the driver closes a port whose line is lost
                    m_deliveries.push_back({m_now, {}, true, false});
                } else if (!reply.bytes.isEmpty()) {
                    QByteArray bytes = reply.bytes;
                    QByteArray later;
                    if (m_noise && m_noise->answer == m_answers)
                        addNoise(bytes, later);
                    ++m_answers;
                    m_lineFree =
                        std::max(m_lineFree, m_now) + lineTime(static_cast<int>(bytes.size()));
                    m_deliveries.push_back({m_lineFree, bytes, false, false});
                    if (!later.isEmpty())
                        m_deliveries.push_back({m_lineFree + 1000, later, false, false});
                }
            }
            return;
        }
    }

    SimulatedRadio& radio() { return m_source ? *m_source(m_now) : m_radio; }

    void addNoise(QByteArray& bytes, QByteArray& later) const {
        const int last = static_cast<int>(bytes.size()) - 1;
        const int at = m_noise->position < 0 ? last + 1 : std::clamp(m_noise->position, 0, last);
        switch (m_noise->kind) {
        case Noise::Kind::AddInBurst:
            bytes.insert(at, '\x55');
            break;
        case Noise::Kind::AddAfter:
            later = QByteArray(1, '\x55');
            break;
        case Noise::Kind::Drop:
            bytes.remove(std::min(at, last), 1);
            break;
        case Noise::Kind::Change:
            bytes[std::min(at, last)] = static_cast<char>(bytes[std::min(at, last)] ^ 0x01);
            break;
        }
    }

    struct Call {
        long long due;
        std::function<void()> fn;
    };

    RadioSession& m_session;
    SimulatedRadio& m_radio;
    Prompter& m_prompter;
    Texts m_texts;
    std::function<SimulatedRadio*(long long)> m_source;
    SessionLog* m_log = nullptr;
    std::vector<Call> m_calls;
    bool m_paced = false;
    long long m_now = 0;
    long long m_startedAt = 0;
    long long m_lineFree = 0;
    long long m_drainDue = -1;
    bool m_hungUp = false;
    bool m_portOpen = true;
    bool m_portFailed = false;
    bool m_replug = false;
    int m_reopens = 0;
    QByteArray m_portBuffer;
    std::vector<long long> m_flushes;
    bool m_okEnabled = true;
    std::map<SessionTimer, long long> m_timers;
    std::vector<Delivery> m_deliveries;
    std::vector<Sent> m_sent;
    std::vector<std::pair<int, int>> m_progress;
    std::optional<SessionOutcome> m_outcome;
    std::optional<Noise> m_noise;
    int m_answers = 0;
};
