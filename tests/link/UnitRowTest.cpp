// SPDX-License-Identifier: GPL-3.0-or-later
// Rows of numbered units on a virtual line in virtual time: line 2 of each
// radio's message carries its unit, the verify reads back what that radio
// was given, the log names each unit, and a radio that answers with another
// identity than the first is asked about before anything is written to it.

#include "CodeplugBuilder.h"
#include "ScriptedPrompter.h"
#include "TestUtil.h"
#include "VirtualRunner.h"

#include "document/AppContext.h"
#include "image/MemoryMap.h"
#include "image/RecordEncoder.h"
#include "workflow/BackupFiles.h"
#include "workflow/WriteWorkflow.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Kind = RadioResult::Kind;

class UnitRowTest : public ::testing::Test {
  protected:
    UnitRowTest() {
        CodeplugBuilder earlier(ctx);
        earlier.Band("440 - 480MHz").Message("EARLIER", "LINE TWO");
        held = *SimulatedRadio::ImageFromDataFile(earlier.DataFile(), ctx.models());
        CodeplugBuilder next(ctx);
        next.Message("FIRE BRIGADE", "NOT A UNIT");
        next.Channel(3, {438.5, 433.5, "D023N", "67.0", Power::High, Bandwidth::Narrow, YesNo::Yes,
                         YesNo::No, YesNo::Yes});
        written = next.Build();
    }

    /** A row of units on request, backed up, verified and logged. */
    WriteWorkflow::Job job(const QString& unit) const {
        WriteWorkflow::Job j;
        j.models = &ctx.models();
        j.bands = &ctx.bands();
        j.model = written.model;
        j.records =
            RecordEncoder(written, ctx.bands(), RecordEncoder::Target::Radio).WriteRecords();
        j.backup = true;
        j.verify = true;
        j.backups = BackupFiles::AtPath(dir.filePath("old.dat"), true);
        j.logFile = dir.filePath("row.csv");
        j.port = "COM101 (/dev/ttyUSB0)";
        j.shownPort = "COM101";
        j.next = WriteWorkflow::Next::OnRequest;
        j.names = FieldNames::English();
        const Result<UnitLine> line = UnitLine::Make("--unit", unit, 1);
        EXPECT_TRUE(line) << line.error().toStdString();
        j.unit = *line;
        return j;
    }
    /** Plays a row out: radios[i] answers the i-th radio's sessions, none for a null. */
    void run(WriteWorkflow& workflow, const std::vector<SimulatedRadio*>& radios) {
        QObject::connect(&workflow, &WriteWorkflow::radioEnded,
                         [this](const RadioResult& r) { results.push_back(r); });
        QObject::connect(&workflow, &WriteWorkflow::nextRadioWanted, [&, radios] {
            ++offered;
            if (results.size() >= radios.size()) {
                workflow.Finish(); // q: the row ends
                return;
            }
            if (SimulatedRadio* next = radios[results.size()])
                runner.Plug(*next, runner.NowMs(), VirtualRunner::kForever, sessions);
            workflow.NextRadio();
        });
        runner.Plug(*radios[0], 0, VirtualRunner::kForever, sessions);
        workflow.Start();
        runner.RunUntilIdle();
    }
    /** The bytes of line 2 a radio holds: its message's parts 2 and 3. */
    QByteArray line2(const SimulatedRadio& radio) const {
        const MemoryMap map = MemoryMap::ForModel(*written.model);
        return radio.Image().mid(map.Find(RecordKind::Message, 2).radioAddress, kRecordSize) +
               radio.Image().mid(map.Find(RecordKind::Message, 3).radioAddress, kRecordSize);
    }
    static QByteArray stored(const QByteArray& line) {
        return line + QByteArray(2 * kRecordSize - line.size(), '\xFF');
    }
    QStringList logLines() const {
        QStringList lines = QString::fromUtf8(ReadFileBytes(dir.filePath("row.csv"))).split("\r\n");
        lines.removeAll(QString());
        return lines;
    }
    /** Every session of a radio answers with another identity. */
    static SimulatedRadio::Faults otherIdentity() {
        SimulatedRadio::Faults f;
        f.identity = "P8524V11";
        return f;
    }

