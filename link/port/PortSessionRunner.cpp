// SPDX-License-Identifier: GPL-3.0-or-later
#include "PortSessionRunner.h"

#include "SessionDriver.h"
#include "workflow/SessionLog.h"

#include <QElapsedTimer>

// The pause timer fires once per After call, and a precise timer keeps the gap between sessions
// close to the length asked for.
PortSessionRunner::PortSessionRunner(QString name, PortNames names, const TLanguage& messages,
                                     WorkflowTexts texts, QObject* parent)
    : QObject(parent), m_name(std::move(name)), m_names(std::move(names)), m_messages(messages),
      m_texts(std::move(texts)) {
    m_pause.setSingleShot(true);
    m_pause.setTimerType(Qt::PreciseTimer);
    connect(&m_pause, &QTimer::timeout, this, [this] {
        // The callback is taken out before it runs, so a then() that calls After again installs
        // its successor instead of having it wiped once it returns.
        if (auto then = std::exchange(m_afterPause, {}))
            then();
    });
}

PortSessionRunner::~PortSessionRunner() {
    // The session may have gone already: nothing reaches it any more.
    m_done = {};
    m_ended.reset();
    m_pause.stop();
    // The driver goes before the port closes: it holds a reference to the port and is connected to
    // its signals.
    m_driver.reset();
    m_port.close();
}

// A port that is already open is kept as it is, so flush has no effect then; only a closed port
// goes through OpenFor.
Result<QString> PortSessionRunner::Open(bool flush) {
    if (m_port.isOpen())
        return m_port.portName();
    return m_port.OpenFor(m_name, m_names, flush, m_texts);
}

void PortSessionRunner::Release() {
    m_port.close(); // the line settings the port had before come back
}

void PortSessionRunner::Run(RadioSession& session, Prompter& prompts, SessionLog& log,
                            bool reopenFlush, Progress progress, Done done) {
    // Each run starts clean: an earlier reopen failure and an end not yet told are dropped, and
    // assigning the new driver destroys the previous one with its connections.
    m_portTrouble.clear();
    m_ended.reset();
    m_done = std::move(done);
    m_driver = std::make_unique<SessionDriver>(session, m_port, prompts, m_messages);
    m_driver->SetLog(&log);
    // A session that starts after the line was lost opens the port again.
    m_driver->SetReopen([this, reopenFlush] {
        // A failed reopen leaves its sentence in m_portTrouble, where PortTrouble() reports it
        // after the session has ended.
        const Result<QString> opened = m_port.OpenFor(m_name, m_names, reopenFlush, m_texts);
        if (!opened)
            m_portTrouble = opened.error();
        return static_cast<bool>(opened);
    });
    if (progress)
        connect(m_driver.get(), &SessionDriver::progressChanged, this, std::move(progress));
    connect(m_driver.get(), &SessionDriver::okEnabledChanged, this,
            &PortSessionRunner::okEnabledChanged);
    connect(m_driver.get(), &SessionDriver::ended, this, &PortSessionRunner::ended);
    m_driver->Start();
}

// Resetting the driver inside its own ended signal would destroy it while apply() is still
// running, so the end is stored and TellEnd is queued.
void PortSessionRunner::ended(SessionOutcome outcome) {
    // Told from the event loop, once the driver has finished with the session.
    m_ended = outcome;
    QMetaObject::invokeMethod(this, [this] { TellEnd(); }, Qt::QueuedConnection);
}

void PortSessionRunner::TellEnd() {
    if (!m_ended)
        return;
    // Clearing m_ended makes TellEnd act once per end: the queued call finds nothing after an
    // explicit TellEnd. Taking m_done out first lets a done() that calls Run keep its new
    // callback.
    const SessionOutcome outcome = *std::exchange(m_ended, std::nullopt);
    m_driver.reset();
    if (auto done = std::exchange(m_done, {}))
        done(outcome);
}

bool PortSessionRunner::Running() const {
    return m_driver && m_driver->Running();
}

// A pending pause is dropped too; a driver that has already ended is not told to cancel.
void PortSessionRunner::Cancel() {
    m_pause.stop();
    m_afterPause = {};
    if (Running())
        m_driver->Cancel();
}

void PortSessionRunner::Abandon() {
    // The done callback is dropped first, so the end this cancel may produce is stored and queued
    // but has nothing to call.
    m_done = {};
    m_ended.reset();
    Cancel();
    m_driver.reset();
}

void PortSessionRunner::After(std::chrono::milliseconds pause, std::function<void()> then) {
    m_afterPause = std::move(then);
    m_pause.start(pause);
}

// One clock is shared by every runner and starts on the first call, so values are milliseconds
// since then and comparable across runners.
qint64 PortSessionRunner::Now() const {
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed();
}

int PortSessionRunner::ActiveTimers() const {
    return (m_driver ? m_driver->ActiveTimers() : 0) + (m_pause.isActive() ? 1 : 0);
}
