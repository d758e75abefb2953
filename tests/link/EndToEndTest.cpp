// SPDX-License-Identifier: GPL-3.0-or-later
// qx7-cli against qx7-sim over a real pseudo-terminal: the only serial port of a
// system laid out for the test, /dev/ttyUSB0 (COM101).

#include "CodeplugBuilder.h"
#include "FakeSystem.h"
#include "FaultCases.h"
#include "SimulatedRadio.h"
#include "SimulatorProcess.h"
#include "TestUtil.h"
#include "Waits.h"
#include "base/Prompter.h"
#include "document/AppContext.h"
#include "format/DataFile.h"
#include "image/MemoryMap.h"
#include "model/TMacList.h"
#include "port/PortNames.h"
#include "port/RadioPort.h"
#include "workflow/WorkflowTexts.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <csignal>
#include <memory>
#include <sys/types.h>

namespace {

/** The port the tool reaches the simulated radio by, and its device. */
const QString kPort = QStringLiteral("COM101");
const QString kDevice = QStringLiteral("/dev/ttyUSB0");

struct CliResult {
    int status = -1;
    QString err;
};

class EndToEndTest : public ::testing::Test {
  protected:
    QProcessEnvironment env() const {
        QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
        e.insert("QX7_HOME", m_dir.path());
        e.insert("QX7_SYSTEM_ROOT", m_system.Root());
        e.insert("SOURCE_DATE_EPOCH", "1717596420");
        e.insert("TZ", "UTC");
        return e;
    }

    /**
     * Starts the simulator behind the system's port (its link is the device
     * node /dev/ttyUSB0) and returns the pseudo-terminal it prints.
     */
    QString startSim(const QStringList& args) {
        m_sim = std::make_unique<SimulatorProcess>(
            QStringLiteral(QX7_SIM), args + QStringList{"--link", m_system.SerialPort()},
            m_dir.path());
        return m_sim->Device();
    }

    CliResult cli(const QStringList& args) {
        QProcess p;
        p.setProcessEnvironment(env());
        p.setWorkingDirectory(m_dir.path());
        p.start(QStringLiteral(QX7_CLI), args);
        EXPECT_TRUE(WaitForEnd(p));
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardError())};
    }

    /** A data file with channels, tones, settings and a message. */
    QByteArray fullCodeplug() {
        CodeplugBuilder build(m_ctx);
        build.Band("440 - 480MHz").Message("FIELD DAY 2024", "ABCDEFGHIJKLMNOPQRSTUVWXYZ 12345");
        for (int i = 0; i < 16; i += 3) {
            const double rx = 446.00625 + i * 0.0125;
            build.Channel(i + 1, {rx, i % 2 ? std::optional<double>() : rx + 5,
                                  i % 2 ? "D754I" : "88.5", "", FromItem<Power>(i % 2),
                                  Bandwidth::Wide, YesNo::Yes, YesNo::No, YesNo::Yes});
        }
        build.Settings().Scan = 1;
        build.Settings().VoxGainLevel = 2;
        return build.DataFile();
    }

    QString path(const QString& name) const { return m_dir.filePath(name); }

    QTemporaryDir m_dir;
    FakeSystem m_system;
    AppContext m_ctx{m_dir.path()};
    std::unique_ptr<SimulatorProcess> m_sim;
};

