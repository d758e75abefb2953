// SPDX-License-Identifier: GPL-3.0-or-later
#include "WriteCommand.h"

#include "ExitCode.h"
#include "Workspace.h"
#include "app/CodeplugDiff.h"
#include "app/MessageText.h"
#include "image/DataFile.h"
#include "image/Record.h"
#include "port/RadioPort.h"
#include "port/SessionLog.h"
#include "session/RadioSession.h"

#include "RowPrompter.h"
#include "SignalWatch.h"
#include "app/ProgrammedLog.h"
#include "port/PortNames.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTextStream>

#include <optional>
#include <utility>

namespace {

/** How often a row looks whether the port can be opened again. */
constexpr std::chrono::milliseconds kRowLook{200};

/** "old.dat" for radio 3 of a row: "old-003.dat", so that no backup overwrites another. */
QString numbered(const QString& path, int radio) {
    if (path.isEmpty())
        return path;
    const QFileInfo info(path);
    const QString stem =
        QStringLiteral("%1-%2").arg(info.completeBaseName()).arg(radio, 3, 10, QLatin1Char('0'));
    const QString name = info.suffix().isEmpty() ? stem : stem + u'.' + info.suffix();
    return info.path() == QLatin1String(".") && !path.startsWith(QLatin1String("./"))
               ? name
               : QDir(info.path()).filePath(name);
}

} // namespace

