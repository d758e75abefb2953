// SPDX-License-Identifier: GPL-3.0-or-later
#include "Waits.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

// Polls done() instead of waiting for one signal, so it can watch a file or another process. Each
// round lets pending events run for up to 10 ms and then sleeps 5 ms, and the guard gives up after
// kHangGuard.
bool WaitUntil(const std::function<bool()>& done) {
    const QDeadlineTimer guard(kHangGuard);
    while (!done()) {
        if (guard.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(5); // a file or another process: looked at again shortly
    }
    return true;
}

bool WaitForText(QProcess& process, QProcess::ProcessChannel channel, QString& seen,
                 const QString& text, int count) {
    process.setReadChannel(channel);
    const QDeadlineTimer guard(kHangGuard);
    for (;;) {
        // seen keeps what earlier rounds read, so a text split across two reads still matches.
        seen += QString::fromUtf8(process.readAll());
        if (seen.count(text) >= count)
            return true;
        if (process.state() == QProcess::NotRunning) {
            seen += QString::fromUtf8(process.readAll());
            return seen.count(text) >= count;
        }
        if (guard.hasExpired())
            return false;
        process.waitForReadyRead(static_cast<int>(guard.remainingTime()));
    }
}

bool WaitForEnd(QProcess& process) {
    // The state is checked first because waitForFinished returns false for a process that has
    // already finished.
    return process.state() == QProcess::NotRunning || process.waitForFinished(kHangGuardMs);
}