    QTemporaryDir dir;
    AppContext ctx{dir.path()};
    QByteArray held;
    Codeplug written;
    ScriptedPrompter prompter;
    VirtualRunner runner{ctx.texts()};
    std::vector<RadioResult> results;
    int offered = 0;
    /** The sessions each radio answers before it leaves the line: backup, write, verify. */
    int sessions = 3;
};

// Three units, and between the first and the second a radio that did not
// answer: the units count over the radios written, so it leaves no gap.
TEST_F(UnitRowTest, EachRadioCarriesItsUnitVerifiedAndLogged) {
    SimulatedRadio radios[3];
    for (SimulatedRadio& r : radios)
        r.Image() = held;
    WriteWorkflow workflow(runner, prompter, ctx.texts(), job("UNIT {n:02}"));
    run(workflow, {&radios[0], nullptr, &radios[1], &radios[2]});

    ASSERT_EQ(results.size(), 4u);
    EXPECT_EQ(results[1].kind, Kind::NoAnswer);
    EXPECT_EQ(results[1].unit, "UNIT 02") << "the unit it was to be";
    const char* units[] = {"UNIT 01", "UNIT 02", "UNIT 03"};
    const size_t writtenAt[] = {0, 2, 3};
    for (int i = 0; i < 3; ++i) {
        const RadioResult& r = results[writtenAt[i]];
        // Verified: the radio read back holds every byte its own write sent.
        EXPECT_EQ(r.kind, Kind::Verified) << units[i];
        EXPECT_EQ(r.unit, units[i]);
        EXPECT_EQ(line2(radios[i]), stored(units[i])) << units[i];
    }
    // Line 1 and everything else are the codeplug's.
    const MemoryMap map = MemoryMap::ForModel(*written.model);
    EXPECT_EQ(radios[2].Image().mid(map.Find(RecordKind::Message, 0).radioAddress, 12),
              "FIRE BRIGADE");
    for (const ScriptedPrompter::Asked& asked : prompter.Log())
        EXPECT_NE(asked.kind, int(Prompt::kYesNoDefaultNo)) << "radios of one identity";

    const QStringList log = logLines();
    ASSERT_EQ(log.size(), 5);
    EXPECT_EQ(log[0], "Time,Port,Model,Identity,Backup,Result,Unit");
    EXPECT_TRUE(
        log[1].endsWith(",8524,P8524V10," + dir.filePath("old-001.dat") + ",verified,UNIT 01"))
        << log[1].toStdString();
    EXPECT_TRUE(log[2].endsWith(",,,,failed: no answer,UNIT 02")) << log[2].toStdString();
    EXPECT_TRUE(log[3].endsWith(",verified,UNIT 02")) << log[3].toStdString();
    EXPECT_TRUE(log[4].endsWith(",verified,UNIT 03")) << log[4].toStdString();
    EXPECT_EQ(workflow.WrittenCount(), 3);
}

// The second radio answers with another identity than the first: the row
// asks before it writes it, No the default. No ends the row with nothing
// written to that radio; Yes writes it as the next unit.
struct IdentityCase {
    const char* name;
    int answer;
};

void PrintTo(const IdentityCase& c, std::ostream* os) {
    *os << c.name;
}

class AnotherIdentity : public UnitRowTest, public ::testing::WithParamInterface<IdentityCase> {};

