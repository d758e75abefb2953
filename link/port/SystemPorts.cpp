// SPDX-License-Identifier: GPL-3.0-or-later
#include "SystemPorts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

namespace {

struct Chip {
    const char* id;
    const char* name;
};

// The USB serial chips of common programming cables (the udev rule lists the same).
constexpr Chip kChips[] = {
    {"067b:2303", "Prolific PL2303"},     {"0403:6001", "FTDI FT232R"},
    {"10c4:ea60", "Silicon Labs CP210x"}, {"1a86:7523", "WCH CH340"},
    {"1a86:5523", "WCH CH341"},
};

// Only the first line of at most 4096 bytes is read, trimmed; a file that cannot be opened gives
// an empty string.
QString readLine(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.read(4096)).section(u'\n', 0, 0).trimmed();
}

bool isUsbSerialName(const QString& name) {
    return name.startsWith(QLatin1String("ttyUSB")) || name.startsWith(QLatin1String("ttyACM"));
}

bool isSerialName(const QString& name) {
    // The name must be ttyS, ttyUSB or ttyACM followed by digits only: "ttyS0" matches, "ttyUSB"
    // and "ttyS0a" do not.
    static const QRegularExpression pattern(QStringLiteral("^tty(S|USB|ACM)[0-9]+$"));
    return pattern.match(name).hasMatch();
}

const QLatin1String kDevices("/dev/");

// ttyUSB2 before ttyUSB10.
bool byNumber(const QString& a, const QString& b) {
    // The trailing digits are split off: "ttyUSB10" gives ("ttyUSB", 10), so ttyUSB2 sorts before
    // it. The prefix compares first, so every ttyACM comes before ttyS and ttyS before ttyUSB.
    const auto split = [](const QString& s) {
        qsizetype digits = s.size();
        while (digits > 0 && s[digits - 1].isDigit())
            --digits;
        return std::make_pair(s.left(digits), s.mid(digits).toInt());
    };
    return split(a) < split(b);
}

} // namespace

Identity Identity::Current() {
    Identity id;
    // The effective user and groups are used, since those decide what this process may open.
    id.uid = ::geteuid();
    id.current = true;
    if (const passwd* pw = ::getpwuid(id.uid))
        id.user = QString::fromLocal8Bit(pw->pw_name);
    const int count = ::getgroups(0, nullptr);
    // The first call only counts the groups; the buffer has one spare slot. The effective group is
    // added at the end, and duplicates are removed by name. A group with no entry is named by its
    // number.
    std::vector<gid_t> gids(static_cast<size_t>(std::max(count, 0)) + 1);
    const int n = ::getgroups(count, gids.data());
    gids.resize(static_cast<size_t>(std::max(n, 0)));
    gids.push_back(::getegid());
    for (gid_t gid : gids) {
        const group* g = ::getgrgid(gid);
        const QString name = g ? QString::fromLocal8Bit(g->gr_name) : QString::number(gid);
        if (!id.groups.contains(name))
            id.groups << name;
    }
    return id;
}

QString UsbAdapter::Describe() const {
    QStringList words;
    for (const QString& w : {manufacturer, product})
        if (!w.isEmpty() && !words.join(u' ').contains(w))
            words << w;
    if (words.isEmpty() && !chip.isEmpty())
        words << chip;
    QString text = words.join(u' ');
    QStringList details{QStringLiteral("%1:%2").arg(vendorId, productId)};
    if (!serial.isEmpty())
        details << QStringLiteral("serial %1").arg(serial);
    return (text.isEmpty() ? QString() : text + u' ') + u'(' + details.join(QLatin1String(", ")) +
           u')';
}

SystemPorts::SystemPorts(QString root) : m_root(std::move(root)) {
    // Trailing slashes are removed so path() joins with a single slash; an empty root means this
    // machine.
    while (m_root.endsWith(u'/'))
        m_root.chop(1);
}

QString SystemPorts::path(const QString& systemPath) const {
    return m_root + systemPath;
}

QString SystemPorts::Root() const {
    return m_root.isEmpty() ? QStringLiteral("/") : m_root;
}

QString SystemPorts::FileOf(const QString& device) const {
    // Only /dev/ paths move under the root; any other path, such as a pseudo-terminal elsewhere,
    // is used as given.
    return device.startsWith(kDevices) ? path(device) : device;
}

