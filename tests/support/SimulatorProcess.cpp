// SPDX-License-Identifier: GPL-3.0-or-later
#include "SimulatorProcess.h"

#include "Waits.h"

SimulatorProcess::SimulatorProcess(const QString& program, const QStringList& args,
                                   const QString& workingDirectory) {
    if (!workingDirectory.isEmpty())
        m_process.setWorkingDirectory(workingDirectory);
    m_process.start(program, args);
    QString out;
    // This waits for the first newline on standard output; the trimmed first line is the device.
    // If no line comes, the device stays empty.
    if (WaitForText(m_process, QProcess::StandardOutput, out, "\n"))
        m_device = out.section('\n', 0, 0).trimmed();
    const qsizetype link = args.indexOf("--link");
    // The port is the argument after "--link"; value() gives an empty string when "--link" is the
    // last argument.
    m_port = link >= 0 ? args.value(link + 1) : m_device;
}

SimulatorProcess::~SimulatorProcess() {
    Stop();
}

QString SimulatorProcess::Errors() {
    return QString::fromLocal8Bit(m_process.readAllStandardError());
}

void SimulatorProcess::Stop() {
    // If the process has already ended, nothing is sent or waited for.
    if (m_process.state() == QProcess::NotRunning)
        return;
    // terminate() sends SIGTERM on Unix.
    m_process.terminate();
    WaitForEnd(m_process);
}

QByteArray LoggedBytes(const QByteArray& log, char direction) {
    QByteArray bytes;
    for (const QByteArray& line : log.split('\n'))
        if (line.startsWith(direction))
            bytes += QByteArray::fromHex(line.mid(2));
    return bytes;
}
