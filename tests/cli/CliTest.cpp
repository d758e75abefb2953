// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliFixture.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <unistd.h>

namespace {

using CliTest = CliFixture;

// A new file is created, described with info, exported to JSON, edited, imported and exported
// again. The second export must equal the edited text exactly, so any field the import drops or
// reformats fails the test.
TEST_F(CliTest, NewInfoExportImportRoundTrip) {
    CliRun r = cli({"new", "-o", "vhf.dat", "--model", "7524", "--band", "136 - 150MHz"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QByteArray saved = ReadFileBytes(path("vhf.dat"));
    // The size is pinned, so any change to the data file's length shows here.
    ASSERT_EQ(saved.size(), 992);
    // The first 14 bytes are compared literally with what the tool writes for this model and band
    // at the fixture's fixed save time.
    EXPECT_EQ(saved.left(14), QByteArray::fromHex("5037353234"
                                                  "136150"
                                                  "E807"
                                                  "0605"
                                                  "0E07"));

    r = cli({"info", "vhf.dat"});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.out.contains("model: 7524 QX7(VHF)"));
    EXPECT_TRUE(r.out.contains("band: 136 - 150MHz"));
    // The saved time shown comes from SOURCE_DATE_EPOCH read in UTC, both set by prepare, so this
    // line is the same on every run.
    EXPECT_TRUE(r.out.contains("saved: 2024-06-05 14:07"));
    EXPECT_TRUE(r.out.contains("channels in use: 0 of 16"));

    // Edit the exported text, import it, and export it again.
    r = cli({"export", "vhf.dat"});
    ASSERT_EQ(r.status, 0);
    QString json = r.out;
    // If the export ever prints an empty list in another form, this replace changes nothing and
    // the test stops covering a channel, though it would still pass.
    json.replace("\"channels\": []",
                 "\"channels\": [\n    {\"channel\": 3, \"rx\": \"145.50000\", \"tx\": null, "
                 "\"decode\": \"D023N\", \"encode\": null, \"power\": \"Low\", \"bandwidth\": "
                 "\"Narrow\", \"scan_add\": \"No\", \"beat_shift\": \"Yes\", \"busy_lockout\": "
                 "\"No\"}\n  ]");
    json.replace("\"line2\": \"\"", "\"line2\": \"CQ 42\"");
    WriteFileBytes(path("in.json"), json.toUtf8());
    r = cli({"import", "in.json", "-o", "out.dat"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    // A valid import must print no warning at all.
    EXPECT_TRUE(r.err.isEmpty());
    r = cli({"export", "out.dat", "--format", "json", "-o", "again.json"});
    ASSERT_EQ(r.status, 0);
    // The export must reproduce the edited text byte for byte, channel 3 and the second message
    // line included.
    EXPECT_EQ(QString::fromUtf8(ReadFileBytes(path("again.json"))), json);
}

TEST_F(CliTest, RefusedInputWritesNothing) {
    // The JSON lacks the band, so the import fails.
    WriteFileBytes(path("bad.json"), "{\"model\": \"8524\"}");
    // Status 2 is a refused input; the message names the file, and no output file is left behind.
    CliRun r = cli({"import", "bad.json", "-o", "x.dat"});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.contains("bad.json")) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("missing key \"band\""));
    EXPECT_FALSE(QFile::exists(path("x.dat")));

    // 200 bytes is too short to be a data file, so info refuses it.
    WriteFileBytes(path("short.dat"), QByteArray(200, '\xFF'));
    r = cli({"info", "short.dat"});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.contains("short.dat"));
    r = cli({"export", "absent.dat"});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.contains("absent.dat"));

    // A list or a JSON codeplug where a data file belongs: what to do with it.
    WriteFileBytes(path("pmr.csv"), "Location,Name,Frequency\n1,PMR1,446.00625\n");
    // A CSV given to info and a JSON given to write both get the same sentence, naming the file as
    // it was given; write refuses before any port is touched.
    for (const QStringList& args :
         {QStringList{"info", "pmr.csv"}, QStringList{"write", "bad.json", "--port", "COM101"}}) {
        r = cli(args);
        EXPECT_EQ(r.status, 2) << args.join(' ').toStdString();
        EXPECT_EQ(r.err, args[1] + " is not a QX7 data file; import it with qx7-cli import.\n")
            << r.err.toStdString();
    }
}

