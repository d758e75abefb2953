// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SystemPorts.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

class TALL;
class WorkflowTexts;

/**
 * The "COM" + number names the program shows and stores, and the serial
 * devices behind them on Linux. Built-in ports /dev/ttyS0.. are COM1..COM100,
 * USB serial adapters /dev/ttyUSB0.. are COM101..COM200, USB modems
 * /dev/ttyACM0.. are COM201..COM256. Section [Ports] of SysInfo.Ini maps any
 * name to any device path (COM7=/dev/serial/by-id/...), ahead of the ranges.
 * Wherever a port is chosen a device path is accepted as well. Devices are
 * looked at and opened in a system (SystemPorts): this machine, or one laid
 * out under a folder for tests and diagnosis.
 */
class PortNames {
  public:
    static constexpr int kBuiltInFirst = 1;
    static constexpr int kUsbFirst = 101;
    static constexpr int kAcmFirst = 201;
    static constexpr int kLast = 256;
    static constexpr char kSection[] = "Ports";

    PortNames() = default;
    /** With the mappings of section [Ports] of the settings file, in the given system. */
    explicit PortNames(const QString& settingsFile, SystemPorts system = SystemPorts());
    /** The program's own: the mappings of its settings, in the system it looks at. */
    explicit PortNames(const TALL& all);

    /** The system whose ports these are. */
    const SystemPorts& System() const { return m_system; }

    void AddMapping(const QString& name, const QString& device);

    /** The number of a name of the form "COM" + digits (any case), or none. */
    static std::optional<int> NumberOf(const QString& name);

    /** The device behind a name, or a path made absolute; empty when there is none. */
    QString DeviceFor(const QString& nameOrPath) const;
    /** The file to open for a device (SystemPorts::FileOf). */
    QString FileOf(const QString& device) const { return m_system.FileOf(device); }
    /** A port as a log names it: "COM101 (/dev/ttyUSB0)", or the path alone when given one. */
    QString Described(const QString& nameOrPath) const;
    /** The name of a device: its mapping, else its range; empty when it has none. */
    QString NameFor(const QString& devicePath) const;

    struct Port {
        QString name;
        QString device;
        /** False for a port the user may not open: it needs the dialout group. */
        bool permitted = true;
        /** Another program holds it; holders names them where that can be known. */
        bool inUse = false;
        QStringList holders;
        /** The USB adapter behind it, described; empty for none. */
        QString adapter;
        /** Whether a session could open it now. */
        bool CanOpen() const { return permitted && !inUse; }
        /** What is shown after the device: the adapter, and whether it is in use or denied. */
        QString Note(const WorkflowTexts& texts) const;
    };
    /**
     * The serial ports of this moment, in increasing number: the system's
     * serial devices and every mapped device that exists, each with the USB
     * adapter behind it; marked, those the user lacks the permission to open
     * and those another program holds (also where the exclusive open would not
     * refuse this program, as for root). A built-in port that cannot be opened
     * and that nothing holds has no hardware behind it and is left out.
     */
    QList<Port> ListPorts() const;

    /**
     * The port a program starts with: the saved name in capitals, or the
     * first port that can be opened now when the saved one cannot (and there
     * is one).
     */
    QString StartingPort(const QString& saved) const;
    /** The programs other than this one that hold a device open; none for a pseudo-terminal. */
    QStringList OtherHoldersOf(const QString& device) const;

  private:
    QMap<int, QString> m_mapped; // number -> device path
    SystemPorts m_system;
};
