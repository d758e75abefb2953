// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SimulatedRadio.h"
#include "VirtualLine.h"
#include "base/TLanguage.h"
#include "session/RadioSession.h"
#include "session/SessionTexts.h"
#include "workflow/SessionRunner.h"

#include <QString>

#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

/**
 * The sessions of a workflow over a virtual line, in virtual time: radios
 * plugged in and taken away at chosen times, a radio that misbehaves in one
 * of its sessions, an event from outside (a user who stops) at a chosen
 * moment. No port, no thread, no sleep: RunUntilIdle() plays everything out.
 */
class VirtualRunner : public SessionRunner {
  public:
    /** Milliseconds beyond any test: some 35 years. */
    static constexpr long long kForever = 1LL << 40;

    explicit VirtualRunner(const TLanguage& messages) : m_messages(messages) {
        m_nobody.SetFaults(silence());
    }

    /** How a radio misbehaves in one of its sessions. */
    struct SessionFaults {
        SimulatedRadio::Faults faults;
        /** After it drops the line, the cable is plugged in again. */
        bool replug = false;
    };
    /** A radio on the line from one moment (ms) to another, or until it has had sessions. */
    struct Plugged {
        SimulatedRadio* radio;
        long long from;
        long long until;
        int sessions;
        /** Faults for one of its sessions, by their number from 1. */
        std::map<int, SessionFaults> faultsFor;
        int had = 0;
    };
    Plugged& Plug(SimulatedRadio& radio, long long fromMs = 0, long long untilMs = kForever,
                  int sessions = -1) {
        m_radios.push_back({&radio, fromMs * 1000, untilMs * 1000, sessions, {}, 0});
        return m_radios.back();
    }
    /** Whether the cable (the port) is there: without it the port cannot be opened. */
    void SetCable(bool there) { m_cable = there; }
    /** Calls fn at a moment (ms): inside a session when one runs then. */
    void At(long long ms, std::function<void()> fn) {
        m_at.push_back({ms * 1000, std::move(fn)});
        std::stable_sort(m_at.begin(), m_at.end(),
                         [](const Event& a, const Event& b) { return a.due < b.due; });
    }

    /** Plays out every event until none is left, or until limitMs of virtual time. */
    void RunUntilIdle(long long limitMs = kForever) {
        while (!m_events.empty() || dueCall()) {
            auto next = m_events.begin();
            for (auto it = m_events.begin(); it != m_events.end(); ++it)
                if (it->due < next->due)
                    next = it;
            const bool call = dueCall() && (m_events.empty() || m_at.front().due < next->due);
            const long long due = call ? m_at.front().due : next->due;
            if (due > limitMs * 1000)
                return;
            m_now = std::max(m_now, due);
            if (call) {
                auto fn = std::move(m_at.front().fn);
                m_at.erase(m_at.begin());
                fn();
                continue;
            }
            auto fn = std::move(next->fn);
            m_events.erase(next);
            fn();
        }
    }

    long long NowMs() const { return m_now / 1000; }
    int SessionsRun() const { return m_sessions; }
    /** Every byte sent by the sessions, in order. */
    const QByteArray& AllSent() const { return m_sent; }

    // SessionRunner
    Result<QString> Open(bool) override {
        if (!m_cable)
            return Result<QString>::Failure(QStringLiteral("Port COM101 does not exist."), 1);
        m_open = true;
        return QStringLiteral("/dev/ttyUSB0");
    }
    void Release() override { m_open = false; }
    void Run(RadioSession& session, Prompter& prompts, SessionLog& log, bool, Progress progress,
             Done done) override {
        m_running = true;
        m_done = std::move(done);
        schedule(m_now, [this, &session, &prompts, &log, progress] {
            runSession(session, prompts, log, progress);
        });
    }
    bool Running() const override { return m_running; }
    void Cancel() override {
        m_pause.reset();
        if (m_session)
            m_session->Cancel();
    }
    void Abandon() override {
        m_done = {};
        Cancel();
    }
    void After(std::chrono::milliseconds pause, std::function<void()> then) override {
        m_pause = std::make_shared<std::function<void()>>(std::move(then));
        std::weak_ptr<std::function<void()>> pending = m_pause;
        schedule(m_now + 1000LL * pause.count(), [pending] {
            if (const auto fn = pending.lock()) {
                const auto call = *fn;
                call();
            }
        });
    }
    QString PortTrouble() const override { return m_portTrouble; }
    qint64 Now() const override { return (m_line ? m_line->Now() : m_now) / 1000; }