// Status 1 is a usage error: no command, an unknown command, missing arguments, an unknown model,
// an unknown format, or options that do not go together. in.json and in.csv do not exist, so
// status 1 also shows that usage is checked before any file is read.
TEST_F(CliTest, WrongUsageExitsWithOne) {
    for (const QStringList& args :
         {QStringList{}, QStringList{"frobnicate"}, QStringList{"new"},
          QStringList{"new", "-o", "a.dat", "--model", "1234"},
          QStringList{"new", "-o", "a.dat", "--band", "136 - 150MHz"}, QStringList{"info"},
          QStringList{"export", "a.dat", "--format", "xml"}, QStringList{"import", "in.json"},
          QStringList{"import", "in.json", "-o", "a.dat", "--skip-invalid"},
          QStringList{"import", "in.csv", "-o", "a.dat", "--model", "9999"},
          QStringList{"import", "in.csv", "-o", "a.dat", "--model", "7524", "--base", "b.dat"},
          QStringList{"diff", "a.dat"}, QStringList{"diff", "a.dat", "b.dat", "c.dat"}}) {
        const CliRun r = cli(args);
        EXPECT_EQ(r.status, 1) << args.join(' ').toStdString();
    }
    // None of the wrong usages may create a.dat.
    EXPECT_FALSE(QFile::exists(path("a.dat")));
}

// A unit text or first number that cannot number a row is refused before
// anything is opened, naming the option and quoting what was given escaped.
TEST_F(CliTest, WriteRefusesAUnitItCannotNumber) {
    // Every refusal message ends with this usage hint.
    const QString usage = ". Usage: qx7-cli write --port PORT FILE.dat";
    // In the long case, 26 letters, a space and the nine zero-padded digits of unit 1 make 36
    // characters, over the 32 a line holds.
    const struct {
        QStringList args;
        const char* error;
    } cases[] = {
        {{"--unit", "UNIT"}, "qx7-cli write: --unit \"UNIT\" has no {n} for the unit's number"},
        {{"--unit", "UNIT {x}"},
         "qx7-cli write: --unit \"UNIT {x}\": \"{x}\" is no place for the number; write {n}, or "
         "{n:02} for two digits with zeros in front"},
        {{"--unit", "UNIT-{n}"},
         "qx7-cli write: --unit \"UNIT-{n}\": the character \"-\" cannot be in a message line, "
         "which holds letters A to Z and a to z, digits and spaces"},
        {{"--unit", "\x1b]0;pwned\x07{n}"},
         "qx7-cli write: --unit \"\\x1B]0;pwned\\x07{n}\": the character \"\\x1B\" cannot be in "
         "a message line, which holds letters A to Z and a to z, digits and spaces"},
        {{"--unit", "ABCDEFGHIJKLMNOPQRSTUVWXYZ {n:09}"},
         "qx7-cli write: --unit \"ABCDEFGHIJKLMNOPQRSTUVWXYZ {n:09}\" makes line 2 "
         "\"ABCDEFGHIJKLMNOPQRSTUVWXYZ 000000001\" for unit 1: 36 characters, more than 32"},
        {{"--unit", "UNIT {n}", "--first-unit", "0"},
         "qx7-cli write: --first-unit takes a whole number from 1 to 999999, not \"0\""},
        {{"--unit", "UNIT {n}", "--first-unit", "two"},
         "qx7-cli write: --first-unit takes a whole number from 1 to 999999, not \"two\""},
        {{"--unit", "UNIT {n}", "--first-unit", "-1"},
         "qx7-cli write: --first-unit takes a whole number from 1 to 999999, not \"-1\""},
        {{"--unit", "UNIT {n}", "--first-unit", "1000000"},
         "qx7-cli write: --first-unit takes a whole number from 1 to 999999, not \"1000000\""},
        {{"--first-unit", "3"},
         "qx7-cli write: --first-unit numbers the units of --unit; give --unit as well"},
    };
    // Each case also passes --repeat and --log row.csv, and the log must not exist afterwards;
    // that shows the refusal comes before the log is opened.
    for (const auto& c : cases) {
        const QStringList args =
            QStringList{"write", "--port", "COM101", "new.dat", "--repeat", "--log", "row.csv"} +
            c.args;
        const CliRun r = cli(args);
        EXPECT_EQ(r.status, 1) << args.join(' ').toStdString();
        // Each error is matched as a prefix: the message, then the usage hint.
        EXPECT_TRUE(r.err.startsWith(QString::fromUtf8(c.error) + usage)) << r.err.toStdString();
        // Control characters in the given text must appear only in escaped form.
        EXPECT_FALSE(r.err.contains(QChar(0x1B))) << "no raw control character";
    }
    EXPECT_FALSE(QFile::exists(path("row.csv")));
}

