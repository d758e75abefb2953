// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

/**
 * qx7-sim as a process, started with the test process's environment: ready
 * once it has told the device of its line (its first line of output), and
 * stopped as a user stops it (SIGTERM) when the object goes.
 */
class SimulatorProcess {
  public:
    SimulatorProcess(const QString& program, const QStringList& args,
                     const QString& workingDirectory = {});
    ~SimulatorProcess();
    SimulatorProcess(const SimulatorProcess&) = delete;
    SimulatorProcess& operator=(const SimulatorProcess&) = delete;

    /** The pseudo-terminal it answers on; empty when it did not start. */
    const QString& Device() const { return m_device; }
    /** The link it was given (--link), else its device: what a program opens. */
    const QString& Port() const { return m_port; }
    QProcess& Process() { return m_process; }
    /** What it wrote on standard error. */
    QString Errors();
    /** Stops it as a user does and waits until it has gone. */
    void Stop();

  private:
    QProcess m_process;
    QString m_device;
    QString m_port;
};

/** The bytes of the lines of a simulator's log (--log) that start with direction: '<' or '>'. */
QByteArray LoggedBytes(const QByteArray& log, char direction);
