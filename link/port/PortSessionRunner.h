// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PortNames.h"
#include "RadioPort.h"
#include "workflow/SessionRunner.h"
#include "workflow/WorkflowTexts.h"

#include <QObject>
#include <QTimer>

#include <memory>
#include <optional>

class SessionDriver;
class TLanguage;

/**
 * Sessions over a serial port, on the event loop of the caller's thread: the
 * port opened with the radio's line settings, a SessionDriver binding each
 * session to it, timers and prompts, and a timer for the pauses between
 * sessions. Whoever owns it outlives every session it runs.
 */
class PortSessionRunner : public QObject, public SessionRunner {
    Q_OBJECT

  public:
    /**
     * The port name (a COM name or a device path) in the program's system of
     * ports; messages for the prompts, texts for what stops the port opening.
     */
    PortSessionRunner(QString name, PortNames names, const TLanguage& messages,
                      WorkflowTexts texts, QObject* parent = nullptr);
    ~PortSessionRunner() override;

    Result<QString> Open(bool flush) override;
    void Release() override;
    void Run(RadioSession& session, Prompter& prompts, SessionLog& log, bool reopenFlush,
             Progress progress, Done done) override;
    bool Running() const override;
    void Cancel() override;
    void Abandon() override;
    void After(std::chrono::milliseconds pause, std::function<void()> then) override;
    QString PortTrouble() const override { return m_portTrouble; }
    qint64 Now() const override;

    /**
     * A session that has ended but whose end is not told yet (it is told from
     * the event loop) is told now: its owner is about to go.
     */
    void TellEnd();
    /** The session's timers that run now and the pause between sessions: for the tests. */
    int ActiveTimers() const;
    bool PortOpen() const { return m_port.isOpen(); }
    const QString& Name() const { return m_name; }
    const PortNames& Names() const { return m_names; }

  signals:
    /** The session's OK button: whether the user can start it again. */
    void okEnabledChanged(bool enabled);

  private:
    void ended(SessionOutcome outcome);

    QString m_name;
    PortNames m_names;
    const TLanguage& m_messages;
    WorkflowTexts m_texts;
    RadioPort m_port;
    std::unique_ptr<SessionDriver> m_driver;
    Done m_done;
    std::optional<SessionOutcome> m_ended;
    QTimer m_pause;
    std::function<void()> m_afterPause;
    QString m_portTrouble;
};
