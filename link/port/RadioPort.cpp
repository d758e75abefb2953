// SPDX-License-Identifier: GPL-3.0-or-later
#include "RadioPort.h"

#include "PortNames.h"
#include "base/MessageText.h"
#include "workflow/WorkflowTexts.h"

#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <qplatformdefs.h>

Result<QString> RadioPort::OpenFor(const QString& name, const PortNames& names, bool flush,
                                   const WorkflowTexts& texts) {
    using T = WorkflowTexts;
    close();
    // Closing first means an open port is reopened with fresh settings and flush; the 50 ms pause
    // blocks the caller's thread.
    QThread::msleep(static_cast<unsigned long>(kReopenPause.count()));
    const QString device = names.DeviceFor(name);
    // An empty device means the name is neither a mapped or ranged COM name nor a path, and the
    // failure is NoSuchPort.
    if (device.isEmpty())
        return Result<QString>::Failure(texts.Fill(T::PortNotName, {MessageText::Quoted(name)}),
                                        NoSuchPort);
    const QString file = names.FileOf(device);
    // For name "COM101" and device "/dev/ttyUSB0", where is the quoted name followed by the path
    // in parentheses; a path given as the name appears once.
    const QString where = name == device ? MessageText::Path(device)
                                         : QStringLiteral("%1 (%2)").arg(MessageText::Quoted(name),
                                                                         MessageText::Path(device));
    const auto failure = [&](T::Key key, Failure code, const QString& detail = {}) {
        return Result<QString>::Failure(texts.Fill(key, {where, detail}), code);
    };
    // What the user may not open is said first, as the system would; a
    // regular file, a FIFO or a folder is never opened as a port.
    QT_STATBUF info;
    // The checks run only when stat succeeds; a missing file goes on to open, which reports
    // DeviceNotFoundError. Access comes before type, so a denied FIFO is reported as denied.
    if (QT_STAT(QFile::encodeName(file).constData(), &info) == 0) {
        const QFileInfo access(file);
        if (!access.isReadable() || !access.isWritable())
            return failure(T::PortDenied, Permission);
        if (!S_ISCHR(info.st_mode))
            return failure(T::PortNotSerial, NotSerial);
    }
    if (const QStringList holders = names.OtherHoldersOf(device); !holders.isEmpty())
        return failure(T::PortInUseBy, Busy, holders.join(QLatin1String(", ")));
    setPortName(file);
    setBaudRate(kBaudRate);
    setDataBits(QSerialPort::Data8);
    setParity(QSerialPort::NoParity);
    setStopBits(QSerialPort::TwoStop);
    setFlowControl(QSerialPort::NoFlowControl);
    setReadBufferSize(kBufferSize);
    if (!open(QIODevice::ReadWrite)) {
        switch (error()) {
        case QSerialPort::DeviceNotFoundError:
            return failure(T::PortMissing, NoSuchPort);
        case QSerialPort::PermissionError:
            // A permission error on a file the user can write means the device is locked by
            // someone else, so it is reported as Busy.
            if (QFileInfo(file).isWritable())
                return failure(T::PortInUse, Busy);
            return failure(T::PortDenied, Permission);
        case QSerialPort::UnsupportedOperationError:
            return failure(T::PortNotSerial, NotSerial); // a device that is no terminal
        default:
            return failure(T::PortCannotOpen, Other, errorString());
        }
    }
    // A pseudo-terminal refuses DTR and RTS; that does not stop a session.
    setDataTerminalReady(true);
    setRequestToSend(true);
    if (flush)
        clear();
    // The device is returned rather than the file, so under a test root the caller still gets the
    // /dev path.
    return device;
}
