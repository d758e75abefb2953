// SPDX-License-Identifier: GPL-3.0-or-later
#include "PortNames.h"

#include "base/IniFile.h"
#include "document/Settings.h"
#include "model/TALL.h"
#include "workflow/WorkflowTexts.h"

#include <QCoreApplication>

#include <QFileInfo>
#include <QRegularExpression>
#include <QSerialPort>

namespace {

// A device path prefix, and the COM number that index 0 under it gets.
struct Range {
    const char* prefix;
    int first;
};

// DeviceFor takes the last range whose first the number reaches. NameFor caps each range just
// below the next one's first, and caps the last range at kLast. Both rely on this order.
constexpr Range kRanges[] = {
    {"/dev/ttyS", PortNames::kBuiltInFirst},
    {"/dev/ttyUSB", PortNames::kUsbFirst},
    {"/dev/ttyACM", PortNames::kAcmFirst},
};

// True only when the port opens read-write at this moment. It is closed again at once.
bool canOpen(const QString& file) {
    QSerialPort port(file);
    const bool ok = port.open(QIODevice::ReadWrite);
    port.close();
    return ok;
}

} // namespace

PortNames::PortNames(const QString& settingsFile, SystemPorts system)
    : m_system(std::move(system)) {
    // Each key of the section is a COM name and its value a device path. AddMapping drops keys not
    // of the COM form and empty values, and for "COM5" and "com5" the later one wins.
    const IniFile ini(settingsFile);
    for (const QString& key : ini.keys(QLatin1String(kSection)))
        AddMapping(key, ini.value(QLatin1String(kSection), key, QString()));
}

PortNames::PortNames(const TALL& all)
    : PortNames(SettingsReadPath(all), SystemPorts(all.SystemRoot)) {}

void PortNames::AddMapping(const QString& name, const QString& device) {
    if (const auto n = NumberOf(name); n && !device.isEmpty())
        m_mapped[*n] = device;
}