int WriteCommand::run(const QStringList& args, const CliEnvironment& env) {
    QCommandLineParser parser;
    const QCommandLineOption force("force", "Answer Yes when the radio is of another model.");
    const QCommandLineOption backupOption(
        "backup", "Read the radio first and keep its codeplug in FILE; write only once it is kept.",
        "FILE");
    const QCommandLineOption verifyOption(
        "verify", "Read the radio back after writing and compare it with the file.");
    const QCommandLineOption repeatOption(
        "repeat", "Write one radio after another: Enter for the next, q to stop.");
    const QCommandLineOption autoOption(
        "repeat-auto", "Write one radio after another, each as soon as it answers.");
    const QCommandLineOption logOption("log", "Add a line for each radio to this CSV file.",
                                       "FILE");
    parser.addOptions({PortOption(), force, backupOption, verifyOption, TraceOption(), repeatOption,
                       autoOption, logOption});
    if (!ParseArgs(parser, *this, args, 1))
        return ExitCode::kUsage;
    if (!RequirePort(parser))
        return ExitCode::kUsage;
    if (parser.isSet(repeatOption) && parser.isSet(autoOption)) {
        PrintError("qx7-cli write: give --repeat or --repeat-auto, not both.");
        return ExitCode::kUsage;
    }
    const bool row = parser.isSet(repeatOption) || parser.isSet(autoOption);
    const bool automatic = parser.isSet(autoOption);
    const QString backupFile = parser.value(backupOption);
    const QString logFile = parser.value(logOption);
    if (!CheckOutputs(
            {row ? numbered(backupFile, 1) : backupFile, parser.value(TraceOption()), logFile},
            QStringLiteral("the radio was not touched")))
        return ExitCode::kBadFile;
    Workspace ws(env, parser.isSet(force));
    const QString file = parser.positionalArguments().first();
    if (const int status = Open(ws, file); status != ExitCode::kOk)
        return status;
    Codeplug expected;
    try {
        expected = CodeplugDiff::AsReadBack(ws.doc.Capture(), ws.ctx.bands(), ws.ctx.models());
    } catch (const CodecError& e) {
        PrintError(QStringLiteral("%1: %2; nothing was written.")
                       .arg(MessageText::Path(file), e.message()));
        return ExitCode::kBadFile;
    }

    RadioPort port;
    SessionLog log;
    const QString name = parser.value(PortOption());
    const QString described = PortNames(ws.ctx.all()).Described(name);
    int status = ExitCode::kOk;
    int radios = 0;
    int failed = 0;
    qint64 waited = 0;
    const auto waitingForRadio = [&name] {
        PrintError(QStringLiteral("qx7-cli write: waiting for a radio on %1 (Ctrl+C stops).")
                       .arg(MessageText::Quoted(name)));
    };
    if (automatic)
        waitingForRadio();
    QElapsedTimer sinceLastRadio;
    sinceLastRadio.start();
    // Ctrl+C or SIGTERM between the sessions of a row ends the row after the radio at hand.
    std::optional<SignalWatch> rowWatch;
    if (row)
        rowWatch.emplace();
    const auto rowStopped = [&rowWatch] {
        QCoreApplication::processEvents();
        return rowWatch && rowWatch->Caught() != 0;
    };
    for (;;) {
        Steps steps{ws, port, name, MessageText::Quoted(name), file, log};
        steps.waitForRadio = automatic;
        int radioStatus = automatic ? waitForPort(steps, rowStopped) : ExitCode::kOk;
        if (rowStopped())
            break;
        // The time until the port could be opened, then until the radio answered.
        const qint64 toPort = sinceLastRadio.elapsed();
        const QString radioBackup = row ? numbered(backupFile, radios + 1) : backupFile;
        if (radioStatus == ExitCode::kOk)
            radioStatus = programRadio(steps, radioBackup, parser.isSet(verifyOption), expected);
        // Ctrl+C while the row waits for a radio ends the row; during a radio's sessions it
        // stops them in order, as for a single radio.
        if (radioStatus >= 128 && automatic && steps.identity.isEmpty())
            break;
        if (radioStatus >= 128)
            return radioStatus;
        if (automatic && radios > 0)
            waited += toPort + steps.waited;
        ++radios;
        if (radioStatus != ExitCode::kOk)
            ++failed;
        status = radioStatus;
        if (!logFile.isEmpty()) {
            ProgrammedRadio entry;
            entry.time = QDateTime::currentDateTime();
            entry.port = described;
            entry.identity = steps.identity;
            entry.modelCode = RadioSession::ModelCodeOf(steps.identity);
            entry.backup = QFileInfo::exists(radioBackup) ? radioBackup : QString();
            entry.result = steps.result;
            if (const Result<void> logged = ProgrammedLog::Append(logFile, entry); !logged) {
                PrintError(logged.error());
                return ExitCode::kBadFile;
            }
        }
        if (!row)
            break;
        PrintError(QStringLiteral("qx7-cli write: radio %1: %2.").arg(radios).arg(steps.result));
        if (rowStopped())
            break;
        if (automatic) {
            sinceLastRadio.restart();
            if (waitUntilGone(steps, rowStopped) != ExitCode::kOk || rowStopped())
                break; // Ctrl+C ends the row
            waitingForRadio(); // the line is free: the radio has gone
        } else if (!askForNext(radios)) {
            break;
        }
    }
    port.close(); // the line settings the port had before come back
    if (!SaveTrace(parser, log) && status == ExitCode::kOk)
        status = ExitCode::kBadFile;
    if (!row)
        return status;
    PrintError(
        QStringLiteral("qx7-cli write: %1 written, %2 failed; %3 ms waited between radios.")
            .arg(radios == 1 ? QStringLiteral("1 radio") : QStringLiteral("%1 radios").arg(radios))
            .arg(failed)
            .arg(waited));
    return failed > 0 ? ExitCode::kSessionFailed : ExitCode::kOk;
}

int WriteCommand::programRadio(Steps& s, const QString& backupFile, bool verifyAfter,
                               const Codeplug& expected) {
    int status = ExitCode::kOk;
    if (!backupFile.isEmpty()) {
        status = backup(s, backupFile);
        if (status == ExitCode::kOk)
            status = PauseBetweenSessions();
    }
    if (status == ExitCode::kOk)
        status = write(s);
    if (status == ExitCode::kOk && verifyAfter) {
        status = PauseBetweenSessions();
        if (status == ExitCode::kOk)
            status = verify(s, expected);
    } else if (status == ExitCode::kOk) {
        s.result = QStringLiteral("written");
    }
    if (s.port.isOpen())
        s.port.close();
    return status;
}