TEST_F(EndToEndTest, WriteThenReadRoundTripsAFullCodeplug) {
    const QString device = startSim({"--dump", path("dump.bin")});
    ASSERT_TRUE(device.startsWith("/dev/pts/")) << device.toStdString();
    // The radio is reached by a COM name mapped to the cable's name in the system.
    m_system.Link("/dev/serial/by-id/usb-qx7-cable", "../../ttyUSB0");
    WriteFileBytes(path("SysInfo.Ini"),
                   "[SysInfo]\n[Ports]\nCOM9=/dev/serial/by-id/usb-qx7-cable\n");
    const QByteArray original = fullCodeplug();
    WriteFileBytes(path("full.dat"), original);

    CliResult r = cli({"write", "--port", "COM9", "full.dat"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QByteArray dumped = ReadFileBytes(path("dump.bin"));
    EXPECT_EQ(dumped, *SimulatedRadio::ImageFromDataFile(original, m_ctx.models()));
    EXPECT_EQ(dumped.mid(0x010, 16), original.mid(16, 16));          // channel 1
    EXPECT_EQ(dumped.mid(0x2B0, 16), original.mid(55 * 16, 16));     // option settings
    EXPECT_EQ(dumped.mid(0x380, 4 * 16), original.mid(56 * 16, 64)); // message
    EXPECT_EQ(dumped.mid(0x3D0, 16), original.mid(61 * 16, 16));     // band
    EXPECT_EQ(dumped.left(16), QByteArray(16, '\xFF'));              // record 0 blank

    r = cli({"read", "--port", kDevice, "-o", "back.dat"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(ReadFileBytes(path("back.dat")), original);
}

TEST_F(EndToEndTest, ASilentRadioFailsTheReadAndWritesNothing) {
    ASSERT_FALSE(startSim({"--silent-after", "5"}).isEmpty());
    CliResult r = cli({"read", "--port", kPort, "-o", "none.dat"});
    EXPECT_EQ(r.status, 3);
    EXPECT_TRUE(r.err.contains(m_ctx.texts().ComError)) << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(path("none.dat")));
}

TEST_F(EndToEndTest, APortThatDoesNotExistIsReported) {
    CliResult r = cli({"read", "--port", "/dev/qx7-no-such-port", "-o", "x.dat"});
    EXPECT_EQ(r.status, 4);
    EXPECT_TRUE(r.err.contains(m_ctx.texts().LPortError));
    EXPECT_TRUE(r.err.contains("/dev/qx7-no-such-port"));
    r = cli({"write", "--port", "COM250", "x.dat"});
    EXPECT_EQ(r.status, 2); // the data file is looked at first
}

// A safe write: the radio's codeplug kept first, the file written, the radio
// read back and compared. The radio holds a full codeplug; the file another.
class SafeWriteTest : public EndToEndTest {
  protected:
    void SetUp() override {
        WriteFileBytes(path("radio.dat"), fullCodeplug());
        WriteFileBytes(path("new.dat"), newCodeplug().DataFile());
    }
    CodeplugBuilder newCodeplug() {
        CodeplugBuilder build(m_ctx);
        build.Channel(3, {438.5, 433.5, "D023N", "67.0", Power::High, Bandwidth::Narrow, YesNo::Yes,
                          YesNo::No, YesNo::Yes});
        build.Settings().SquelchLevel = 7;
        return build;
    }
    /** The radio, holding radio.dat, behind the system's port, with more switches. */
    bool startRadio(const QStringList& more = {}) {
        return !startSim(QStringList{"--image", path("radio.dat"), "--dump", path("dump.bin")} +
                         more)
                    .isEmpty();
    }
    CliResult safeWrite() {
        return cli({"write", "--port", kPort, "new.dat", "--backup", "backup.dat", "--verify",
                    "--trace", "trace.txt"});
    }
};

TEST_F(SafeWriteTest, AGoodRadioIsBackedUpWrittenAndVerified) {
    ASSERT_TRUE(startRadio());
    const CliResult r = safeWrite();
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("was written and verified")) << r.err.toStdString();
    // The backup is the radio's earlier codeplug, byte for byte as a read saves it.
    EXPECT_EQ(ReadFileBytes(path("backup.dat")), ReadFileBytes(path("radio.dat")));
    EXPECT_EQ(ReadFileBytes(path("dump.bin")),
              *SimulatedRadio::ImageFromDataFile(ReadFileBytes(path("new.dat")), m_ctx.models()));
    // The log holds the three sessions in their order.
    const QString trace = QString::fromUtf8(ReadFileBytes(path("trace.txt")));
    const qsizetype backup = trace.indexOf(": the backup ==");
    const qsizetype write = trace.indexOf("== write session");
    const qsizetype verify = trace.indexOf(": the verify ==");
    EXPECT_TRUE(backup >= 0 && backup < write && write < verify) << trace.left(400).toStdString();
    // It starts saying what wrote it, when, how, and on which port.
    EXPECT_TRUE(trace.startsWith("qx7-cli " QX7_VERSION "\ndate     "))
        << trace.left(200).toStdString();
    EXPECT_TRUE(trace.contains("\ncommand  " + QStringLiteral(QX7_CLI) + " write --port " + kPort))
        << trace.left(300).toStdString();
    EXPECT_TRUE(trace.contains("\nport     " + kPort + " (/dev/ttyUSB0)\n"))
        << trace.left(300).toStdString();
}

TEST_F(SafeWriteTest, ARadioThatStoresABlockWronglyFailsTheVerifyNamingTheField) {
    // The first byte of channel 3's record, which holds the low digits of its RX frequency.
    const int address = MemoryMap::ForModel(*m_ctx.models().FindByCode("8524"))
                            .Find(RecordKind::Channel, 3)
                            .radioAddress;
    ASSERT_TRUE(startRadio({"--store-wrongly", QString::number(address)}));
    const CliResult r = safeWrite();
    EXPECT_EQ(r.status, 3);
    EXPECT_TRUE(r.err.contains("holds something else than")) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("channel 3 RX Frequency: 438.50000 -> 438.5"))
        << r.err.toStdString();
    EXPECT_FALSE(r.err.contains("Squelch level")) << "only what differs is listed";
}

TEST_F(SafeWriteTest, ARadioSilentDuringTheVerifyMayHaveBeenWritten) {
    // Silent from the first command after the write's own.
    const auto writeCommands = static_cast<int>(newCodeplug().RadioRecords().size() * 2);
    ASSERT_TRUE(startRadio({"--silent-after", QString::number(writeCommands)}));
    const CliResult r = cli({"write", "--port", kPort, "new.dat", "--verify", "--trace", "t.txt"});
    EXPECT_EQ(r.status, 3);
    EXPECT_TRUE(r.err.contains("The write may have succeeded, but it could not be verified"))
        << r.err.toStdString();
    // The log tells the time-out and the answer to the question that followed.
    const QString trace = QString::fromUtf8(ReadFileBytes(path("t.txt")));
    EXPECT_TRUE(trace.contains("time-out  no answer within 1500 ms"))
        << trace.right(600).toStdString();
    EXPECT_TRUE(trace.contains("\" -> Cancel\n"));
    EXPECT_TRUE(trace.contains(QRegularExpression("ms  end +failed\\n$")));
    EXPECT_EQ(ReadFileBytes(path("dump.bin")),
              *SimulatedRadio::ImageFromDataFile(ReadFileBytes(path("new.dat")), m_ctx.models()));
}

// A row of three radios, each a simulator that serves one radio's three
// sessions and leaves the line; the next is plugged in once the tool has seen
// the line free. The second stores a block wrongly. Ctrl+C after the third
// ends the row.
TEST_F(SafeWriteTest, ARowOfRadiosIsWrittenOneAfterAnotherAndLogged) {
    const int address = MemoryMap::ForModel(*m_ctx.models().FindByCode("8524"))
                            .Find(RecordKind::Channel, 3)
                            .radioAddress;
    QProcess row;
    row.setProcessEnvironment(env());
    row.setWorkingDirectory(m_dir.path());
    row.start(QStringLiteral(QX7_CLI), {"write", "--port", kPort, "new.dat", "--backup", "old.dat",
                                        "--verify", "--repeat-auto", "--log", "row.csv"});
    QString said;
    const QString free = "qx7-cli write: Waiting for a radio on";
    for (int radio = 1; radio <= 3; ++radio) {
        ASSERT_TRUE(WaitForText(row, QProcess::StandardError, said, free, radio))
            << said.toStdString();
        QStringList args{"--sessions", "3", "--image", path("radio.dat")};
        if (radio == 2)
            args << "--store-wrongly" << QString::number(address);
        ASSERT_FALSE(startSim(args).isEmpty());
        ASSERT_TRUE(WaitForEnd(m_sim->Process())) << said.toStdString();
        EXPECT_EQ(m_sim->Process().exitCode(), 0);
    }
    // The third radio is logged, and the row waits for the next.
    ASSERT_TRUE(WaitForText(row, QProcess::StandardError, said, free, 4)) << said.toStdString();
    ::kill(static_cast<pid_t>(row.processId()), SIGINT);
    ASSERT_TRUE(WaitForEnd(row));
    said += QString::fromUtf8(row.readAllStandardError());
    EXPECT_EQ(row.exitCode(), 3) << said.toStdString(); // one radio failed
    EXPECT_TRUE(said.contains("2 written, 1 failed, 3 in all")) << said.toStdString();

    const QStringList lines = QString::fromUtf8(ReadFileBytes(path("row.csv"))).split("\r\n");
    ASSERT_EQ(lines.size(), 5) << lines.join('|').toStdString(); // header, three radios, the end
    EXPECT_EQ(lines[0], "Time,Port,Model,Identity,Backup,Result");
    const QString port = "," + kPort + " (" + kDevice + "),8524,P8524V10,";
    EXPECT_TRUE(lines[1].contains(port + "old-001.dat,verified")) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].contains(port + "old-002.dat,differs: 1 field")) << lines[2].toStdString();
    EXPECT_TRUE(lines[3].contains(port + "old-003.dat,verified")) << lines[3].toStdString();
    // Each radio's earlier codeplug is kept apart.
    for (const char* backup : {"old-001.dat", "old-002.dat", "old-003.dat"})
        EXPECT_EQ(ReadFileBytes(path(backup)), ReadFileBytes(path("radio.dat"))) << backup;
}

