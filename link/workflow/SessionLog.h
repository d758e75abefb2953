// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "base/Prompter.h"
#include "session/SessionAction.h"

#include <QByteArray>
#include <QDateTime>
#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include <functional>

/**
 * What happened on the line during sessions, one line each and readable by a
 * person: every byte sent and received with its time in milliseconds from the
 * session's start, each pause, time-out and line error, each prompt with its
 * answer, and how the session ended. It is kept in memory and written only
 * when asked, so that logging never delays a byte.
 */
class SessionLog {
  public:
    /** Times from the machine's monotonic clock. */
    SessionLog();
    /** Times in milliseconds from now(): a virtual clock in tests. */
    explicit SessionLog(std::function<qint64()> now);

    /** A session begins: a heading line, and the times count from 0 again. */
    void Begin(const QString& title);
    /** A line of the caller's own, at the current time. */
    void Note(const QString& what);

    void Sent(const QByteArray& bytes);
    void Received(const QByteArray& bytes);
    void Flushed();
    void TimerStarted(SessionTimer timer, int ms);
    void TimerFired(SessionTimer timer);
    void LineError(const QString& why);
    void Prompted(const QString& text, Prompt::Kind kind, Prompt::Result answer);
    void Ended(SessionOutcome outcome);

    const QStringList& Lines() const { return m_lines; }
    /** The lines, each ended by a line feed. */
    QByteArray Text() const;
    void Clear() { m_lines.clear(); }

    /** "02 50 52  .PR": bytes as hex and as characters, as the log shows them. */
    static QString Bytes(const QByteArray& bytes);
    /**
     * The lines a trace file starts with: the program and its version, when
     * it was written, the command line (none for a window) and the port.
     */
    static QByteArray Heading(const QString& program, const QDateTime& when,
                              const QStringList& command, const QString& port);

  private:
    void add(const QString& what, const QString& detail = {});

    std::function<qint64()> m_now;
    qint64 m_start = -1;
    QStringList m_lines;
    int m_started[4] = {};
};
