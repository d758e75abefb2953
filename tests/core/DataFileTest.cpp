// SPDX-License-Identifier: GPL-3.0-or-later
#include "format/DataFile.h"
#include "Fixture.h"
#include "TestUtil.h"
#include "channels/ChannelEditing.h"
#include "model/Selection.h"

#include <QFileInfo>
#include <functional>
#include <unistd.h>

namespace {

using Col = ChannelStore::Column;
using ChannelEditing::CommitCellText;

// Spaces are removed first so that byte tables can be written in groups of two digits; fromHex
// would not read them with the spaces left in.
QByteArray hexBytes(const char* hex) {
    return QByteArray::fromHex(QByteArray(hex).replace(' ', ""));
}

// Each test starts from the fixture's freshly started, empty document. Helpers here fill it or
// take a snapshot of the channel table to compare after a save, an open or a refused command.
class DataFileTest : public CodeplugFixture {
  protected:
    // A codeplug that uses every kind of field: gaps between channels, a
    // channel without TX, both tone kinds, full message lines, odd settings.
    void fillCodeplug() {
        // The model and band are set before the rows are reset, so that the table gets the channel
        // count of the model chosen here.
        SelectModel(ctx.all(), *ctx.models().FindByCode("7524"));
        SelectBand(ctx.all(), "136 - 174MHz");
        store.ResetRows(ctx.all().ChannelCount);
        ChannelValues a;
        a.rx = 146.52;
        a.tx = 146.52;
        a.decodeTone = "100.0";
        a.encodeTone = "D754I";
        a.power = Power::High;
        a.bandwidth = Bandwidth::Narrow;
        a.scanAdd = YesNo::No;
        // Only rows 2, 9 and 16 are filled, so the channels have gaps between them. Row 9 gets no
        // TX, and row 16 has an RX near the top of the range.
        store.SetChannelRow(2, a);
        ChannelValues b;
        b.rx = 151.00625;
        b.beatShift = YesNo::No;
        store.SetChannelRow(9, b);
        ChannelValues c;
        c.rx = 299.99375;
        c.tx = 67.0;
        c.decodeTone = "254.1";
        c.busyLockout = YesNo::No;
        store.SetChannelRow(16, c);
        ctx.message().Line1 = "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345";
        ctx.message().Line2 = "HELLO 123";
        ctx.fun().SquelchLevel = 12; // a file keeps values a radio read would replace
        ctx.fun().SideKey = 4;
        ctx.fun().VoxFunction = 1;
        ctx.fun().VoxGainLevel = 0;
        doc.Touch();
    }
    // Each cell gives one entry, its shown text and its stored value joined by '|'. Two snapshots
    // are then equal only if every text and every value matches, row by row and column by column.
    QStringList storeTexts() const {
        QStringList t;
        for (int row = 1; row <= store.RowCount(); ++row)
            for (int col = 1; col <= ChannelStore::kColumns; ++col)
                t << store.CellText(row, col) + '|' + store.CellValue(row, col);
        return t;
    }
};

// Saving right after start-up writes 992 bytes, which is 62 rows of 16. Only bytes 8 to 13 are
// left unchecked, because they carry the save time.
TEST_F(DataFileTest, SavingRightAfterStartUpGivesTheDocumentedFile) {
    doc.SetFileName(path("start.dat"));
    ASSERT_TRUE(doc.SaveDataFile());
    const QByteArray file = ReadFileBytes(path("start.dat"));
    ASSERT_EQ(file.size(), 992);
    EXPECT_EQ(file.left(8), hexBytes("50 38 35 32 34 45 04 70"));
    EXPECT_EQ(file.mid(14, 2), hexBytes("FF FF"));
    EXPECT_EQ(file.mid(16, 54 * 16), QByteArray(54 * 16, '\xFF'));
    EXPECT_EQ(file.mid(55 * 16, 16), hexBytes("01 01 00 00 04 00 01 01 00 01 FF FF FF FF FF FF"));
    EXPECT_EQ(file.mid(56 * 16, 4 * 16), QByteArray(4 * 16, '\xFF'));
    EXPECT_EQ(file.mid(60 * 16, 16), hexBytes("03 05 01 06 FF FF FF FF FF FF FF FF FF FF FF FF"));
    EXPECT_EQ(file.mid(61 * 16, 16), hexBytes("00 00 F4 34 32 35 38 50 FF FF FF FF FF FF FF FF"));
    // Nothing is in use after start-up, so each of the 16 channel bits is '0'.
    EXPECT_EQ(DataFile::Encode(doc.Capture(), ctx.bands(), {}).usedBits, QString(16, '0'));
    // A successful save clears the unsaved flag.
    EXPECT_FALSE(doc.Unsaved());
}

TEST_F(DataFileTest, TheHeaderCarriesTheSaveTime) {
    const QDateTime when(QDate(2024, 6, 5), QTime(14, 7));
    // SOURCE_DATE_EPOCH fixes the time that is saved. It is unset again right after the save so
    // that it cannot reach later tests.
    qputenv("SOURCE_DATE_EPOCH", QByteArray::number(when.toSecsSinceEpoch()));
    doc.SetFileName(path("dated.dat"));
    ASSERT_TRUE(doc.SaveDataFile());
    qunsetenv("SOURCE_DATE_EPOCH");
    const QByteArray file = ReadFileBytes(path("dated.dat"));
    // The six bytes after the 8-byte start of the header hold the save time. Reading the file back
    // turns them into the date text checked below.
    EXPECT_EQ(file.mid(8, 6), hexBytes("E8 07 06 05 0E 07"));
    const auto decoded = DataFile::Read(path("dated.dat"), ctx.models(), ctx.bands());
    ASSERT_TRUE(decoded) << decoded.error().toStdString();
    EXPECT_EQ(decoded->header.date, "2024-06-05 14:07");
}

// A SOURCE_DATE_EPOCH that is no time to save stops no save: the time now is
// saved, and the note says why the value was not used.
TEST_F(DataFileTest, AnUnusableSourceDateEpochIsIgnored) {
    // Each of these values is refused: a word, a number in exponent form, a value too far ahead,
    // and a negative one. For each, the current time is saved and the note says so.
    for (const char* epoch : {"yesterday", "1e9", "253402300800", "-5"}) {
        qputenv("SOURCE_DATE_EPOCH", epoch);
        // One second is taken off the start time so that the check still passes when the clock
        // ticks over, or rounds down, during the call.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        EXPECT_GE(DataFile::SaveTime(), before) << epoch;
        EXPECT_TRUE(DataFile::SaveTimeNote().contains("the time now is saved instead")) << epoch;
        doc.SetFileName(path("undated.dat"));
        EXPECT_TRUE(doc.SaveDataFile()) << epoch;
    }
    // Zero is an accepted epoch, so no note is given. With the variable unset there is no note
    // either.
    qputenv("SOURCE_DATE_EPOCH", "0");
    EXPECT_EQ(DataFile::SaveTimeNote(), "");
    qunsetenv("SOURCE_DATE_EPOCH");
    EXPECT_EQ(DataFile::SaveTimeNote(), "");
}

TEST_F(DataFileTest, SaveThenOpenRestoresTheWholeCodeplug) {
    fillCodeplug();
    const QStringList texts = storeTexts();
    const TFun fun = ctx.fun();
    const TEnMsg message = ctx.message();
    doc.SetFileName(path("full.dat"));
    ASSERT_TRUE(doc.SaveDataFile());
    const DataFile::Encoded saved = DataFile::Encode(doc.Capture(), ctx.bands(), {});
    // Bit i stands for channel i+1, so the channels filled in rows 2, 9 and 16 give bits 1, 8 and
    // 15. Only channel 2, whose scanAdd is No, has its scan bit set.
    EXPECT_EQ(saved.usedBits, "0100000010000001");
    EXPECT_EQ(saved.scanBits, "0100000000000000");

    // Open into a fresh application.
    AppContext other(dir.path());
    other.SelectFirstModel();
    ChannelStore otherStore;
    otherStore.ResetRows(16);
    ScriptedPrompter otherPrompter;
    CodeplugDocument otherDoc(other, otherStore, otherPrompter);
    // The fresh document is marked as changed first, which shows that a successful open clears the
    // flag. Even so, the open asks nothing.
    otherDoc.Touch();
    ASSERT_TRUE(otherDoc.OpenDataFile(path("full.dat")));
    EXPECT_EQ(other.all().ModelCode, "7524");
    EXPECT_EQ(other.all().BandText, "136 - 174MHz");
    EXPECT_DOUBLE_EQ(other.all().ModelHigh, 300.0);
    EXPECT_EQ(otherDoc.FileName(), path("full.dat"));
    EXPECT_FALSE(otherDoc.Unsaved());
    EXPECT_EQ(other.fun(), fun);
    EXPECT_EQ(other.message(), message);
    ChannelStore& s = otherStore;
    QStringList opened;
    for (int row = 1; row <= s.RowCount(); ++row)
        for (int col = 1; col <= ChannelStore::kColumns; ++col)
            opened << s.CellText(row, col) + '|' + s.CellValue(row, col);
    EXPECT_EQ(opened, texts);
    // Channel 9 has no TX, but its TX cell is still editable after the open.
    EXPECT_TRUE(s.IsEditable(9, Col::ColTx));
    EXPECT_TRUE(otherPrompter.Log().isEmpty());

    // Saving what was opened gives the same bytes.
    otherDoc.SetFileName(path("again.dat"));
    ASSERT_TRUE(otherDoc.SaveDataFile());
    // The first 16 bytes are skipped because they hold the save time. Every byte after them must
    // match.
    EXPECT_EQ(ReadFileBytes(path("again.dat")).mid(16), ReadFileBytes(path("full.dat")).mid(16));
}

TEST_F(DataFileTest, RefusedFilesChangeNothing) {
    fillCodeplug();
    doc.SetFileName(path("mine.dat"));
    ASSERT_TRUE(doc.SaveDataFile());
    // The document is marked unsaved so the end of the test can show that no refused open cleared
    // the flag.
    doc.Touch();
    const QStringList texts = storeTexts();
    const QByteArray good = ReadFileBytes(path("mine.dat"));

    WriteFileBytes(path("short.dat"), good.left(500));
    WriteFileBytes(path("tiny.dat"), good.left(10));
    QByteArray unknown = good;
    // Bytes 1 to 4 hold the model code, as the model-choice test reads back. Writing an unknown
    // code there makes the model check fail.
    unknown.replace(1, 4, "9999");
    WriteFileBytes(path("unknown.dat"), unknown);

    EXPECT_FALSE(doc.OpenDataFile(path("short.dat")));
    ASSERT_EQ(prompter.Log().size(), 1);
    EXPECT_TRUE(prompter.Log()[0].text.contains(path("short.dat")));
    // A full file is 992 bytes, so cutting it to 500 bytes leaves 992 - 500 = 492 missing.
    EXPECT_TRUE(prompter.Log()[0].text.contains("492 bytes are missing"));
    EXPECT_FALSE(doc.OpenDataFile(path("tiny.dat")));
    EXPECT_FALSE(doc.OpenDataFile(path("absent.dat")));
    EXPECT_TRUE(prompter.Log().last().text.contains(path("absent.dat")));
    EXPECT_EQ(doc.FileName(), path("mine.dat"));

    // Text of any kind is no data file: the user is told what to do with it,
    // and keeps the file name.
    const struct {
        const char* name;
        QByteArray bytes;
    } texts_[] = {
        {"frs.csv", "Location,Name,Frequency,Duplex\n1,FRS1,462.5625,\n"},
        {"pmr.csv", "\xEF\xBB\xBFLocation;Name;Frequency\n"},
        {"wide.csv", QByteArray("\xFF\xFEL\0o\0c\0", 8)},
        {"radio.json", "{\n  \"model\": \"8524\"\n}\n"},
        {"note.dat", "P8524 is my radio"},
    };
    // Files of text, whatever their encoding or leading bytes, get the NotDataFile message naming
    // the path, and the earlier file name is kept.
    for (const auto& t : texts_) {
        WriteFileBytes(path(t.name), t.bytes);
        EXPECT_FALSE(doc.OpenDataFile(path(t.name))) << t.name;
        EXPECT_EQ(prompter.Log().last().text, ctx.texts().NotDataFile.arg(path(t.name))) << t.name;
        EXPECT_EQ(doc.FileName(), path("mine.dat")) << t.name;
    }

    EXPECT_FALSE(doc.OpenDataFile(path("unknown.dat")));
    EXPECT_EQ(prompter.Log().last().text, ctx.texts().ModError);
    EXPECT_EQ(prompter.Log().last().kind, Prompt::kInfo);
    // Unlike the refusals above, a failed model check clears the file name.
    EXPECT_EQ(doc.FileName(), ""); // as after any open that failed its model check

    EXPECT_EQ(storeTexts(), texts);
    EXPECT_EQ(ctx.all().ModelCode, "7524");
    EXPECT_EQ(ctx.message().Line2, "HELLO 123");
    EXPECT_TRUE(doc.Unsaved());
}

// The reader takes a file that is longer than it needs; the 100 extra bytes do not cause a
// refusal.
TEST_F(DataFileTest, BytesAfterTheBandRecordAreIgnored) {
    doc.SetFileName(path("long.dat"));
    ASSERT_TRUE(doc.SaveDataFile());
    WriteFileBytes(path("long.dat"), ReadFileBytes(path("long.dat")) + QByteArray(100, 'x'));
    EXPECT_TRUE(doc.OpenDataFile(path("long.dat")));
}

TEST_F(DataFileTest, AFailedSaveLeavesTheEarlierFileIntact) {
    doc.SetFileName(path("keep.dat"));
    ASSERT_TRUE(doc.SaveDataFile());
    const QByteArray before = ReadFileBytes(path("keep.dat"));

    // A valid commit marks the document changed. SetCellText then puts in a value with no checks
    // applied, which the encoder refuses when it saves.
    CommitCellText(ctx.channels(), store, prompter, 1, Col::ColRx, "460");
    store.SetCellText(1, Col::ColRx, "1234.5"); // no record can hold it
    ASSERT_TRUE(doc.Unsaved());
    EXPECT_FALSE(doc.SaveDataFile());
    EXPECT_EQ(ReadFileBytes(path("keep.dat")), before);
    EXPECT_TRUE(doc.Unsaved());
    ASSERT_EQ(prompter.Log().size(), 1);
    EXPECT_TRUE(prompter.Log()[0].text.contains(path("keep.dat")));
    // The error shows the refused frequency with five decimals.
    EXPECT_TRUE(prompter.Log()[0].text.contains("1234.50000"));

    store.SetCellText(1, Col::ColRx, "460");
    doc.SetFileName(path("no-such-folder/x.dat"));
    EXPECT_FALSE(doc.SaveDataFile());
    EXPECT_TRUE(prompter.Log().last().text.contains(path("no-such-folder/x.dat")));
    EXPECT_TRUE(doc.Unsaved());
    // After both failed saves the folder holds only keep.dat: neither failure left a partial or
    // temporary file behind.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"keep.dat"}));
}

TEST_F(DataFileTest, AReadOnlyFolderKeepsTheEarlierFile) {
    // The test is skipped for root, because root could still write into the folder and the save
    // would succeed.
    if (geteuid() == 0)
        GTEST_SKIP() << "root writes into read-only folders";
    QDir(dir.path()).mkdir("ro");
    doc.SetFileName(path("ro/keep.dat"));
    ASSERT_TRUE(doc.SaveDataFile());
    const QByteArray before = ReadFileBytes(path("ro/keep.dat"));
    QFile::setPermissions(path("ro"), QFile::ReadOwner | QFile::ExeOwner);
    CommitCellText(ctx.channels(), store, prompter, 1, Col::ColRx, "460");
    EXPECT_FALSE(doc.SaveDataFile());
    // Write permission is given back before the file is read, so that the temporary directory can
    // be removed afterwards.
    QFile::setPermissions(path("ro"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(ReadFileBytes(path("ro/keep.dat")), before);
    EXPECT_TRUE(doc.Unsaved());
}

class CommandTest : public CodeplugFixture {};

// With nothing changed, New asks nothing. After a change it asks SaveProgram once, and the answer
// No discards the change without writing a file.
TEST_F(CommandTest, NewAsksSaveProgramOnlyWhenUnsaved) {
    doc.NewCodeplug();
    EXPECT_TRUE(prompter.Log().isEmpty());

    CommitCellText(ctx.channels(), store, prompter, 1, Col::ColRx, "460");
    ctx.fun().Scan = 1;
    ctx.testFre().RxFreq[10] = "451.00000";
    doc.SetFileName(path("old.dat"));
    prompter.Enqueue(Prompt::kNo);
    doc.NewCodeplug();
    ASSERT_EQ(prompter.Log().size(), 1);
    EXPECT_EQ(prompter.Log()[0].text, ctx.texts().SaveProgram);
    EXPECT_EQ(prompter.Log()[0].kind, Prompt::kYesNo);
    EXPECT_FALSE(store.IsPresent(1));
    EXPECT_EQ(ctx.fun().Scan, 0);
    EXPECT_EQ(doc.FileName(), "");
    EXPECT_FALSE(doc.Unsaved());
    EXPECT_FALSE(QFileInfo::exists(path("old.dat")));
    // New keeps the test frequencies, but it resets the settings, the file name and the model.
    EXPECT_EQ(ctx.testFre().RxFreq[10], "451.00000");
    EXPECT_EQ(ctx.all().ModelCode, "8524");
}

TEST_F(CommandTest, NewWithYesSavesFirst) {
    int refreshes = 0;
    doc.SetRefreshStatus([&] { ++refreshes; });
    CommitCellText(ctx.channels(), store, prompter, 1, Col::ColRx, "460");
    prompter.Enqueue(Prompt::kYes);
    dialogs.saves.enqueue(path("saved.dat"));
    doc.NewCodeplug();
    EXPECT_EQ(ReadFileBytes(path("saved.dat")).size(), 992);
    // At least two status refreshes come from the save and the new codeplug. The new codeplug then
    // has no file name.
    EXPECT_GE(refreshes, 2);
    EXPECT_EQ(doc.FileName(), "");
}

// Save asks for a name only when none is known. A cancelled SaveAs leaves no file name, so the
// next Save asks again: the dialog count goes 1, 2, 3.
TEST_F(CommandTest, SaveAsCancelledLeavesNoFileName) {
    dialogs.saves.enqueue(path("a.dat"));
    doc.Save();
    EXPECT_EQ(doc.FileName(), path("a.dat"));
    doc.Save(); // a known name: no dialog
    EXPECT_EQ(dialogs.saveAsked, 1);
    doc.SaveAs(); // cancelled
    EXPECT_EQ(doc.FileName(), "");
    dialogs.saves.enqueue(path("b.dat"));
    doc.Save();
    EXPECT_EQ(dialogs.saveAsked, 3);
    EXPECT_TRUE(QFileInfo::exists(path("b.dat")));
}

// Each Open asks SaveProgram first, so the two answers of No give two prompts. Only the second
// Open, whose dialog picks a file, replaces the changed table with base.dat.
TEST_F(CommandTest, OpenDiscardsChangesAfterNo) {
    dialogs.saves.enqueue(path("base.dat"));
    doc.Save();
    CommitCellText(ctx.channels(), store, prompter, 3, Col::ColRx, "460");
    prompter.ClearLog();
    prompter.Enqueue(Prompt::kNo);
    doc.Open(); // dialog cancelled: nothing changes
    EXPECT_TRUE(store.IsPresent(3));
    prompter.Enqueue(Prompt::kNo);
    dialogs.opens.enqueue(path("base.dat"));
    doc.Open();
    EXPECT_FALSE(store.IsPresent(3));
    EXPECT_FALSE(doc.Unsaved());
    EXPECT_EQ(prompter.Log().size(), 2);
}

// Channel index 4 of the read goes to row 5, since table rows are counted from 1. Fields the read
// leaves out show their defaults: an empty TX, decode None and power Low.
TEST_F(CommandTest, AReadFillsTheTableAndMarksItUnsaved) {
    doc.SetFileName(path("x.dat"));
    Codeplug read = doc.Capture();
    read.channels.assign(16, std::nullopt);
    ChannelValues c;
    c.rx = 462.5625;
    c.encodeTone = "D023N";
    read.channels[4] = c;
    doc.ApplyRead(read);
    EXPECT_EQ(store.CellText(5, Col::ColRx), "462.56250");
    EXPECT_EQ(store.CellText(5, Col::ColTx), "");
    EXPECT_EQ(store.CellText(5, Col::ColDecode), "None");
    EXPECT_EQ(store.CellText(5, Col::ColPower), "Low");
    EXPECT_FALSE(store.IsPresent(4));
    // Data read from the radio counts as a change, and the file name is cleared.
    EXPECT_TRUE(doc.Unsaved());
    EXPECT_EQ(doc.FileName(), "");
}

// A command that offers to save goes on only when the save did not fail: a
// refused save leaves the codeplug, its file name and its unsaved changes as they were.
struct OfferedSave {
    const char* name;
    std::function<bool(CodeplugDocument&, AppContext&)> command;
};

// gtest prints each case by its name.
void PrintTo(const OfferedSave& o, std::ostream* os) {
    *os << o.name;
}

class FailedSave : public CodeplugFixture, public ::testing::WithParamInterface<OfferedSave> {};

// Every command gets Yes to its first question and Cancel after that. The save then fails on the
// missing folder, and the command must return false before it changes the table, settings, model
// or name, or opens the dialog that would import plan.csv.
TEST_P(FailedSave, StopsTheCommandThatAskedForIt) {
    WriteFileBytes(path("plan.csv"), "Location,Frequency\r\n2,446.00625\r\n");
    CommitCellText(ctx.channels(), store, prompter, 1, Col::ColRx, "460");
    ctx.fun().Scan = 1;
    const QString unwritable = path("no such folder/plan.dat");
    doc.SetFileName(unwritable);
    prompter.ClearLog();
    prompter.SetFallback(Prompt::kYes, Prompt::kCancel); // ExitProgram, ClearData, SaveProgram
    dialogs.opens.enqueue(path("plan.csv"));

    EXPECT_FALSE(GetParam().command(doc, ctx));
    EXPECT_EQ(prompter.Log().last().text.contains(unwritable), true); // the save said why
    EXPECT_TRUE(store.IsPresent(1));
    EXPECT_FALSE(store.IsPresent(2));
    EXPECT_EQ(store.CellText(1, Col::ColRx), "460.00000");
    EXPECT_EQ(ctx.fun().Scan, 1);
    EXPECT_EQ(ctx.all().ModelCode, "8524");
    EXPECT_EQ(doc.FileName(), unwritable);
    EXPECT_TRUE(doc.Unsaved());
    EXPECT_EQ(dialogs.openAsked, 0);
    EXPECT_FALSE(QFileInfo::exists(unwritable));
}

INSTANTIATE_TEST_SUITE_P(
    Commands, FailedSave,
    ::testing::Values(
        OfferedSave{"Exit", [](CodeplugDocument& d, AppContext&) { return d.ConfirmExit(); }},
        OfferedSave{"New", [](CodeplugDocument& d, AppContext&) { return d.NewCodeplug(); }},
        OfferedSave{"Open", [](CodeplugDocument& d, AppContext&) { return d.Open(); }},
        OfferedSave{"ModelInformation",
                    [](CodeplugDocument& d, AppContext& c) {
                        return d.ApplyModelChoice(*c.models().FindByCode("7524"), "136 - 174MHz");
                    }},
        OfferedSave{"ImportCsv", [](CodeplugDocument& d, AppContext&) { return d.ImportCsv(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// A decode cell holding text that is no tone makes the encoder refuse the save. New then stops,
// and the cell, the unsaved flag and the missing file stay as they were.
TEST_F(CommandTest, AFailedSaveOfACellTheCodecRefusesStopsNewToo) {
    CommitCellText(ctx.channels(), store, prompter, 1, Col::ColRx, "460");
    store.SetCellText(1, Col::ColDecode, "tone"); // no tone text
    doc.SetFileName(path("refused.dat"));
    prompter.Enqueue(Prompt::kYes);
    EXPECT_FALSE(doc.NewCodeplug());
    EXPECT_EQ(store.CellText(1, Col::ColDecode), "tone");
    EXPECT_TRUE(doc.Unsaved());
    EXPECT_FALSE(QFileInfo::exists(path("refused.dat")));
}

// OfferSave returns true for No and for a cancelled save dialog, and the document stays unsaved.
// Only a completed save clears the flag.
TEST_F(CommandTest, OfferSaveGoesOnAfterNoOrACancelledDialog) {
    EXPECT_TRUE(doc.OfferSave()); // nothing changed: nothing asked
    EXPECT_TRUE(prompter.Log().isEmpty());
    CommitCellText(ctx.channels(), store, prompter, 1, Col::ColRx, "460");
    prompter.Enqueue(Prompt::kNo);
    EXPECT_TRUE(doc.OfferSave());
    prompter.Enqueue(Prompt::kYes); // and the save dialog is cancelled
    EXPECT_TRUE(doc.OfferSave());
    EXPECT_EQ(dialogs.saveAsked, 1);
    EXPECT_TRUE(doc.Unsaved());
    prompter.Enqueue(Prompt::kYes);
    dialogs.saves.enqueue(path("kept.dat"));
    EXPECT_TRUE(doc.OfferSave());
    EXPECT_FALSE(doc.Unsaved());
    EXPECT_EQ(ReadFileBytes(path("kept.dat")).size(), 992);
}

// Answering No to ClearData stops the model change. Answering Yes asks SaveProgram once and saves
// the old codeplug, with its model code, before switching. That gives three prompts in all: 1 in
// the first round and 2 in the second.
TEST_F(CommandTest, ModelChoiceAsksClearDataThenSavesTheOldCodeplugWhole) {
    CommitCellText(ctx.channels(), store, prompter, 1, Col::ColRx, "460");
    prompter.ClearLog();
    prompter.Enqueue(Prompt::kNo); // ClearData
    const TMacType& vhf = *ctx.models().FindByCode("7524");
    EXPECT_FALSE(doc.ApplyModelChoice(vhf, "150 - 174MHz"));
    EXPECT_EQ(ctx.all().ModelCode, "8524");
    EXPECT_TRUE(store.IsPresent(1));

    prompter.Enqueue(Prompt::kYes); // ClearData
    prompter.Enqueue(Prompt::kYes); // SaveProgram
    dialogs.saves.enqueue(path("old.dat"));
    EXPECT_TRUE(doc.ApplyModelChoice(vhf, "150 - 174MHz"));
    EXPECT_EQ(prompter.Log().size(), 3); // SaveProgram asked once
    EXPECT_EQ(ReadFileBytes(path("old.dat")).mid(1, 4), "8524");
    EXPECT_EQ(ctx.all().ModelCode, "7524");
    EXPECT_EQ(ctx.all().BandText, "150 - 174MHz");
    EXPECT_FALSE(store.IsPresent(1));
    EXPECT_FALSE(doc.Unsaved());
    EXPECT_EQ(doc.FileName(), "");
}

} // namespace