// --repeat asks for Enter before each next radio; q ends the row.
TEST_F(SafeWriteTest, ARowAsksForEachNextRadio) {
    ASSERT_TRUE(startRadio());
    QProcess row;
    row.setProcessEnvironment(env());
    row.setWorkingDirectory(m_dir.path());
    row.start(QStringLiteral(QX7_CLI),
              {"write", "--port", kPort, "new.dat", "--repeat", "--log", "row.csv"});
    row.write("\nq\n"); // the next radio (the same simulator), then the end
    row.closeWriteChannel();
    ASSERT_TRUE(WaitForEnd(row));
    const QString err = QString::fromUtf8(row.readAllStandardError());
    EXPECT_EQ(row.exitCode(), 0) << err.toStdString();
    EXPECT_EQ(err.count("Connect the next radio and press Enter"), 2) << err.toStdString();
    EXPECT_TRUE(err.contains("2 written, 0 failed, 2 in all")) << err.toStdString();
    const QStringList lines = QString::fromUtf8(ReadFileBytes(path("row.csv"))).split("\r\n");
    ASSERT_EQ(lines.size(), 4) << lines.join('|').toStdString();
    EXPECT_TRUE(lines[1].endsWith(",8524,P8524V10,,written")) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].endsWith(",8524,P8524V10,,written")) << lines[2].toStdString();
}

