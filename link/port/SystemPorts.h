// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

/** Who runs the program: the user, and the groups this login carries. */
struct Identity {
    QString user;
    unsigned uid = 0;
    /** The names of the groups of the running process (what this login may use). */
    QStringList groups;
    /** The process itself, whose access the system may judge (ACLs included). */
    bool current = false;

    static Identity Current();
};

/** A USB device, as the system describes it. */
struct UsbAdapter {
    QString manufacturer;
    QString product;
    QString vendorId;  // "1a86"
    QString productId; // "7523"
    QString serial;
    /** The chip when it is one that programming cables use, else empty: "WCH CH340". */
    QString chip;

    /** "FTDI FT232R USB UART (0403:6001, serial A10K3S2L)". */
    QString Describe() const;
};

/**
 * The serial hardware and the programs of a system, read from its /sys, /dev,
 * /proc, /var/lock and /etc/group under a root folder: "/" for this machine,
 * a folder laid out alike for a test. Device paths are the system's own
 * ("/dev/ttyUSB0"), whatever the root.
 */
class SystemPorts {
  public:
    explicit SystemPorts(QString root = QStringLiteral("/"));

    /** The root folder, "/" for this machine. */
    QString Root() const;
    /**
     * The file to open for a device path: a path under /dev is the system's and
     * lies under the root; any other path (a link of the user's own, such as a
     * simulator's) is taken as it stands.
     */
    QString FileOf(const QString& device) const;
    /**
     * A device path with its links resolved inside the system ("/dev/ttyUSB0"
     * for "/dev/serial/by-id/..."); a link that leads out of a laid-out system
     * is the device itself.
     */
    QString Canonical(const QString& device) const;
    /** The serial ports the kernel made (ttyS, ttyUSB, ttyACM), in name order: "/dev/ttyS0". */
    QStringList SerialDevices() const;

    /** The USB serial ports (ttyUSB, ttyACM) the kernel made, in name order: "/dev/ttyUSB0". */
    QStringList UsbSerialDevices() const;
    /** The USB adapter behind a serial device, if it is one. */
    std::optional<UsbAdapter> AdapterOf(const QString& device) const;
    /** USB devices with a programming cable's chip that have no serial port. */
    std::vector<UsbAdapter> CableChipsWithoutPort() const;
    /**
     * The programs holding a device open, "minicom (pid 812)": from their open
     * files, or from a lock file; "pid 812" where the program cannot be named.
     * A process of the number except (this program, say) is none of them.
     */
    QStringList HoldersOf(const QString& device, qint64 except = 0) const;
    /** Whether a program of this name (its process name) runs. */
    bool IsRunning(const QString& program) const;
    /** Whether a file exists, by its system path. */
    bool Exists(const QString& path) const;
    /** The group a device belongs to, by name ("dialout"); its number when the name is unknown. */
    QString GroupOf(const QString& device) const;
    /** The users a group lists as its members in /etc/group. */
    QStringList MembersOf(const QString& group) const;
    /** Whether the identity may read and write the device. */
    bool Accessible(const QString& device, const Identity& identity) const;

    /** The chips of common programming cables, by "vendor:product". */
    static QString ChipName(const QString& vendorId, const QString& productId);

  private:
    QString path(const QString& systemPath) const;
    std::optional<UsbAdapter> usbDeviceAt(QString dir) const;
    QString groupName(unsigned gid) const;

    QString m_root;
};
