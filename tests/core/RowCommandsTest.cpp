// SPDX-License-Identifier: GPL-3.0-or-later
#include "document/RowCommands.h"
#include "CodeplugBuilder.h"
#include "Fixture.h"
#include "TestUtil.h"
#include "format/DataFile.h"

#include <functional>

using Col = ChannelStore::Column;

namespace {

/**
 * Channels A to F, each different in every field, so that a row that is not
 * whole matches none of them. Their RX frequencies rise from A to F.
 */
ChannelValues Sample(char letter) {
    const int i = letter - 'A';
    ChannelValues c;
    c.rx = 451.0 + i;
    c.tx = i % 3 == 2 ? std::nullopt : std::optional<double>(461.0 + i);
    c.decodeTone = i % 2 ? QString("D0%1%2N").arg(2).arg(i + 1) : QString();
    c.encodeTone = i % 3 == 2 ? QString() : QString("%1.0").arg(67 + i);
    c.power = i % 2 ? Power::Low : Power::High;
    c.bandwidth = i % 3 ? Bandwidth::Narrow : Bandwidth::Wide;
    c.scanAdd = i % 2 ? YesNo::Yes : YesNo::No;
    c.beatShift = i % 4 == 1 ? YesNo::Yes : YesNo::No;
    c.busyLockout = i % 4 == 3 ? YesNo::Yes : YesNo::No;
    return c;
}

constexpr const char* kLetters = "ABCDEF";

/** The table as a pattern: a row holding sample X is "X", an empty row ".", anything else "?". */
QString Pattern(const ChannelStore& store) {
    QString pattern;
    for (int row = 1; row <= store.RowCount(); ++row) {
        const auto c = store.ReadRow(row);
        QChar ch = c ? '?' : '.';
        for (const char* l = kLetters; *l && c; ++l)
            if (*c == Sample(*l) && store.IsTxEditable(row) && store.InUse(row))
                ch = *l;
        pattern += ch;
    }
    return pattern;
}

/** A codeplug whose channels are the letters of pattern, saved and opened. */
class RowCommandsTest : public CodeplugFixture {
  protected:
    void Open(const QString& pattern) {
        CodeplugBuilder builder(ctx);
        for (int i = 0; i < pattern.size(); ++i)
            if (pattern[i] != '.')
                builder.Channel(i + 1, Sample(pattern[i].toLatin1()));
        WriteFileBytes(path("saved.dat"), builder.DataFile());
        ASSERT_TRUE(doc.OpenDataFile(path("saved.dat")));
        ASSERT_EQ(Pattern(store), pattern);
    }

    QByteArray SavedBytes() const {
        return DataFile::Encode(doc.Capture(), ctx.bands(),
                                QDateTime::fromSecsSinceEpoch(1700000000))
            .bytes;
    }

