// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeSystem.h"

#include "TestUtil.h"

#include <QDir>
#include <QFileInfo>

#include <unistd.h>

// The constructor writes /etc/group at once, with no members in "dialout", so the group file
// exists before any test looks at it.
FakeSystem::FakeSystem() {
    writeGroups();
}

void FakeSystem::writeGroups() const {
    // The "dialout" group takes the test process's own group id, so the files this process makes
    // count as the group's. With m_members empty, the line reads "dialout:x:<gid>:".
    Write("/etc/group", QStringLiteral("root:x:9999:\ndialout:x:%1:%2\nusers:x:100:\n")
                            .arg(::getgid())
                            .arg(m_members)
                            .toUtf8());
}

void FakeSystem::Write(const QString& path, const QByteArray& bytes) const {
    // The parent folders are made first, so a first Write to "/etc/group" also makes Root()/etc.
    QDir().mkpath(QFileInfo(Root() + path).path());
    WriteFileBytes(Root() + path, bytes);
}

void FakeSystem::Link(const QString& path, const QString& target) const {
    QDir().mkpath(QFileInfo(Root() + path).path());
    // QFile::link takes the target first and the link second. The target is used as given, not put
    // under Root(), so callers pass paths that already start with Root().
    QFile::link(target, Root() + path);
}

void FakeSystem::Members(const QString& members) {
    m_members = members;
    // The whole group file is written again, so the new member list replaces the old one rather
    // than adding to it.
    writeGroups();
}

void FakeSystem::UsbDevice(const QString& busPort, const QString& vendor, const QString& product,
                           const QString& serial) const {
    const QString dir = "/sys/devices/pci0000:00/usb1/" + busPort;
    Write(dir + "/idVendor", vendor.toUtf8() + "\n");
    Write(dir + "/idProduct", product.toUtf8() + "\n");
    Write(dir + "/manufacturer", "FTDI\n");
    Write(dir + "/product", "FT232R USB UART\n");
    Write(dir + "/serial", serial.toUtf8() + "\n");
    // This is the interface folder, busPort followed by ":1.0" (for "1-2",
    // ".../usb1/1-2/1-2:1.0"). Port later puts its tty inside it.
    QDir().mkpath(Root() + dir + "/" + busPort + ":1.0");
    Link("/sys/bus/usb/devices/" + busPort, Root() + dir);
}

void FakeSystem::Port(const QString& busPort, const QString& tty, QFile::Permissions mode) const {
    // The tty sits inside the USB device's interface folder, so following
    // /sys/class/tty/<tty>/device leads back up to the idVendor and idProduct files that UsbDevice
    // wrote.
    const QString dir = "/sys/devices/pci0000:00/usb1/" + busPort + "/" + busPort + ":1.0/" + tty;
    QDir().mkpath(Root() + dir + "/tty/" + tty);
    Link("/sys/class/tty/" + tty + "/device", Root() + dir);
    // The device node is an empty regular file; its mode is set once it exists.
    Write("/dev/" + tty, "");
    QFile::setPermissions(Root() + "/dev/" + tty, mode);
}

void FakeSystem::Process(int pid, const QString& name, const QString& openDevice) const {
    Write(QStringLiteral("/proc/%1/comm").arg(pid), name.toUtf8() + "\n");
    // The open device becomes descriptor 3 of the process, and the path is linked exactly as
    // given.
    if (!openDevice.isEmpty())
        Link(QStringLiteral("/proc/%1/fd/3").arg(pid), openDevice);
}

QString FakeSystem::SerialPort(const QString& tty) const {
    const QString dir = "/sys/devices/platform/serial/" + tty;
    QDir().mkpath(Root() + dir + "/tty/" + tty);
    Link("/sys/class/tty/" + tty + "/device", Root() + dir);
    // Only /dev is made here; the node itself is the returned path, which the simulator makes
    // later.
    QDir().mkpath(Root() + "/dev");
    return Root() + "/dev/" + tty;
}
