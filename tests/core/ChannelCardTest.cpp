// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/ChannelCard.h"
#include "TestUtil.h"
#include "base/Sentences.h"
#include "document/Ics205Plan.h"
#include "format/ChannelNames.h"
#include "image/Codeplug.h"

#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Channels 1 (a repeater pair with tones, high and wide), 4 (simplex, low and
// narrow) and 16 (receive only); the others empty.
Codeplug threeChannels() {
    // Sixteen entries stand for sixteen knob positions, with channel n at index n - 1. Entries
    // left default produce no row on the card.
    Codeplug c;
    c.modelCode = "8524";
    c.bandText = "400 - 470MHz";
    c.channels.resize(16);
    c.channels[0] = ChannelValues{462.55, 467.55, "D023N", "88.5", Power::High, Bandwidth::Wide};
    c.channels[3] = ChannelValues{446.00625, 446.00625, "", "", Power::Low, Bandwidth::Narrow};
    // A std::nullopt TX makes this channel receive only, which leaves its TX cells blank on both
    // sheets.
    c.channels[15] = ChannelValues{462.675, std::nullopt, "", "", Power::Low, Bandwidth::Narrow};
    return c;
}

// A fixed day keeps the card title and the plan's Prepared block predictable.
const QDate kDay(2026, 12, 13);

} // namespace

TEST(ChannelCardTest, ListsEachChannelInUseAtItsKnobPosition) {
    // Names are keyed by channel number. Channel 7 is named but empty, so it still yields no row,
    // and only the three channels in use are listed.
    const SheetTable card =
        ChannelCard::Of(threeChannels(), {{4, "Base"}, {7, "Unused"}}, kDay, Sentences());
    EXPECT_EQ(card.title, "8524  400 - 470MHz  2026-12-13");
    EXPECT_EQ(card.columns,
              QStringList({"Ch", "Name", "RX MHz", "TX MHz", "RX tone", "TX tone", "Pwr", "W/N"}));
    ASSERT_EQ(card.rows.size(), 3u);
    // Frequencies are shown with five decimals, tones are copied as text, and power and bandwidth
    // shrink to H/L and W/N.
    EXPECT_EQ(card.rows[0],
              QStringList({"1", "", "462.55000", "467.55000", "D023N", "88.5", "H", "W"}));
    EXPECT_EQ(card.rows[1], QStringList({"4", "Base", "446.00625", "446.00625", "", "", "L", "N"}));
    EXPECT_EQ(card.rows[2], QStringList({"16", "", "462.67500", "", "", "", "L", "N"}));
}

TEST(ChannelCardTest, TheIncidentPlanFillsTheFormsColumnsAndLeavesThePlannersBlank) {
    // An ICS 205 row has kColumns cells. As the expected rows show, the channel number comes
    // first, the name third, then RX frequency, width and tone, then TX frequency, width and tone,
    // a fixed "A", and a last column left empty or "RX only". Blank cells are left for the planner
    // to fill.
    const SheetTable plan = Ics205Plan::Of(threeChannels(), {{1, "Command"}}, kDay, Sentences());
    EXPECT_EQ(plan.title, "INCIDENT RADIO COMMUNICATIONS PLAN (ICS 205)");
    ASSERT_EQ(plan.columns.size(), Ics205Plan::kColumns);
    EXPECT_EQ(plan.columns[Ics205Plan::RxTone], "RX Tone/NAC");
    EXPECT_EQ(plan.about.size(), Ics205Plan::kBlocks);
    EXPECT_TRUE(plan.about[Ics205Plan::Prepared].endsWith("2026-12-13"));
    ASSERT_EQ(plan.rows.size(), 3u);
    EXPECT_EQ(plan.rows[0], QStringList({"1", "", "Command", "", "462.55000", "W", "D023N",
                                         "467.55000", "W", "88.5", "A", ""}));
    // A channel that only receives has no TX side and says so.
    EXPECT_EQ(plan.rows[2],
              QStringList({"16", "", "", "", "462.67500", "N", "", "", "", "", "A", "RX only"}));
}