std::optional<int> PortNames::NumberOf(const QString& name) {
    static const QRegularExpression pattern(QStringLiteral("^COM([0-9]+)$"),
                                            QRegularExpression::CaseInsensitiveOption);
    // Trimmed and case-insensitive, so " com7 " gives 7. "COM0" and numbers too large for int give
    // nothing.
    const auto match = pattern.match(name.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    bool ok = false;
    const int n = match.captured(1).toInt(&ok);
    if (!ok || n < 1)
        return std::nullopt;
    return n;
}

QString PortNames::DeviceFor(const QString& nameOrPath) const {
    // A path, absolute or relative ("./radio"), names the device itself.
    if (nameOrPath.contains('/'))
        return QFileInfo(nameOrPath).absoluteFilePath();
    const auto n = NumberOf(nameOrPath);
    if (!n)
        return {};
    // A mapped name wins over the built-in ranges.
    if (m_mapped.contains(*n))
        return m_mapped[*n];
    // Example: kUsbFirst + 3 falls last within the USB range and gives "/dev/ttyUSB3". A number
    // below every first, or above kLast, gives an empty result.
    const Range* match = nullptr;
    for (const Range& r : kRanges)
        if (*n >= r.first)
            match = &r;
    if (!match || *n > kLast)
        return {};
    return QString::fromLatin1(match->prefix) + QString::number(*n - match->first);
}

QString PortNames::Described(const QString& nameOrPath) const {
    const QString device = DeviceFor(nameOrPath);
    // A path gives back only itself. An unknown name also comes back alone, because DeviceFor
    // gives an empty result for it.
    return device.isEmpty() || device == nameOrPath
               ? nameOrPath
               : QStringLiteral("%1 (%2)").arg(nameOrPath, device);
}

QString PortNames::NameFor(const QString& devicePath) const {
    const QString target = m_system.Canonical(devicePath);
    // A mapping matches by its exact path or by its canonical path. Mappings are tried before the
    // ranges.
    for (auto it = m_mapped.begin(); it != m_mapped.end(); ++it)
        if (it.value() == devicePath || m_system.Canonical(it.value()) == target)
            return QStringLiteral("COM%1").arg(it.key());
    for (const Range& r : kRanges) {
        const QString prefix = QString::fromLatin1(r.prefix);
        if (!target.startsWith(prefix))
            continue;
        bool ok = false;
        // "/dev/ttyUSB2" gives index 2 and n = kUsbFirst + 2. A tail that is not a number sets ok
        // to false.
        const int index = target.mid(prefix.size()).toInt(&ok);
        const int n = r.first + index;
        const int limit = &r == &kRanges[2] ? kLast : (&r + 1)->first - 1;
        // A number that is already mapped is not offered for a range device, so one COM name never
        // stands for two devices.
        if (ok && n <= limit && !m_mapped.contains(n))
            return QStringLiteral("COM%1").arg(n);
    }
    return {};
}

QString PortNames::Port::Note(const WorkflowTexts& texts) const {
    QStringList parts;
    if (!adapter.isEmpty())
        parts << adapter;
    // The in-use part is added only when access is permitted.
    if (!permitted)
        parts << texts[WorkflowTexts::NoteDenied];
    else if (inUse)
        parts << (holders.isEmpty() ? texts[WorkflowTexts::NoteInUse]
                                    : texts.Fill(WorkflowTexts::NoteInUseBy,
                                                 {holders.join(QLatin1String(", "))}));
    return parts.join(QLatin1String(", "));
}

QStringList PortNames::OtherHoldersOf(const QString& device) const {
    // A pseudo-terminal's other side is held by whatever made it (a simulated
    // radio): that is no program in the way.
    const QString real = m_system.Canonical(device);
    if (real.startsWith(QLatin1String("/dev/pts/")))
        return {};
    return m_system.HoldersOf(real, QCoreApplication::applicationPid());
}

QString PortNames::StartingPort(const QString& saved) const {
    QStringList ports;
    for (const Port& p : ListPorts())
        if (p.CanOpen())
            ports << p.name;
    const QString name = saved.toUpper();
    // The saved name is kept, upper-cased, when it opens or when nothing opens. Otherwise the
    // lowest openable COM number is used, since ListPorts returns ports in number order.
    return ports.contains(name) || ports.isEmpty() ? name : ports.first();
}

QList<PortNames::Port> PortNames::ListPorts() const {
    const QStringList usb = m_system.UsbSerialDevices();
    QMap<int, Port> found;
    QStringList candidates = m_system.SerialDevices();
    // Mapped devices are candidates too, so a mapped path the system does not list is still shown.
    for (const QString& device : m_mapped)
        candidates << device;
    for (const QString& device : candidates) {
        const QString name = NameFor(device);
        const auto n = NumberOf(name);
        const QFileInfo info(m_system.FileOf(device));
        // The first device to claim a number keeps it, and later claims to the same number are
        // skipped.
        if (!n || found.contains(*n) || !info.exists())
            continue;
        Port port;
        port.name = name;
        // A mapped port is shown with the path as the settings give it.
        port.device = m_mapped.value(*n, device);
        port.permitted = info.isReadable() && info.isWritable();
        const QString real = m_system.Canonical(device);
        if (port.permitted) {
            port.holders = OtherHoldersOf(device);
            // No holder was found, yet the port will not open. Without USB behind it there is no
            // real port, so it is dropped; a USB port counts as in use.
            if (port.holders.isEmpty() && !canOpen(info.filePath())) {
                if (!usb.contains(real))
                    continue; // no serial port behind it
                port.inUse = true;
            }
            port.inUse = port.inUse || !port.holders.isEmpty();
        }
        if (const auto adapter = m_system.AdapterOf(real))
            port.adapter = adapter->Describe();
        found.insert(*n, port);
    }
    // QMap orders the ports by COM number.
    return found.values();
}
