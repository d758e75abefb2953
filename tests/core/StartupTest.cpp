// SPDX-License-Identifier: GPL-3.0-or-later
#include "TestUtil.h"
#include "base/IniFile.h"
#include "document/AppContext.h"
#include "document/RecentFiles.h"
#include "document/Settings.h"

#include <QDir>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Fixture over a temporary program folder. dir() ends with '/' to match how AppDir is compared.
// writeSettings() puts SysInfo.Ini in that folder.
class StartupTest : public ::testing::Test {
  protected:
    QString dir() const { return m_dir.path() + '/'; }
    void writeSettings(const QByteArray& body) { WriteFileBytes(dir() + "SysInfo.Ini", body); }
    QTemporaryDir m_dir;
};

// With no SysInfo.Ini, every field of all() takes its default. The message texts are the built-in
// ones and the fun and message records are empty.
TEST_F(StartupTest, WithoutSettingsFileEverythingTakesItsDefault) {
    AppContext ctx(m_dir.path());
    const TALL& all = ctx.all();
    EXPECT_EQ(all.AppDir, dir());
    EXPECT_EQ(all.PortName, "Com1");
    EXPECT_EQ(all.LanguageIndex, 0);
    EXPECT_EQ(all.LanguageName, "Chinese");
    EXPECT_EQ(all.HelpPrefix, "HQ");
    EXPECT_EQ(all.PicId, 1);
    EXPECT_EQ(all.AppTitle, "QX7");
    EXPECT_TRUE(all.LanguageChoice);
    EXPECT_FALSE(all.TestOnline);
    // Without a language file every message is the built-in Chinese text.
    EXPECT_EQ(ctx.texts().Confirmation, QStringLiteral("提示"));
    EXPECT_EQ(ctx.texts().LPortError, QStringLiteral("无法打开端口！"));
    EXPECT_EQ(ctx.fun(), TFun{});
    EXPECT_TRUE(ctx.message().Line1.isEmpty());
    // testFre() starts with built-in frequencies in the first entries; index 6 is already empty.
    EXPECT_EQ(ctx.testFre().RxFreq[0], "460.05000");
    EXPECT_EQ(ctx.testFre().TxFreq[5], "460.40000");
    EXPECT_TRUE(ctx.testFre().RxFreq[6].isEmpty());
}

// SelectFirstModel copies the code, name, channel count, model range and default band of
// models().Item(0) into all(), and keeps that item as CurrentModel.
TEST_F(StartupTest, FirstModelAndDefaultBandAfterSelection) {
    AppContext ctx(m_dir.path());
    ctx.SelectFirstModel();
    const TALL& all = ctx.all();
    EXPECT_EQ(all.ModelCode, "8524");
    EXPECT_EQ(all.ModelName, "QX7(UHF)");
    EXPECT_EQ(all.ChannelCount, 16);
    EXPECT_EQ(all.BandText, "450 - 470MHz");
    EXPECT_DOUBLE_EQ(all.BandLow, 450.0);
    EXPECT_DOUBLE_EQ(all.BandHigh, 470.0);
    EXPECT_DOUBLE_EQ(all.ModelLow, 300.0);
    EXPECT_DOUBLE_EQ(all.ModelHigh, 650.0);
    EXPECT_EQ(all.CurrentModel, ctx.models().Item(0));
}

// One language case: the settings file body, then the index and name ReadSettings must produce
// from it.
struct LanguageCase {
    const char* settings;
    int index;
    const char* name;
};

// Lets gtest show a failing case by its settings text.
void PrintTo(const LanguageCase& c, std::ostream* os) {
    *os << c.settings;
}

class LanguageSelection : public StartupTest, public ::testing::WithParamInterface<LanguageCase> {};

TEST_P(LanguageSelection, PicksTheNameAtTheIndex) {
    writeSettings(GetParam().settings);
    AppContext ctx(m_dir.path());
    EXPECT_EQ(ctx.all().LanguageIndex, GetParam().index);
    EXPECT_EQ(ctx.all().LanguageName, QString::fromUtf8(GetParam().name));
}

