// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeSystem.h"
#include "TestUtil.h"
#include "port/PortNames.h"
#include "port/RadioPort.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <pty.h>
#include <unistd.h>

namespace {

TEST(PortNamesTest, RangesAndMappingsGiveStableNames) {
    QTemporaryDir dir;
    WriteFileBytes(dir.filePath("SysInfo.Ini"),
                   "[SysInfo]\nCom=COM7\n[Ports]\nCOM7=/dev/serial/by-id/usb-cable\ncom150=/tmp/x\n"
                   "Other=/dev/null\n");
    const PortNames names(dir.filePath("SysInfo.Ini"));
    struct Case {
        const char* name;
        const char* device;
    } cases[] = {
        {"COM1", "/dev/ttyS0"},
        {"com3", "/dev/ttyS2"},
        {"COM100", "/dev/ttyS99"},
        {"COM101", "/dev/ttyUSB0"},
        {"COM112", "/dev/ttyUSB11"},
        {"COM201", "/dev/ttyACM0"},
        {"COM7", "/dev/serial/by-id/usb-cable"},
        {"COM150", "/tmp/x"},
        {"/dev/pts/4", "/dev/pts/4"},
        {"COM0", ""},
        {"COM257", ""},
        {"Com", ""},
        {"LPT1", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(names.DeviceFor(c.name), QString::fromLatin1(c.device)) << c.name;
    EXPECT_EQ(names.NameFor("/dev/ttyS0"), "COM1");
    EXPECT_EQ(names.NameFor("/dev/ttyUSB3"), "COM104");
    EXPECT_EQ(names.NameFor("/dev/ttyACM1"), "COM202");
    EXPECT_EQ(names.NameFor("/dev/serial/by-id/usb-cable"), "COM7");
    EXPECT_EQ(names.NameFor("/dev/ttyS6"), ""); // COM7 is taken by the mapping
    EXPECT_EQ(names.NameFor("/dev/pts/9"), "");
    EXPECT_EQ(PortNames::NumberOf("COM12"), std::optional<int>(12));
    EXPECT_FALSE(PortNames::NumberOf("COM1x"));
}

// The ports are those of the system looked at, never those of the machine the
// test runs on: listed from its /sys and /dev, tried and opened there.
TEST(PortNamesTest, PortsAreListedAndOpenedInTheSystemLookedAt) {
    FakeSystem system;
    int master = -1;
    int slave = -1;
    char line[128] = {};
    ASSERT_EQ(::openpty(&master, &slave, line, nullptr, nullptr), 0);
    ASSERT_TRUE(QFile::link(QString::fromLocal8Bit(line), system.SerialPort("ttyUSB0")));
    // A built-in port with no hardware behind it, and a cable another program holds.
    system.SerialPort("ttyS0");
    system.Write("/dev/ttyS0", "");
    system.SerialPort("ttyUSB1");
    system.Write("/dev/ttyUSB1", "");
    system.Process(812, "minicom", "/dev/ttyUSB1");
    const PortNames names(QString(), SystemPorts(system.Root()));

    const QList<PortNames::Port> ports = names.ListPorts();
    ASSERT_EQ(ports.size(), 2);
    EXPECT_EQ(ports[0].name, "COM101");
    EXPECT_EQ(ports[0].device, "/dev/ttyUSB0");
    EXPECT_FALSE(ports[0].inUse);
    EXPECT_EQ(ports[1].name, "COM102");
    EXPECT_TRUE(ports[1].inUse);
    EXPECT_EQ(ports[1].holders, QStringList{"minicom (pid 812)"});

    RadioPort port;
    const Result<QString> opened = port.OpenFor("COM101", names, false);
    ASSERT_TRUE(opened) << opened.error().toStdString();
    EXPECT_EQ(*opened, "/dev/ttyUSB0");
    port.close();
    // /dev/ttyS1 is no port of this system, whatever the machine has.
    const Result<QString> absent = port.OpenFor("COM2", names, false);
    ASSERT_FALSE(absent);
    EXPECT_EQ(absent.code(), RadioPort::NoSuchPort);
    EXPECT_TRUE(absent.error().contains("(/dev/ttyS1) does not exist")) << absent.error().toStdString();
    ::close(slave);
    ::close(master);
}

} // namespace
