// SPDX-License-Identifier: GPL-3.0-or-later
#include "CodeplugBuilder.h"
#include "Fixture.h"
#include "TestUtil.h"
#include "channels/BatchFill.h"
#include "channels/ChannelEditing.h"
#include "format/CodeplugCsv.h"
#include "format/DataFile.h"
#include "model/TMacList.h"

#include <functional>

using Col = ChannelStore::Column;

namespace {

const ChannelValues kRepeater{
    438.5, 433.5, "D023N", "67.0", Power::Low, Bandwidth::Narrow, YesNo::No, YesNo::Yes, YesNo::No};

/** What an operation works on. */
struct Env {
    AppContext& ctx;
    ChannelStore& store;
    CodeplugDocument& doc;
    ScriptedPrompter& prompter;
    QString folder;
};

struct Operation {
    QString name;
    std::function<void(Env&)> run;
};

/** A document opened from a saved file, its history starting there. */
class CodeplugHistoryTest : public CodeplugFixture {
  protected:
    CodeplugHistoryTest() {
        WriteFileBytes(path("saved.dat"),
                       CodeplugBuilder(ctx).Channel(3, kRepeater).Message("HELLO", "").DataFile());
        EXPECT_TRUE(doc.OpenDataFile(path("saved.dat")));
        original = savedBytes();
    }

    /** What a save of the document would write now, at a fixed time. */
    QByteArray savedBytes() const {
        return DataFile::Encode(doc.Capture(), ctx.bands(),
                                QDateTime::fromSecsSinceEpoch(1700000000))
            .bytes;
    }