// With the default list Chinese|English, index 1 gives English. Index 2 and -1 are kept as read
// but name nothing, so the name is empty. A non-number gives index 0. " En |Cn" gives "En ":
// IniFile trims the value's leading blank, but the blank before the bar stays. In "A||B" index 1
// is the empty middle name. In "A|B|" the trailing empty part is dropped, so index 2 is out of
// range and gives "".
INSTANTIATE_TEST_SUITE_P(
    Settings, LanguageSelection,
    ::testing::Values(LanguageCase{"[SysInfo]\nLanguage_ID=1\n", 1, "English"},
                      LanguageCase{"[SysInfo]\nLanguage_ID=2\n", 2, ""},
                      LanguageCase{"[SysInfo]\nLanguage_ID=abc\n", 0, "Chinese"},
                      LanguageCase{"[SysInfo]\nLanguage_ID=-1\n", -1, ""},
                      LanguageCase{"[SysInfo]\nLanguage=English|Chinese\n", 0, "English"},
                      LanguageCase{"[SysInfo]\nLanguage= En |Cn\nLanguage_ID=0\n", 0, "En "},
                      LanguageCase{"[SysInfo]\nLanguage=A||B\nLanguage_ID=1\n", 1, ""},
                      LanguageCase{"[SysInfo]\nLanguage=A|B|\nLanguage_ID=2\n", 2, ""}));

// Com is kept as written, "com3". PicID=7 reads as PicId 8 and is written back as 7, so the stored
// value is PicId minus one. Writing changes only Com, keeps Help, the Chinese list and the unknown
// Mine key, and appends the missing Language_ID at the end.
TEST_F(StartupTest, SettingsRoundTripAndOtherKeysSurvive) {
    writeSettings("[SysInfo]\nCom=com3\nPicID=7\nHelp=XY\nLanguage=Chinese|English\n"
                  "Chinese=中文|英文\nMine=kept\n");
    AppContext ctx(m_dir.path());
    EXPECT_EQ(ctx.all().PortName, "com3");
    EXPECT_EQ(ctx.all().PicId, 8);
    EXPECT_EQ(ctx.all().HelpPrefix, "XY");
    ctx.all().PortName = "COM3";
    const Result<void> written = WriteSettings(ctx.all());
    ASSERT_TRUE(written) << written.error().toStdString();
    EXPECT_EQ(ReadFileBytes(dir() + "SysInfo.Ini"),
              QByteArray("[SysInfo]\nCom=COM3\nPicID=7\nHelp=XY\nLanguage=Chinese|English\n"
                         "Chinese=中文|英文\nMine=kept\nLanguage_ID=0\n"));
}

// The safe-write choices are on unless the user turned one off; they live in a
// file of their own, and the settings file keeps its described keys only.
TEST_F(StartupTest, SafeWriteChoicesAreOnByDefaultAndKeptApart) {
    // Here the settings file has no Backup or Verify key, so both choices read as on.
    writeSettings("[SysInfo]\nCom=COM3\n");
    AppContext ctx(m_dir.path());
    EXPECT_TRUE(ctx.all().WriteBackup);
    EXPECT_TRUE(ctx.all().WriteVerify);
    ctx.all().WriteVerify = false;
    ASSERT_TRUE(WriteSafeWriteSettings(ctx.all()));
    // Writing the safe-write choices leaves SysInfo.Ini byte for byte as it was.
    EXPECT_EQ(ReadFileBytes(dir() + "SysInfo.Ini"), "[SysInfo]\nCom=COM3\n");
    EXPECT_EQ(ReadFileBytes(dir() + "Choices.ini"), "[Write]\nBackup=1\nVerify=0\n");
    ASSERT_TRUE(WriteSettings(ctx.all()));
    EXPECT_FALSE(ReadFileBytes(dir() + "SysInfo.Ini").contains("Verify"));
    // A fresh context reads Verify=0 back from Choices.ini.
    AppContext again(m_dir.path());
    EXPECT_TRUE(again.all().WriteBackup);
    EXPECT_FALSE(again.all().WriteVerify);
    // An older version kept them in the settings file: read from there until changed.
    QFile::remove(dir() + "Choices.ini");
    // With Choices.ini gone, Backup=0 in the settings file is read instead.
    writeSettings("[SysInfo]\nBackup=0\n");
    EXPECT_FALSE(AppContext(m_dir.path()).all().WriteBackup);
}