  private:
    struct Event {
        long long due;
        std::function<void()> fn;
    };

    static SimulatedRadio::Faults silence() {
        SimulatedRadio::Faults f;
        f.silentAt = SimulatedRadio::Stage::Handshake;
        return f;
    }
    bool dueCall() const { return !m_at.empty(); }
    void schedule(long long due, std::function<void()> fn) {
        m_events.push_back({due, std::move(fn)});
    }

    /**
     * The radio on the line at a time (µs): the one of this session while it is
     * plugged in, else one with a session left, counted as it comes; none:
     * nobody answers.
     */
    SimulatedRadio* radioAt(long long now, Plugged*& current, bool& replug) {
        if (current && current->from <= now && now < current->until)
            return current->radio;
        current = nullptr;
        for (Plugged& p : m_radios)
            if (p.from <= now && now < p.until && (p.sessions < 0 || p.had < p.sessions)) {
                current = &p;
                ++p.had;
                const auto faults = p.faultsFor.find(p.had);
                const bool faulty = faults != p.faultsFor.end();
                p.radio->SetFaults(faulty ? faults->second.faults : SimulatedRadio::Faults{});
                replug = faulty && faults->second.replug;
                return p.radio;
            }
        return &m_nobody;
    }

    void runSession(RadioSession& session, Prompter& prompts, SessionLog& log,
                    const Progress& progress) {
        ++m_sessions;
        Plugged* current = nullptr;
        bool replug = false;
        SimulatedRadio* radio = radioAt(m_now, current, replug);
        m_session = &session;
        m_portTrouble.clear();
        VirtualLine line(session, *radio, prompts, m_now);
        line.SetRadioSource(
            [this, &current, &replug](long long now) { return radioAt(now, current, replug); });
        m_line = &line;
        line.SetLog(&log);
        line.SetPortOpen(m_open);
        if (replug)
            line.PlugInAgainAfterHangup();
        line.SetTexts([this](SessionMessage m) { return SessionTexts::TextOf(m_messages, m); });
        // The events from outside that fall inside the session happen there.
        for (auto it = m_at.begin(); it != m_at.end();) {
            line.CallAt(it->due, std::move(it->fn));
            it = m_at.erase(it);
        }
        line.Start();
        for (auto& [due, fn] : line.TakeCalls())
            At(due / 1000, std::move(fn));
        m_now = std::max(m_now, line.Now());
        for (const auto& sent : line.SentLog())
            m_sent += sent.bytes;
        if (progress)
            for (const auto& [value, maximum] : line.ProgressLog())
                progress(value, maximum);
        m_open = line.PortOpen();
        if (!m_open && line.Outcome() != SessionOutcome::Completed)
            m_portTrouble = QStringLiteral("the cable was pulled");
        m_session = nullptr;
        m_line = nullptr;
        m_running = false;
        const SessionOutcome outcome = line.Outcome().value_or(SessionOutcome::Failed);
        schedule(m_now, [this, outcome] {
            if (auto done = std::exchange(m_done, {}))
                done(outcome);
        });
    }

    const TLanguage& m_messages;
    std::deque<Plugged> m_radios;
    SimulatedRadio m_nobody;
    std::vector<Event> m_events;
    std::vector<Event> m_at;
    std::shared_ptr<std::function<void()>> m_pause;
    RadioSession* m_session = nullptr;
    const VirtualLine* m_line = nullptr;
    Done m_done;
    long long m_now = 0;
    int m_sessions = 0;
    bool m_cable = true;
    bool m_open = false;
    bool m_running = false;
    QString m_portTrouble;
    QByteArray m_sent;
};
