// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReadCommand.h"

#include "ExitCode.h"
#include "Workspace.h"
#include "base/MessageText.h"
#include "base/SafeFile.h"
#include "base/Sentences.h"
#include "port/PortSessionRunner.h"
#include "session/RadioSession.h"
#include "workflow/SessionLog.h"
#include "workflow/SessionTrouble.h"
#include "workflow/WorkflowTexts.h"

#include <QCommandLineParser>

// Runs in this order: usage checks, output checks, opening the port, the session, releasing the
// port, then either saving or reporting. The trace is written last whatever the outcome, so a
// failed read still leaves its log.
int ReadCommand::run(const QStringList& args, const CliEnvironment& env) {
    QCommandLineParser parser;
    parser.addOptions({PortOption(), OutputOption(), TraceOption()});
    if (!ParseArgs(parser, *this, args, 0))
        return ExitCode::kUsage;
    if (!RequirePort(parser))
        return ExitCode::kUsage;
    if (!parser.isSet(OutputOption())) {
        PrintError(Say(Sentences::CliOutputRequired, {name()}));
        return ExitCode::kUsage;
    }
    // A file that cannot be written is known before the radio is woken.
    const QString out = parser.value(OutputOption());
    const QString trace = parser.value(TraceOption());
    // An unset --trace gives an empty path, which the check skips.
    if (!CheckOutputs({}, {{Say(Sentences::RoleOutput), out}, {Say(Sentences::RoleTrace), trace}},
                      Say(Sentences::RadioNotRead)))
        return ExitCode::kBadFile;
    Workspace ws(env);
    const QString name = parser.value(PortOption());
    const QString shown = MessageText::Quoted(name);
    PortSessionRunner runner(name, PortNames(ws.ctx.all()), ws.ctx.texts(), Texts(env));
    if (const Result<QString> opened = runner.Open(true); !opened) {
        // One line: the message of the language in use, then what failed on which port.
        PrintError(ws.ctx.texts().LPortError + u' ' + opened.error());
        return ExitCode::kPortFailed;
    }
    RadioSession session(ws.ctx.models(), ws.ctx.bands());
    SessionLog log;
    log.Begin(QStringLiteral("read session on %1").arg(shown));
    int signal = 0;
    const WorkflowTexts texts = Texts(env);
    const SessionOutcome outcome =
        RunSession(runner, session, ws.prompter, log, true, texts[WorkflowTexts::StepRead], signal);
    runner.Release(); // the line settings the port had before come back
    int status = ExitCode::kOk;
    // Without a signal, an unavailable port is reported like a failed open, with the port error
    // and kPortFailed. Every other failure gets the session's trouble sentence.
    if (signal == 0 && outcome != SessionOutcome::Completed &&
        session.LastTrouble().trouble == RadioSession::Trouble::PortUnavailable) {
        PrintError(ws.ctx.texts().LPortError + u' ' + runner.PortTrouble());
        status = ExitCode::kPortFailed;
    } else if (signal != 0 || outcome != SessionOutcome::Completed) {
        PrintError(Say(Sentences::CliReadFailed,
                       {SessionTrouble::Sentence(session, shown, ws.ctx.all().ModelCode, texts),
                        MessageText::Path(out)}));
        // As the shell reports a program a signal stopped.
        status = signal != 0 ? 128 + signal : ExitCode::kSessionFailed;
    } else {
        // ReadResult is used only after the session has completed.
        ws.doc.ApplyRead(*session.ReadResult(), session.ReadRecords());
        status = ws.SaveTo(out) ? ExitCode::kOk : ExitCode::kBadFile;
    }
    // A failed trace write turns success into kBadFile but keeps an earlier failure's status. The
    // heading names the port as PortNames describes it.
    if (!trace.isEmpty())
        if (const Result<void> written = SafeFile::Write(
                trace, TraceHeading(PortNames(ws.ctx.all()).Described(name)) + log.Text());
            !written) {
            PrintError(written.error());
            if (status == ExitCode::kOk)
                status = ExitCode::kBadFile;
        }
    return status;
}