// The latest file first, none twice, at most eight, in a file of their own; a
// change is made to the list as the file holds it, so another window's stay.
TEST_F(StartupTest, RecentFilesAreKeptLatestFirstInAFileOfTheirOwn) {
    // XDG_STATE_HOME is pointed at a temporary folder so RecentFiles::Path() lands inside it; the
    // old value is restored at the end.
    const QTemporaryDir state;
    const QByteArray before = qgetenv("XDG_STATE_HOME");
    qputenv("XDG_STATE_HOME", state.path().toLocal8Bit());
    // Until there is a list, the one an older version kept in the settings.
    writeSettings(
        "[SysInfo]\nCom=COM3\n[Recent]\nFile1=/a.dat\nFile2=\nFile3=/b.dat\nFile4=/a.dat\n");
    AppContext ctx(m_dir.path());
    EXPECT_EQ(ctx.all().RecentFiles, (QStringList{"/a.dat", "/b.dat"}));
    EXPECT_EQ(RecentFiles::Path(), state.filePath("qx7/recent-files"));

    // With moves an existing entry to the front rather than adding it twice.
    QStringList files = RecentFiles::With(ctx.all().RecentFiles, "/b.dat");
    EXPECT_EQ(files, (QStringList{"/b.dat", "/a.dat"}));
    // Two entries plus ten new ones make twelve. Only kCount remain, newest first, so /9.dat leads
    // and /2.dat is last, with /1.dat, /0.dat and the older two gone.
    for (int i = 0; i < 10; ++i)
        files = RecentFiles::With(files, QString("/%1.dat").arg(i));
    ASSERT_EQ(files.size(), RecentFiles::kCount);
    EXPECT_EQ(files.front(), "/9.dat");
    EXPECT_EQ(files.back(), "/2.dat");
    // A relative name is stored as an absolute path from the current folder.
    EXPECT_EQ(RecentFiles::With({}, "rel.dat").front(),
              QDir::current().absoluteFilePath("rel.dat"));

    // Two windows: each adds to what the file holds.
    ASSERT_TRUE(RecentFiles::Add("/x.dat"));
    ASSERT_TRUE(RecentFiles::Add("/y.dat"));
    const auto removed = RecentFiles::Remove("/x.dat");
    ASSERT_TRUE(removed);
    EXPECT_EQ(*removed, QStringList{"/y.dat"});
    EXPECT_EQ(ReadFileBytes(state.filePath("qx7/recent-files")), "/y.dat\n");
    // The settings file never receives the recent list.
    EXPECT_FALSE(ReadFileBytes(dir() + "SysInfo.Ini").contains("y.dat"));
    EXPECT_EQ(AppContext(m_dir.path()).all().RecentFiles, QStringList{"/y.dat"});
    qputenv("XDG_STATE_HOME", before);
}

TEST_F(StartupTest, FirstExitCreatesTheSettingsFile) {
    // PicID=abc is no number, so PicId takes its default of 1.
    writeSettings("[SysInfo]\nPicID=abc\n");
    AppContext ctx(m_dir.path());
    EXPECT_EQ(ctx.all().PicId, 1);
    QFile::remove(dir() + "SysInfo.Ini");
    // Writing to a removed settings file creates it with every described key. PicID is stored as
    // 0, the default PicId minus one.
    ASSERT_TRUE(WriteSettings(ctx.all()));
    const IniFile ini(dir() + "SysInfo.Ini");
    EXPECT_EQ(ini.value("SysInfo", "Com", "?"), "Com1");
    EXPECT_EQ(ini.value("SysInfo", "Language_ID", "?"), "0");
    EXPECT_EQ(ini.value("SysInfo", "PicID", "?"), "0");
}

// Beside the program only in a folder that is writable and no installed
// program's: root running an installed program keeps its own settings too.
TEST(SettingsLocation, BesideTheProgramOnlyInAWritableFolderThatIsNotInstalled) {
    // Reading the calls by the test's name, the second argument says the folder is writable and
    // the third that it is an installed program's. Only writable and not installed keeps settings
    // beside the program. Root on an installed program still goes under its config folder, and so
    // does a read-only folder.
    EXPECT_EQ(ChooseSettingsFile("/work/build/bin/", true, false, "/home/u/.config"),
              "/work/build/bin/SysInfo.Ini");
    EXPECT_EQ(ChooseSettingsFile("/usr/lib/qx7/", false, true, "/home/u/.config"),
              "/home/u/.config/qx7/SysInfo.Ini");
    EXPECT_EQ(ChooseSettingsFile("/usr/lib/qx7/", true, true, "/root/.config"),
              "/root/.config/qx7/SysInfo.Ini");
    EXPECT_EQ(ChooseSettingsFile("/mnt/ro/qx7/", false, false, "/home/u/.config"),
              "/home/u/.config/qx7/SysInfo.Ini");
}