// A text with room for two digits: a row says up to which unit it numbers
// before it starts (here on a system without the port, and no Enter for a
// next radio).
TEST_F(CliTest, ARowOfUnitsSaysWhereItsNumbersEnd) {
    // The text is 26 letters, a space and "abc", 30 characters, which leaves two of the 32 for the
    // number; so the row stops at unit 99 and starts at 42, giving "abc42".
    ASSERT_EQ(cli({"new", "-o", "new.dat", "--model", "8524"}).status, 0);
    QProcess row;
    prepare(row);
    row.start(QStringLiteral(QX7_CLI),
              {"write", "--port", "COM101", "new.dat", "--repeat", "--unit",
               "ABCDEFGHIJKLMNOPQRSTUVWXYZ abc{n}", "--first-unit", "42"});
    // Closing standard input gives the tool end of input where it would wait for Enter before the
    // next radio.
    row.closeWriteChannel();
    ASSERT_TRUE(WaitForEnd(row));
    const QString err = QString::fromUtf8(row.readAllStandardError());
    // The first radio fails on the port, which is not in this system, and the row ends with status
    // 3.
    EXPECT_EQ(row.exitCode(), 3) << err.toStdString();
    EXPECT_TRUE(err.startsWith("qx7-cli write: --unit \"ABCDEFGHIJKLMNOPQRSTUVWXYZ abc{n}\" fits "
                               "line 2 up to unit 99; a row ends there.\n"))
        << err.toStdString();
    EXPECT_TRUE(
        err.contains("radio 1, unit \"ABCDEFGHIJKLMNOPQRSTUVWXYZ abc42\": failed: the port."))
        << err.toStdString();
}

// A serial device the user may not open: listed, and refused with the fix named.
TEST_F(CliTest, DiffComparesDataFilesAndJsonAndExitsWithFiveOnADifference) {
    // diff exits with 0 and prints "same" for equal codeplugs, exits with 5 and prints one line
    // per changed field for a difference, and exits with 2 when a file cannot be read.
    ASSERT_EQ(cli({"new", "-o", "a.dat", "--model", "8524"}).status, 0);
    CliRun r = cli({"export", "a.dat"});
    ASSERT_EQ(r.status, 0);
    // JSON is known by its first character as well as by its suffix.
    WriteFileBytes(path("a.txt"), r.out.toUtf8());
    r = cli({"diff", "a.dat", "a.txt"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, "same\n");

    QString json = QString::fromUtf8(ReadFileBytes(path("a.txt")));
    json.replace("\"SquelchLevel\": 5", "\"SquelchLevel\": 7");
    json.replace("\"channels\": []",
                 "\"channels\": [{\"channel\": 3, \"rx\": \"438.50000\", \"tx\": \"438.52500\", "
                 "\"decode\": null, \"encode\": null, \"power\": \"High\", \"bandwidth\": "
                 "\"Wide\", \"scan_add\": \"Yes\", \"beat_shift\": \"Yes\", \"busy_lockout\": "
                 "\"Yes\"}]");
    WriteFileBytes(path("b.json"), json.toUtf8());
    r = cli({"diff", "a.dat", "b.json"});
    EXPECT_EQ(r.status, 5) << r.err.toStdString();
    EXPECT_EQ(r.out, "channel 3 RX Frequency: (empty) -> 438.50000\nSquelch level: 5 -> 7\n");
    // b.dat is made from b.json, so the next diff differs only in the TX frequency.
    ASSERT_EQ(cli({"import", "b.json", "-o", "b.dat"}).status, 0);
    // Only channel 3's TX frequency changes from b to c, so exactly one line is expected.
    json.replace("\"438.52500\"", "\"438.55000\"");
    WriteFileBytes(path("c.json"), json.toUtf8());
    r = cli({"diff", "b.dat", "c.json"});
    EXPECT_EQ(r.status, 5);
    EXPECT_EQ(r.out, "channel 3 TX Frequency: 438.52500 -> 438.55000\n");

    // A file that cannot be read is a file failure, not a difference.
    WriteFileBytes(path("bad.json"), "{\"model\": \"8524\"}");
    r = cli({"diff", "a.dat", "bad.json"});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.contains("bad.json")) << r.err.toStdString();
    // A failed read prints nothing on standard output, so no partial difference appears.
    EXPECT_TRUE(r.out.isEmpty());
    r = cli({"diff", "absent.dat", "a.dat"});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.contains("absent.dat"));
}

