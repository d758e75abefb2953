// SPDX-License-Identifier: GPL-3.0-or-later
#include "PortDoctor.h"

#include "base/Sentences.h"

namespace {

// This is the group the check without ports falls back to, since then no device exists whose group
// could be read.
const QString kSerialGroup = QStringLiteral("dialout");

/** Fixes that are alternatives, in one sentence. */
QString joinFixes(const QStringList& fixes) {
    // Folds from the left: {a, b, c} gives DocFixJoin(DocFixJoin(a, b), c). One fix is returned as
    // it is, and an empty list gives an empty string.
    QString joined = fixes.value(0);
    for (qsizetype i = 1; i < fixes.size(); ++i)
        joined = Say(Sentences::DocFixJoin, {joined, fixes[i]});
    return joined;
}

/** The programs that hold a port: "a, b" or, for a fix, "a and b". */
QString listed(const QStringList& holders, bool withAnd) {
    if (!withAnd)
        return holders.join(QLatin1String(", "));
    // Folds from the left with DocAnd: {a, b, c} gives DocAnd(DocAnd(a, b), c).
    QString joined = holders.value(0);
    for (qsizetype i = 1; i < holders.size(); ++i)
        joined = Say(Sentences::DocAnd, {joined, holders[i]});
    return joined;
}

} // namespace

PortDoctor::PortDoctor(const SystemPorts& system, Identity identity, PortNames names)
    : m_system(system), m_identity(std::move(identity)), m_names(std::move(names)) {}

std::vector<PortDoctor::Port> PortDoctor::Ports() const {
    std::vector<Port> ports;
    // There is one Port per USB serial device the system lists, named through the PortNames
    // mapping. adapter stays empty when the system knows no adapter.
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
    // The three rule directories are tried in order, and the first hit is enough.
    for (const char* dir : {"/usr/lib/udev/rules.d/", "/lib/udev/rules.d/", "/etc/udev/rules.d/"})
        if (m_system.Exists(QLatin1String(dir) + QLatin1String(kUdevRule)))
            return true;
    return false;
}

bool PortDoctor::brlttyPresent() const {
    // A daemon that is stopped but whose udev rule is installed still counts as present.
    return m_system.IsRunning(QStringLiteral("brltty")) ||
           m_system.Exists(QStringLiteral("/usr/lib/udev/rules.d/85-brltty.rules")) ||
           m_system.Exists(QStringLiteral("/lib/udev/rules.d/85-brltty.rules"));
}

void PortDoctor::checkGroups(const std::vector<Port>& ports, std::vector<Finding>& findings) const {
    using S = Sentences;
    // "$USER" stands in when the login has no name, so the fix can still be typed as shown.
    const QString user = m_identity.user.isEmpty() ? QStringLiteral("$USER") : m_identity.user;
    const auto join = [&](const QString& group) { return Say(S::DocJoinGroup, {user, group}); };
    const QString orRule = Say(S::DocOrRule);
    for (const Port& p : ports) {
        if (p.accessible)
            continue;
        const QString group = m_system.GroupOf(p.device);
        const QString port = Say(S::DocPortDevice, {p.name, p.device});
        // Already in the group means the port's mode denies access, so the fix is chmod. Listed as
        // a member while this login lacks the group means logging in again. Otherwise the fix is
        // joining the group, and the udev rule is offered as an alternative only while it is not
        // installed.
        if (m_identity.groups.contains(group)) {
            findings.push_back(
                {Say(S::DocGroupNoReadWrite, {port, group}), Say(S::DocChmod, {p.device})});
        } else if (m_system.MembersOf(group).contains(m_identity.user)) {
            findings.push_back({Say(S::DocAddedNotYet, {group, port}), Say(S::DocLogInAgain)});
        } else {
            findings.push_back(
                {Say(S::DocNotInGroup, {port, group}),
                 Say(S::DocSentence,
                     {udevRuleInstalled() ? join(group) : joinFixes({join(group), orRule})})});
        }
    }
    // With no port to judge by: the group serial ports get, unless the rule gives them.
    if (ports.empty() && m_identity.uid != 0 && !m_identity.groups.contains(kSerialGroup) &&
        !udevRuleInstalled()) {
        // This is the same split as for a port, applied to kSerialGroup. root is skipped above
        // because it needs no group.
        if (m_system.MembersOf(kSerialGroup).contains(m_identity.user))
            findings.push_back({Say(S::DocAddedDialoutNotYet), Say(S::DocLogInAgain)});
        else
            findings.push_back({Say(S::DocNotInDialout),
                                Say(S::DocSentence, {joinFixes({join(kSerialGroup), orRule})})});
    }
}

std::vector<PortDoctor::Finding> PortDoctor::Diagnose() const {
    using S = Sentences;
    std::vector<Finding> findings;
    const std::vector<Port> ports = Ports();
    // These are cable chips the system sees with no serial port made for them.
    const std::vector<UsbAdapter> orphans = m_system.CableChipsWithoutPort();

    // "No port" is reported only when no orphan chip exists either, because each chip without a
    // port gets its own finding below.
    if (ports.empty() && orphans.empty())
        findings.push_back({Say(S::DocNoPort), Say(S::DocPlugIn)});
    for (const UsbAdapter& chip : orphans)
        findings.push_back({Say(S::DocChipNoPort, {chip.Describe()}),
                            brlttyPresent() ? Say(S::DocBrlttyTook) : Say(S::DocNoDriver)});
    // brltty is named only when it could explain a missing port, meaning no port at all or a chip
    // left without one.
    if (brlttyPresent() && (ports.empty() || !orphans.empty()))
        findings.push_back({Say(S::DocBrltty), Say(S::DocRemoveBrltty)});
    // ModemManager is reported only while the udev rule is not installed.
    if (m_system.IsRunning(QStringLiteral("ModemManager")) && !udevRuleInstalled())
        findings.push_back({Say(S::DocModemManager), Say(S::DocStopModemManager)});
    checkGroups(ports, findings);
    // The holder findings come last, after the group findings, so the list runs from missing ports
    // to ports in use.
    for (const Port& p : ports)
        if (!p.holders.isEmpty())
            findings.push_back({Say(S::DocInUse, {p.name, p.device, listed(p.holders, false)}),
                                Say(S::DocCloseHolders, {listed(p.holders, true)})});
    return findings;
}

QString PortDoctor::Report() const {
    using S = Sentences;
    QStringList lines;
    // Diagnose calls Ports again, so the system is asked twice about each port.
    const std::vector<Port> ports = Ports();
    lines << Say(S::DocPorts);
    if (ports.empty())
        lines << QStringLiteral("  ") + Say(S::DocNone);
    for (const Port& p : ports) {
        QString line = QStringLiteral("  %1  %2").arg(p.name, p.device);
        if (!p.adapter.isEmpty())
            line += QStringLiteral("  ") + p.adapter;
        if (!p.holders.isEmpty())
            line += QStringLiteral("  ") + Say(S::DocInUseBy, {listed(p.holders, false)});
        if (!p.accessible)
            line += QStringLiteral("  ") + Say(S::DocDenied);
        lines << line;
    }
    const std::vector<Finding> findings = Diagnose();
    if (findings.empty()) {
        lines << Say(S::DocNoProblem);
    } else {
        lines << Say(S::DocProblems);
        for (const Finding& f : findings)
            lines << QStringLiteral("- ") + f.problem
                  << QStringLiteral("  ") + Say(S::DocFix, {f.fix});
    }
    // The report ends with a newline.
    return lines.join(u'\n') + u'\n';
}
