// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fixture.h"
#include "TestUtil.h"
#include "channels/ChannelEditing.h"
#include "model/Frequencies.h"

#include <QSignalSpy>

namespace {

using namespace ChannelEditing;
using Col = ChannelStore::Column;

// Reads the display text of columns 2 to 10. The expectations below show these as RX, TX, two
// tones, power, bandwidth and three yes/no flags.
QStringList rowTexts(const ChannelStore& s, int row) {
    QStringList t;
    for (int c = 2; c <= 10; ++c)
        t << s.CellText(row, c);
    return t;
}

// Reads the stored values behind columns 6 to 10 (power, bandwidth and the three flags), which
// differ from the text: High is "1", Wide is "0".
QStringList rowValues(const ChannelStore& s, int row) {
    QStringList v;
    for (int c = 6; c <= 10; ++c)
        v << s.CellValue(row, c);
    return v;
}

class ChannelStoreTest : public CodeplugFixture {
  protected:
    // Goes through CommitCellText with the fixture's channels, store and prompter, as an editor
    // commit would, so any prompt lands in the prompter log.
    void commit(int row, int col, const QString& text) {
        CommitCellText(ctx.channels(), store, prompter, row, col, text);
    }
    QStringList promptTexts() const {
        QStringList t;
        for (const auto& p : prompter.Log())
            t << p.text;
        return t;
    }
};

// Row 3 starts empty, with its TX cell locked. Typing an RX fills in the defaults: TX equal to RX,
// no tones, High, Wide and every flag "No". It raises no prompt and marks the document unsaved.
TEST_F(ChannelStoreTest, TypingRxIntoAnEmptyRowInitialisesIt) {
    ASSERT_EQ(store.RowCount(), 16);
    EXPECT_FALSE(store.IsEditable(3, Col::ColTx));
    commit(3, Col::ColRx, "462.5");
    EXPECT_EQ(rowTexts(store, 3), QStringList({"462.50000", "462.50000", "None", "None", "High",
                                               "Wide", "No", "No", "No"}));
    EXPECT_EQ(rowValues(store, 3), QStringList({"1", "0", "1", "1", "1"}));
    EXPECT_TRUE(store.InUse(3));
    EXPECT_TRUE(store.IsEditable(3, Col::ColTx));
    EXPECT_TRUE(doc.Unsaved());
    EXPECT_TRUE(prompter.Log().isEmpty());
    // Rows are numbered from 1, and the channel column shows that number.
    EXPECT_EQ(store.CellText(3, Col::ColChannel), "3");
}

// On a row already in use, a new RX replaces only the RX. 452.0125 lies on a step, so it is kept
// as typed.
TEST_F(ChannelStoreTest, NewRxKeepsTheRestOfARowInUse) {
    ChannelValues c;
    c.rx = 451.0;
    c.tx = 456.0;
    c.decodeTone = "67.0";
    c.encodeTone = "D023I";
    c.power = Power::Low;
    c.bandwidth = Bandwidth::Narrow;
    store.SetChannelRow(1, c);
    commit(1, Col::ColRx, "452.0125");
    EXPECT_EQ(rowTexts(store, 1), QStringList({"452.01250", "456.00000", "67.0", "D023I", "Low",
                                               "Narrow", "Yes", "Yes", "Yes"}));
}

// Emptying TX blanks only the TX cell and shows the encode tone as "None". A blank RX, even one
// made of spaces, empties all nine cells, takes the row out of use and makes ReadRow return
// nothing.
TEST_F(ChannelStoreTest, EmptyRxClearsTheRowAndEmptyTxOnlyTheTx) {
    commit(2, Col::ColRx, "460");
    commit(2, Col::ColTx, "");
    EXPECT_EQ(store.CellText(2, Col::ColTx), "");
    EXPECT_EQ(store.CellText(2, Col::ColEncode), "None");
    EXPECT_FALSE(store.ReadRow(2)->tx);
    commit(2, Col::ColRx, "  ");
    EXPECT_EQ(rowTexts(store, 2), QStringList(9, ""));
    EXPECT_FALSE(store.InUse(2));
    EXPECT_FALSE(store.IsEditable(2, Col::ColTx));
    EXPECT_FALSE(store.ReadRow(2));
}

// The text typed into RX, the RX text expected afterwards, and the prompt expected.
struct FrequencyCase {
    const char* typed;
    const char* shown;
    const char* prompt; // message key or ""
};

void PrintTo(const FrequencyCase& c, std::ostream* os) {
    *os << c.typed;
}

class FrequencyCommit : public ChannelStoreTest,
                        public ::testing::WithParamInterface<FrequencyCase> {};

// A model from 400 to 480 MHz with the band 450 to 470 MHz.
TEST_P(FrequencyCommit, ChecksSnapsAndFormats) {
    // The model limits are set to 400 and 480 MHz, wider than the 450 to 470 MHz band the fixture
    // selects.
    ctx.all().ModelLow = 400.0;
    ctx.all().ModelHigh = 480.0;
    commit(1, Col::ColRx, GetParam().typed);
    EXPECT_EQ(store.CellText(1, Col::ColRx), QString::fromLatin1(GetParam().shown));
    const QString key = QString::fromLatin1(GetParam().prompt);
    if (key.isEmpty()) {
        EXPECT_TRUE(prompter.Log().isEmpty());
    } else {
        ASSERT_EQ(prompter.Log().size(), 1);
        EXPECT_EQ(prompter.Log()[0].caption, ctx.texts().Caution);
        EXPECT_EQ(prompter.Log()[0].kind, Prompt::kInfo);
        // The key picks which of the two range messages the single prompt must carry.
        EXPECT_EQ(prompter.Log()[0].text,
                  key == "ErrRange" ? ctx.texts().ErrRange : ctx.texts().OutRange);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FrequencyCommit,
                         ::testing::Values(FrequencyCase{"440", "440.00000", "OutRange"},
                                           FrequencyCase{"500", "470.00000", "ErrRange"},
                                           FrequencyCase{"390", "450.00000", "ErrRange"},
                                           FrequencyCase{"4.4.0", "470.00000", "OutRange"},
                                           FrequencyCase{"460.0125", "460.01250", ""},
                                           FrequencyCase{"438.503", "438.50000", "OutRange"},
                                           FrequencyCase{"455.0075", "455.00625", ""}));

// Values only move downward: 438.503 and 438.5031 both go to 438.5 and 438.5075 to 438.50625.
// Values already on a step, such as 438.5125, 438.50625 and 146.52, stay as they are.
TEST(SnapFrequencyTest, MovesDownOntoTheRaster) {
    EXPECT_DOUBLE_EQ(SnapFrequency(438.503), 438.5);
    EXPECT_DOUBLE_EQ(SnapFrequency(438.5031), 438.5);
    EXPECT_DOUBLE_EQ(SnapFrequency(438.5075), 438.50625);
    EXPECT_DOUBLE_EQ(SnapFrequency(438.5125), 438.5125);
    EXPECT_DOUBLE_EQ(SnapFrequency(438.50625), 438.50625);
    EXPECT_DOUBLE_EQ(SnapFrequency(146.52), 146.52);
    // Below the 10 Hz that records hold: what memory keeps is what a save stores.
    EXPECT_EQ(SnapFrequency(146.5200025), 146.52);
    // FormatFrequency always writes five decimals, so 450 shows as "450.00000".
    EXPECT_EQ(FormatFrequency(SnapFrequency(450.0)), "450.00000");
}

// Traced results: decode "12" shows as "30.0", encode "D12" as "D777N", and an empty encode as
// "None". Item index 0 sets power to "Low" with the stored value "0".
TEST_F(ChannelStoreTest, ToneAndItemEditorsCommit) {
    commit(4, Col::ColRx, "455");
    doc.ResetHistory();
    CommitTone(store, 4, Col::ColDecode, "12");
    EXPECT_EQ(store.CellText(4, Col::ColDecode), "30.0");
    CommitTone(store, 4, Col::ColEncode, "D12");
    EXPECT_EQ(store.CellText(4, Col::ColEncode), "D777N");
    CommitTone(store, 4, Col::ColEncode, "");
    EXPECT_EQ(store.CellText(4, Col::ColEncode), "None");
    CommitItem(store, 4, Col::ColPower, 0);
    EXPECT_EQ(store.CellText(4, Col::ColPower), "Low");
    EXPECT_EQ(store.CellValue(4, Col::ColPower), "0");
    EXPECT_TRUE(doc.Unsaved());
}

TEST_F(ChannelStoreTest, RelabelCellsFollowsTheLanguageAndKeepsValues) {
    commit(1, Col::ColRx, "455");
    // Each word list is indexed by the stored value, so power 1 shows the second word, bandwidth 0
    // the first, and a flag stored as 1 the second of its pair, matching "No" in English.
    store.RelabelCells(QStringLiteral("无"), {QStringLiteral("低"), QStringLiteral("高")},
                       {QStringLiteral("宽"), QStringLiteral("窄")},
                       {QStringLiteral("是"), QStringLiteral("否")});
    EXPECT_EQ(store.CellText(1, Col::ColDecode), QStringLiteral("无"));
    EXPECT_EQ(store.CellText(1, Col::ColPower), QStringLiteral("高"));
    EXPECT_EQ(store.CellText(1, Col::ColScanAdd), QStringLiteral("否"));
    EXPECT_EQ(rowValues(store, 1), QStringList({"1", "0", "1", "1", "1"}));
    EXPECT_EQ(store.NoneText(), QStringLiteral("无"));
    // The new "none" word is only a label, so reading the row back still gives an empty decode
    // tone.
    EXPECT_TRUE(store.ReadRow(1)->decodeTone.isEmpty()); // still no tone
}

TEST_F(ChannelStoreTest, ResetRowsKeepsOrRebuildsRows) {
    commit(5, Col::ColRx, "455");
    // The spies are attached after the setup commit so that only signals from the resets below are
    // counted.
    QSignalSpy resets(&store, &ChannelStore::rowsReset);
    QSignalSpy changes(&store, &ChannelStore::rowsChanged);
    // Resetting to the same count empties the rows and emits one rowsChanged covering rows 1 to 16
    // with no rowsReset. Changing the count to 8 emits rowsReset instead.
    store.ResetRows(16);
    EXPECT_EQ(store.RowCount(), 16);
    EXPECT_FALSE(store.IsPresent(5));
    EXPECT_EQ(store.CellText(5, Col::ColChannel), "5");
    // The same rows emptied are a change of their contents, so a view keeps its place.
    EXPECT_EQ(resets.count(), 0);
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes[0], (QVariantList{1, 16}));
    store.ResetRows(8);
    EXPECT_EQ(store.RowCount(), 8);
    EXPECT_EQ(store.CellText(8, Col::ColChannel), "8");
    EXPECT_EQ(resets.count(), 1);
    // A row initialised in one go is one change.
    commit(3, Col::ColRx, "455");
    EXPECT_EQ(changes.count(), 2);
    // One commit that initialises a whole row emits a single rowsChanged for that row alone.
    EXPECT_EQ(changes[1], (QVariantList{3, 3}));
}

} // namespace
