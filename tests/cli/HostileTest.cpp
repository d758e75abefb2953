// SPDX-License-Identifier: GPL-3.0-or-later
// qx7-cli and qx7-sim given what a hostile user or a broken system gives them:
// special files as outputs, endless inputs, a full standard output, control
// characters, signals in the middle of a session.

#include "CliFixture.h"
#include "SimulatorProcess.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

#include <csignal>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

class HostileTest : public CliFixture {
  protected:
    /** What stands at path, as stat tells it (links followed); 0 when nothing. */
    static mode_t typeOf(const QString& path) {
        struct stat st {};
        return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & S_IFMT) : 0;
    }
    void makeFifo(const QString& name) {
        ASSERT_EQ(::mkfifo(QFile::encodeName(path(name)).constData(), 0600), 0);
    }
    /** qx7-sim on a link in the test's folder, ready once it has told its device. */
    std::unique_ptr<SimulatorProcess> startSim(const QStringList& args) {
        auto sim = std::make_unique<SimulatorProcess>(QStringLiteral(QX7_SIM), args, m_dir.path());
        EXPECT_FALSE(sim->Device().isEmpty()) << sim->Errors().toStdString();
        return sim;
    }
    /** The bytes the radio of a simulator's log has received so far. */
    QByteArray received(const QString& log) const { return LoggedBytes(ReadFileBytes(log), '<'); }
};

/** Whether a radio has been sent the command of channel 1's block (read or write, at 0x0010). */
bool InTheChannels(const QByteArray& received) {
    return received.contains(QByteArray("R\x00\x10\x08", 4)) ||
           received.contains(QByteArray("W\x00\x10\x08", 4));
}

// Every command that writes a file refuses a target that is no regular file,
// and leaves it as it was.
TEST_F(HostileTest, SpecialFilesAreNeverReplaced) {
    ASSERT_EQ(cli({"new", "-o", "base.dat"}).status, 0);
    WriteFileBytes(path("plan.csv"), "Location,Frequency\r\n1,446.00625\r\n");
    makeFifo("fifo");
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("folder"));
    ASSERT_TRUE(QFile::link(path("fifo"), path("to-fifo")));
    struct Target {
        const char* name;
        mode_t type;
        const char* kind;
    };
    std::vector<Target> targets = {{"fifo", S_IFIFO, "a FIFO"},
                                   {"folder", S_IFDIR, "a folder"},
                                   {"to-fifo", S_IFIFO, "a FIFO"}};
    // A character device of the test's own (never one of /dev), where root may make one.
    if (::mknod(QFile::encodeName(path("device")).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0)
        targets.push_back({"device", S_IFCHR, "a character device"});
    const std::vector<QStringList> commands = {
        {"new", "-o"},
        {"export", "base.dat", "-o"},
        {"export", "base.dat", "--format", "csv", "-o"},
        {"import", "plan.csv", "--model", "8524", "-o"},
    };
    for (const Target& t : targets)
        for (const QStringList& command : commands) {
            const CliRun r = cli(command + QStringList{t.name});
            EXPECT_EQ(r.status, 2) << t.name << " " << command.join(' ').toStdString();
            EXPECT_TRUE(r.err.contains(QStringLiteral("Cannot write %1: it is %2, not a file")
                                           .arg(QLatin1String(t.name), QLatin1String(t.kind))))
                << r.err.toStdString();
            EXPECT_EQ(typeOf(path(t.name)), t.type) << t.name << " was touched";
        }
    EXPECT_TRUE(QFileInfo(path("to-fifo")).isSymLink());
}

