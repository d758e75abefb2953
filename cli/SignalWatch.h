// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QSocketNotifier;

/**
 * Turns Ctrl+C (SIGINT), SIGTERM and SIGHUP (the terminal closed) into a signal of the event loop while it
 * lives, so that a session can stop in order: the handler only writes the
 * signal's number into a pipe. Watches nest (a row of radios around each
 * session): the innermost one catches, and at its end it hands what it caught
 * on to the one around it; the handlers before it come back with its end.
 */
class SignalWatch : public QObject {
    Q_OBJECT

  public:
    SignalWatch();
    ~SignalWatch() override;

    /** The signal that came, or 0. */
    int Caught() const { return m_caught; }

  signals:
    void caught(int signalNumber);

  private:
    void onReadable();

    QSocketNotifier* m_notifier = nullptr;
    int m_caught = 0;
    int m_pipe[2] = {-1, -1};
    /** The pipe of the watch around this one, which gets what this one caught. */
    int m_outerPipe = -1;
    struct Previous;
    Previous* m_previous = nullptr;
};
