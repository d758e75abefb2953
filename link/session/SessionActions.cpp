// SPDX-License-Identifier: GPL-3.0-or-later
#include "SessionActions.h"

#include <utility>

using Kind = SessionAction::Kind;

// Nothing touches the port here. Each call only queues an action, and the driver performs the
// queue in order once it calls Take.
void SessionActions::Reopen() {
    m_actions.emplace_back(Kind::Reopen);
}

void SessionActions::Send(const QByteArray& bytes) {
    SessionAction a(Kind::Send);
    a.bytes = bytes;
    m_actions.push_back(a);
}

void SessionActions::Flush() {
    m_actions.emplace_back(Kind::Flush);
}

// The duration is narrowed to whole milliseconds in an int, the unit SessionAction::ms carries.
void SessionActions::StartTimer(SessionTimer timer, std::chrono::milliseconds duration) {
    SessionAction a(Kind::StartTimer);
    a.timer = timer;
    a.ms = static_cast<int>(duration.count());
    m_actions.push_back(a);
}

void SessionActions::StopTimer(SessionTimer timer) {
    SessionAction a(Kind::StopTimer);
    a.timer = timer;
    m_actions.push_back(a);
}

void SessionActions::Drain() {
    m_actions.emplace_back(Kind::Drain);
}

void SessionActions::ShowPrompt(Prompt::Kind kind, SessionMessage message,
                                const QStringList& args) {
    SessionAction a(Kind::Prompt);
    a.promptKind = kind;
    a.message = message;
    a.args = args;
    m_actions.push_back(a);
}

void SessionActions::Progress(int value, int maximum) {
    SessionAction a(Kind::Progress);
    a.value = value;
    a.maximum = maximum;
    m_actions.push_back(a);
}

// The flag travels as 1 or 0 in value, the field the driver reads for EnableOk.
void SessionActions::EnableOk(bool enabled) {
    SessionAction a(Kind::EnableOk);
    a.value = enabled ? 1 : 0;
    m_actions.push_back(a);
}

void SessionActions::Ended(SessionOutcome outcome) {
    SessionAction a(Kind::Ended);
    a.outcome = outcome;
    m_actions.push_back(a);
}

// Hands over the queued actions and leaves the queue empty, so each action is taken once; a second
// call with nothing queued in between gives an empty vector.
std::vector<SessionAction> SessionActions::Take() {
    return std::exchange(m_actions, {});
}