// An installed program: its folder holds the shipped settings; the user's go elsewhere.
TEST_F(StartupTest, SettingsKeptApartStartAsACopyOfTheShippedOnes) {
    writeSettings("[SysInfo]\nCom=COM3\nLanguage=Chinese|English\n[Ports]\nCOM9=/dev/x\n");
    const QByteArray shipped = ReadFileBytes(dir() + "SysInfo.Ini");
    QTemporaryDir config;
    TALL all;
    all.AppDir = dir();
    // The installed folder's SysInfo.Ini is the shipped copy, so the user's file goes under the
    // config folder.
    all.SettingsFile = ChooseSettingsFile(all.AppDir, false, true, config.path());
    all.LanguageChoice = true;
    // While the user's file is missing, settings are read from the shipped file, and
    // SettingsReadPath reports that path.
    ReadSettings(all);
    EXPECT_EQ(all.PortName, "COM3"); // read from the shipped file while the user has none
    EXPECT_EQ(SettingsReadPath(all), dir() + "SysInfo.Ini");

    all.PortName = "COM101";
    // The first write makes the user's file from the shipped one, [Ports] section included, with
    // Com changed. The shipped file keeps its bytes, and later reads come from the user's file.
    const Result<void> written = WriteSettings(all);
    ASSERT_TRUE(written) << written.error().toStdString();
    EXPECT_EQ(ReadFileBytes(dir() + "SysInfo.Ini"), shipped);
    EXPECT_EQ(SettingsReadPath(all), config.filePath("qx7/SysInfo.Ini"));
    const IniFile user(config.filePath("qx7/SysInfo.Ini"));
    EXPECT_EQ(user.value("SysInfo", "Com", ""), "COM101");
    EXPECT_EQ(user.value("Ports", "COM9", ""), "/dev/x"); // the rest came along

    // Clearing PortName first shows the value really comes from the user's file on the next read.
    TALL again = all;
    again.PortName.clear();
    ReadSettings(again);
    EXPECT_EQ(again.PortName, "COM101");
}

// With LanguageChoice off, Language_ID=1 in the file is ignored, and the index and name stay 0 and
// Chinese.
TEST_F(StartupTest, WithLanguageChoiceOffTheIndexStaysZero) {
    writeSettings("[SysInfo]\nLanguage_ID=1\n");
    TALL all;
    all.AppDir = dir();
    all.LanguageChoice = false;
    ReadSettings(all);
    EXPECT_EQ(all.LanguageIndex, 0);
    EXPECT_EQ(all.LanguageName, "Chinese");
}

// Language index 1 loads English.Ini. Keys match in any case, so readok fills ReadOk. An empty
// value replaces the built-in text, quotes keep a trailing blank, and a missing key keeps the
// built-in text.
TEST_F(StartupTest, MessageTextsComeFromTheLanguageFile) {
    writeSettings("[SysInfo]\nLanguage_ID=1\n");
    QStringEncoder gbk("GBK");
    WriteFileBytes(
        dir() + "English.Ini",
        "[Language]\nConfirmation=Confirmation\nreadok=\nComError=\"Check the cable \"\n");
    AppContext ctx(m_dir.path());
    EXPECT_EQ(ctx.texts().Confirmation, "Confirmation");
    EXPECT_EQ(ctx.texts().ReadOk, "");                            // present and empty
    EXPECT_EQ(ctx.texts().ComError, "Check the cable ");          // quotes keep the blank
    EXPECT_EQ(ctx.texts().WriteOk, QStringLiteral("写入完成！")); // missing key: default

    // Reloading with another language refills every text.
    WriteFileBytes(dir() + "Chinese.Ini",
                   QByteArray(gbk.encode(QStringLiteral("[Language]\nReadOk=好\n"))));
    // LoadMessageTexts resets every text before reading. Chinese.Ini only sets ReadOk, so
    // Confirmation falls back to its built-in text instead of keeping "Confirmation".
    ctx.texts().LoadMessageTexts(ctx.all().AppDir, "Chinese");
    EXPECT_EQ(ctx.texts().ReadOk, QStringLiteral("好"));
    EXPECT_EQ(ctx.texts().Confirmation, QStringLiteral("提示"));
}

// SplitBarList splits on '|'. It keeps an empty middle part and every blank, drops one trailing
// empty part, and turns an empty string into an empty list.
TEST(SplitBarList, FollowsTheListRules) {
    EXPECT_EQ(SplitBarList("Chinese|English"), QStringList({"Chinese", "English"}));
    EXPECT_EQ(SplitBarList("A||B"), QStringList({"A", "", "B"}));
    EXPECT_EQ(SplitBarList("A|B|"), QStringList({"A", "B"}));
    EXPECT_EQ(SplitBarList(" A | B"), QStringList({" A ", " B"}));
    EXPECT_TRUE(SplitBarList("").isEmpty());
}

} // namespace
