// SPDX-License-Identifier: GPL-3.0-or-later
#include "port/PortNames.h"
#include "FakeSystem.h"
#include "TestUtil.h"
#include "port/RadioPort.h"
#include "workflow/WorkflowTexts.h"

#include <QDir>

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <pty.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

/** A pseudo-terminal standing in a faked system as its port /dev/NAME; closed at the end. */
class PtyPort {
  public:
    PtyPort(FakeSystem& system, const char* name) {
        char line[128] = {};
        if (::openpty(&m_master, &m_slave, line, nullptr, nullptr) == 0) {
            m_line = QString::fromLocal8Bit(line);
            m_linked = QFile::link(m_line, system.SerialPort(name));
        }
    }
    ~PtyPort() {
        for (int fd : {m_slave, m_master})
            if (fd >= 0)
                ::close(fd);
    }
    PtyPort(const PtyPort&) = delete;
    PtyPort& operator=(const PtyPort&) = delete;
    bool Linked() const { return m_linked; }
    /** The pseudo-terminal's own device. */
    const QString& Line() const { return m_line; }

  private:
    int m_master = -1;
    int m_slave = -1;
    QString m_line;
    bool m_linked = false;
};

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
    const PtyPort pty(system, "ttyUSB0");
    ASSERT_TRUE(pty.Linked());
    // The program that made the pseudo-terminal holds its other side: no program in the way.
    system.Process(900, "qx7-sim", pty.Line());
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
    // A program starts on its saved port when it can be opened, else on the first that can.
    EXPECT_EQ(names.StartingPort("com101"), "COM101");
    EXPECT_EQ(names.StartingPort("COM102"), "COM101"); // held by minicom
    EXPECT_EQ(names.StartingPort("COM7"), "COM101");
    EXPECT_EQ(PortNames(QString(), SystemPorts(FakeSystem().Root())).StartingPort("com7"), "COM7");

    RadioPort port;
    const Result<QString> opened = port.OpenFor("COM101", names, false, WorkflowTexts());
    ASSERT_TRUE(opened) << opened.error().toStdString();
    EXPECT_EQ(*opened, "/dev/ttyUSB0");
    port.close();
    // /dev/ttyS1 is no port of this system, whatever the machine has.
    const Result<QString> absent = port.OpenFor("COM2", names, false, WorkflowTexts());
    ASSERT_FALSE(absent);
    EXPECT_EQ(absent.code(), RadioPort::NoSuchPort);
    EXPECT_TRUE(absent.error().contains("(/dev/ttyS1) does not exist"))
        << absent.error().toStdString();
}

// A port another program holds is marked in the list and refused at once,
// also when this program could open it as well (as root can); the list says
// who holds it, in the language of its texts, and so does the refusal.
TEST(PortNamesTest, APortAnotherProgramHoldsIsNamedAsSuchEvenWhereItOpens) {
    FakeSystem system;
    const PtyPort pty(system, "ttyUSB0");
    ASSERT_TRUE(pty.Linked());
    system.Process(812, "minicom", "/dev/ttyUSB0");
    const PortNames names(QString(), SystemPorts(system.Root()));
    WorkflowTexts chinese;
    {
        QTemporaryDir dir;
        WriteFileBytes(
            dir.filePath("Chinese.Ini"),
            "[Workflow]\nNoteInUseBy=正被 %1 使用\nPortInUseBy=端口 %1 正被 %2 使用。\n");
        chinese = WorkflowTexts::Load(dir.path() + '/', "Chinese");
    }

    const QList<PortNames::Port> ports = names.ListPorts();
    ASSERT_EQ(ports.size(), 1);
    EXPECT_FALSE(ports[0].CanOpen());
    EXPECT_EQ(ports[0].Note(WorkflowTexts()), "in use by minicom (pid 812)");
    EXPECT_EQ(ports[0].Note(chinese), "正被 minicom (pid 812) 使用");

    RadioPort port;
    const Result<QString> refused = port.OpenFor("COM101", names, false, chinese);
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.code(), RadioPort::Busy);
    EXPECT_EQ(refused.error(), "端口 COM101 (/dev/ttyUSB0) 正被 minicom (pid 812) 使用。");
    EXPECT_FALSE(port.isOpen());
}

// What is not a serial port is never opened as one: a regular file, a FIFO,
// a folder, a device that is no terminal; each is named, with what to do.
TEST(PortNamesTest, WhatIsNoSerialPortIsSaidToBeNone) {
    FakeSystem system;
    system.Write("/dev/regular", "x");
    QDir().mkpath(system.Root() + "/dev/folder");
    ASSERT_EQ(::mkfifo(QFile::encodeName(system.Root() + "/dev/fifo").constData(), 0600), 0);
    system.Link("/dev/null", "/dev/null");
    PortNames names(QString(), SystemPorts(system.Root()));
    for (const char* device : {"/dev/regular", "/dev/folder", "/dev/fifo", "/dev/null"}) {
        RadioPort port;
        const Result<QString> opened = port.OpenFor(device, names, false, WorkflowTexts());
        ASSERT_FALSE(opened) << device;
        EXPECT_EQ(opened.code(), RadioPort::NotSerial) << device;
        EXPECT_EQ(opened.error(), QString("%1 is not a serial port: choose the port the "
                                          "programming cable is on.")
                                      .arg(device))
            << device;
    }
    // A name that is no port name, in a language of its own.
    RadioPort port;
    const Result<QString> unnamed = port.OpenFor("COMX", names, false, WorkflowTexts());
    EXPECT_EQ(unnamed.code(), RadioPort::NoSuchPort);
    EXPECT_TRUE(unnamed.error().startsWith("\"COMX\" is not a port name"))
        << unnamed.error().toStdString();
}

} // namespace