TEST(ChannelCardTest, ALanguageFileWithTooFewHeadingsStillGivesEveryColumn) {
    // What a careless translation gives: three headings, one block.
    QTemporaryDir dir;
    // The language file gives only three plan headings, one block and one card column. The sheets
    // pad the missing headings with empty strings, so every column and every block still exists.
    WriteFileBytes(dir.filePath("Short.Ini"),
                   "[Sentences]\nIcs205Columns=A|B|C\nIcs205Blocks=One\nCardColumns=X\n");
    // Load is given the folder with a trailing slash and the name "Short", the base name of the
    // file written above.
    const Sentences texts = Sentences::Load(dir.path() + "/", "Short");
    const SheetTable plan = Ics205Plan::Of(threeChannels(), {}, kDay, texts);
    EXPECT_EQ(plan.columns.size(), Ics205Plan::kColumns);
    EXPECT_EQ(plan.columns.mid(0, 4), QStringList({"A", "B", "C", ""}));
    EXPECT_EQ(plan.about.size(), Ics205Plan::kBlocks);
    EXPECT_EQ(ChannelCard::Of(threeChannels(), {}, kDay, texts).columns.size(),
              ChannelCard::kColumns);
}

// ReadInOrder ignores Location. Data rows take channels 1, 2, 3 in file order, and a row with an
// empty name uses up its channel without adding an entry, so "Gate" lands on channel 3.
TEST(ChannelNamesTest, APlansNamesGoToItsChannelsInOrder) {
    // A plan's channels fill channel 1 on, whatever their Location.
    const QByteArray plan =
        "# name: club\nLocation,Name,Frequency\n5,Calling,446.0\n9,,446.1\n2,Gate,446.2\n";
    const Result<QMap<int, QString>> names = ChannelNames::ReadInOrder(plan, "club.csv");
    ASSERT_TRUE(names) << names.error().toStdString();
    EXPECT_EQ(*names, (QMap<int, QString>{{1, "Calling"}, {3, "Gate"}}));
    // Without a Name column there is nothing to read, so the call fails.
    EXPECT_FALSE(ChannelNames::ReadInOrder("Location,Frequency\n1,446.0\n", "club.csv"));
}

struct NamesCase {
    // Used as the test's name once characters gtest rejects are replaced.
    const char* name;
    QByteArray csv;
    QMap<int, QString> names; // when read
    const char* error;        // part of the refusal, else nullptr
};

class ChannelNamesTest : public ::testing::TestWithParam<NamesCase> {};

// Read keys each name by its Location value. A refusal must mention both the expected fragment and
// the file name passed in.
TEST_P(ChannelNamesTest, ReadsTheNameColumnByLocation) {
    const NamesCase& c = GetParam();
    const Result<QMap<int, QString>> read = ChannelNames::Read(c.csv, "club.csv");
    if (c.error) {
        ASSERT_FALSE(read);
        EXPECT_TRUE(read.error().contains(c.error)) << read.error().toStdString();
        EXPECT_TRUE(read.error().contains("club.csv"));
    } else {
        ASSERT_TRUE(read) << read.error().toStdString();
        EXPECT_EQ(*read, c.names);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Lists, ChannelNamesTest,
    ::testing::Values(
        NamesCase{"plan",
                  "# name: club\r\nLocation,Name,Frequency\r\n1,Calling,446.00625\r\n"
                  "3,,446.03125\r\n12,\"Net, east\",446.14375\r\n",
                  {{1, "Calling"}, {12, "Net, east"}},
                  nullptr},
        NamesCase{"any case and order, semicolons",
                  "frequency;NAME;location\n446.0;Gate;2\n",
                  {{2, "Gate"}},
                  nullptr},
        NamesCase{"control characters and long names tidied",
                  "Location,Name\n5,\"Tab\there\nnext\x1b[31m line of a very long name\"\n",
                  {{5, "Tab here next [31m line"}},
                  nullptr},
        NamesCase{"no Name column", "Location,Frequency\n1,446.0\n", {}, "Location and Name"},
        NamesCase{"a Location that is no number", "Location,Name\n1,A\nx9,B\n", {}, "line 3"},
        NamesCase{"empty", "", {}, "Location and Name"}),
    [](const auto& info) {
        // gtest parameter names may hold only ASCII letters, digits and underscores, so "any case
        // and order, semicolons" becomes "any_case_and_order__semicolons".
        QString n = info.param.name;
        n.replace(QRegularExpression("[^A-Za-z0-9]"), "_");
        return n.toStdString();
    });
