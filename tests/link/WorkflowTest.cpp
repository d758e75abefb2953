// SPDX-License-Identifier: GPL-3.0-or-later
// Writing radios, the workflow both programs share, on a virtual line in
// virtual time: backup, write and verify of one radio, the fault table at each
// step, rows of radios, signals, and what the backups and the log keep.

#include "CodeplugBuilder.h"
#include "FaultCases.h"
#include "ScriptedPrompter.h"
#include "TestUtil.h"
#include "VirtualRunner.h"

#include "channels/ChannelStore.h"
#include "document/AppContext.h"
#include "document/CodeplugDocument.h"
#include "format/DataFile.h"
#include "image/RecordEncoder.h"
#include "model/TMacList.h"
#include "workflow/BackupFiles.h"
#include "workflow/ProgrammedLog.h"
#include "workflow/WriteWorkflow.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

namespace {

using Kind = RadioResult::Kind;
using Step = RadioResult::Step;

class WorkflowTest : public ::testing::Test {
  protected:
    WorkflowTest() {
        CodeplugBuilder earlier(ctx);
        earlier.Band("440 - 480MHz").Message("EARLIER", "");
        for (int i = 1; i <= 16; i += 5)
            earlier.Channel(i, {446.00625 + i * 0.0125,
                                {},
                                "88.5",
                                "",
                                Power::Low,
                                Bandwidth::Narrow,
                                YesNo::Yes,
                                YesNo::No,
                                YesNo::Yes});
        radioHeld = imageOf(earlier);
        CodeplugBuilder next(ctx);
        next.Channel(3, {438.5, 433.5, "D023N", "67.0", Power::High, Bandwidth::Narrow, YesNo::Yes,
                         YesNo::No, YesNo::Yes});
        next.Settings().SquelchLevel = 7;
        written = next.Build();
    }

    QByteArray imageOf(const CodeplugBuilder& build) {
        return *SimulatedRadio::ImageFromDataFile(build.DataFile(), ctx.models());
    }
    /** The image a radio holds after the codeplug to write went into radio image. */
    QByteArray afterWrite(QByteArray image) const {
        for (const auto& [entry, record] : records())
            image.replace(entry.radioAddress, kRecordSize,
                          QByteArray(reinterpret_cast<const char*>(record.data()), kRecordSize));
        return image;
    }
    WriteWorkflow::Records records() const {
        return RecordEncoder(written, ctx.bands(), RecordEncoder::Target::Radio).WriteRecords();
    }

    /** A safe write, as both programs start one by default, with a log and a trace. */
    WriteWorkflow::Job job(WriteWorkflow::Next next = WriteWorkflow::Next::Once) const {
        WriteWorkflow::Job j;
        j.models = &ctx.models();
        j.bands = &ctx.bands();
        j.model = written.model;
        j.records = records();
        j.backup = true;
        j.verify = true;
        j.backups = BackupFiles::AtPath(path("old.dat"), next != WriteWorkflow::Next::Once);
        j.logFile = path("row.csv");
        j.traceFile = path("trace.txt");
        j.port = "COM101 (/dev/ttyUSB0)";
        j.shownPort = "COM101";
        j.next = next;
        j.names = FieldNames::English();
        return j;
    }

    /** Runs a workflow to its end (or the limit), keeping each radio's result. */
    void run(WriteWorkflow& workflow, long long limitMs = VirtualRunner::kForever) {
        QObject::connect(&workflow, &WriteWorkflow::radioEnded,
                         [this](const RadioResult& r) { results.push_back(r); });
        workflow.Start();
        runner.RunUntilIdle(limitMs);
    }