TEST_F(HostileTest, ALinkToAFileIsSavedThrough) {
    WriteFileBytes(path("real.dat"), "old");
    ASSERT_TRUE(QFile::link(path("real.dat"), path("link.dat")));
    const CliRun r = cli({"new", "-o", "link.dat"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(QFileInfo(path("link.dat")).isSymLink());
    EXPECT_EQ(ReadFileBytes(path("real.dat")).size(), 992);
}

TEST_F(HostileTest, AFullStandardOutputIsAFailure) {
    ASSERT_EQ(cli({"new", "-o", "base.dat"}).status, 0);
    ASSERT_EQ(cli({"new", "-o", "vhf.dat", "--model", "7524"}).status, 0);
    for (const QStringList& args :
         {QStringList{"export", "base.dat"}, QStringList{"info", "base.dat"}, {"models"},
          QStringList{"diff", "base.dat", "vhf.dat"}}) {
        QProcess p;
        prepare(p);
        p.setStandardOutputFile("/dev/full");
        p.start(QStringLiteral(QX7_CLI), args);
        ASSERT_TRUE(WaitForEnd(p));
        EXPECT_EQ(p.exitCode(), 2) << args.join(' ').toStdString();
        EXPECT_EQ(QString::fromLocal8Bit(p.readAllStandardError()).trimmed(),
                  "Cannot write to standard output: No space left on device.");
    }
}

TEST_F(HostileTest, EndlessAndHugeInputsAreRefused) {
    WriteFileBytes(path("huge.json"), QByteArray(5 * 1024 * 1024, ' '));
    const struct {
        QStringList args;
        const char* says;
    } cases[] = {
        {{"info", "/dev/zero"},
         "/dev/zero is for model \"\\x00\\x00\\x00\\x00\", which QX7 does not know"},
        {{"export", "/dev/zero"}, "which QX7 does not know"},
        {{"import", "/dev/zero", "--format", "json", "-o", "x.dat"},
         "Cannot read /dev/zero: it holds more than 4 MB"},
        {{"import", "/dev/zero", "--format", "csv", "--model", "8524", "-o", "x.dat"},
         "Cannot read /dev/zero: it holds more than 4 MB"},
        {{"import", "huge.json", "-o", "x.dat"}, "Cannot read huge.json: it holds more than 4 MB"},
        {{"info", "."}, "Cannot read .: it is a folder"},
    };
    for (const auto& c : cases) {
        const CliRun r = cli(c.args);
        EXPECT_EQ(r.status, 2) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.says))) << r.err.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(path("x.dat")));

    QProcess sim;
    prepare(sim);
    sim.start(QStringLiteral(QX7_SIM), {"--image", "/dev/zero"});
    ASSERT_TRUE(WaitForEnd(sim));
    EXPECT_EQ(sim.exitCode(), 2);
    EXPECT_TRUE(sim.readAllStandardError().contains("which QX7 does not know"));
}

TEST_F(HostileTest, MessagesQuoteInputShortAndEscaped) {
    const QString hostile = "\x1b]0;owned\x07" + QString(5000, 'x') + "\n";
    CliRun r = cli({hostile});
    EXPECT_EQ(r.status, 1);
    EXPECT_LT(r.err.size(), 200);
    EXPECT_FALSE(r.err.contains(QChar(0x1B)));
    EXPECT_FALSE(r.err.contains(QChar(0x07)));
    EXPECT_TRUE(r.err.contains("\\x1B]0;owned\\x07xxx")) << r.err.toStdString();
    EXPECT_EQ(r.err.count('\n'), 1); // one line

    WriteFileBytes(path("plan.csv"), "Location,Frequency,Mode\r\n1,446.00625,\"" +
                                         QByteArray(1 << 20, 'M') + "\x1b[2J\"\r\n");
    r = cli({"import", "plan.csv", "--model", "8524", "-o", "x.dat"});
    EXPECT_EQ(r.status, 2);
    EXPECT_LT(r.err.size(), 400) << "the field is not echoed whole";
    EXPECT_FALSE(r.err.contains(QChar(0x1B)));

    // Wording: one byte, and one full stop after an unknown option.
    WriteFileBytes(path("one.dat"), "P");
    EXPECT_TRUE(cli({"info", "one.dat"}).err.contains("it holds 1 byte, less than"));
    r = cli({"info", "--bogus", "one.dat"});
    EXPECT_EQ(r.status, 1);
    EXPECT_FALSE(r.err.contains("..")) << r.err.toStdString();
}

