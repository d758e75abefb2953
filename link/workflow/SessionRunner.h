// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Result.h"
#include "session/SessionAction.h"

#include <QString>

#include <chrono>
#include <functional>

class Prompter;
class RadioSession;
class SessionLog;

/**
 * Runs the sessions of a workflow: over a serial port in the programs, over
 * a virtual line in virtual time in the tests. Whatever it reports comes
 * from its event loop, never from inside a call the workflow makes, so that
 * a workflow may start the next session from a report.
 */
class SessionRunner {
  public:
    using Progress = std::function<void(int value, int maximum)>;
    using Done = std::function<void(SessionOutcome outcome)>;

    virtual ~SessionRunner() = default;

    /** Opens the port for the sessions to come, flushed when asked; why not, otherwise. */
    virtual Result<QString> Open(bool flush) = 0;
    /** Closes the port; the next Open opens it again. */
    virtual void Release() = 0;
    /**
     * Runs session from its start to its end on the open port: its prompts go
     * to prompts, what happens on the line to log. A session that starts after
     * the line was lost opens the port again (flushed as reopenFlush says),
     * and fails when it cannot; PortTrouble() then says why.
     */
    virtual void Run(RadioSession& session, Prompter& prompts, SessionLog& log, bool reopenFlush,
                     Progress progress, Done done) = 0;
    /** Whether a session runs. */
    virtual bool Running() const = 0;
    /** Ends the running session at once (it ends Cancelled, and done tells so) and drops a pending
     * pause. */
    virtual void Cancel() = 0;
    /** Ends the running session and drops a pending pause, telling nobody: its caller goes. */
    virtual void Abandon() = 0;
    /** Calls then after a pause, unless Cancel comes first. */
    virtual void After(std::chrono::milliseconds pause, std::function<void()> then) = 0;
    /** Why the port could not be opened again during the last session; empty when it could. */
    virtual QString PortTrouble() const = 0;
    /** Milliseconds on the runner's clock: the machine's, or the virtual line's. */
    virtual qint64 Now() const = 0;
};
