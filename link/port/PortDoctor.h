// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PortNames.h"
#include "SystemPorts.h"

#include <QString>
#include <QStringList>

#include <vector>

/**
 * What commonly stops a programming cable on Linux, found on a system and
 * told with the exact fix: no USB serial port at all (or a cable's chip
 * without one), a port the user may not open (not in its group, or the group
 * not yet carried by this login), a braille display daemon that takes USB
 * serial chips, the modem manager probing new ports, a port another program
 * holds.
 */
class PortDoctor {
  public:
    struct Finding {
        QString problem;
        QString fix;
    };
    struct Port {
        QString name;   // "COM101"
        QString device; // "/dev/ttyUSB0"
        /** The USB adapter behind it, described; empty when none is known. */
        QString adapter;
        QStringList holders;
        bool accessible = true;
    };

    PortDoctor(const SystemPorts& system, Identity identity, PortNames names);

    /** The USB serial ports with what the system says of each. */
    std::vector<Port> Ports() const;
    /** The problems found, each with its fix; none when nothing stands in the way. */
    std::vector<Finding> Diagnose() const;
    /** The ports, then each problem and its fix, or that none was found: what `doctor` prints. */
    QString Report() const;

    /** The file name of QX7's udev rule for programming cables. */
    static constexpr char kUdevRule[] = "60-qx7-cables.rules";

  private:
    bool udevRuleInstalled() const;
    bool brlttyPresent() const;
    void checkGroups(const std::vector<Port>& ports, std::vector<Finding>& findings) const;

    const SystemPorts& m_system;
    Identity m_identity;
    PortNames m_names;
};