// An unusable SOURCE_DATE_EPOCH stops no save: a note says so, and the time now is saved.
TEST_F(HostileTest, ABadSourceDateEpochIsIgnoredWithANote) {
    for (const char* epoch : {"yesterday", "1e9", "253402300800", "-5"}) {
        m_env["SOURCE_DATE_EPOCH"] = epoch;
        QFile::remove(path("x.dat"));
        const CliRun r = cli({"new", "-o", "x.dat"});
        EXPECT_EQ(r.status, 0) << epoch;
        EXPECT_TRUE(r.err.startsWith("qx7-cli: SOURCE_DATE_EPOCH")) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains("the time now is saved instead")) << r.err.toStdString();
        EXPECT_TRUE(QFileInfo::exists(path("x.dat")));
    }
    m_env["SOURCE_DATE_EPOCH"] = "253402300799"; // the last second of 9999
    const CliRun r = cli({"new", "-o", "x.dat"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
}

TEST_F(HostileTest, AReadChecksItsOutputBeforeWakingTheRadio) {
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("folder"));
    makeFifo("fifo");
    for (const char* out : {"folder", "fifo", "no such folder/x.dat"}) {
        // The port does not exist: the output is what is looked at first.
        const CliRun r = cli({"read", "--port", "/dev/qx7-no-such-port", "-o", out});
        EXPECT_EQ(r.status, 2) << out;
        EXPECT_TRUE(r.err.contains("the radio was not read")) << r.err.toStdString();
        EXPECT_FALSE(r.err.contains("qx7-no-such-port")) << r.err.toStdString();
    }
}

// No output replaces an input or another output, however the file is named;
// and a log is appended only where it is one. Refused before any port is
// opened (there is none here), with the file as it was.
TEST_F(HostileTest, AnOutputThatIsAnInputIsRefused) {
    ASSERT_EQ(cli({"new", "-o", "mine.dat"}).status, 0);
    const QByteArray mine = ReadFileBytes(path("mine.dat"));
    WriteFileBytes(path("list.csv"), "Location,Frequency\r\n1,446.00625\r\n");
    ASSERT_TRUE(QFile::link(path("mine.dat"), path("link.dat")));
    const struct {
        QStringList args;
        const char* says;
    } cases[] = {
        {{"write", "--port", "./radio", "mine.dat", "--backup", "mine.dat", "--verify"},
         "The backup mine.dat is the data file mine.dat"},
        {{"write", "--port", "./radio", "mine.dat", "--trace", "./mine.dat"},
         "The trace ./mine.dat is the data file mine.dat"},
        {{"write", "--port", "./radio", "link.dat", "--log", "mine.dat"},
         "The log mine.dat is the data file link.dat"},
        {{"read", "--port", "./radio", "-o", "mine.dat", "--trace", "link.dat"},
         "The trace link.dat is the output mine.dat"},
        {{"export", "mine.dat", "-o", "link.dat"}, "The output link.dat is the data file mine.dat"},
        {{"import", "list.csv", "--model", "8524", "-o", "list.csv"},
         "The output list.csv is the channel list list.csv"},
        {{"write", "--port", "./radio", "mine.dat", "--log", "list.csv"},
         "is no log of QX7's"},
    };
    for (const auto& c : cases) {
        const CliRun r = cli(c.args);
        EXPECT_EQ(r.status, 2) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(QLatin1String(c.says))) << r.err.toStdString();
        EXPECT_FALSE(r.err.contains("Cannot open the port")) << r.err.toStdString();
    }
    EXPECT_EQ(ReadFileBytes(path("mine.dat")), mine);
    EXPECT_EQ(ReadFileBytes(path("list.csv")), "Location,Frequency\r\n1,446.00625\r\n");
}