    QStringList logLines() const {
        QStringList lines = QString::fromUtf8(ReadFileBytes(path("row.csv"))).split("\r\n");
        lines.removeAll(QString());
        return lines;
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    bool asked(const QString& text, int kind) const {
        for (const auto& a : prompter.Log())
            if (a.text == text && a.kind == kind)
                return true;
        return false;
    }
    /** The write commands ("W" and "Y" blocks) the sessions sent. */
    int blocksSent() const {
        const QByteArray& all = runner.AllSent();
        int n = 0;
        for (qsizetype i = 0; i + 3 < all.size(); ++i)
            if ((all[i] == 'W' || all[i] == 'Y') && all[i + 3] == 8)
                ++n;
        return n;
    }

    QTemporaryDir dir;
    AppContext ctx{dir.path()};
    QByteArray radioHeld;
    Codeplug written;
    ScriptedPrompter prompter;
    VirtualRunner runner{ctx.texts()};
    std::vector<RadioResult> results;
};

TEST_F(WorkflowTest, AGoodRadioIsBackedUpWrittenVerifiedLoggedAndTraced) {
    SimulatedRadio radio("8524");
    radio.Image() = radioHeld;
    runner.Plug(radio);
    WriteWorkflow workflow(runner, prompter, ctx.texts(), job());
    run(workflow);

    ASSERT_EQ(results.size(), 1u);
    const RadioResult& r = results[0];
    EXPECT_EQ(r.kind, Kind::Verified);
    EXPECT_EQ(r.identity, "P8524V10");
    EXPECT_EQ(r.backupFile, path("old.dat"));
    EXPECT_EQ(r.Sentence(WorkflowTexts(), "COM101"),
              "The radio on COM101 was written and verified. The radio's earlier codeplug is kept "
              "in " +
                  path("old.dat") + ".");
    EXPECT_EQ(radio.Image(), afterWrite(radioHeld));
    // The backup holds the radio's records as it gave them.
    const auto kept = DataFile::Read(path("old.dat"), ctx.models(), ctx.bands());
    ASSERT_TRUE(kept);
    for (const auto& [entry, record] : kept->records) {
        if (entry.kind != RecordKind::Header && entry.radioAddress > 0) {
            EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(record.data()), kRecordSize),
                      radioHeld.mid(entry.radioAddress, kRecordSize));
        }
    }
    EXPECT_EQ(kept->codeplug.message.Line1.trimmed(), "EARLIER");
    // Neither ReadOk nor WriteOk: the write tells its own end.
    EXPECT_TRUE(prompter.Log().isEmpty());
    const QStringList log = logLines();
    ASSERT_EQ(log.size(), 2);
    EXPECT_EQ(log[0], "Time,Port,Model,Identity,Backup,Result");
    EXPECT_TRUE(
        log[1].endsWith(",COM101 (/dev/ttyUSB0),8524,P8524V10," + path("old.dat") + ",verified"))
        << log[1].toStdString();
    const QString trace = QString::fromUtf8(ReadFileBytes(path("trace.txt")));
    const qsizetype backup = trace.indexOf("== read session on COM101: the backup ==");
    const qsizetype write = trace.indexOf("== write session on COM101 ==");
    const qsizetype verify = trace.indexOf("== read session on COM101: the verify ==");
    EXPECT_TRUE(backup >= 0 && backup < write && write < verify) << trace.left(300).toStdString();
    EXPECT_TRUE(trace.contains("not shown: the write tells its own end"));
    EXPECT_TRUE(workflow.Ended());
}

// The fault table, each fault in the one step whose session it strikes: the
// backup and the verify for a read's faults, the write for a write's. A
// failed backup writes nothing; a failed write says whether the radio may
// hold part of the codeplug; a failed verify says the write may have
// succeeded. Each ends with its own prompt, once, and every result is logged.
struct StepFault {
    Fault fault;
    Step step;
};

void PrintTo(const StepFault& c, std::ostream* os) {
    *os << c.fault.name
        << (c.step == Step::Backup  ? " in the backup"
            : c.step == Step::Write ? " in the write"
                                    : " in the verify");
}

std::vector<StepFault> stepFaults() {
    std::vector<StepFault> cases;
    for (const Fault& f : kFaults) {
        if (f.read) {
            cases.push_back({f, Step::Backup});
            cases.push_back({f, Step::Verify});
        } else {
            cases.push_back({f, Step::Write});
        }
    }
    return cases;
}

class FaultAtEachStep : public WorkflowTest, public ::testing::WithParamInterface<StepFault> {};

