// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>

/**
 * A system laid out in a temporary folder as the programs look at one: its
 * /sys, /dev, /proc, lock folders and /etc/group (QX7_SYSTEM_ROOT, or
 * TALL::SystemRoot). It starts with no serial port, and with the test's own
 * group named "dialout", to which the devices made here belong.
 */
class FakeSystem {
  public:
    FakeSystem();

    QString Root() const { return m_dir.path(); }

    /** Writes a file at a system path ("/etc/group"), making its folders. */
    void Write(const QString& path, const QByteArray& bytes) const;
    /** Makes a symbolic link at a system path to target, making its folders. */
    void Link(const QString& path, const QString& target) const;
    /** The members of the group "dialout", as /etc/group lists them. */
    void Members(const QString& members);

    /** A USB device of the cable chip vendor:product at bus port busPort. */
    void UsbDevice(const QString& busPort, const QString& vendor, const QString& product,
                   const QString& serial = "A10K3S2L") const;
    /** A serial port tty of the USB device at busPort, its device node a file of mode. */
    void Port(const QString& busPort, const QString& tty, QFile::Permissions mode) const;
    /** A running program; with openDevice, one that holds that device open. */
    void Process(int pid, const QString& name, const QString& openDevice = {}) const;

    /**
     * A serial port the kernel made, "ttyUSB0", whose device node is yet to be
     * made: returns the file at which a simulator puts its link to its
     * pseudo-terminal (qx7-sim --link), so that the port is the radio's line.
     */
    QString SerialPort(const QString& tty = QStringLiteral("ttyUSB0")) const;

  private:
    void writeGroups() const;

    QTemporaryDir m_dir;
    QString m_members;
};