    QByteArray original;
    Env env{ctx, store, doc, prompter, dir.path()};
};

/** Each change path of the window program, as the window runs it, and its step's name. */
const std::vector<Operation>& operations() {
    static const std::vector<Operation> ops = {
        {"channel 1 RX Frequency",
         [](Env& e) {
             ScriptedPrompter p;
             ChannelEditing::CommitCellText(e.ctx.channels(), e.store, p, 1, Col::ColRx, "455");
         }},
        {"channel 3 TX Power",
         [](Env& e) { ChannelEditing::CommitItem(e.store, 3, Col::ColPower, 1); }},
        {"Batch Channel Edit",
         [](Env& e) {
             ScriptedPrompter p;
             p.Enqueue(Prompt::kYes); // channel 3 is overwritten
             ChannelEditing::BatchRun run;
             run.rxText = run.txText = "451";
             run.stepKhz = "25.0";
             EXPECT_TRUE(ChannelEditing::RunBatch(e.ctx.channels(), e.store, p, run));
         }},
        {"Import CSV",
         [](Env& e) {
             ChannelValues c = kRepeater;
             c.rx = 460.0;
             c.tx = 460.0;
             std::vector<std::optional<ChannelValues>> list(16);
             list[7] = c;
             WriteFileBytes(e.folder + "/list.csv", CodeplugCsv::Write(list));
             EXPECT_TRUE(e.doc.ImportCsvFile(e.folder + "/list.csv").imported);
         }},
        {"Function Setting",
         [](Env& e) { // as the dialog's OK does
             e.ctx.fun().SquelchLevel = 7;
             e.doc.Touch(); // OK counts as a change
         }},
        {"Embedded Message",
         [](Env& e) {
             e.ctx.message().Line2 = "WORLD"; // a change to save, as any other
         }},
        {"Model Information",
         [](Env& e) {
             e.prompter.Enqueue(Prompt::kYes); // ClearData, when there are changes
             e.prompter.Enqueue(Prompt::kNo);  // SaveProgram
             EXPECT_TRUE(
                 e.doc.ApplyModelChoice(*e.ctx.models().FindByCode("7524"), "136 - 174MHz"));
         }},
        {"Read From Radio",
         [](Env& e) { e.doc.ApplyRead(CodeplugBuilder(e.ctx).Channel(16, kRepeater).Build()); }},
    };
    return ops;
}

// Every change path one after another, each a step of its own name; undoing
// them all gives back the saved bytes and leaves nothing to save; redoing them all gives
// back what they made.
TEST_F(CodeplugHistoryTest, EachChangeIsAStepThatUndoesAndRedoes) {
    std::vector<DocumentState> states{doc.State()};
    for (const Operation& op : operations()) {
        op.run(env);
        EXPECT_TRUE(doc.Checkpoint(op.name)) << op.name.toStdString();
        EXPECT_EQ(doc.History().UndoName(), op.name);
        states.push_back(doc.State());
    }
    for (size_t i = operations().size(); i-- > 0;) {
        ASSERT_TRUE(doc.Undo());
        EXPECT_TRUE(doc.State() == states[i]) << "undo of " << operations()[i].name.toStdString();
        EXPECT_EQ(doc.History().RedoName(), operations()[i].name);
        EXPECT_EQ(doc.Unsaved(), i > 0);
    }
    EXPECT_FALSE(doc.Undo());
    EXPECT_EQ(savedBytes(), original);
    EXPECT_EQ(store.CellText(3, Col::ColEncode), QString("67.0"));
    for (size_t i = 0; i < operations().size(); ++i)
        ASSERT_TRUE(doc.Redo());
    EXPECT_FALSE(doc.Redo());
    EXPECT_TRUE(doc.State() == states.back());
    EXPECT_EQ(store.RowCount(), ctx.all().ChannelCount);
}

// Each change alone and its undo, from the opened file: the saved bytes come back.
TEST_F(CodeplugHistoryTest, UndoingOneChangeGivesBackTheSavedBytes) {
    for (const Operation& op : operations()) {
        ASSERT_TRUE(doc.OpenDataFile(path("saved.dat")));
        op.run(env);
        doc.Checkpoint(op.name);
        EXPECT_NE(savedBytes(), original) << op.name.toStdString();
        EXPECT_TRUE(doc.Unsaved() || op.name == "Model Information") << op.name.toStdString();
        doc.Undo();
        EXPECT_FALSE(doc.Unsaved()) << op.name.toStdString();
        EXPECT_EQ(savedBytes(), original) << op.name.toStdString();
    }
}

TEST_F(CodeplugHistoryTest, UnsavedFollowsTheSavedState) {
    ScriptedPrompter p;
    // A command that changed nothing is no step.
    EXPECT_FALSE(doc.Checkpoint("Function Setting"));
    ChannelEditing::CommitCellText(ctx.channels(), store, p, 1, Col::ColRx, "455");
    doc.Checkpoint("one");
    ASSERT_TRUE(doc.SaveDataFile()); // saved with channel 1
    ChannelEditing::CommitCellText(ctx.channels(), store, p, 2, Col::ColRx, "456");
    doc.Checkpoint("two");
    doc.Undo();
    EXPECT_FALSE(doc.Unsaved()) << "back at what was saved";
    doc.Undo();
    EXPECT_TRUE(doc.Unsaved()) << "the file holds channel 1";
    doc.Redo();
    EXPECT_FALSE(doc.Unsaved());
    // A new step drops the redo; the saved state stays reachable behind it.
    ChannelEditing::CommitCellText(ctx.channels(), store, p, 4, Col::ColRx, "457");
    doc.Checkpoint("three");
    EXPECT_FALSE(doc.History().CanRedo());
    EXPECT_EQ(doc.History().UndoName(), QString("three"));
    doc.Undo();
    EXPECT_FALSE(doc.Unsaved());
    // Once the saved state is undone and another step taken, nothing reaches it.
    doc.Undo();
    ChannelEditing::CommitCellText(ctx.channels(), store, p, 5, Col::ColRx, "458");
    doc.Checkpoint("four");
    doc.Undo();
    EXPECT_TRUE(doc.Unsaved());
}

TEST_F(CodeplugHistoryTest, NewAndOpenClearTheHistory) {
    ScriptedPrompter p;
    ChannelEditing::CommitCellText(ctx.channels(), store, p, 1, Col::ColRx, "455");
    doc.Checkpoint("one");
    doc.ResetHistory();
    ASSERT_TRUE(doc.NewCodeplug());
    EXPECT_FALSE(doc.History().CanUndo());
    ChannelEditing::CommitCellText(ctx.channels(), store, p, 1, Col::ColRx, "455");
    doc.Checkpoint("one");
    doc.ResetHistory();
    ASSERT_TRUE(doc.OpenDataFile(path("saved.dat")));
    EXPECT_FALSE(doc.History().CanUndo());
    EXPECT_FALSE(doc.History().CanRedo());
}

// A step that took the codeplug from its file (Read From Radio, Model
// Information) gives the file back with it, unchanged, so Save writes there
// again; redone, the codeplug is of no file. A step that kept the file leaves
// it where the codeplug was saved since.
TEST_F(CodeplugHistoryTest, UndoGivesBackTheFileAStepTookTheCodeplugFrom) {
    for (const Operation& op : operations()) {
        if (op.name != "Read From Radio" && op.name != "Model Information")
            continue;
        ASSERT_TRUE(doc.OpenDataFile(path("saved.dat")));
        op.run(env);
        doc.Checkpoint(op.name);
        EXPECT_EQ(doc.FileName(), QString()) << op.name.toStdString();
        ASSERT_TRUE(doc.Undo());
        EXPECT_EQ(doc.FileName(), path("saved.dat")) << op.name.toStdString();
        EXPECT_FALSE(doc.Unsaved()) << op.name.toStdString();
        ASSERT_TRUE(doc.Redo());
        EXPECT_EQ(doc.FileName(), QString()) << op.name.toStdString();
        EXPECT_TRUE(doc.Unsaved()) << op.name.toStdString();
    }

    ScriptedPrompter p;
    ASSERT_TRUE(doc.OpenDataFile(path("saved.dat")));
    ChannelEditing::CommitCellText(ctx.channels(), store, p, 1, Col::ColRx, "455");
    doc.Checkpoint("one");
    doc.SetFileName(path("other.dat"));
    ASSERT_TRUE(doc.SaveDataFile());
    ASSERT_TRUE(doc.Undo());
    EXPECT_EQ(doc.FileName(), path("other.dat"));
    EXPECT_TRUE(doc.Unsaved()) << "other.dat holds channel 1";
    ASSERT_TRUE(doc.Redo());
    EXPECT_EQ(doc.FileName(), path("other.dat"));
    EXPECT_FALSE(doc.Unsaved());
}

// A language change is no step, and an undo shows the rows in the language in use.
TEST_F(CodeplugHistoryTest, StatesCompareWhateverTheLanguage) {
    ChannelEditing::CommitItem(store, 3, Col::ColPower, 1);
    doc.Checkpoint("power");
    store.RelabelCells("无", {"低", "高"}, {"宽", "窄"}, {"是", "否"});
    EXPECT_FALSE(doc.Checkpoint("Language File Setup"));
    doc.Undo();
    EXPECT_EQ(store.CellText(3, Col::ColPower), QString("低"));
    EXPECT_EQ(store.CellValue(3, Col::ColPower), QString("0"));
    EXPECT_EQ(store.CellText(3, Col::ColEncode), QString("67.0"));
    EXPECT_EQ(store.CellText(1, Col::ColPower), QString());
}

} // namespace