bool WriteCommand::askForNext(int done) {
    PrintError(
        QStringLiteral("qx7-cli write: %1 written. Connect the next radio and press Enter "
                       "(q and Enter to stop).")
            .arg(done == 1 ? QStringLiteral("1 radio") : QStringLiteral("%1 radios").arg(done)));
    QTextStream in(stdin);
    QString answer;
    if (!in.readLineInto(&answer))
        return false; // the end of the input
    return answer.trimmed().compare(QLatin1String("q"), Qt::CaseInsensitive) != 0;
}

int WriteCommand::waitForPort(Steps& s, const std::function<bool()>& stopped) {
    for (;;) {
        if (stopped())
            return ExitCode::kOk;
        if (s.port.OpenFor(s.name, PortNames(s.ws.ctx.all()), true)) {
            s.port.close();
            return ExitCode::kOk;
        }
        if (const int stopped = PauseBetweenSessions(kRowLook); stopped != ExitCode::kOk)
            return stopped;
    }
}

int WriteCommand::waitUntilGone(Steps& s, const std::function<bool()>& stopped) {
    PrintError(QStringLiteral("qx7-cli write: take the radio off the cable and connect the next "
                              "one (Ctrl+C stops)."));
    for (;;) {
        if (stopped())
            return ExitCode::kOk;
        if (!s.port.OpenFor(s.name, PortNames(s.ws.ctx.all()), true))
            return ExitCode::kOk; // the port is gone with the radio
        // A handshake asks whether a radio is there; it ends as soon as one answers.
        RadioSession probe(s.ws.ctx.models(), s.ws.ctx.bands());
        RowPrompter quiet(s.ws.prompter, probe, RowPrompter::Mode::Quiet);
        const int status =
            RunSession(s.ws, probe, s.port, s.name, true, &s.log, false, &quiet, [&probe] {
                // Answered, or not: either is all a probe asks.
                return probe.CurrentStage() >= RadioSession::Stage::Identity ||
                       probe.LastTrouble().trouble != RadioSession::Trouble::None;
            });
        s.port.close();
        if (status >= 128)
            return status;
        if (probe.CurrentStage() < RadioSession::Stage::Identity)
            return ExitCode::kOk; // no answer: the line is free for the next radio
        if (const int stopped = PauseBetweenSessions(); stopped != ExitCode::kOk)
            return stopped;
    }
}

int WriteCommand::firstSession(Steps& s, RadioSession& session, bool flush) {
    // The radio's first session may wait for it; the ones after find it there.
    std::optional<RowPrompter> waiting;
    if (std::exchange(s.waitForRadio, false))
        waiting.emplace(s.ws.prompter, session, RowPrompter::Mode::WaitForRadio);
    const int status = RunSession(s.ws, session, s.port, s.name, flush, &s.log, true,
                                  waiting ? &*waiting : nullptr);
    if (waiting)
        s.waited += waiting->WaitedMs();
    if (!session.Identity().isEmpty())
        s.identity = session.Identity();
    return status;
}

int WriteCommand::backup(Steps& s, const QString& backupFile) {
    if (!OpenPort(s.ws, s.port, s.name, true))
        return ExitCode::kPortFailed;
    RadioSession session(s.ws.ctx.models(), s.ws.ctx.bands());
    s.log.Begin(QStringLiteral("read session on %1: the backup").arg(s.shown));
    // The port stays open for the write, which follows after a pause.
    const int status = firstSession(s, session, true);
    if (status != ExitCode::kOk) {
        s.result = QStringLiteral("failed: the backup: %1").arg(TroubleOf(session, s.shown, s.ws));
        if (status != ExitCode::kPortFailed)
            PrintError(QStringLiteral("qx7-cli write: the backup failed: %1; nothing was written.")
                           .arg(TroubleOf(session, s.shown, s.ws)));
        return status;
    }
    // The radio's codeplug is saved whole before anything is written to it.
    if (const Result<void> saved =
            DataFile::Write(backupFile, *session.ReadResult(), s.ws.ctx.bands());
        !saved) {
        PrintError(saved.error() + QStringLiteral(" Nothing was written."));
        s.result = QStringLiteral("failed: the backup could not be kept");
        return ExitCode::kBadFile;
    }
    s.log.Note(
        QStringLiteral("the radio's codeplug is kept in %1").arg(MessageText::Path(backupFile)));
    PrintError(QStringLiteral("qx7-cli write: the radio's codeplug is kept in %1.")
                   .arg(MessageText::Path(backupFile)));
    return ExitCode::kOk;
}