TEST_P(FaultAtEachStep, EndsTheRadioAsItShould) {
    const Fault& f = GetParam().fault;
    const Step step = GetParam().step;
    SimulatedRadio radio("8524");
    radio.Image() = radioHeld;
    const int session = step == Step::Backup ? 1 : step == Step::Write ? 2 : 3;
    runner.Plug(radio).faultsFor[session] = {SimulatedFaults(f), f.replugs()};
    WriteWorkflow workflow(runner, prompter, ctx.texts(), job());
    run(workflow);

    ASSERT_EQ(results.size(), 1u);
    const RadioResult& r = results[0];
    const QString sentence = r.Sentence(WorkflowTexts(), "COM101");
    if (!f.failed()) {
        EXPECT_EQ(r.kind, Kind::Verified) << sentence.toStdString();
        EXPECT_EQ(radio.Image(), afterWrite(radioHeld));
    } else if (step == Step::Backup) {
        EXPECT_FALSE(r.Written());
        EXPECT_TRUE(r.kind == Kind::BackupFailed || r.kind == Kind::NoAnswer ||
                    r.kind == Kind::OtherModel)
            << sentence.toStdString();
        EXPECT_TRUE(sentence.endsWith("nothing was written.")) << sentence.toStdString();
        EXPECT_EQ(blocksSent(), 0);
        EXPECT_EQ(radio.Image(), radioHeld);
        EXPECT_TRUE(r.backupFile.isEmpty());
    } else if (step == Step::Write) {
        EXPECT_TRUE(r.kind == Kind::WriteFailed || r.kind == Kind::NoAnswer ||
                    r.kind == Kind::OtherModel)
            << sentence.toStdString();
        EXPECT_EQ(r.partial, blocksSent() > 0) << sentence.toStdString();
        EXPECT_EQ(sentence.contains("the radio may hold part of the new codeplug; write it again"),
                  r.partial)
            << sentence.toStdString();
        EXPECT_EQ(runner.SessionsRun(), 2) << "no verify after a failed write";
    } else {
        EXPECT_EQ(r.kind, Kind::NotVerified) << sentence.toStdString();
        EXPECT_TRUE(sentence.startsWith("The write may have succeeded, but it could not be "
                                        "verified: "))
            << sentence.toStdString();
        EXPECT_EQ(radio.Image(), afterWrite(radioHeld));
    }
    if (f.failed() && QByteArray(f.message) == "LPortError") {
        // The port cannot be opened again after the cut: the result says so.
        EXPECT_TRUE(r.trouble.contains("could not be opened again")) << r.trouble.toStdString();
    } else if (f.failed()) {
        const QString text = KeyText(ctx.texts(), f.message);
        int shown = 0;
        for (const auto& a : prompter.Log())
            shown += a.text == text ? 1 : 0;
        EXPECT_EQ(shown, 1) << "its prompt, once";
        EXPECT_TRUE(asked(text, f.kind));
    }
    const QStringList log = logLines();
    ASSERT_EQ(log.size(), 2);
    EXPECT_TRUE(log[1].endsWith("," + r.Word(WorkflowTexts()))) << log[1].toStdString();
    EXPECT_EQ(log[1].section(',', 4, 4), r.backupFile);
}

INSTANTIATE_TEST_SUITE_P(Radios, FaultAtEachStep, ::testing::ValuesIn(stepFaults()),
                         [](const auto& info) {
                             const Step s = info.param.step;
                             return std::string(info.param.fault.name) +
                                    (s == Step::Backup  ? "_in_backup"
                                     : s == Step::Write ? "_in_write"
                                                        : "_in_verify");
                         });

