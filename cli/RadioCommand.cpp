// SPDX-License-Identifier: GPL-3.0-or-later
#include "RadioCommand.h"

#include "ExitCode.h"
#include "ProgressBar.h"
#include "SignalWatch.h"
#include "base/MessageText.h"
#include "base/SafeFile.h"
#include "base/Sentences.h"
#include "port/PortSessionRunner.h"
#include "session/RadioSession.h"
#include "workflow/SessionLog.h"
#include "workflow/WorkflowTexts.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QEventLoop>

// A function-local static hands out the same option object on every call, so
// parser.isSet(PortOption()) matches the option that was added.
const QCommandLineOption& RadioCommand::PortOption() {
    static const QCommandLineOption port("port", "COM name or device path.", "PORT");
    return port;
}

const QCommandLineOption& RadioCommand::TraceOption() {
    static const QCommandLineOption trace(
        "trace", "Write every byte sent and received, each pause, time-out and prompt to FILE.",
        "FILE");
    return trace;
}

// Each non-empty output path is first checked for writability, stopping at the first that fails.
// Empty paths, such as an unset --trace, are skipped. Only then are clashes between paths checked.
bool RadioCommand::CheckOutputs(const QList<FileClash::Role>& inputs,
                                const QList<FileClash::Role>& outputs, const QString& consequence) {
    for (const FileClash::Role& out : outputs) {
        if (out.path.isEmpty())
            continue;
        if (const QString why = SafeFile::WhyNotWritable(out.path); !why.isEmpty()) {
            PrintError(
                Say(Sentences::CliCannotWriteOut, {MessageText::Path(out.path), why, consequence}));
            return false;
        }
    }
    return OutputsApart(inputs, outputs, consequence);
}

// The date and the command line are taken at the moment of the call.
QByteArray RadioCommand::TraceHeading(const QString& port) {
    return SessionLog::Heading(QStringLiteral("qx7-cli"), QDateTime::currentDateTime(),
                               QCoreApplication::arguments(), port);
}

WorkflowTexts RadioCommand::Texts(const CliEnvironment& env) {
    return WorkflowTexts::Load(env.appDir, env.language);
}

// Runs a nested event loop that only the runner's finish callback quits. A caught signal only asks
// the runner to cancel, so the session still ends through that callback. The watch lives until
// return, and its number is read after the loop ends.
SessionOutcome RadioCommand::RunSession(PortSessionRunner& runner, RadioSession& session,
                                        Prompter& prompter, SessionLog& log, bool flush,
                                        const QString& label, int& signal) {
    ProgressBar bar;
    bar.Start(label);
    QEventLoop loop;
    SignalWatch watch;
    SessionOutcome outcome = SessionOutcome::Failed;
    QObject::connect(&watch, &SignalWatch::caught, &loop, [&runner] { runner.Cancel(); });
    runner.Run(
        session, prompter, log, flush, [&bar](int value, int maximum) { bar.Show(value, maximum); },
        [&](SessionOutcome o) {
            outcome = o;
            loop.quit();
        });
    loop.exec();
    // Ends the bar's line before the caller prints the outcome.
    bar.Finish();
    signal = watch.Caught();
    return outcome;
}

bool RadioCommand::RequirePort(const QCommandLineParser& parser) const {
    if (parser.isSet(PortOption()))
        return true;
    PrintError(Say(Sentences::CliPortRequired, {name()}));
    return false;
}