TEST_F(HostileTest, TheSimulatorsLinkTouchesNothingElse) {
    WriteFileBytes(path("mine.txt"), "keep");
    QProcess refused;
    prepare(refused);
    refused.start(QStringLiteral(QX7_SIM), {"--link", path("mine.txt")});
    ASSERT_TRUE(WaitForEnd(refused));
    EXPECT_EQ(refused.exitCode(), 2);
    EXPECT_TRUE(refused.readAllStandardError().contains("is already there"));
    EXPECT_EQ(ReadFileBytes(path("mine.txt")), "keep");

    // A link an earlier simulator left is taken over; at the end only its own link goes.
    ASSERT_TRUE(QFile::link("/dev/pts/4242", path("radio")));
    auto sim = startSim({"--link", path("radio")});
    EXPECT_TRUE(QFileInfo(path("radio")).symLinkTarget().startsWith("/dev/pts/"));
    EXPECT_NE(QFileInfo(path("radio")).symLinkTarget(), "/dev/pts/4242");
    QFile::remove(path("radio"));
    WriteFileBytes(path("radio"), "the user's now");
    sim->Stop();
    EXPECT_EQ(ReadFileBytes(path("radio")), "the user's now");
}

TEST_F(HostileTest, ARelativePortIsAPath) {
    auto sim = startSim({"--link", path("radio")});
    const CliRun r = cli({"read", "--port", "./radio", "-o", "back.dat"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(ReadFileBytes(path("back.dat")).size(), 992);
}

// Ctrl+C, SIGTERM, or the terminal closed (SIGHUP) during a session: it stops
// in order, says what the radio may hold, writes the log line and the trace
// first, and exits as the shell expects of a program a signal stopped.
TEST_F(HostileTest, ASignalStopsASessionInOrder) {
    ASSERT_EQ(cli({"new", "-o", "plan.dat"}).status, 0);
    WriteFileBytes(path("old.dat"), "keep");
    const struct {
        QStringList args;
        int signal;
        int status;
        const char* says;
    } cases[] = {
        {{"write", "--port", "./radio", "plan.dat", "--log", "row.csv", "--trace", "w.txt"},
         SIGINT, 130, "was stopped during channel"},
        {{"write", "--port", "./radio", "plan.dat", "--log", "row.csv", "--trace", "h.txt"},
         SIGHUP, 129, "was stopped during channel"},
        {{"read", "--port", "./radio", "-o", "old.dat"}, SIGTERM, 143, "was stopped during"},
    };
    for (const auto& c : cases) {
        // At the line's own speed, so that the session is still in the channels when stopped.
        const QString log = path(QStringLiteral("%1-%2.log").arg(c.args[0]).arg(c.signal));
        auto sim = startSim({"--link", path("radio"), "--pace", "--log", log});
        QProcess p;
        prepare(p);
        p.start(QStringLiteral(QX7_CLI), c.args);
        ASSERT_TRUE(WaitUntil([&] { return InTheChannels(received(log)); }))
            << received(log).toHex(' ').toStdString();
        ::kill(static_cast<pid_t>(p.processId()), c.signal);
        ASSERT_TRUE(WaitForEnd(p));
        const QString err = QString::fromLocal8Bit(p.readAllStandardError());
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(p.exitCode(), c.status) << err.toStdString();
        EXPECT_TRUE(err.contains(QLatin1String(c.says))) << err.toStdString();
        EXPECT_TRUE(err.contains("on ./radio")) << "the port is named: " << err.toStdString();
        if (c.args[0] == "write") {
            EXPECT_TRUE(err.contains("the radio may hold part of the new codeplug"));
            // The radio that needs attention is in the log and the trace.
            const QString row = QString::fromUtf8(ReadFileBytes(path("row.csv")));
            EXPECT_TRUE(row.endsWith(",stopped: the write left part in the radio\r\n"))
                << row.toStdString();
            EXPECT_TRUE(ReadFileBytes(path(c.args.last())).contains("end       cancelled"));
        }
        EXPECT_EQ(ReadFileBytes(path("old.dat")), "keep"); // a read's output stays as it was
        // The port was let go: another session can have it at once.
        const CliRun again = cli({"read", "--port", "./radio", "-o", "again.dat"});
        EXPECT_EQ(again.status, 0) << again.err.toStdString();
    }
}

TEST_F(HostileTest, MessagesSpeakTheChosenLanguage) {
    for (const char* file : {"English.Ini", "Chinese.Ini"})
        ASSERT_TRUE(QFile::copy(QStringLiteral(QX7_LANG_DIR "/") + file, path(file)));
    const QStringList read{"read", "--port", "/dev/qx7-no-such-port", "-o", "x.dat"};
    m_env["LANG"] = "C";
    m_env["LC_ALL"] = "";
    m_env["LC_MESSAGES"] = "";
    CliRun r = cli(read);
    EXPECT_EQ(r.status, 4);
    EXPECT_EQ(r.err.count('\n'), 1) << r.err.toStdString(); // one line
    EXPECT_TRUE(r.err.startsWith("Cannot open the port! Port /dev/qx7-no-such-port does not "
                                 "exist"))
        << r.err.toStdString();
    m_env["LANG"] = "zh_CN.UTF-8";
    r = cli(read);
    // The reason follows in the same language.
    EXPECT_TRUE(r.err.startsWith(QStringLiteral("无法打开端口！ 端口 /dev/qx7-no-such-port 不存在")))
        << r.err.toStdString();
    // A file, a list's lines and the tool's own refusals speak it too, whole.
    WriteFileBytes(path("list.csv"), "Location,Frequency,Mode\n1,446.0\n2,446.0,AM\n");
    const struct {
        QStringList args;
        QString said;
    } chinese[] = {
        {{"info", "nothere.dat"}, QStringLiteral("无法打开 nothere.dat：文件不存在。")},
        {{"import", "list.csv", "-o", "out.dat", "--model", "8524"},
         QStringLiteral("list.csv：第 3 行：Mode“AM”不是 FM 或 NFM。")},
        {{"import", "list.csv", "-o", "out.dat", "--model", "8524"},
         QStringLiteral("请修正这些行，或给出 --skip-invalid 只导入其余各行；未写入任何内容。")},
        {{"import", "list.csv", "-o", "list.csv"}, QStringLiteral("是同一个文件：请另选文件；未写入任何内容。")},
        {{"frobnicate"}, QStringLiteral("qx7-cli：未知命令“frobnicate”；请运行 qx7-cli help。")},
    };
    for (const auto& c : chinese) {
        r = cli(c.args);
        EXPECT_NE(r.status, 0);
        EXPECT_TRUE(r.err.contains(c.said)) << r.err.toStdString();
        EXPECT_FALSE(r.err.contains(QRegularExpression("[a-z]{3,} [a-z]{3,} [a-z]{3,}")))
            << r.err.toStdString();
    }
    r = cli(QStringList{"--language", "English"} + read);
    EXPECT_TRUE(r.err.startsWith("Cannot open the port!")) << r.err.toStdString();
    r = cli({"--language", "English", "info", "nothere.dat"});
    EXPECT_TRUE(r.err.contains("Cannot open nothere.dat: it does not exist.")) << r.err.toStdString();
    r = cli(QStringList{"--language", "Klingon"} + read);
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.contains("no language file Klingon.Ini")) << r.err.toStdString();
}

// Each program prints its usage and version and exits, with no window and no
// radio; a count, an identity, a folder or a port that cannot be used is
// refused with what is wrong.
TEST_F(HostileTest, UsageVersionsAndRefusedArguments) {
    WriteFileBytes(path("plain.txt"), "not a port");
    m_env["DISPLAY"] = "";
    m_env["WAYLAND_DISPLAY"] = "";
    m_env["QT_QPA_PLATFORM"] = "";
    const QString cli = QStringLiteral(QX7_CLI);
    const QString app = QStringLiteral(QX7_APP);
    const QString sim = QStringLiteral(QX7_SIM);
    const struct {
        QString program;
        QStringList args;
        int status;
        const char* out;
        const char* err;
    } cases[] = {
        {cli, {"read", "--help"}, 0, "Usage: qx7-cli read --port PORT -o FILE.dat", ""},
        {cli, {"write", "x.dat", "-h"}, 0, "Usage: qx7-cli write", ""},
        {cli, {"--home", path("none"), "models"}, 1, "", "--home %1 is not a folder"},
        {cli, {"doctor", "--root", path("none")}, 1, "", "--root %1 is not a folder"},
        {cli, {"read", "--port", path("plain.txt"), "-o", "x.dat"}, 4, "",
         "%2 is not a serial port: choose the port the programming cable is on."},
        {app, {"--help"}, 0, "qx7 " QX7_VERSION ": the QX7 programming tool", ""},
        {app, {"--version"}, 0, "qx7 " QX7_VERSION, ""},
        {app, {"--home", path("none")}, 1, "", "--home %1 is not a folder"},
        {sim, {"--version"}, 0, "qx7-sim " QX7_VERSION, ""},
        {sim, {"--sessions", "0"}, 2, "", "--sessions takes a whole number from 1 up, not \"0\""},
        {sim, {"--sessions", "-2"}, 2, "", "--sessions takes a whole number from 1 up"},
        {sim, {"--extra-bytes", "many"}, 2, "", "--extra-bytes takes a whole number from 0 up"},
        {sim, {"--identity", "ABC"}, 2, "", "--identity takes eight characters, not \"ABC\""},
        {sim, {"--link", path("none/radio")}, 2, "",
         "cannot make the link %3: No such file or directory"},
    };
    for (const auto& c : cases) {
        const CliRun r = this->cli(c.args, {c.program});
        const QString what = QFileInfo(c.program).fileName() + " " + c.args.join(' ');
        EXPECT_EQ(r.status, c.status) << what.toStdString() << ": " << r.err.toStdString();
        EXPECT_TRUE(*c.out == 0 || r.out.startsWith(QString::fromUtf8(c.out)))
            << what.toStdString() << ": " << r.out.toStdString();
        const QString err = QString::fromUtf8(c.err)
                                .replace("%1", path("none"))
                                .replace("%2", path("plain.txt"))
                                .replace("%3", path("none/radio"));
        EXPECT_TRUE(r.err.contains(err)) << what.toStdString() << ": " << r.err.toStdString();
    }
}

// A name that is no UTF-8 would become another name, and two of them one
// file: it is refused before anything is written, by either program.
TEST_F(HostileTest, ANameThatIsNoUtf8IsRefused) {
    m_env["DISPLAY"] = "";
    m_env["WAYLAND_DISPLAY"] = "";
    for (const QString& program : {QStringLiteral(QX7_CLI), QStringLiteral(QX7_APP)}) {
        const QString args = program == QStringLiteral(QX7_CLI) ? "new -o" : "";
        const CliRun r = cli({"-c", QString("exec \"$0\" %1 \"$(printf 'r\\351.dat')\"").arg(args),
                              program},
                             {"sh"});
        EXPECT_EQ(r.status, 1) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains("the name \"r\\xE9.dat\" is not UTF-8 text")) << r.err.toStdString();
        EXPECT_EQ(QDir(m_dir.path()).entryList({"r*.dat"}), QStringList()) << program.toStdString();
    }
}

} // namespace