// A row of units from 7: each radio's line 2 carries its unit, read back by
// the verify, and the log names it. The third radio answers with another
// identity than the first: without --force the question is answered No, and
// the row ends with nothing written to it.
TEST_F(SafeWriteTest, ARowOfUnitsNumbersEachRadioAndStopsAtAnotherIdentity) {
    const int line2 = MemoryMap::ForModel(*m_ctx.models().FindByCode("8524"))
                          .Find(RecordKind::Message, 2)
                          .radioAddress;
    const QStringList image{"--image", path("radio.dat")};
    ASSERT_FALSE(
        startSim(image + QStringList{"--sessions", "2", "--dump", path("a.bin")}).isEmpty());
    QProcess row;
    row.setProcessEnvironment(env());
    row.setWorkingDirectory(m_dir.path());
    row.start(QStringLiteral(QX7_CLI),
              {"write", "--port", kPort, "new.dat", "--verify", "--repeat", "--log", "row.csv",
               "--unit", "UNIT {n:02}", "--first-unit", "7"});
    QString said;
    const QString next = "Connect the next radio and press Enter";
    ASSERT_TRUE(WaitForText(row, QProcess::StandardError, said, next, 1)) << said.toStdString();
    ASSERT_TRUE(WaitForEnd(m_sim->Process()));
    ASSERT_FALSE(
        startSim(image + QStringList{"--sessions", "2", "--dump", path("b.bin")}).isEmpty());
    row.write("\n");
    ASSERT_TRUE(WaitForText(row, QProcess::StandardError, said, next, 2)) << said.toStdString();
    ASSERT_TRUE(WaitForEnd(m_sim->Process()));
    ASSERT_FALSE(
        startSim(image + QStringList{"--identity", "P8524V11", "--dump", path("c.bin")}).isEmpty());
    row.write("\n");
    ASSERT_TRUE(WaitForEnd(row)) << said.toStdString();
    said += QString::fromUtf8(row.readAllStandardError());

    EXPECT_EQ(row.exitCode(), 3) << said.toStdString();
    EXPECT_TRUE(said.contains("radio 1, unit \"UNIT 07\": verified.")) << said.toStdString();
    EXPECT_TRUE(said.contains("radio 2, unit \"UNIT 08\": verified.")) << said.toStdString();
    EXPECT_TRUE(said.contains("radio 3, unit \"UNIT 09\": failed: another identity."))
        << said.toStdString();
    EXPECT_TRUE(said.contains("\"P8524V11\"") && said.contains("\"P8524V10\""))
        << said.toStdString();
    const auto stored = [](const char* unit) {
        return QByteArray(unit) + QByteArray(32 - static_cast<int>(qstrlen(unit)), '\xFF');
    };
    EXPECT_EQ(ReadFileBytes(path("a.bin")).mid(line2, 32), stored("UNIT 07"));
    EXPECT_EQ(ReadFileBytes(path("b.bin")).mid(line2, 32), stored("UNIT 08"));
    const QByteArray held =
        *SimulatedRadio::ImageFromDataFile(ReadFileBytes(path("radio.dat")), m_ctx.models());
    if (QFile::exists(path("c.bin"))) {
        EXPECT_EQ(ReadFileBytes(path("c.bin")), held) << "nothing written to the third";
    }
    const QStringList lines = QString::fromUtf8(ReadFileBytes(path("row.csv"))).split("\r\n");
    ASSERT_EQ(lines.size(), 5) << lines.join('|').toStdString();
    EXPECT_EQ(lines[0], "Time,Port,Model,Identity,Backup,Result,Unit");
    EXPECT_TRUE(lines[1].endsWith(",8524,P8524V10,,verified,UNIT 07")) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].endsWith(",8524,P8524V10,,verified,UNIT 08")) << lines[2].toStdString();
    EXPECT_TRUE(lines[3].endsWith(",8524,P8524V11,,failed: another identity,UNIT 09"))
        << lines[3].toStdString();
}