TEST_F(CliTest, APortWithoutPermissionNamesTheDialoutGroup) {
    const QString device = path("ttyFAKE");
    // An empty file in the temporary directory is mapped to COM9 through SysInfo.Ini in the
    // working directory.
    WriteFileBytes(device, "");
    WriteFileBytes(path("SysInfo.Ini"), "[SysInfo]\n[Ports]\nCOM9=" + device.toUtf8() + "\n");
    QStringList asUser{QStringLiteral(QX7_CLI)};
    if (geteuid() == 0) {
        // Root opens anything: run as a user without rights to the device, from
        // a copy of the tool that this user can reach wherever the build lies.
        const QString copy = path("qx7-cli");
        ASSERT_TRUE(QFile::copy(QStringLiteral(QX7_CLI), copy));
        QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                        QFile::ReadOther | QFile::ExeOther);
        // setpriv runs the copy as the nobody user and group with no supplementary groups, so no
        // group membership opens the device.
        asUser = {"setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", copy};
        // The temporary directory is opened for others to read and enter, so the unprivileged user
        // can reach the copy and the files.
        QFile::setPermissions(m_dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                QFile::ReadOther | QFile::ExeOther);
        // With owner-only rights, the device stays closed to nobody.
        QFile::setPermissions(device, QFile::ReadOwner | QFile::WriteOwner);
    } else {
        // With no rights at all, the device cannot be opened by the current user.
        QFile::setPermissions(device, {});
    }
    // ports still exits with 0, and lists the device with the reason and the group to join.
    CliRun r = cli({"ports"}, asUser);
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains("COM9\t" + device + "\tnot permitted: join the dialout group"))
        << r.out.toStdString();
    // The output goes where this user may write, so that the port is what fails.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir("out"));
    QFile::setPermissions(path("out"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                           QFile::ReadOther | QFile::WriteOther | QFile::ExeOther);
    r = cli({"read", "--port", "COM9", "-o", "out/out.dat"}, asUser);
    // Status 4 is a port failure; the message names the port, its device and the command that adds
    // the user to the group.
    EXPECT_EQ(r.status, 4);
    EXPECT_TRUE(r.err.contains("COM9 (" + device + ") cannot be opened: you may not use it"))
        << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("sudo adduser $USER dialout"));
}

// The doctor looks at the system the programs look at (QX7_SYSTEM_ROOT), or at
// one laid out under --root: a cable's port, and ModemManager running beside it
// without QX7's udev rule.
TEST_F(CliTest, TheDoctorNamesWhatStopsACableAndItsFix) {
    // A USB device with this vendor and product pair and a port below it make up the system the
    // doctor sees.
    m_system.UsbDevice("1-2", "1a86", "7523");
    m_system.Port("1-2", "ttyUSB0", QFile::ReadOwner | QFile::WriteOwner);
    const QString report = "USB serial ports:\n  COM101  /dev/ttyUSB0  FTDI FT232R USB UART "
                           "(1a86:7523, serial A10K3S2L)\nNo problem found.\n";
    CliRun r = cli({"doctor"});
    EXPECT_EQ(r.status, 0) << r.out.toStdString();
    EXPECT_EQ(r.out, report);
    // An empty system shows no ports.
    const FakeSystem empty;
    r = cli({"doctor", "--root", empty.Root()});
    EXPECT_TRUE(r.out.startsWith("USB serial ports:\n  none\n")) << r.out.toStdString();

    // With a process of that name added and no udev rule installed, the doctor lists a problem and
    // its fix and exits with 4.
    m_system.Process(77, "ModemManager");
    r = cli({"doctor", "--root", m_system.Root()});
    EXPECT_EQ(r.status, 4);
    EXPECT_TRUE(r.out.contains("Problems:\n- ModemManager is running")) << r.out.toStdString();
    EXPECT_TRUE(r.out.contains("Fix: Install QX7's package")) << r.out.toStdString();
}