// The verify compares bytes: a radio that stores FE where FF was written
// (no tone, no TX, an unused channel), which reads as the same field, is found
// all the same, by the record's address and bytes; a field that reads
// otherwise is named.
TEST_F(WorkflowTest, TheVerifyComparesBytesNotFields) {
    const MemoryMap map = MemoryMap::ForModel(*written.model);
    const int channel2 = map.Find(RecordKind::Channel, 2).radioAddress;
    const int channel3 = map.Find(RecordKind::Channel, 3).radioAddress;
    const int channel9 = map.Find(RecordKind::Channel, 9).radioAddress;
    const auto at = [](int address) {
        return QStringLiteral("0x%1")
            .arg(address, 4, 16, QLatin1Char('0'))
            .toUpper()
            .replace("0X", "0x");
    };
    const struct {
        const char* what;
        int address; // the byte the radio stores with its lowest bit flipped
        QString says;
    } cases[] = {
        {"no tone", channel2 + 8, "record at " + at(channel2 + 8) + ": radio FE, written FF"},
        {"no TX", channel2 + 4, "record at " + at(channel2 + 4) + ": radio FE, written FF"},
        {"an unused channel", channel9, "record at " + at(channel9) + ": radio FE, written FF"},
        {"a frequency", channel3, "channel 3 RX Frequency: 438.50000 -> 438.50001"},
    };
    written.channels[1] = ChannelValues{
        440.0, std::nullopt, "", "", Power::High, Bandwidth::Wide, YesNo::No, YesNo::No, YesNo::No};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<RadioResult> got;
        SimulatedRadio radio("8524");
        VirtualRunner line(ctx.texts());
        SimulatedRadio::Faults wrongly;
        wrongly.storeWronglyAt = c.address;
        line.Plug(radio).faultsFor[1] = {wrongly, false};
        WriteWorkflow::Job j = job();
        j.backup = false;
        j.logFile.clear();
        j.traceFile.clear();
        WriteWorkflow workflow(line, prompter, ctx.texts(), j);
        QObject::connect(&workflow, &WriteWorkflow::radioEnded,
                         [&got](const RadioResult& r) { got.push_back(r); });
        workflow.Start();
        line.RunUntilIdle();
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].kind, Kind::Differs);
        EXPECT_EQ(got[0].differences, QStringList{c.says});
    }
}

// A row of three radios written as each comes: the next is plugged in a
// while after the one before has left; the second stores a block wrongly.
TEST_F(WorkflowTest, ARowWritesEachRadioOnceAndCountsWhatFailedApart) {
    SimulatedRadio radios[3] = {SimulatedRadio("8524"), SimulatedRadio("8524"),
                                SimulatedRadio("8524")};
    for (SimulatedRadio& radio : radios)
        radio.Image() = radioHeld;
    const int channel3 =
        MemoryMap::ForModel(*written.model).Find(RecordKind::Channel, 3).radioAddress;
    runner.Plug(radios[0], 0, VirtualRunner::kForever, 3);
    WriteWorkflow workflow(runner, prompter, ctx.texts(), job(WriteWorkflow::Next::Automatic));
    int waits = 0;
    QObject::connect(&workflow, &WriteWorkflow::waitingForRadio, [&] {
        // The next radio is connected 20 s after the line was seen free.
        if (++waits < 2 || waits > 3)
            return;
        VirtualRunner::Plugged& next =
            runner.Plug(radios[waits - 1], runner.NowMs() + 20000, VirtualRunner::kForever, 3);
        if (waits == 2) {
            SimulatedRadio::Faults wrongly;
            wrongly.storeWronglyAt = channel3;
            next.faultsFor[2] = {wrongly, false};
        }
    });
    QObject::connect(&workflow, &WriteWorkflow::waitingForRadio, [&] {
        if (waits == 4)
            workflow.Stop(); // Ctrl+C while the row waits for a fourth radio
    });
    run(workflow);

    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[0].kind, Kind::Verified);
    EXPECT_EQ(results[1].kind, Kind::Differs);
    EXPECT_EQ(results[2].kind, Kind::Verified);
    EXPECT_EQ(workflow.WrittenCount(), 2);
    EXPECT_EQ(workflow.FailedCount(), 1);
    EXPECT_EQ(blocksSent(), 3 * 48) << "each radio written once";
    EXPECT_GE(workflow.WaitedMs(), 2 * 20000);
    const QStringList log = logLines();
    ASSERT_EQ(log.size(), 4);
    EXPECT_TRUE(log[1].endsWith("P8524V10," + path("old-001.dat") + ",verified"))
        << log[1].toStdString();
    EXPECT_TRUE(log[2].endsWith("P8524V10," + path("old-002.dat") + ",differs: 1 field"))
        << log[2].toStdString();
    EXPECT_TRUE(log[3].endsWith("P8524V10," + path("old-003.dat") + ",verified"))
        << log[3].toStdString();
    for (const char* backup : {"old-001.dat", "old-002.dat", "old-003.dat"})
        EXPECT_TRUE(QFileInfo::exists(path(backup))) << backup;
    EXPECT_TRUE(workflow.Ended());
}