TEST_F(SafeWriteTest, AFailedBackupWritesNothing) {
    ASSERT_TRUE(startRadio({"--silent-after", "5"}));
    CliResult r = safeWrite();
    EXPECT_EQ(r.status, 3);
    EXPECT_TRUE(r.err.contains("The backup failed")) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("nothing was written"));
    EXPECT_FALSE(QFile::exists(path("backup.dat")));
    EXPECT_FALSE(QFile::exists(path("dump.bin"))) << "no session reached its end";
    EXPECT_FALSE(QString::fromUtf8(ReadFileBytes(path("trace.txt"))).contains("write session"));

    // A backup that could not be kept is known before the radio is woken.
    QDir().mkdir(path("folder.dat"));
    r = cli({"write", "--port", kPort, "new.dat", "--backup", "folder.dat"});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.contains("the radio was not touched")) << r.err.toStdString();
}

/** The bytes of the lines of a trace that say what (sent or received). */
QByteArray tracedBytes(const QString& trace, const QString& what) {
    static const QRegularExpression line(
        QStringLiteral("^ *\\d+ ms  (\\w+) +((?:[0-9A-F]{2} )*[0-9A-F]{2})  "));
    QByteArray bytes;
    for (const QString& l : trace.split('\n'))
        if (const auto m = line.match(l); m.hasMatch() && m.captured(1) == what)
            bytes += QByteArray::fromHex(m.captured(2).toLatin1());
    return bytes;
}

