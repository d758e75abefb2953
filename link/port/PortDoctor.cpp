// SPDX-License-Identifier: GPL-3.0-or-later
#include "PortDoctor.h"

namespace {

const QString kSerialGroup = QStringLiteral("dialout");

QString joinFixes(const QStringList& lines) {
    return lines.join(QLatin1String("; "));
}

} // namespace

PortDoctor::PortDoctor(const SystemPorts& system, Identity identity, PortNames names)
    : m_system(system), m_identity(std::move(identity)), m_names(std::move(names)) {}

std::vector<PortDoctor::Port> PortDoctor::Ports() const {
    std::vector<Port> ports;
    for (const QString& device : m_system.UsbSerialDevices()) {
        Port p;
        p.device = device;
        p.name = m_names.NameFor(device);
        if (const auto adapter = m_system.AdapterOf(device))
            p.adapter = adapter->Describe();
        p.holders = m_system.HoldersOf(device);
        p.accessible = m_system.Accessible(device, m_identity);
        ports.push_back(p);
    }
    return ports;
}

bool PortDoctor::udevRuleInstalled() const {
    for (const char* dir : {"/usr/lib/udev/rules.d/", "/lib/udev/rules.d/", "/etc/udev/rules.d/"})
        if (m_system.Exists(QLatin1String(dir) + QLatin1String(kUdevRule)))
            return true;
    return false;
}

bool PortDoctor::brlttyPresent() const {
    return m_system.IsRunning(QStringLiteral("brltty")) ||
           m_system.Exists(QStringLiteral("/usr/lib/udev/rules.d/85-brltty.rules")) ||
           m_system.Exists(QStringLiteral("/lib/udev/rules.d/85-brltty.rules"));
}

void PortDoctor::checkGroups(const std::vector<Port>& ports, std::vector<Finding>& findings) const {
    const QString user = m_identity.user.isEmpty() ? QStringLiteral("$USER") : m_identity.user;
    const auto join = [&](const QString& group) {
        return QStringLiteral("sudo adduser %1 %2, then log out and in again").arg(user, group);
    };
    const QString orRule = QStringLiteral(
        "or install QX7's package, whose udev rule gives the user at the seat the common cables");
    for (const Port& p : ports) {
        if (p.accessible)
            continue;
        const QString group = m_system.GroupOf(p.device);
        const QString port = QStringLiteral("%1 (%2)").arg(p.name, p.device);
        if (m_identity.groups.contains(group)) {
            findings.push_back(
                {QStringLiteral("%1 does not let its group \"%2\" read and write it.")
                     .arg(port, group),
                 QStringLiteral("sudo chmod g+rw %1").arg(p.device)});
        } else if (m_system.MembersOf(group).contains(m_identity.user)) {
            findings.push_back(
                {QStringLiteral("You were added to the group \"%1\" that %2 belongs to, but this "
                                "login does not carry it yet.")
                     .arg(group, port),
                 QStringLiteral("Log out and in again (or restart the computer).")});
        } else {
            findings.push_back({QStringLiteral("You may not open %1: it belongs to the group "
                                               "\"%2\", which you are not in.")
                                    .arg(port, group),
                                (udevRuleInstalled() ? join(group)
                                                     : joinFixes({join(group), orRule})) +
                                    u'.'});
        }
    }
    // With no port to judge by: the group serial ports get, unless the rule gives them.
    if (ports.empty() && m_identity.uid != 0 && !m_identity.groups.contains(kSerialGroup) &&
        !udevRuleInstalled()) {
        if (m_system.MembersOf(kSerialGroup).contains(m_identity.user))
            findings.push_back(
                {QStringLiteral("You were added to the group \"dialout\" that serial ports belong "
                                "to, but this login does not carry it yet."),
                 QStringLiteral("Log out and in again (or restart the computer).")});
        else
            findings.push_back(
                {QStringLiteral("You are not in the group \"dialout\" that serial "
                                "ports belong to: a cable plugged in will not open."),
                 joinFixes({join(kSerialGroup), orRule}) + u'.'});
    }
}

std::vector<PortDoctor::Finding> PortDoctor::Diagnose() const {
    std::vector<Finding> findings;
    const std::vector<Port> ports = Ports();
    const std::vector<UsbAdapter> orphans = m_system.CableChipsWithoutPort();

    if (ports.empty()) {
        if (orphans.empty()) {
            findings.push_back(
                {QStringLiteral("No USB serial port is seen by the system: the cable is not "
                                "plugged in, or the kernel does not see its chip."),
                 QStringLiteral("Plug the cable in, then run this again; lsusb should list it, "
                                "and sudo dmesg | tail shows what the kernel made of it.")});
        }
    }
    for (const UsbAdapter& chip : orphans)
        findings.push_back(
            {QStringLiteral("A programming cable's chip is plugged in, %1, but it has no serial "
                            "port.")
                 .arg(chip.Describe()),
             brlttyPresent()
                 ? QStringLiteral("brltty has most likely taken it (see below).")
                 : QStringLiteral("Its driver did not take it: sudo dmesg | tail shows why "
                                  "(a missing driver, or another program claiming it).")});
    if (brlttyPresent() && (ports.empty() || !orphans.empty()))
        findings.push_back(
            {QStringLiteral("The braille display daemon brltty is installed: it takes over USB "
                            "serial adapters with CH340, CH341 and CP210x chips, and their port "
                            "vanishes."),
             QStringLiteral("If no braille display is used here: sudo apt remove brltty, then "
                            "unplug the cable and plug it in again.")});
    if (m_system.IsRunning(QStringLiteral("ModemManager")) && !udevRuleInstalled())
        findings.push_back(
            {QStringLiteral("ModemManager is running: it probes new serial ports and sends modem "
                            "commands to them, which can hold the port and disturb the radio."),
             QStringLiteral("Install QX7's package, whose udev rule tells it to leave "
                            "programming cables alone; or stop it: sudo systemctl stop "
                            "ModemManager (and sudo systemctl disable ModemManager to keep it "
                            "off).")});
    checkGroups(ports, findings);
    for (const Port& p : ports)
        if (!p.holders.isEmpty())
            findings.push_back({QStringLiteral("%1 (%2) is in use by %3.")
                                    .arg(p.name, p.device, p.holders.join(QLatin1String(", "))),
                                QStringLiteral("Close %1, then try again.")
                                    .arg(p.holders.join(QLatin1String(" and ")))});
    return findings;
}

QString PortDoctor::Report() const {
    QStringList lines;
    const std::vector<Port> ports = Ports();
    lines << QStringLiteral("USB serial ports:");
    if (ports.empty())
        lines << QStringLiteral("  none");
    for (const Port& p : ports) {
        QString line = QStringLiteral("  %1  %2").arg(p.name, p.device);
        if (!p.adapter.isEmpty())
            line += QStringLiteral("  ") + p.adapter;
        if (!p.holders.isEmpty())
            line += QStringLiteral("  in use by ") + p.holders.join(QLatin1String(", "));
        if (!p.accessible)
            line += QStringLiteral("  permission denied");
        lines << line;
    }
    const std::vector<Finding> findings = Diagnose();
    if (findings.empty()) {
        lines << QStringLiteral("No problem found.");
    } else {
        lines << QStringLiteral("Problems:");
        for (const Finding& f : findings)
            lines << QStringLiteral("- %1\n  Fix: %2").arg(f.problem, f.fix);
    }
    return lines.join(u'\n') + u'\n';
}