// A radio left on the cable is written once, however long it stays: probes
// that end their sessions as the protocol ends one find it there, and it
// counts as gone only once several have gone unanswered.
TEST_F(WorkflowTest, ARadioLeftOnTheLineIsWrittenOnce) {
    SimulatedRadio radio("8524");
    radio.Image() = radioHeld;
    runner.Plug(radio, 0, 15 * 60 * 1000); // taken off after 15 minutes
    WriteWorkflow workflow(runner, prompter, ctx.texts(), job(WriteWorkflow::Next::Automatic));
    int stillThere = 0;
    QObject::connect(&workflow, &WriteWorkflow::radioStillThere, [&] { ++stillThere; });
    int waits = 0;
    QObject::connect(&workflow, &WriteWorkflow::waitingForRadio, [&] { ++waits; });
    runner.At(20 * 60 * 1000, [&] { workflow.Stop(); });
    run(workflow);

    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].kind, Kind::Verified);
    EXPECT_EQ(blocksSent(), 48) << "written once";
    EXPECT_EQ(stillThere, 1);
    EXPECT_EQ(waits, 2) << "the line was free only once the radio was taken off";
    EXPECT_EQ(logLines().size(), 2);
    // Each probe ended its session with "E".
    const QByteArray sent = runner.AllSent();
    EXPECT_GT(sent.count("PROGRAM"), 100);
    EXPECT_TRUE(workflow.Ended());
}

// A row on request: a good radio, then none that answers, one of another
// model answered No, then a good one; each has its own sessions, identity and
// result, and only the good ones count as written.
TEST_F(WorkflowTest, EachRadioOfARowHasItsOwnSessionsAndResult) {
    SimulatedRadio first("8524"), other("7524"), last("8524");
    for (SimulatedRadio* r : {&first, &other, &last})
        r->Image() = radioHeld;
    WriteWorkflow::Job j = job(WriteWorkflow::Next::OnRequest);
    j.backup = false;
    WriteWorkflow workflow(runner, prompter, ctx.texts(), j);
    runner.Plug(first, 0, VirtualRunner::kForever, 2); // the write and the verify, then gone
    QObject::connect(&workflow, &WriteWorkflow::nextRadioWanted, [&] {
        switch (results.size()) {
        case 1:
            break; // nobody is connected
        case 2:
            runner.Plug(other, runner.NowMs(), VirtualRunner::kForever, 1);
            break;
        case 3:
            runner.Plug(last, runner.NowMs());
            break;
        default:
            workflow.Finish(); // q: the row ends
            return;
        }
        workflow.NextRadio();
    });
    run(workflow);

    ASSERT_EQ(results.size(), 4u);
    EXPECT_EQ(results[0].kind, Kind::Verified);
    EXPECT_EQ(results[1].kind, Kind::NoAnswer);
    EXPECT_EQ(results[1].identity, "") << "not the radio before";
    EXPECT_EQ(results[2].kind, Kind::OtherModel);
    EXPECT_EQ(results[2].identity, "P7524V10");
    EXPECT_EQ(results[3].kind, Kind::Verified);
    EXPECT_EQ(results[3].identity, "P8524V10");
    EXPECT_EQ(other.Image(), radioHeld) << "No writes nothing";
    EXPECT_EQ(workflow.WrittenCount(), 2);
    EXPECT_EQ(workflow.FailedCount(), 2);
    const QStringList log = logLines();
    ASSERT_EQ(log.size(), 5);
    EXPECT_TRUE(log[2].endsWith(",COM101 (/dev/ttyUSB0),,,,failed: no answer"))
        << log[2].toStdString();
    EXPECT_TRUE(log[3].endsWith(",7524,P7524V10,,failed: another model")) << log[3].toStdString();
    EXPECT_TRUE(log[4].endsWith(",8524,P8524V10,,verified")) << log[4].toStdString();
}

