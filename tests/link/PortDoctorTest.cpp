// SPDX-License-Identifier: GPL-3.0-or-later
// The port doctor against a faked system: a folder laid out like /sys, /dev,
// /proc, /var/lock and /etc/group, and an identity of our choosing.
#include "FakeSystem.h"
#include "port/PortDoctor.h"

#include <gtest/gtest.h>

namespace {

constexpr unsigned kOtherUser = 4242;

// kOwnerOnly leaves the group without access, so a port made with it is reported as "permission
// denied"; kGroupToo lets members of the port's group read and write it.
const QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner;
const QFile::Permissions kGroupToo = kOwnerOnly | QFile::ReadGroup | QFile::WriteGroup;

// The default groups include dialout, so cases about other problems raise no group finding;
// passing {"users"} alone takes dialout away.
Identity Tester(QStringList groups = {"users", "dialout"}) {
    return {"tester", kOtherUser, std::move(groups), false};
}

// One parameter of the Diagnoses suite: setUp fills a fresh FakeSystem, and the doctor then judges
// it for the given identity.
struct Case {
    const char* name;
    std::function<void(FakeSystem&)> setUp;
    Identity identity;
    /** A piece of each finding's problem and fix, in order. */
    std::vector<std::pair<const char*, const char*>> findings;
};

// Lets googletest print a failing parameter by its name.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class Diagnoses : public ::testing::TestWithParam<Case> {};

// Ports are read below the faked root, and PortNames gets an empty path, so only the built-in
// number ranges name the ports; `all` lists every finding for the failure messages.
TEST_P(Diagnoses, NameEachProblemWithItsFix) {
    const Case& c = GetParam();
    FakeSystem system;
    c.setUp(system);
    const SystemPorts ports(system.Root());
    const PortDoctor doctor(ports, c.identity, PortNames(QString(), ports));
    const auto findings = doctor.Diagnose();
    std::string all;
    for (const auto& f : findings)
        all += "\n" + f.problem.toStdString() + " / " + f.fix.toStdString();
    // Asserting the count first keeps the indexing below within both vectors.
    ASSERT_EQ(findings.size(), c.findings.size()) << all;
    for (size_t i = 0; i < findings.size(); ++i) {
        // Each finding is matched by substrings and in order, so reordering the doctor's findings
        // fails these cases.
        EXPECT_TRUE(findings[i].problem.contains(c.findings[i].first)) << all;
        EXPECT_TRUE(findings[i].fix.contains(c.findings[i].second)) << all;
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(FakedSystems, Diagnoses, ::testing::Values(
    Case{"a working cable", [](FakeSystem& s) {
             // A USB device and its port, group-writable, with a user in dialout: no findings at
             // all.
             s.UsbDevice("1-2", "1a86", "7523");
             s.Port("1-2", "ttyUSB0", kGroupToo);
         }, Tester(), {}},
    Case{"nothing plugged in", [](FakeSystem&) {}, Tester(),
         {{"No USB serial port is seen by the system", "Plug the cable in"}}},
    Case{"not in the dialout group", [](FakeSystem& s) {
             s.UsbDevice("1-2", "0403", "6001");
             s.Port("1-2", "ttyUSB0", kGroupToo);
         }, Tester({"users"}),
         {{"You may not open COM101 (/dev/ttyUSB0): it belongs to the group \"dialout\"",
           "sudo adduser tester dialout, then log out and in again"}}},
    Case{"added to dialout, not yet in this login", [](FakeSystem& s) {
             // The group file lists tester while the identity lacks dialout, so the doctor says
             // the membership is not in this login yet rather than telling the user to join.
             s.Members("someone,tester");
             s.UsbDevice("1-2", "0403", "6001");
             s.Port("1-2", "ttyUSB0", kGroupToo);
         }, Tester({"users"}),
         {{"this login does not carry it yet", "Log out and in again"}}},
    Case{"no port and not in dialout, without the udev rule", [](FakeSystem& s) {
             s.UsbDevice("1-4", "046d", "c52b"); // a mouse: no cable
         }, Tester({"users"}),
         {{"No USB serial port", "Plug the cable in"},
          {"You are not in the group \"dialout\"", "udev rule"}}},
    Case{"brltty took the chip", [](FakeSystem& s) {
             s.UsbDevice("1-3", "1a86", "7523");
             // The brltty rules file with a device but no port yields two findings: the chip
             // without a port, then brltty itself.
             s.Write("/usr/lib/udev/rules.d/85-brltty.rules", "# brltty\n");
         }, Tester(),
         {{"A programming cable's chip is plugged in, FTDI FT232R USB UART (1a86:7523", "brltty"},
          {"brltty is installed", "sudo apt remove brltty"}}},
    Case{"brltty beside a working port is no problem", [](FakeSystem& s) {
             s.UsbDevice("1-2", "1a86", "7523");
             s.Port("1-2", "ttyUSB0", kGroupToo);
             // A running brltty is not a finding while the port exists.
             s.Process(300, "brltty");
         }, Tester(), {}},
    Case{"ModemManager probes the ports", [](FakeSystem& s) {
             s.UsbDevice("1-2", "10c4", "ea60");
             s.Port("1-2", "ttyUSB0", kGroupToo);
             s.Process(400, "ModemManager");
         }, Tester(),
         {{"ModemManager is running", "sudo systemctl stop ModemManager"}}},
    Case{"ModemManager with QX7's udev rule installed", [](FakeSystem& s) {
             s.UsbDevice("1-2", "10c4", "ea60");
             s.Port("1-2", "ttyUSB0", kGroupToo);
             s.Process(400, "ModemManager");
             // With this rules file present, the running ModemManager is no longer reported.
             s.Write("/usr/lib/udev/rules.d/60-qx7-cables.rules", "# qx7\n");
         }, Tester(), {}},
    Case{"a program holds the port", [](FakeSystem& s) {
             s.UsbDevice("1-2", "067b", "2303");
             s.Port("1-2", "ttyUSB0", kGroupToo);
             s.Process(812, "minicom", "/dev/ttyUSB0");
             // This process holds a pseudo-terminal, not the port, so only minicom must be named.
             s.Process(813, "bash", "/dev/pts/1");
         }, Tester(),
         {{"COM101 (/dev/ttyUSB0) is in use by minicom (pid 812)", "Close minicom (pid 812)"}}},
    Case{"a lock file names the holder", [](FakeSystem& s) {
             s.UsbDevice("1-2", "067b", "2303");
             s.Port("1-2", "ttyACM0", kGroupToo);
             s.Process(900, "cu");
             // The lock file holds only a space-padded pid; the holder's name comes from process
             // 900, and ttyACM0 is named COM201.
             s.Write("/run/lock/LCK..ttyACM0", "       900\n");
         }, Tester(),
         {{"COM201 (/dev/ttyACM0) is in use by cu (pid 900)", "Close cu (pid 900)"}}}));
// clang-format on

// With QX7's udev rule in place, a port it does not open to the user is
// mended by the group alone: installing the package again would change nothing.
TEST(PortDoctorTest, TheInstalledRuleIsNotSuggestedAgain) {
    FakeSystem system;
    system.UsbDevice("1-2", "0403", "6001");
    system.Port("1-2", "ttyUSB0", kGroupToo);
    system.Write("/usr/lib/udev/rules.d/60-qx7-cables.rules", "# qx7\n");
    const SystemPorts ports(system.Root());
    const auto findings =
        PortDoctor(ports, Tester({"users"}), PortNames(QString(), ports)).Diagnose();
    // The only finding is the group one, and its fix matches exactly, final full stop included.
    ASSERT_EQ(findings.size(), 1u);
    EXPECT_EQ(findings[0].fix, "sudo adduser tester dialout, then log out and in again.");
}

// The ports list the adapter behind each, by number, and the report says what was found.
TEST(PortDoctorTest, ThePortsShowTheirAdapters) {
    FakeSystem s;
    // The serial given here is what appears after "serial" in Describe below.
    s.UsbDevice("1-2", "1a86", "7523", "5A7B");
    s.Port("1-2", "ttyUSB10", kGroupToo);
    s.UsbDevice("1-3", "0403", "6001");
    s.Port("1-3", "ttyUSB2", kOwnerOnly);
    const SystemPorts ports(s.Root());
    // Devices are ordered by number, so ttyUSB2 comes before ttyUSB10, unlike a plain text sort.
    EXPECT_EQ(ports.UsbSerialDevices(), (QStringList{"/dev/ttyUSB2", "/dev/ttyUSB10"}));
    const auto adapter = ports.AdapterOf("/dev/ttyUSB10");
    ASSERT_TRUE(adapter);
    EXPECT_EQ(adapter->chip, "WCH CH340");
    EXPECT_EQ(adapter->Describe(), "FTDI FT232R USB UART (1a86:7523, serial 5A7B)");
    // ttyS0 has no USB device behind it, so no adapter is found.
    EXPECT_FALSE(ports.AdapterOf("/dev/ttyS0"));

    const PortDoctor doctor(ports, Tester(), PortNames(QString(), ports));
    const QString report = doctor.Report();
    // ttyUSB2 is COM103 (101 + 2) and ttyUSB10 is COM111; the owner-only port shows "permission
    // denied" and is also listed under Problems.
    EXPECT_TRUE(report.contains("  COM103  /dev/ttyUSB2  FTDI FT232R USB UART (0403:6001, serial "
                                "A10K3S2L)  permission denied\n"))
        << report.toStdString();
    EXPECT_TRUE(report.contains("  COM111  /dev/ttyUSB10  FTDI FT232R USB UART (1a86:7523"))
        << report.toStdString();
    EXPECT_TRUE(report.contains("Problems:\n- COM103 (/dev/ttyUSB2) does not let its group"))
        << report.toStdString();
}

} // namespace
