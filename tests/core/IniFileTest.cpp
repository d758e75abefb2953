// SPDX-License-Identifier: GPL-3.0-or-later
#include "base/IniFile.h"
#include "TestUtil.h"

#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Fixture that gives each test its own temporary folder, removed with the fixture; path() names a
// file inside it, test.ini when no name is given.
class IniFileTest : public ::testing::Test {
  protected:
    QString path(const char* name = "test.ini") const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

// Section and key names match in any case, so "sysinfo"/"COM" finds "[SysInfo]"/"Com". A line
// starting with ';' is skipped, and a CRLF ending stays out of the value. A missing key, a missing
// section or a missing file each give the caller's default. The same key in two sections keeps two
// values.
TEST_F(IniFileTest, LooksUpSectionsAndKeysWithoutRegardToCase) {
    // The blanks round "language_id = 2 " are trimmed on both sides of '=', so the key matches
    // Language_ID and the value read is "2".
    WriteFileBytes(path(), "; comment\n[SysInfo]\nCom=COM3\r\nlanguage_id = 2 \n[Other]\nCom=X\n");
    const IniFile ini(path());
    EXPECT_EQ(ini.value("sysinfo", "COM", "d"), "COM3");
    EXPECT_EQ(ini.value("SYSINFO", "Language_ID", "d"), "2");
    EXPECT_EQ(ini.value("other", "com", "d"), "X");
    EXPECT_EQ(ini.value("SysInfo", "Missing", "dflt"), "dflt");
    EXPECT_EQ(ini.value("Missing", "Com", "dflt"), "dflt");
    // A file that does not exist reads like an empty one, so every lookup returns its default.
    EXPECT_EQ(IniFile(path("absent.ini")).value("SysInfo", "Com", "Com1"), "Com1");
}

// Blanks are trimmed before one outer pair of quotes is taken off, so a blank inside the quotes
// survives. "\"Port: \"" gives "Port: ". "  spaced  " gives "spaced". ""x"" loses only its outer
// pair and gives "\"x\"". 'q' shows single quotes count too.
TEST_F(IniFileTest, DropsBlanksAndOnePairOfQuotes) {
    WriteFileBytes(path(),
                   "[fMainFrm]\nlCom.Caption=\"Port: \"\nA=  spaced  \nB=\"\"x\"\"\nC=\nD='q'\n");
    const IniFile ini(path());
    EXPECT_EQ(ini.value("fMainFrm", "lCom.Caption", "d"), "Port: ");
    EXPECT_EQ(ini.value("fMainFrm", "A", "d"), "spaced");
    EXPECT_EQ(ini.value("fMainFrm", "B", "d"), "\"x\"");
    // An empty value found in the file is returned as "", which is how a caller can tell a present
    // key from a missing one.
    EXPECT_EQ(ini.value("fMainFrm", "C", "d"), ""); // present but empty: not the default
    EXPECT_EQ(ini.value("fMainFrm", "D", "d"), "q");
}

// K holds 3000 bytes and is cut to 2047. U holds 1000 three-byte UTF-8 characters: 2047 / 3 = 682
// remainder 1. So 2046 bytes make 682 characters, and the one leftover byte of a split character
// is dropped rather than decoded.
TEST_F(IniFileTest, CutsValuesAt2047Bytes) {
    WriteFileBytes(path(), "[S]\nK=" + QByteArray(3000, 'a') +
                               "\nU=" + QByteArray("中").repeated(1000) + "\n");
    const IniFile ini(path());
    EXPECT_EQ(ini.value("S", "K", "").size(), 2047);
    // 682 whole three-byte characters fit; the partial one is dropped.
    EXPECT_EQ(ini.value("S", "U", "").size(), 682);
}

// The same text is written once as UTF-8 and once as GBK. isGbk() reports which encoding was
// detected, and both files must decode to identical QStrings.
TEST_F(IniFileTest, GbkAndUtf8FilesGiveTheSameTexts) {
    const QString text = QStringLiteral("[Language]\nConfirmation=提示\nCaution=注意\n");
    WriteFileBytes(path("utf8.ini"), text.toUtf8());
    QStringEncoder gbk("GBK");
    WriteFileBytes(path("gbk.ini"), QByteArray(gbk.encode(text)));
    const IniFile a(path("utf8.ini"));
    const IniFile b(path("gbk.ini"));
    EXPECT_FALSE(a.isGbk());
    EXPECT_TRUE(b.isGbk());
    for (const char* key : {"Confirmation", "Caution"})
        EXPECT_EQ(a.value("Language", key, "d"), b.value("Language", key, "d")) << key;
    EXPECT_EQ(b.value("Language", "Confirmation", "d"), QStringLiteral("提示"));
}

// setValue touches only the line of the key it changes, so the comment, the unknown key with its
// blanks and the blank line stay byte for byte. A matched key keeps its own spelling "Com" while
// only the value changes. A new key in an existing section goes after that section's last
// non-blank line, here after Language and before the blank line. A new section is added at the
// end, and new lines reuse the file's CRLF ending.
TEST_F(IniFileTest, WritingOneKeyKeepsEveryOtherLineByteForByte) {
    const QByteArray before = "; settings\r\n[SysInfo]\r\nCom=COM1\r\nUnknown = keep me \r\n"
                              "Language=Chinese|English\r\n\r\n[Other]\r\nX=1\r\n";
    WriteFileBytes(path(), before);
    IniFile ini(path());
    ASSERT_TRUE(ini.setValue("sysinfo", "com", "COM7"));
    ASSERT_TRUE(ini.setValue("SysInfo", "PicID", "3"));
    ASSERT_TRUE(ini.setValue("New", "Key", "v"));
    EXPECT_EQ(ReadFileBytes(path()),
              QByteArray("; settings\r\n[SysInfo]\r\nCom=COM7\r\nUnknown = keep me \r\n"
                         "Language=Chinese|English\r\nPicID=3\r\n\r\n[Other]\r\nX=1\r\n"
                         "[New]\r\nKey=v\r\n"));
    EXPECT_EQ(IniFile(path()).value("SYSINFO", "COM", "d"), "COM7");
}

// A missing file is created, with LF endings when there are none to copy. A file detected as GBK
// is rewritten in GBK, including the new value.
TEST_F(IniFileTest, WritingCreatesAMissingFileAndKeepsAGbkFileGbk) {
    IniFile fresh(path("new.ini"));
    ASSERT_TRUE(fresh.setValue("SysInfo", "Com", "COM1"));
    EXPECT_EQ(ReadFileBytes(path("new.ini")), QByteArray("[SysInfo]\nCom=COM1\n"));

    QStringEncoder gbk("GBK");
    WriteFileBytes(path("gbk.ini"),
                   QByteArray(gbk.encode(QStringLiteral("[SysInfo]\nChinese=中文|英文\n"))));
    IniFile ini(path("gbk.ini"));
    ASSERT_TRUE(ini.setValue("SysInfo", "Note", QStringLiteral("提示")));
    // A second encoder is made for the expected bytes because a QStringEncoder keeps state from
    // one encode call to the next.
    QStringEncoder gbk2("GBK");
    const QByteArray expected =
        gbk2.encode(QStringLiteral("[SysInfo]\nChinese=中文|英文\nNote=提示\n"));
    EXPECT_EQ(ReadFileBytes(path("gbk.ini")), expected);
}

// The parent folder does not exist, so the write fails; the Result's error message carries the
// full path.
TEST_F(IniFileTest, AFailedWriteNamesTheFileAndChangesNothing) {
    IniFile ini(m_dir.filePath("no-such-folder/SysInfo.Ini"));
    const Result<void> written = ini.setValue("SysInfo", "Com", "COM1");
    EXPECT_FALSE(written);
    EXPECT_EQ(written.error(),
              "Unable to write to " + m_dir.filePath("no-such-folder/SysInfo.Ini"));
}

// A settings or language file that is a FIFO or a device is not read (it
// would keep the program waiting) and never written over.
TEST_F(IniFileTest, OnlyARegularFileIsReadOrWritten) {
    // After the FIFO is made, value() falls back to the default instead of waiting on the pipe.
    // setValue() fails, and stat() afterwards shows the path is still a FIFO.
    ASSERT_EQ(::mkfifo(QFile::encodeName(path("fifo.ini")).constData(), 0600), 0);
    IniFile fifo(path("fifo.ini"));
    EXPECT_EQ(fifo.value("SysInfo", "Com", "COM1"), "COM1");
    EXPECT_FALSE(fifo.setValue("SysInfo", "Com", "COM2"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path("fifo.ini")).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    // /dev/zero never ends; being no regular file, it is not read and the default is returned.
    const IniFile device("/dev/zero");
    EXPECT_EQ(device.value("SysInfo", "Com", "COM1"), "COM1");
}

} // namespace