// Ctrl+C, a signal, a closed dialog, at any moment of a radio: the radio is
// told as stopped, logged and traced; in the write, that it may hold part of
// the codeplug.
TEST_F(WorkflowTest, AStopAtEachStepIsLoggedAndTracedFirst) {
    enum class When { StepStarts, BackupKept };
    const struct {
        const char* what;
        When when;
        Step at; // the step whose start (or backup) sets the moment
        long long afterMs;
        Step step; // the step the result names
        bool partial;
    } cases[] = {
        {"during the backup", When::StepStarts, Step::Backup, 800, Step::Backup, false},
        {"between the backup and the write", When::BackupKept, Step::Backup, 500, Step::Write,
         false},
        {"during the write", When::StepStarts, Step::Write, 1500, Step::Write, true},
        {"during the verify", When::StepStarts, Step::Verify, 800, Step::Verify, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder;
        std::vector<RadioResult> got;
        SimulatedRadio radio("8524");
        radio.Image() = radioHeld;
        VirtualRunner line(ctx.texts());
        line.Plug(radio);
        WriteWorkflow::Job j = job();
        j.logFile = folder.filePath("log.csv");
        j.traceFile = folder.filePath("trace.txt");
        j.backups = BackupFiles::AtPath(folder.filePath("old.dat"), false);
        WriteWorkflow workflow(line, prompter, ctx.texts(), j);
        const auto stopSoon = [&] { line.At(line.NowMs() + c.afterMs, [&] { workflow.Stop(); }); };
        QObject::connect(&workflow, &WriteWorkflow::stepStarted, [&](Step step, int) {
            if (c.when == When::StepStarts && step == c.at)
                stopSoon();
        });
        QObject::connect(&workflow, &WriteWorkflow::backupKept, [&](const QString&) {
            if (c.when == When::BackupKept)
                stopSoon();
        });
        QObject::connect(&workflow, &WriteWorkflow::radioEnded, [&](const RadioResult& r) {
            got.push_back(r);
            // Before anyone hears of it, the log and the trace have it.
            EXPECT_TRUE(
                QString::fromUtf8(ReadFileBytes(j.logFile)).contains(r.Word(WorkflowTexts())));
            const QByteArray trace = ReadFileBytes(j.traceFile);
            EXPECT_EQ(trace.contains("end       cancelled"), c.when == When::StepStarts);
        });
        workflow.Start();
        line.RunUntilIdle();
        ASSERT_EQ(got.size(), 1u);
        EXPECT_EQ(got[0].kind, Kind::Interrupted);
        EXPECT_EQ(got[0].step, c.step);
        EXPECT_EQ(got[0].partial, c.partial);
        const QString sentence = got[0].Sentence(WorkflowTexts(), "COM101");
        EXPECT_EQ(sentence.contains("the radio may hold part of the new codeplug; write it again"),
                  c.partial)
            << sentence.toStdString();
        EXPECT_TRUE(workflow.Ended());
    }
}

// A row keeps the sessions of the radio at hand in memory, no more: the
// earlier radios' are in the trace.
TEST_F(WorkflowTest, MemoryStaysFlatOverARowOfAHundredRadios) {
    SimulatedRadio radio("8524");
    runner.Plug(radio);
    WriteWorkflow::Job j = job(WriteWorkflow::Next::OnRequest);
    j.backup = false;
    WriteWorkflow workflow(runner, prompter, ctx.texts(), j);
    std::vector<qsizetype> kept;
    QObject::connect(&workflow, &WriteWorkflow::nextRadioWanted, [&] {
        kept.push_back(workflow.Log().Lines().size());
        if (kept.size() < 100)
            workflow.NextRadio();
        else
            workflow.Finish();
    });
    run(workflow);
    ASSERT_EQ(kept.size(), 100u);
    EXPECT_EQ(*std::max_element(kept.begin(), kept.end()), kept.front());
    EXPECT_EQ(workflow.WrittenCount(), 100);
    const QString trace = QString::fromUtf8(ReadFileBytes(path("trace.txt")));
    EXPECT_EQ(trace.count("== write session on COM101 =="), 100);
    EXPECT_EQ(logLines().size(), 101);
}

// The log names only a backup this radio made: an earlier row's backup is
// never cited for a radio whose backup failed, and the numbers go on.
TEST_F(WorkflowTest, TheLogNamesOnlyABackupThisRadioMade) {
    WriteFileBytes(path("old-001.dat"), "an earlier row's");
    SimulatedRadio silent("8524"), good("8524");
    good.Image() = radioHeld;
    SimulatedRadio::Faults quiet;
    quiet.silentAfter = 3;
    runner.Plug(silent, 0, VirtualRunner::kForever, 1).faultsFor[1] = {quiet, false};
    WriteWorkflow workflow(runner, prompter, ctx.texts(), job(WriteWorkflow::Next::OnRequest));
    QObject::connect(&workflow, &WriteWorkflow::nextRadioWanted, [&] {
        if (results.size() == 1) {
            runner.Plug(good, runner.NowMs());
            workflow.NextRadio();
        } else {
            workflow.Finish();
        }
    });
    run(workflow);
    ASSERT_EQ(results.size(), 2u);
    EXPECT_EQ(results[0].kind, Kind::BackupFailed);
    EXPECT_EQ(results[0].backupFile, "");
    EXPECT_EQ(results[1].backupFile, path("old-002.dat"));
    const QStringList log = logLines();
    ASSERT_EQ(log.size(), 3);
    EXPECT_TRUE(log[1].endsWith(",P8524V10,,failed: the backup")) << log[1].toStdString();
    EXPECT_EQ(ReadFileBytes(path("old-001.dat")), "an earlier row's");
}

// A blank radio's backup, written back, gives it its bytes again: the blank
// band and settings that no window shows are not replaced by others.
TEST_F(WorkflowTest, ABackupWrittenBackGivesTheRadioItsBytesAgain) {
    SimulatedRadio blank("8524");
    const QByteArray before = blank.Image();
    runner.Plug(blank);
    WriteWorkflow::Job j = job();
    j.verify = false;
    WriteWorkflow backup(runner, prompter, ctx.texts(), j);
    run(backup);
    ASSERT_EQ(results.size(), 1u);
    ASSERT_EQ(results[0].backupFile, path("old.dat"));

    // The backup opened as a data file, as qx7-cli write and the window open it.
    ChannelStore store;
    CodeplugDocument doc(ctx, store, prompter);
    ASSERT_TRUE(doc.OpenDataFile(path("old.dat")));
    SimulatedRadio other("8524");
    other.Image().fill('\x42');
    VirtualRunner line(ctx.texts());
    line.Plug(other);
    WriteWorkflow::Job back = job();
    back.records = doc.RadioRecords();
    back.model = ctx.all().CurrentModel;
    back.backup = false;
    back.logFile.clear();
    back.traceFile.clear();
    std::vector<RadioResult> got;
    WriteWorkflow write(line, prompter, ctx.texts(), back);
    QObject::connect(&write, &WriteWorkflow::radioEnded,
                     [&got](const RadioResult& r) { got.push_back(r); });
    write.Start();
    line.RunUntilIdle();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].kind, Kind::Verified);
    for (const auto& [entry, record] : back.records)
        EXPECT_EQ(other.Image().mid(entry.radioAddress, kRecordSize),
                  before.mid(entry.radioAddress, kRecordSize))
            << "record at " << entry.radioAddress;
}