int WriteCommand::write(Steps& s) {
    std::vector<std::pair<MapEntry, Record>> records = s.ws.doc.RadioRecords();
    // Opened here unless the backup left it open (a lost line closes it).
    if (!s.port.isOpen() && !OpenPort(s.ws, s.port, s.name, false))
        return ExitCode::kPortFailed;
    RadioSession session(s.ws.ctx.models(), *s.ws.ctx.all().CurrentModel, std::move(records));
    s.log.Begin(QStringLiteral("write session on %1").arg(s.shown));
    const int status = firstSession(s, session, false);
    if (status != ExitCode::kOk)
        s.result = QStringLiteral("failed: %1").arg(TroubleOf(session, s.shown, s.ws));
    if (status != ExitCode::kOk && status != ExitCode::kPortFailed) {
        // Blocks went out once the transfer began: the radio may hold some of them.
        const bool begun = session.LastTrouble().stage >= RadioSession::Stage::Transfer;
        PrintError(QStringLiteral("qx7-cli write: %1; %2.")
                       .arg(TroubleOf(session, s.shown, s.ws),
                            begun ? QStringLiteral("the radio may hold part of the new codeplug")
                                  : QStringLiteral("nothing was written")));
    }
    return status;
}

int WriteCommand::verify(Steps& s, const Codeplug& expected) {
    const auto notVerified = [&](const QString& why) {
        s.result = QStringLiteral("not verified: %1").arg(why);
        PrintError(QStringLiteral("qx7-cli write: the write may have succeeded, but it could not "
                                  "be verified: %1.")
                       .arg(why));
    };
    if (!s.port.isOpen() && !OpenPort(s.ws, s.port, s.name, true)) {
        notVerified(QStringLiteral("the port cannot be opened again"));
        return ExitCode::kPortFailed;
    }
    RadioSession session(s.ws.ctx.models(), s.ws.ctx.bands());
    s.log.Begin(QStringLiteral("read session on %1: the verify").arg(s.shown));
    const int status = RunSession(s.ws, session, s.port, s.name, true, &s.log, true);
    if (!session.Identity().isEmpty())
        s.identity = session.Identity();
    if (status != ExitCode::kOk) {
        notVerified(TroubleOf(session, s.shown, s.ws));
        return status;
    }
    const auto differences =
        CodeplugDiff::Compare(expected, *session.ReadResult(), FieldNames::English());
    if (differences.empty()) {
        s.result = QStringLiteral("verified");
        PrintError(QStringLiteral("qx7-cli write: the radio on %1 was written and verified.")
                       .arg(s.shown));
        return ExitCode::kOk;
    }
    s.result = differences.size() == 1
                   ? QStringLiteral("differs: 1 field")
                   : QStringLiteral("differs: %1 fields").arg(differences.size());
    QString text = QStringLiteral("qx7-cli write: the radio on %1 holds something else than %2 "
                                  "after the write (%3 -> the radio); write it again:")
                       .arg(s.shown, MessageText::Path(s.file), MessageText::Path(s.file));
    for (const CodeplugDiff::Difference& d : differences)
        text += QStringLiteral("\n  ") + d.Text();
    PrintError(text);
    s.log.Note(QStringLiteral("the verify found %1 difference(s)").arg(differences.size()));
    return ExitCode::kSessionFailed;
}