TEST_F(EndToEndTest, TheTraceHoldsEveryByteTheRadioSawAndSent) {
    WriteFileBytes(path("radio.dat"), fullCodeplug());
    ASSERT_FALSE(startSim({"--image", path("radio.dat"), "--log", path("sim.log")}).isEmpty());
    const CliResult r = cli({"read", "--port", kPort, "-o", "read.dat", "--trace", "t.txt"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QString trace = QString::fromUtf8(ReadFileBytes(path("t.txt")));
    // The radio may still be taking in the last bytes when the tool has ended.
    QByteArray simLog;
    EXPECT_TRUE(WaitUntil([&] {
        simLog = ReadFileBytes(path("sim.log"));
        return LoggedBytes(simLog, '<').size() >= tracedBytes(trace, "sent").size();
    }));
    EXPECT_EQ(tracedBytes(trace, "sent").toHex(' '), LoggedBytes(simLog, '<').toHex(' '));
    EXPECT_EQ(tracedBytes(trace, "received").toHex(' '), LoggedBytes(simLog, '>').toHex(' '));
    EXPECT_GT(tracedBytes(trace, "received").size(), 24 * 12);
    // The read's first pause, the wake-up word with its characters, the prompt and the end.
    const QStringList lines = trace.split('\n');
    const qsizetype title = lines.indexOf(QRegularExpression("^== .* ==$"));
    ASSERT_GE(title, 0) << trace.left(300).toStdString();
    EXPECT_TRUE(lines.value(title + 1).endsWith("pause     500 ms"))
        << lines.value(title + 1).toStdString();
    EXPECT_TRUE(trace.contains(QRegularExpression("sent +4D +M\\n")));
    EXPECT_TRUE(trace.contains("prompt    \"" + m_ctx.texts().ReadOk + "\" -> OK"));
    EXPECT_TRUE(trace.contains(QRegularExpression("ms  end +completed\\n$")));
}

class FaultMatrix : public EndToEndTest, public ::testing::WithParamInterface<Fault> {};

TEST_P(FaultMatrix, EndsAsDocumented) {
    const Fault& f = GetParam();
    // The radio holds a full codeplug; the file on disk is another one.
    WriteFileBytes(path("radio.dat"), fullCodeplug());
    QStringList args{"--image", path("radio.dat")};
    for (const char* a : f.sim)
        args << QString::fromLatin1(a);
    // The radio is reached through the test's own system, whose port is the
    // simulator's link: a restart after a cut line never opens a device that
    // another test's simulator was given since, and a radio plugged in again
    // comes back behind the same port.
    ASSERT_FALSE(startSim(args).isEmpty());
    const QString device = kPort;
    ASSERT_EQ(cli({"new", "-o", "disk.dat"}).status, 0);
    const QByteArray before = ReadFileBytes(path("disk.dat"));

    const CliResult r = f.read ? cli({"read", "--port", device, "-o", "disk.dat"})
                               : cli({"write", "--port", device, "disk.dat"});
    EXPECT_EQ(r.status, f.status) << r.err.toStdString();

    const TLanguage& t = m_ctx.texts();
    // The command-line tool answers a question on standard error, one line: Cancel or No.
    const QString text = KeyText(t, f.message).replace("\n\n", " ");
    const QString shown = f.kind == Prompt::kRetryCancel ? t.Confirmation + ' ' + text + " Cancel"
                          : f.kind == Prompt::kYesNo     ? t.Confirmation + ' ' + text + " No"
                                                         : text;
    // A prompt's line; the port's failure goes on, on the same line, with what failed where.
    const QStringList lines = r.err.split('\n');
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const QString& line) {
        return line.startsWith(shown);
    })) << r.err.toStdString();
    if (f.failed()) {
        EXPECT_TRUE(r.err.contains(device)) << "the port is named: " << r.err.toStdString();
    }
    EXPECT_EQ(r.err.count(text), 1) << "one prompt: " << r.err.toStdString();

    if (!f.read || f.failed()) {
        EXPECT_EQ(ReadFileBytes(path("disk.dat")), before) << "the file on disk changed";
    }

    // The port is free again at once, unless the radio hung up and took it along.
    if (!f.cut()) {
        RadioPort port;
        const Result<QString> opened = port.OpenFor(
            device, PortNames(QString(), SystemPorts(m_system.Root())), false, WorkflowTexts());
        EXPECT_TRUE(opened) << opened.error().toStdString();
    }
}

// The whole table runs against the write workflow and the session on a virtual
// line; through the tool, over a real pseudo-terminal, a case of each kind.
std::vector<Fault> smokeFaults() {
    const QList<QByteArray> smoke{"read_silent_at_identity", "read_cut_during_channels",
                                  "read_cut_then_replugged", "read_longer_answers",
                                  "write_wrong_ack",         "write_cut_during_channels",
                                  "write_other_model",       "write_cut_after_end"};
    std::vector<Fault> faults;
    for (const Fault& f : kFaults)
        if (smoke.contains(f.name))
            faults.push_back(f);
    return faults;
}

INSTANTIATE_TEST_SUITE_P(Radios, FaultMatrix, ::testing::ValuesIn(smokeFaults()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