// A radio written whose line cannot be logged: the workflow says the radio was
// written and what could not be, and the row ends there.
TEST_F(WorkflowTest, ARadioWrittenButNotLoggedEndsTheRow) {
    SimulatedRadio radio("8524");
    runner.Plug(radio);
    WriteWorkflow::Job j = job(WriteWorkflow::Next::OnRequest);
    j.backup = false;
    j.logFile = path("gone/row.csv");
    WriteWorkflow workflow(runner, prompter, ctx.texts(), j);
    int offered = 0;
    QObject::connect(&workflow, &WriteWorkflow::nextRadioWanted, [&] { ++offered; });
    QObject::connect(&workflow, &WriteWorkflow::stepStarted, [&](Step step, int) {
        if (step == Step::Verify)
            WriteFileBytes(path("gone"), "a file where the log's folder was to be");
    });
    run(workflow);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].kind, Kind::Verified);
    EXPECT_EQ(workflow.WrittenCount(), 1);
    EXPECT_TRUE(workflow.OutputTrouble().startsWith("The radio could not be logged: Cannot log to"))
        << workflow.OutputTrouble().toStdString();
    EXPECT_EQ(offered, 0) << "no next radio goes unlogged";
    EXPECT_TRUE(workflow.Ended());
}

} // namespace