QString SystemPorts::Canonical(const QString& device) const {
    // Links are resolved. Under root /t, a device linking to /t/dev/ttyUSB0 gives /dev/ttyUSB0. A
    // device that does not resolve, or that resolves outside the root, comes back unchanged.
    const QString resolved = QFileInfo(FileOf(device)).canonicalFilePath();
    if (resolved.isEmpty())
        return device;
    if (m_root.isEmpty() || !device.startsWith(kDevices))
        return resolved;
    const QString top = QFileInfo(m_root).canonicalFilePath();
    return resolved.startsWith(top + u'/') ? resolved.mid(top.size()) : device;
}

QStringList SystemPorts::SerialDevices() const {
    QStringList devices;
    const QDir tty(path(QStringLiteral("/sys/class/tty")));
    QStringList names = tty.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System);
    std::sort(names.begin(), names.end(), byNumber);
    for (const QString& name : names)
        if (isSerialName(name) && QFileInfo::exists(tty.filePath(name + QStringLiteral("/device"))))
            devices << kDevices + name;
    return devices;
}

QString SystemPorts::ChipName(const QString& vendorId, const QString& productId) {
    // Ids are lowered, so the comparison ignores case.
    const QString id = vendorId.toLower() + u':' + productId.toLower();
    for (const Chip& c : kChips)
        if (id == QLatin1String(c.id))
            return QString::fromLatin1(c.name);
    return {};
}

QStringList SystemPorts::UsbSerialDevices() const {
    QStringList devices = SerialDevices();
    devices.removeIf([](const QString& d) { return !isUsbSerialName(d.mid(kDevices.size())); });
    return devices;
}

std::optional<UsbAdapter> SystemPorts::usbDeviceAt(QString dir) const {
    // Only a directory with idVendor counts as a USB device; other attribute files that are
    // missing read as empty strings.
    if (!QFileInfo::exists(dir + QStringLiteral("/idVendor")))
        return std::nullopt;
    UsbAdapter a;
    a.vendorId = readLine(dir + QStringLiteral("/idVendor"));
    a.productId = readLine(dir + QStringLiteral("/idProduct"));
    a.manufacturer = readLine(dir + QStringLiteral("/manufacturer"));
    a.product = readLine(dir + QStringLiteral("/product"));
    a.serial = readLine(dir + QStringLiteral("/serial"));
    a.chip = ChipName(a.vendorId, a.productId);
    return a;
}

std::optional<UsbAdapter> SystemPorts::AdapterOf(const QString& device) const {
    const QString name = QFileInfo(device).fileName();
    // The tty's device lies under the USB interface, under the USB device that names itself.
    QString dir =
        QFileInfo(path(QStringLiteral("/sys/class/tty/") + name + QStringLiteral("/device")))
            .canonicalFilePath();
    const QString top = QFileInfo(path(QStringLiteral("/sys"))).canonicalFilePath();
    // The walk goes up one parent at a time from the tty's resolved device directory and stops
    // below /sys; the first directory that is a USB device wins. A tty that does not resolve gives
    // an empty dir and no adapter.
    while (!dir.isEmpty() && dir.startsWith(top) && dir != top) {
        if (auto adapter = usbDeviceAt(dir))
            return adapter;
        dir = QFileInfo(dir).path();
    }
    return std::nullopt;
}

std::vector<UsbAdapter> SystemPorts::CableChipsWithoutPort() const {
    std::vector<UsbAdapter> found;
    const QDir usb(path(QStringLiteral("/sys/bus/usb/devices")));
    for (const QString& entry : usb.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System)) {
        const QString dir = QFileInfo(usb.filePath(entry)).canonicalFilePath();
        const auto adapter = usbDeviceAt(dir);
        // Only devices whose chip is in the table are looked at.
        if (!adapter || adapter->chip.isEmpty())
            continue;
        // A port of its own is a ttyUSB or ttyACM folder somewhere below it.
        bool port = false;
        QStringList pending{dir};
        while (!pending.isEmpty() && !port) {
            const QDir d(pending.takeFirst());
            for (const QString& child : d.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
                port = port || isUsbSerialName(child);
                // The search goes breadth first and follows no links, so it stays inside the
                // device's own tree; it stops once a port is found.
                if (!QFileInfo(d.filePath(child)).isSymLink())
                    pending << d.filePath(child);
            }
        }
        if (!port)
            found.push_back(*adapter);
    }
    return found;
}