// The PMR446 list as another tool's users publish it, numbered 71 to 78.
TEST_F(CliTest, AListPlacedInOrderFillsTheRadiosChannels) {
    // Eight rows numbered 71 to 78, 12.5 kHz apart from 446.00625 MHz, so the last is 446.00625 +
    // 7 × 0.0125 = 446.09375.
    QByteArray pmr = "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,"
                     "DtcsPolarity,Mode,TStep,Skip,Comment\r\n";
    for (int i = 0; i < 8; ++i)
        pmr += QStringLiteral("%1,PMR%2,%3,,0.000000,,88.5,88.5,023,NN,NFM,12.50,,\r\n")
                   .arg(71 + i)
                   .arg(i + 1)
                   .arg(446.00625 + 0.0125 * i, 0, 'f', 6)
                   .toUtf8();
    WriteFileBytes(path("pmr446.csv"), pmr);
    CliRun r = cli({"import", "pmr446.csv", "--model", "8524", "-o", "pmr.dat"});
    // Locations beyond 16 are refused as they stand, and the error suggests --place-from 1; no
    // file is written.
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.contains("line 2: location \"71\" is outside 1 to 16"))
        << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("8 of the list's channel numbers do not fit the radio's 16 "
                               "channels: give --place-from 1"))
        << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(path("pmr.dat")));

    // --place-from 1 places the rows in order on channels 1 to 8.
    r = cli({"import", "pmr446.csv", "--model", "8524", "--place-from", "1", "-o", "pmr.dat"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    r = cli({"export", "pmr.dat", "--format", "csv"});
    const QStringList lines = r.out.split("\r\n", Qt::SkipEmptyParts);
    // A header and eight channels make nine lines; the first and last frequencies are checked.
    ASSERT_EQ(lines.size(), 9) << r.out.toStdString();
    EXPECT_TRUE(lines[1].startsWith("1,,446.006250,")) << lines[1].toStdString();
    EXPECT_TRUE(lines[8].startsWith("8,,446.093750,")) << lines[8].toStdString();

    // From channel 12 only five fit: the other three are named and left out.
    r = cli({"import", "pmr446.csv", "--model", "8524", "--place-from", "12", "-o", "late.dat"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("pmr446.csv: skipped line 7: it would go to channel 17, beyond the "
                               "last, 16."))
        << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("pmr446.csv: 3 lines beyond channel 16 left out."))
        << r.err.toStdString();
    // A channel the radio does not have is refused alike, whatever the number.
    for (const char* from : {"0", "17", "x"}) {
        r = cli({"import", "pmr446.csv", "--model", "8524", "--place-from", from, "-o", "x.dat"});
        EXPECT_EQ(r.status, 1) << from;
        EXPECT_EQ(r.err, QString("qx7-cli import: --place-from takes a channel from 1 to 16, not "
                                 "\"%1\".\n")
                             .arg(from));
    }

    // Without --model the list finds its band; exported to NAME.csv it is CSV.
    r = cli({"import", "pmr446.csv", "--place-from", "1", "-o", "found.dat"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    r = cli({"info", "found.dat"});
    EXPECT_TRUE(r.out.contains("band: 440 - 480MHz")) << r.out.toStdString();
    // The .csv suffix of the output chooses CSV without --format.
    r = cli({"export", "found.dat", "-o", "found.csv"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(ReadFileBytes(path("found.csv")).startsWith("Location,Name,Frequency"));
    // 1000 MHz fits no band, so no line can be placed and the import fails.
    WriteFileBytes(path("far.csv"), "Location,Frequency\n1,1000\n");
    r = cli({"import", "far.csv", "-o", "far.dat"});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.contains("Cannot import far.csv: no line gives a channel; give --model or "
                               "--base"))
        << r.err.toStdString();
}

TEST_F(CliTest, CsvRoundTripAndInvalidLines) {
    // A codeplug with channels, settings and a message of its own.
    WriteFileBytes(path("plan.csv"), "Location,Frequency,Duplex,Offset,Tone,rToneFreq,Mode\r\n"
                                     "1,146.52,,,,,FM\r\n"
                                     "4,145.35,-,0.6,Tone,100.0,NFM\r\n");
    CliRun r = cli({"import", "plan.csv", "--model", "7524", "-o", "base.dat"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    r = cli({"export", "base.dat", "--format", "csv", "-o", "base.csv"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    const QByteArray csv = ReadFileBytes(path("base.csv"));
    // The second channel exports with six decimals and keeps its duplex, offset and tone.
    EXPECT_TRUE(csv.contains("\r\n4,,145.350000,-,0.600000,Tone,100.0,")) << csv.toStdString();

    // Back into the codeplug it came from: the same file.
    r = cli({"import", "base.csv", "--base", "base.dat", "-o", "again.dat"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(ReadFileBytes(path("again.dat")), ReadFileBytes(path("base.dat")));

    // An invalid line refuses the file unless --skip-invalid is given.
    WriteFileBytes(path("mixed.csv"), csv + "9,,999.0\r\n");
    r = cli({"import", "mixed.csv", "--base", "base.dat", "-o", "mixed.dat"});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.contains("mixed.csv: line 4: frequency 999.000000 MHz"))
        << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(path("mixed.dat")));
    // With --skip-invalid the bad line is dropped, leaving a file equal to the base.
    r = cli({"import", "mixed.csv", "--base", "base.dat", "-o", "mixed.dat", "--skip-invalid"});
    EXPECT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("skipped line 4"));
    EXPECT_EQ(ReadFileBytes(path("mixed.dat")), ReadFileBytes(path("base.dat")));

    // When every line is invalid, skipping leaves nothing, and the import still fails with no
    // output.
    WriteFileBytes(path("none.csv"), "Location,Frequency\n1,999\n");
    r = cli({"import", "none.csv", "--base", "base.dat", "-o", "none.dat", "--skip-invalid"});
    EXPECT_EQ(r.status, 2);
    EXPECT_TRUE(r.err.contains("no line gives a channel")) << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(path("none.dat")));

    // A file with no usable columns is refused as well, and nothing is written.
    WriteFileBytes(path("notes.csv"), "no channels here\n");
    r = cli({"import", "notes.csv", "-o", "notes.dat"});
    EXPECT_EQ(r.status, 2);
    EXPECT_FALSE(QFile::exists(path("notes.dat")));
}

} // namespace

// check prints a line for each change a channel needs and the notes, with exit
// status 6; a codeplug that keeps the rules gives 0; a service that is not
// there is a usage error naming those that are.
TEST_F(CliTest, CheckTellsEachChangeAChannelNeeds) {
    // The service rules are copied into the temporary directory, where check finds them.
    QDir().mkpath(path("services"));
    for (const QString& rules : QDir(QX7_SERVICES_DIR).entryList({"*.rules"}, QDir::Files))
        ASSERT_TRUE(QFile::copy(QDir(QX7_SERVICES_DIR).filePath(rules), path("services/" + rules)));
    // Channel 1 is narrow PMR446 and passes. Channel 3 is wide on a PMR446 frequency. Channel 5 is
    // wide and high power on a GMRS frequency. Channel 9 is on a distress frequency.
    WriteFileBytes(path("club.csv"), "Location,Frequency,Duplex,Offset,Mode,Power\r\n"
                                     "1,446.01875,,,NFM,Low\r\n"
                                     "3,446.00625,,,FM,Low\r\n"
                                     "5,462.5500,,,FM,High\r\n"
                                     "9,406.05,,,NFM,Low\r\n");
    CliRun r = cli({"import", "club.csv", "--model", "8524", "-o", "club.dat"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();

    r = cli({"check", "club.dat"});
    // Status 6 means at least one finding; each channel's change comes first, then the notes.
    EXPECT_EQ(r.status, 6) << r.err.toStdString();
    EXPECT_EQ(r.out, "Channel 3: PMR446 allows narrow only: set W/N to Narrow\n"
                     "Channel 9: no one may transmit on 406.05000 MHz (Distress frequencies): "
                     "clear TX Frequency\n"
                     "GMRS needs a licence: transmit only if you hold one.\n"
                     "Power is judged by the TX Power setting: make sure the radio's Low "
                     "delivers no more than 0.5 W.\n");

    // Against FRS alone, channel 5 is too wide; the others are no FRS channels.
    r = cli({"check", "club.dat", "--service", "frs"});
    EXPECT_EQ(r.status, 6);
    EXPECT_TRUE(r.out.startsWith("Channel 5: FRS allows narrow only: set W/N to Narrow\n"
                                 "Channel 9: no one may transmit"))
        << r.out.toStdString();

    WriteFileBytes(path("clean.csv"), "Location,Frequency,Duplex,Offset,Mode,Power\r\n"
                                      "1,446.01875,,,NFM,Low\r\n");
    ASSERT_EQ(cli({"import", "clean.csv", "--model", "8524", "-o", "clean.dat"}).status, 0);
    // A codeplug with only the narrow PMR446 channel breaks no rule, and check exits with 0.
    r = cli({"check", "clean.dat", "--service", "PMR446"});
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.out.startsWith("No rule of a radio service is broken.\n")) << r.out.toStdString();

    // write prints the findings as warnings and goes on (here to a port that is not
    // there); with --check it stops before the port is opened.
    r = cli({"write", "--port", "COM9", "club.dat"});
    EXPECT_EQ(r.status, 4) << r.err.toStdString();
    EXPECT_TRUE(r.err.startsWith("Warning: Channel 3: PMR446 allows narrow only: set W/N to "
                                 "Narrow\nWarning: Channel 9: no one may transmit"))
        << r.err.toStdString();
    // With --check the findings stop the write with status 6, and the port is never named.
    r = cli({"write", "--port", "COM9", "--check", "club.dat"});
    EXPECT_EQ(r.status, 6);
    EXPECT_TRUE(r.err.endsWith("--check: the codeplug breaks a rule of a radio service; the radio "
                               "was not touched.\n"))
        << r.err.toStdString();
    EXPECT_FALSE(r.err.contains("COM9")) << r.err.toStdString();

    // An unknown service is a usage error that lists every known service in order.
    r = cli({"check", "clean.dat", "--service", "CB"});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.contains("There is no service \"CB\"; the services are: Distress "
                               "frequencies, FRS, GMRS, MURS, Marine VHF, PMR446."))
        << r.err.toStdString();
}

// The card and the incident plan are PDFs whose text and pages a PDF reader finds.
TEST_F(CliTest, CardAndIncidentPlanArePdfsWithTheChannelsAndTheirNames) {
    WriteFileBytes(path("club.csv"),
                   "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,Mode,Power\r\n"
                   "1,Calling,446.00625,,,Tone,88.5,NFM,Low\r\n"
                   "7,Gate east,446.08125,,,,,NFM,Low\r\n");
    ASSERT_EQ(cli({"import", "club.csv", "--model", "8524", "-o", "club.dat"}).status, 0);
    // Runs the PDF text extractor through cli's command form, so the fixture's environment applies
    // to it as well.
    const auto text = [this](const QString& pdf) {
        return cli({"-layout", pdf, "-"}, {"pdftotext"}).out;
    };
    // Returns the page size in points plus whether there is exactly one page; the Pages line is
    // matched with its fixed padding.
    const auto pageSize = [this](const QString& pdf) {
        const QString info = cli({pdf}, {"pdfinfo"}).out;
        const QRegularExpressionMatch m =
            QRegularExpression("Page size:\\s+([0-9.]+ x [0-9.]+) pts").match(info);
        return m.captured(1) + (info.contains("Pages:           1\n") ? " one page" : " pages?");
    };

    CliRun r = cli({"card", "club.dat", "--names", "club.csv", "--paper", "A4", "-o", "card.pdf"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    // 595 × 842 points is A4 upright.
    EXPECT_EQ(pageSize(path("card.pdf")), "595 x 842 one page"); // A4 upright
    QString t = text(path("card.pdf"));
    // Ten cards on A4: the title (model, band, the day saved) on each.
    EXPECT_EQ(t.count(QRegularExpression("QX7\\(UHF\\) +450 - 470MHz +2024-06-05")), 10) << t.toStdString();
    EXPECT_EQ(t.count(QRegularExpression("7 Gate east +446.08125 446.08125 +L +N")), 10)
        << t.toStdString();
    // Channel 1 carries its tone, 88.5, in the tone column; channel 7 has none.
    EXPECT_TRUE(t.contains(QRegularExpression("1 Calling +446.00625 446.00625 +88.5 +L +N")));

    r = cli({"card", "club.dat", "--ics205", "--paper", "letter", "-o", "plan.pdf"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_EQ(pageSize(path("plan.pdf")), "792 x 612 one page"); // Letter, landscape
    t = text(path("plan.pdf"));
    EXPECT_TRUE(t.simplified().contains("INCIDENT RADIO COMMUNICATIONS PLAN (ICS 205)"))
        << t.toStdString();
    EXPECT_TRUE(cli({path("plan.pdf")}, {"pdfinfo"})
                    .out.contains(QRegularExpression(
                        "Title: +INCIDENT RADIO COMMUNICATIONS PLAN \\(ICS 205\\)\n")));
    // The prepared date comes from the fixture's fixed save time.
    EXPECT_TRUE(t.contains("2. Date/Time Prepared: 2024-06-05"));
    EXPECT_TRUE(t.contains(QRegularExpression("\n *7 +446.08125 +N +446.08125 +N +A\n")))
        << t.toStdString();

    // In Chinese, with the Chinese headings.
    ASSERT_TRUE(QFile::copy(QStringLiteral(QX7_LANG_DIR "/Chinese.Ini"), path("Chinese.Ini")));
    r = cli({"--language", "Chinese", "card", "club.dat", "-o", "card-zh.pdf"});
    ASSERT_EQ(r.status, 0) << r.err.toStdString();
    EXPECT_TRUE(text(path("card-zh.pdf")).contains("接收亚音"));
}

TEST_F(CliTest, ACardThatCannotBeMadeSaysWhyAndWritesNothing) {
    // A new file with no model given is enough for each case.
    ASSERT_EQ(cli({"new", "-o", "club.dat"}).status, 0);
    WriteFileBytes(path("names.csv"), "Channel,Label\r\n1,Calling\r\n");
    const struct {
        QStringList args;
        int status;
        // In order: no -o; an unsupported paper size; an output path that is the input itself; a
        // names file without the columns it needs; a missing names file; a missing input file.
        const char* says;
    } cases[] = {
        {{"card", "club.dat"}, 1, "-o"},
        {{"card", "club.dat", "--paper", "A5", "-o", "out.pdf"}, 1, "A4 or Letter"},
        {{"card", "club.dat", "-o", "club.dat"}, 2, "club.dat"},
        {{"card", "club.dat", "--names", "names.csv", "-o", "out.pdf"}, 2, "Location and Name"},
        {{"card", "club.dat", "--names", "none.csv", "-o", "out.pdf"}, 2, "none.csv"},
        {{"card", "none.dat", "-o", "out.pdf"}, 2, "none.dat"},
    };
    const QByteArray before = ReadFileBytes(path("club.dat"));
    for (const auto& c : cases) {
        const CliRun r = cli(c.args);
        EXPECT_EQ(r.status, c.status) << c.args.join(' ').toStdString();
        EXPECT_TRUE(r.err.contains(c.says)) << r.err.toStdString();
        // No case may leave out.pdf behind.
        EXPECT_FALSE(QFile::exists(path("out.pdf")));
    }
    // club.dat must be unchanged, so writing the card over its own input is refused before
    // anything is written.
    EXPECT_EQ(ReadFileBytes(path("club.dat")), before);
}