TEST_P(AnotherIdentity, StopsTheRowAndAsks) {
    SimulatedRadio first, other, last;
    for (SimulatedRadio* r : {&first, &other, &last})
        r->Image() = held;
    if (GetParam().answer != 0)
        prompter.Enqueue(GetParam().answer);
    WriteWorkflow workflow(runner, prompter, ctx.texts(), job("Unit {n}"));
    QObject::connect(&workflow, &WriteWorkflow::nextRadioWanted, [&] {
        if (results.size() != 1)
            return;
        // The other radio comes next, with its identity in each of its sessions.
        VirtualRunner::Plugged& plugged =
            runner.Plug(other, runner.NowMs(), VirtualRunner::kForever, 3);
        for (int session = 1; session <= 3; ++session)
            plugged.faultsFor[session] = {otherIdentity(), false};
    });
    run(workflow, {&first, nullptr, &last});

    ASSERT_EQ(prompter.Log().size(), 1);
    const ScriptedPrompter::Asked& asked = prompter.Log()[0];
    EXPECT_EQ(asked.kind, int(Prompt::kYesNoDefaultNo));
    EXPECT_TRUE(asked.text.contains("P8524V11") && asked.text.contains("P8524V10"))
        << asked.text.toStdString();
    ASSERT_GE(results.size(), 2u);
    EXPECT_EQ(results[0].kind, Kind::Verified);
    EXPECT_EQ(line2(first), stored("Unit 1"));
    const QStringList log = logLines();
    if (GetParam().answer == Prompt::kYes) {
        ASSERT_EQ(results.size(), 3u);
        EXPECT_EQ(results[1].kind, Kind::Verified);
        EXPECT_EQ(results[1].identity, "P8524V11");
        EXPECT_EQ(line2(other), stored("Unit 2"));
        EXPECT_EQ(results[2].kind, Kind::Verified);
        EXPECT_EQ(line2(last), stored("Unit 3"));
        EXPECT_EQ(offered, 3);
        return;
    }
    ASSERT_EQ(results.size(), 2u) << "No ends the row";
    EXPECT_EQ(results[1].kind, Kind::OtherIdentity);
    EXPECT_EQ(results[1].Sentence(WorkflowTexts(), "COM101"),
              "The write failed: the radio on COM101 answers as \"P8524V11\", not as the first "
              "radio of the row (\"P8524V10\"), and was not to be written; nothing was written. "
              "The radio's earlier codeplug is kept in " +
                  dir.filePath("old-002.dat") + ".");
    EXPECT_EQ(other.Image(), held) << "nothing written to it";
    EXPECT_EQ(last.Image(), held) << "never reached";
    EXPECT_EQ(offered, 1);
    ASSERT_EQ(log.size(), 3);
    EXPECT_TRUE(log[2].endsWith(",8524,P8524V11," + dir.filePath("old-002.dat") +
                                ",failed: another identity,Unit 2"))
        << log[2].toStdString();
    EXPECT_TRUE(workflow.Ended());
}

INSTANTIATE_TEST_SUITE_P(Answers, AnotherIdentity,
                         ::testing::Values(IdentityCase{"NoByDefault", 0},
                                           IdentityCase{"No", Prompt::kNo},
                                           IdentityCase{"Yes", Prompt::kYes}),
                         [](const auto& info) { return std::string(info.param.name); });

// A text with room for two digits: the row ends before the hundredth unit,
// telling why, with nothing sent to a radio it cannot number.
TEST_F(UnitRowTest, ARowEndsBeforeAUnitItCannotNumber) {
    SimulatedRadio radios[3];
    WriteWorkflow::Job j = job("ABCDEFGHIJKLMNOPQRSTUVWXYZ abc{n}");
    j.unit = *UnitLine::Make("--unit", j.unit->Text(), 98);
    j.backup = false;
    sessions = 2;
    WriteWorkflow workflow(runner, prompter, ctx.texts(), j);
    run(workflow, {&radios[0], &radios[1], &radios[2]});

    ASSERT_EQ(results.size(), 2u) << results.back().Sentence(WorkflowTexts(), "").toStdString();
    EXPECT_EQ(results[0].unit, "ABCDEFGHIJKLMNOPQRSTUVWXYZ abc98");
    EXPECT_EQ(results[1].unit, "ABCDEFGHIJKLMNOPQRSTUVWXYZ abc99");
    EXPECT_EQ(offered, 1) << "no third radio is asked for";
    EXPECT_EQ(workflow.RowEnd(),
              "The row ends before the next radio: --unit \"ABCDEFGHIJKLMNOPQRSTUVWXYZ abc{n}\" "
              "makes line 2 \"ABCDEFGHIJKLMNOPQRSTUVWXYZ abc100\" for unit 100: 33 characters, "
              "more than 32.");
    EXPECT_TRUE(workflow.Ended());
}

// A single write with a unit is that unit: line 2 from the first unit.
TEST_F(UnitRowTest, ASingleRadioIsTheFirstUnit) {
    SimulatedRadio radio;
    radio.Image() = held;
    WriteWorkflow::Job j = job("Car {n:03}");
    j.unit = *UnitLine::Make("--unit", j.unit->Text(), 12);
    j.next = WriteWorkflow::Next::Once;
    WriteWorkflow workflow(runner, prompter, ctx.texts(), j);
    run(workflow, {&radio});
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].kind, Kind::Verified);
    EXPECT_EQ(line2(radio), stored("Car 012"));
    EXPECT_EQ(offered, 0);
}

} // namespace