    RowCommands rows{ctx, store, prompter, doc};
};

struct Sequence {
    const char* name;
    const char* before;
    std::vector<std::function<std::vector<int>(RowCommands&)>> steps;
    const char* after;
    /** Where the selection is after the last step, for the commands that move rows. */
    std::vector<int> selection;
};

void PrintTo(const Sequence& s, std::ostream* os) {
    *os << s.name;
}

class RowSequences : public RowCommandsTest, public ::testing::WithParamInterface<Sequence> {};

using Rows = std::vector<int>;
const auto up = [](Rows r) { return [r](RowCommands& c) { return c.MoveUp(r); }; };
const auto down = [](Rows r) { return [r](RowCommands& c) { return c.MoveDown(r); }; };
const auto moveTo = [](Rows r, int before) {
    return [r, before](RowCommands& c) { return c.MoveTo(r, before); };
};
const auto del = [](Rows r) {
    return [r](RowCommands& c) {
        c.Delete(r);
        return Rows{};
    };
};
const auto insert = [](int row) {
    return [row](RowCommands& c) {
        c.Insert(row);
        return Rows{};
    };
};
const auto sort = [](RowCommands& c) {
    c.SortByRx();
    return Rows{};
};
// As the window does: the first selected row is where the copy's places count from.
const auto cutPaste = [](Rows r, int at) {
    return [r, at](RowCommands& c) { return c.Paste(c.Cut(r), at, r.front()); };
};
const auto copyPaste = [](Rows r, int at) {
    return [r, at](RowCommands& c) { return c.Paste(c.Copy(r), at, r.front()); };
};
// A cut and a paste as two steps of the history, the clipboard between them.
QString g_clipboard;
const auto cutOnly = [](Rows r) {
    return [r](RowCommands& c) {
        g_clipboard = c.Cut(r);
        return Rows{};
    };
};
const auto pasteOnly = [](int at, int reference) {
    return [at, reference](RowCommands& c) { return c.Paste(g_clipboard, at, reference); };
};

// Each sequence gives its table; every step is a step of the history, and
// undoing them all gives back the saved bytes, redoing them all the table again.
TEST_P(RowSequences, GiveTheirTableAndUndoToTheSavedBytes) {
    const Sequence& s = GetParam();
    Open(s.before);
    const QByteArray original = SavedBytes();
    prompter.SetFallback(Prompt::kYes, Prompt::kCancel);
    Rows selection;
    int steps = 0;
    for (const auto& step : s.steps) {
        selection = step(rows);
        steps += doc.Checkpoint(QString::number(steps)) ? 1 : 0;
    }
    EXPECT_EQ(Pattern(store), QString(s.after));
    if (!s.selection.empty()) {
        EXPECT_EQ(selection, s.selection);
    }
    EXPECT_EQ(doc.Unsaved(), steps > 0);
    while (doc.Undo())
        --steps;
    EXPECT_EQ(steps, 0);
    EXPECT_EQ(Pattern(store), QString(s.before));
    EXPECT_EQ(SavedBytes(), original);
    EXPECT_FALSE(doc.Unsaved());
    while (doc.Redo()) {
    }
    EXPECT_EQ(Pattern(store), QString(s.after));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Rows, RowSequences, ::testing::Values(
    Sequence{"move one up", "AB.C............", {up({4})}, "ABC.............", {3}},
    Sequence{"the top row stays", "AB.C............", {up({1})}, "AB.C............", {1}},
    Sequence{"a block at the top stays, a row apart moves", "AB.C............", {up({1, 2, 4})},
             "ABC.............", {1, 2, 3}},
    Sequence{"rows apart move each", "A.B.C...........", {up({3, 5})}, "AB.C............", {2, 4}},
    Sequence{"down twice", "AB..............", {down({1}), down({2})}, "B.A.............", {3}},
    Sequence{"a block at the bottom stays", "..............AB", {down({15, 16})},
             "..............AB", {15, 16}},
    Sequence{"down then up is no change", "ABC.............", {down({1, 2}), up({2, 3})},
             "ABC.............", {1, 2}},
    Sequence{"a drop before a row", "ABCD............", {moveTo({3, 4}, 1)}, "CDAB............",
             {1, 2}},
    Sequence{"a drop at the end", "ABCD............", {moveTo({1}, 17)}, "BCD............A", {16}},
    Sequence{"a drop of rows apart", "A.B.C.D.........", {moveTo({1, 5}, 4)},
             ".BAC..D.........", {3, 4}},
    Sequence{"delete", "ABCD............", {del({2, 4})}, "A.C.............", {}},
    Sequence{"insert moves the rows below down", "ABCD............", {insert(2)},
             "A.BCD...........", {}},
    Sequence{"insert drops the last row", "ABC............D", {insert(1)},
             ".ABC............", {}},
    Sequence{"sort keeps empty rows where they are", "D.B.A...C.......", {sort},
             "A.B.C...D.......", {}},
    Sequence{"sort of a sorted table is no change", "AB.C............", {sort},
             "AB.C............", {}},
    Sequence{"cut and paste moves channels, each in its place", "ABCD............",
             {cutPaste({1, 3}, 10)}, ".B.D.....A.C....", {}},
    Sequence{"cut and paste in place changes nothing", "AB.D............",
             {cutOnly({2, 3, 4}), pasteOnly(2, 2)}, "AB.D............", {}},
    Sequence{"copy and paste keeps an empty row empty", "AB.D............",
             {copyPaste({2, 3, 4}, 14)}, "AB.D.........B.D", {}},
    Sequence{"an empty first row of the selection counts", ".B.D............",
             {copyPaste({1, 2}, 5)}, ".B.D.B..........", {}},
    Sequence{"copy and paste overwrites", "ABCD............", {copyPaste({1, 2}, 3)},
             "ABAB............", {}},
    Sequence{"a mix", "ABCDEF..........",
             {up({2}), down({5}), insert(1), moveTo({2}, 8), del({4}), sort, copyPaste({2}, 16)},
             ".AB.CEF........A", {}}));
// clang-format on

TEST_F(RowCommandsTest, CopyIsTheCsvChannelListAtTheChannelNumbers) {
    Open("AB.C............");
    const QString text = rows.Copy({4, 3, 2});
    const QStringList lines = text.split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_TRUE(lines[0].startsWith("Location,Name,Frequency"));
    EXPECT_TRUE(lines[1].startsWith("2,,452.000000,"));
    EXPECT_TRUE(lines[2].startsWith("4,,453.000000,"));
    EXPECT_FALSE(doc.Unsaved());
    // Only the header when no row holds a channel; pasting it does nothing.
    EXPECT_EQ(rows.Copy({3}).count("\r\n"), 1);
    EXPECT_TRUE(rows.Paste(rows.Copy({3}), 5).empty());
    EXPECT_EQ(Pattern(store), QString("AB.C............"));
}

// A spreadsheet copies its cells as tab-separated lines, its own columns among them.
TEST_F(RowCommandsTest, PastesASpreadsheetsCellsWithOtherColumns) {
    Open("A...............");
    const QString cells = "Name\tFrequency\tDuplex\tOffset\tNotes\tPower\r\n"
                          "Repeater\t438.5\t-\t5\tclub\tLow\r\n"
                          "Simplex\t446.00625\t\t\t\t\r\n";
    EXPECT_EQ(rows.Paste(cells, 2), (Rows{2, 3}));
    const auto repeater = store.ReadRow(2);
    ASSERT_TRUE(repeater);
    EXPECT_DOUBLE_EQ(repeater->rx, 438.5);
    EXPECT_DOUBLE_EQ(*repeater->tx, 433.5);
    EXPECT_EQ(repeater->power, Power::Low);
    EXPECT_EQ(store.CellText(3, Col::ColRx), QString("446.00625"));
    EXPECT_EQ(store.CellText(3, Col::ColPower), QString("High"));
    EXPECT_TRUE(doc.Unsaved());
    EXPECT_TRUE(prompter.Log().isEmpty()) << "nothing in use was overwritten";
}

// Pasting over channels in use asks how many it overwrites; No changes nothing.
// Lines beyond the last channel are asked about as the import asks about lines it leaves out.
TEST_F(RowCommandsTest, PasteAsksBeforeItOverwritesOrLeavesLinesOut) {
    Open("ABC.............");
    const QString three = rows.Copy({1, 2, 3});
    prompter.Enqueue(Prompt::kNo);
    EXPECT_TRUE(rows.Paste(three, 2, 1).empty());
    ASSERT_EQ(prompter.Log().size(), 1);
    EXPECT_EQ(prompter.Log()[0].text, ctx.texts().Overwrite.arg(2));
    EXPECT_EQ(prompter.Log()[0].kind, Prompt::kYesNo);
    EXPECT_EQ(Pattern(store), QString("ABC............."));
    EXPECT_FALSE(doc.Unsaved());

    prompter.ClearLog();
    prompter.Enqueue(Prompt::kYes); // the lines left out
    EXPECT_EQ(rows.Paste(three, 15, 1), (Rows{15, 16}));
    ASSERT_EQ(prompter.Log().size(), 1);
    EXPECT_TRUE(
        prompter.Log()[0].text.contains("line 4: it would go to channel 17, beyond the last, 16"))
        << prompter.Log()[0].text.toStdString();
    EXPECT_EQ(Pattern(store), QString("ABC...........AB"));

    // Text that is no channel list is reported and changes nothing.
    prompter.ClearLog();
    EXPECT_TRUE(rows.Paste("hello", 1).empty());
    ASSERT_EQ(prompter.Log().size(), 1);
    EXPECT_TRUE(prompter.Log()[0].text.startsWith(
        "Cannot paste the clipboard: line 1: the header has no column \"Frequency\""))
        << prompter.Log()[0].text.toStdString();
    EXPECT_EQ(Pattern(store), QString("ABC...........AB"));
}

TEST_F(RowCommandsTest, InsertAsksBeforeTheLastChannelDropsOff) {
    Open("A..............B");
    prompter.Enqueue(Prompt::kNo);
    EXPECT_FALSE(rows.Insert(1));
    ASSERT_EQ(prompter.Log().size(), 1);
    EXPECT_EQ(prompter.Log()[0].text, ctx.texts().InsertLast.arg(16));
    EXPECT_EQ(Pattern(store), QString("A..............B"));
    EXPECT_FALSE(doc.Unsaved());
    prompter.Enqueue(Prompt::kYes);
    EXPECT_TRUE(rows.Insert(16));
    EXPECT_EQ(Pattern(store), QString("A..............."));
    // With the last row empty, nothing is asked.
    prompter.ClearLog();
    EXPECT_TRUE(rows.Insert(1));
    EXPECT_TRUE(prompter.Log().isEmpty());
    EXPECT_EQ(Pattern(store), QString(".A.............."));
}

// The rows outside the table, and the same row twice, are left out.
TEST_F(RowCommandsTest, RowsOutsideTheTableAreLeftOut) {
    Open("AB..............");
    EXPECT_EQ(rows.MoveDown({0, 2, 2, 17}), (Rows{3}));
    EXPECT_EQ(Pattern(store), QString("A.B............."));
    rows.Delete({-1, 99});
    EXPECT_TRUE(rows.MoveTo({}, 1).empty());
    EXPECT_FALSE(rows.Insert(17));
    EXPECT_TRUE(rows.Paste(rows.Copy({1}), 17).empty());
    EXPECT_EQ(Pattern(store), QString("A.B............."));
}

} // namespace
