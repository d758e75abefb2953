// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SessionAction.h"

#include <chrono>
#include <vector>

/**
 * What a session asks its driver to do, gathered in order until the driver
 * takes them: one call per action.
 */
class SessionActions {
  public:
    /** The port must be open: opened again if the line was lost. */
    void Reopen();
    void Send(const QByteArray& bytes);
    /** Bytes received and not yet sent are discarded. */
    void Flush();
    void StartTimer(SessionTimer timer, std::chrono::milliseconds duration);
    void StopTimer(SessionTimer timer);
    /** Once no byte waits to be sent any more, the driver says so. */
    void Drain();
    void ShowPrompt(Prompt::Kind kind, SessionMessage message, const QStringList& args = {});
    void Progress(int value, int maximum);
    void EnableOk(bool enabled);
    void Ended(SessionOutcome outcome);

    /** The actions gathered since the last call, in order. */
    std::vector<SessionAction> Take();

  private:
    std::vector<SessionAction> m_actions;
};