QStringList SystemPorts::HoldersOf(const QString& device, qint64 except) const {
    QStringList holders;
    const auto named = [this](const QString& pid) {
        const QString program = readLine(path(QStringLiteral("/proc/%1/comm").arg(pid)));
        return program.isEmpty() ? QStringLiteral("pid %1").arg(pid)
                                 : QStringLiteral("%1 (pid %2)").arg(program, pid);
    };
    const QDir proc(path(QStringLiteral("/proc")));
    for (const QString& pid : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        // Only numeric entries are processes, and the process with pid except is skipped.
        if (pid.isEmpty() ||
            !std::all_of(pid.begin(), pid.end(), [](QChar c) { return c.isDigit(); }) ||
            pid.toLongLong() == except)
            continue;
        const QDir fds(proc.filePath(pid + QStringLiteral("/fd")));
        for (const QFileInfo& fd :
             fds.entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
            // A holder is a process with a descriptor whose link target equals the device exactly;
            // one match is enough per process.
            if (fd.isSymLink() && fd.symLinkTarget() == device) {
                holders << named(pid);
                break;
            }
        }
    }
    // A program that locks the port the UUCP way names itself in the lock file.
    const QString name = QFileInfo(device).fileName();
    for (const char* dir : {"/var/lock", "/run/lock"}) {
        // The lock file's first line is read as a pid; text that is not a number gives 0 and is
        // skipped. A process already found through its descriptors is not listed twice.
        const qint64 pid =
            readLine(path(QLatin1String(dir) + QStringLiteral("/LCK..") + name)).toLongLong();
        if (pid <= 0 || pid == except)
            continue;
        const QString holder = named(QString::number(pid));
        if (!holders.contains(holder))
            holders << holder;
    }
    return holders;
}

bool SystemPorts::IsRunning(const QString& program) const {
    const QDir proc(path(QStringLiteral("/proc")));
    for (const QString& pid : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        if (!pid.isEmpty() && pid[0].isDigit() &&
            readLine(proc.filePath(pid + QStringLiteral("/comm"))) == program)
            return true;
    return false;
}

bool SystemPorts::Exists(const QString& systemPath) const {
    return QFileInfo::exists(path(systemPath));
}

QString SystemPorts::groupName(unsigned gid) const {
    QFile file(path(QStringLiteral("/etc/group")));
    if (file.open(QIODevice::ReadOnly))
        for (const QByteArray& line : file.readAll().split('\n')) {
            const QList<QByteArray> fields = line.split(':');
            // The group file under the root is read, so a test folder's groups apply. The empty
            // check keeps an empty id field, which reads as 0, from matching gid 0. An unknown gid
            // is named by its number.
            if (fields.size() >= 3 && fields[2].toUInt() == gid && !fields[2].isEmpty())
                return QString::fromUtf8(fields[0]);
        }
    return QString::number(gid);
}

QString SystemPorts::GroupOf(const QString& device) const {
    struct stat st {};
    // A device that cannot be stat'ed has no group and gives an empty string.
    if (::stat(QFile::encodeName(FileOf(device)).constData(), &st) != 0)
        return {};
    return groupName(st.st_gid);
}

QStringList SystemPorts::MembersOf(const QString& group) const {
    QFile file(path(QStringLiteral("/etc/group")));
    if (file.open(QIODevice::ReadOnly))
        for (const QByteArray& line : file.readAll().split('\n')) {
            const QList<QByteArray> fields = line.split(':');
            // The members are the fourth field, split at commas, with empty names dropped.
            if (fields.size() >= 4 && QString::fromUtf8(fields[0]) == group)
                return QString::fromUtf8(fields[3].trimmed()).split(u',', Qt::SkipEmptyParts);
        }
    return {};
}

bool SystemPorts::Accessible(const QString& device, const Identity& identity) const {
    const QByteArray file = QFile::encodeName(FileOf(device));
    // This machine judges its own process, access control lists included.
    if (identity.current && m_root.isEmpty())
        return ::access(file.constData(), R_OK | W_OK) == 0;
    struct stat st {};
    if (::stat(file.constData(), &st) != 0)
        return false;
    if (identity.uid == 0)
        return true;
    const auto both = [&st](mode_t read, mode_t write) {
        return (st.st_mode & read) && (st.st_mode & write);
    };
    if (st.st_uid == identity.uid)
        return both(S_IRUSR, S_IWUSR);
    if (identity.groups.contains(groupName(st.st_gid)))
        return both(S_IRGRP, S_IWGRP);
    return both(S_IROTH, S_IWOTH);
}
