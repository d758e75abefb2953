// SPDX-License-Identifier: GPL-3.0-or-later
// Backups never replace a file, and the log of programmed radios takes lines
// only where it is a log, whole, from several programs at once.
#include "workflow/BackupFiles.h"
#include "CodeplugBuilder.h"
#include "TestUtil.h"
#include "document/AppContext.h"
#include "format/DataFile.h"
#include "image/RecordEncoder.h"
#include "workflow/ProgrammedLog.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

namespace {

class BackupFilesTest : public ::testing::Test {
  protected:
    std::vector<std::pair<MapEntry, Record>> radioRecords(const Codeplug& cp) const {
        return RecordEncoder(cp, ctx.bands(), RecordEncoder::Target::Radio).WriteRecords();
    }
    QString path(const QString& name) const { return dir.filePath(name); }

    QTemporaryDir dir;
    AppContext ctx{dir.path()};
    const QDateTime when{QDate(2024, 6, 5), QTime(14, 7, 9)};
};

TEST_F(BackupFilesTest, InTheFolderNamedByModelBandAndTime) {
    const Codeplug cp = CodeplugBuilder(ctx, "8524").Band("450 - 470MHz").Build();
    const BackupFiles backups = BackupFiles::InFolder(path("backups"));
    const auto first = backups.Keep(cp, radioRecords(cp), ctx.bands(), when);
    ASSERT_TRUE(first) << first.error().toStdString();
    EXPECT_EQ(*first, path("backups/8524_450-470MHz_2024-06-05_140709.dat"));
    const auto second = backups.Keep(cp, radioRecords(cp), ctx.bands(), when);
    ASSERT_TRUE(second);
    EXPECT_EQ(*second, path("backups/8524_450-470MHz_2024-06-05_140709_2.dat"));
    // Whatever a radio reports never leaves the folder, and a band the model does not
    // have (a blank radio's) names none.
    Codeplug odd = cp;
    odd.model = nullptr;
    odd.modelCode = "../x";
    odd.bandText = "/etc/ 27 -  72MHz";
    EXPECT_EQ(BackupFiles::NameInFolder(odd, when), "x_etc27-72MHz_2024-06-05_140709.dat");
    Codeplug blank = cp;
    blank.bandText = " 27 - 72MHz";
    EXPECT_EQ(BackupFiles::NameInFolder(blank, when), "8524_band_2024-06-05_140709.dat");

    const QTemporaryDir data;
    const QByteArray before = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    EXPECT_EQ(BackupFiles::DefaultFolder(), data.filePath("qx7/backups"));
    qputenv("XDG_DATA_HOME", before);
}

// A name that is taken gets the next free number; a row numbers every
// radio's, after the numbers already in the folder; nothing is replaced.
TEST_F(BackupFilesTest, ABackupNeverReplacesAFile) {
    const Codeplug cp = CodeplugBuilder(ctx).Build();
    const struct {
        const char* what;
        const char* given;
        QStringList there;
        bool row;
        QStringList kept; // the names of three backups in turn
    } cases[] = {
        {"a free name", "old.dat", {}, false, {"old.dat", "old-001.dat", "old-002.dat"}},
        {"a taken name",
         "old.dat",
         {"old.dat"},
         false,
         {"old-001.dat", "old-002.dat", "old-003.dat"}},
        {"a row", "old.dat", {}, true, {"old-001.dat", "old-002.dat", "old-003.dat"}},
        {"a row after an earlier row",
         "old.dat",
         {"old-001.dat", "old-002.dat", "old-007.dat", "older-009.dat"},
         true,
         {"old-008.dat", "old-009.dat", "old-010.dat"}},
        {"a name without a suffix", "old", {"old"}, false, {"old-001", "old-002", "old-003"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        for (const QString& name : c.there)
            WriteFileBytes(folder.filePath(name), "mine");
        const BackupFiles backups =
            BackupFiles::AtPath(folder.filePath(QString::fromLatin1(c.given)), c.row);
        for (const QString& name : c.kept) {
            const auto kept = backups.Keep(cp, radioRecords(cp), ctx.bands(), when);
            ASSERT_TRUE(kept) << kept.error().toStdString();
            EXPECT_EQ(*kept, folder.filePath(name));
        }
        for (const QString& name : c.there)
            EXPECT_EQ(ReadFileBytes(folder.filePath(name)), "mine") << name.toStdString();
    }
}

// A backup holds the radio's bytes as it gave them, values no window can show included.
TEST_F(BackupFilesTest, ABackupHoldsTheRadiosBytes) {
    const Codeplug cp = CodeplugBuilder(ctx).Band("400 - 480MHz").Build();
    auto records = radioRecords(cp);
    for (auto& [entry, record] : records)
        if (entry.kind == RecordKind::Band || entry.kind == RecordKind::BasicSettings)
            record.fill(0xFF); // a blank radio's
    const auto kept =
        BackupFiles::AtPath(path("blank.dat"), false).Keep(cp, records, ctx.bands(), when);
    ASSERT_TRUE(kept);
    const auto read = DataFile::Read(*kept, ctx.models(), ctx.bands());
    ASSERT_TRUE(read) << read.error().toStdString();
    for (const auto& [entry, record] : read->records) {
        if (entry.kind == RecordKind::Header || entry.radioAddress <= 0)
            continue;
        for (const auto& [e, r] : records) {
            if (e.radioAddress == entry.radioAddress) {
                EXPECT_EQ(r, record) << "record at " << entry.radioAddress;
            }
        }
    }
}

// The log takes lines only in a new or empty file or a log of its own.
TEST_F(BackupFilesTest, TheLogTakesLinesOnlyWhereItIsALog) {
    ProgrammedRadio radio{when, "COM101 (/dev/ttyUSB0)", "8524", "P8524V10", "", "verified"};
    const QByteArray list = "Location,Frequency\r\n1,446.00625\r\n";
    const struct {
        const char* what;
        QByteArray there; // nothing there when null
        bool takes;
    } cases[] = {
        {"a new file", QByteArray(), true},
        {"an empty file", QByteArray(""), true},
        {"a log", ProgrammedLog::Header().toUtf8() + "\r\n", true},
        {"a channel list", list, false},
        {"a short file", "Time", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString log = path(QString::fromLatin1(c.what).replace(' ', '_') + ".csv");
        if (!c.there.isNull())
            WriteFileBytes(log, c.there);
        EXPECT_EQ(static_cast<bool>(ProgrammedLog::Check(log)), c.takes);
        const Result<void> added = ProgrammedLog::Append(log, radio);
        EXPECT_EQ(static_cast<bool>(added), c.takes);
        if (!c.takes) {
            EXPECT_TRUE(added.error().contains("is no log of QX7's"))
                << added.error().toStdString();
            EXPECT_EQ(ReadFileBytes(log), c.there) << "the file was touched";
            continue;
        }
        EXPECT_EQ(ReadFileBytes(log), ProgrammedLog::Header().toUtf8() + "\r\n" +
                                          ProgrammedLog::Line(radio).toUtf8() + "\r\n");
    }
}

// A unit of a row is one column more, after the others: a log a row of units
// begins names it in its header, and a log of either header takes lines with
// a unit or without, so that a log kept before there were units goes on.
TEST_F(BackupFilesTest, TheUnitIsAColumnAfterTheOthers) {
    const ProgrammedRadio plain{when, "COM101 (/dev/ttyUSB0)", "8524", "P8524V10", "", "verified"};
    ProgrammedRadio unit = plain;
    unit.unit = "UNIT 07";
    EXPECT_EQ(ProgrammedLog::Line(unit), ProgrammedLog::Line(plain) + ",UNIT 07");
    const QByteArray header = "Time,Port,Model,Identity,Backup,Result\r\n";
    const QByteArray unitHeader = "Time,Port,Model,Identity,Backup,Result,Unit\r\n";
    const QByteArray plainLine = ProgrammedLog::Line(plain).toUtf8() + "\r\n";
    const QByteArray unitLine = ProgrammedLog::Line(unit).toUtf8() + "\r\n";

    ASSERT_TRUE(ProgrammedLog::Append(path("units.csv"), unit));
    ASSERT_TRUE(ProgrammedLog::Check(path("units.csv")));
    ASSERT_TRUE(ProgrammedLog::Append(path("units.csv"), plain));
    EXPECT_EQ(ReadFileBytes(path("units.csv")), unitHeader + unitLine + plainLine);

    WriteFileBytes(path("older.csv"), header + plainLine);
    ASSERT_TRUE(ProgrammedLog::Check(path("older.csv")));
    ASSERT_TRUE(ProgrammedLog::Append(path("older.csv"), unit));
    EXPECT_EQ(ReadFileBytes(path("older.csv")), header + plainLine + unitLine);

    ASSERT_TRUE(ProgrammedLog::Append(path("plain.csv"), plain));
    EXPECT_EQ(ReadFileBytes(path("plain.csv")), header + plainLine) << "no unit, no column";
}

// Two programs adding lines to one log at once lose none.
TEST_F(BackupFilesTest, TwoProgramsShareOneLog) {
    const QString log = path("shared.csv");
    constexpr int kLines = 200;
    const auto addLines = [&](const QString& port) {
        for (int i = 0; i < kLines; ++i)
            if (!ProgrammedLog::Append(
                    log, {when, port, "8524", QStringLiteral("P8524V%1").arg(i), "", "written"}))
                return false;
        return true;
    };
    const pid_t other = ::fork();
    ASSERT_GE(other, 0);
    if (other == 0)
        ::_exit(addLines("COM102") ? 0 : 1);
    EXPECT_TRUE(addLines("COM101"));
    int status = 0;
    ASSERT_EQ(::waitpid(other, &status, 0), other);
    EXPECT_EQ(WEXITSTATUS(status), 0);
    const QStringList lines = QString::fromUtf8(ReadFileBytes(log)).split("\r\n");
    ASSERT_EQ(lines.size(), 1 + 2 * kLines + 1); // header, the lines, the last line's end
    EXPECT_EQ(lines[0], ProgrammedLog::Header());
    EXPECT_EQ(lines.count(ProgrammedLog::Header()), 1);
    for (int i = 1; i <= 2 * kLines; ++i)
        EXPECT_TRUE(lines[i].endsWith(",written")) << lines[i].toStdString();
}

} // namespace
