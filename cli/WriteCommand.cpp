// SPDX-License-Identifier: GPL-3.0-or-later
#include "WriteCommand.h"

#include "ExitCode.h"
#include "ProgressBar.h"
#include "SignalWatch.h"
#include "Workspace.h"
#include "base/MessageText.h"
#include "base/Sentences.h"
#include "document/CodeplugCheck.h"
#include "port/PortSessionRunner.h"
#include "workflow/ProgrammedLog.h"
#include "workflow/WriteWorkflow.h"

#include <QCommandLineParser>
#include <QEventLoop>
#include <QSocketNotifier>

#include <optional>

#include <unistd.h>

namespace {

/** The exit status a single radio's result gives. */
int statusOf(const RadioResult& r) {
    // Both `Verified` and `Written` count as success. Any kind not listed here, such as
    // `Interrupted`, gives the session-failed status.
    switch (r.kind) {
    case RadioResult::Kind::Verified:
    case RadioResult::Kind::Written:
        return ExitCode::kOk;
    case RadioResult::Kind::PortFailed:
        return ExitCode::kPortFailed;
    case RadioResult::Kind::BackupNotKept:
        return ExitCode::kBadFile;
    default:
        return ExitCode::kSessionFailed;
    }
}

/** Lines typed on standard input, as they come, without stopping the event loop. */
class Answers : public QObject {
  public:
    // The notifier starts disabled and is enabled only while a line is awaited, so standard input
    // is read only after `Ask`.
    explicit Answers(std::function<void(std::optional<QString>)> line)
        : m_notifier(STDIN_FILENO, QSocketNotifier::Read), m_line(std::move(line)) {
        m_notifier.setEnabled(false);
        connect(&m_notifier, &QSocketNotifier::activated, this, [this] { readable(); });
    }
    /** Waits for the next line; the end of the input gives none. */
    void Ask() {
        // A complete line already buffered from an earlier read is delivered at once, without
        // waiting on standard input.
        if (!takeLine())
            m_notifier.setEnabled(true);
    }

  private:
    // Reads at most 256 bytes per wake-up. When `read` returns zero or less (end of input or a
    // read error), watching stops and the callback gets no line. Once a whole line is buffered,
    // watching stops until the next `Ask`; bytes after its newline stay pending.
    void readable() {
        char buffer[256];
        const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
        if (n <= 0) {
            m_notifier.setEnabled(false);
            m_line(std::nullopt);
            return;
        }
        m_pending.append(buffer, n);
        if (takeLine())
            m_notifier.setEnabled(false);
    }
    // Delivers only the first buffered line, decoded from the local 8-bit encoding and trimmed.
    // For example, "q\r\nabc" gives "q" and leaves "abc" pending; an empty Enter gives "".
    bool takeLine() {
        const qsizetype end = m_pending.indexOf('\n');
        if (end < 0)
            return false;
        const QString line = QString::fromLocal8Bit(m_pending.left(end)).trimmed();
        m_pending.remove(0, end + 1);
        m_line(line);
        return true;
    }

    QSocketNotifier m_notifier;
    std::function<void(std::optional<QString>)> m_line;
    QByteArray m_pending;
};

} // namespace

// Checks the options and output files and opens the data file. It then runs the shipped rules and
// builds the job, runs the workflow in a local event loop until it finishes, and turns what
// happened into the exit status.
int WriteCommand::run(const QStringList& args, const CliEnvironment& env) {
    QCommandLineParser parser;
    const QCommandLineOption force("force", "Answer Yes when the radio is of another model.");
    const QCommandLineOption checkOption(
        "check", "Write nothing when the codeplug breaks a rule of a radio service.");
    const QCommandLineOption backupOption(
        "backup",
        "Read the radio first and keep its codeplug in FILE (or, when FILE is there, "
        "FILE-001 on); write only once it is kept.",
        "FILE");
    const QCommandLineOption verifyOption(
        "verify", "Read the radio back after writing and compare it with what was written.");
    const QCommandLineOption repeatOption(
        "repeat", "Write one radio after another: Enter for the next, q to stop.");
    const QCommandLineOption autoOption(
        "repeat-auto",
        "Write one radio after another, each as soon as the one before has left the line and "
        "the next answers.");
    const QCommandLineOption logOption(
        "log", "Add a line for each radio to this CSV log (new, or one of QX7's).", "FILE");
    const QCommandLineOption unitOption(
        "unit",
        "Write line 2 of each radio's message as TEXT, {n} replaced by the radio's unit number "
        "({n:02}: with zeros in front to two digits); letters, digits and spaces, at most 32. "
        "In a row the units count over the radios written, and a radio that answers with "
        "another identity than the first is not written (--force: it is). Each unit is "
        "verified with --verify and logged with --log.",
        "TEXT");
    const QCommandLineOption firstUnitOption(
        "first-unit", "The first radio's unit number (default 1; a single write is this unit).",
        "N");
    parser.addOptions({PortOption(), force, checkOption, backupOption, verifyOption, TraceOption(),
                       repeatOption, autoOption, logOption, unitOption, firstUnitOption});
    if (!ParseArgs(parser, *this, args, 1))
        return ExitCode::kUsage;
    if (!RequirePort(parser))
        return ExitCode::kUsage;
    // `--repeat` and `--repeat-auto` are refused together, because each one sets how the next
    // radio is started.
    if (parser.isSet(repeatOption) && parser.isSet(autoOption)) {
        PrintError(Say(Sentences::CliNotBoth, {name(), "--repeat", "--repeat-auto"}));
        return ExitCode::kUsage;
    }
    const bool row = parser.isSet(repeatOption) || parser.isSet(autoOption);
    // Line 2 of each unit, checked whole before anything is opened.
    std::optional<UnitLine> unit;
    // `--first-unit` without `--unit` has nothing to number, so it is a usage error.
    if (parser.isSet(firstUnitOption) && !parser.isSet(unitOption)) {
        PrintError(
            Say(Sentences::CliBadOption,
                {name(), Say(Sentences::UnitFirstAlone, {"--first-unit", "--unit"}), synopsis()}));
        return ExitCode::kUsage;
    }
    if (parser.isSet(unitOption)) {
        // The first unit number defaults to 1. A bad `--first-unit` becomes the failure of `made`,
        // so either error is reported through the single check below.
        Result<int> first = 1;
        if (parser.isSet(firstUnitOption))
            first = UnitLine::Number("--first-unit", parser.value(firstUnitOption));
        Result<UnitLine> made = first ? UnitLine::Make("--unit", parser.value(unitOption), *first)
                                      : Result<UnitLine>::Failure(first.error());
        if (!made) {
            PrintError(Say(Sentences::CliBadOption, {name(), made.error(), synopsis()}));
            return ExitCode::kUsage;
        }
        unit = *made;
    }
    const QString file = parser.positionalArguments().first();
    const QString logFile = parser.value(logOption);
    // Every refusal before the port is opened ends with this sentence.
    const QString untouched = Say(Sentences::RadioNotTouched);
    // Nothing the write makes may replace what it reads or another thing it makes.
    if (!CheckOutputs({{Say(Sentences::RoleDataFile), file}},
                      {{Say(Sentences::RoleBackup), parser.value(backupOption)},
                       {Say(Sentences::RoleTrace), parser.value(TraceOption())},
                       {Say(Sentences::RoleLog), logFile}},
                      untouched))
        return ExitCode::kBadFile;
    // The log is checked before the workspace is built or the port opened, so a log that cannot be
    // used stops the command early.
    if (!logFile.isEmpty())
        if (const Result<void> log = ProgrammedLog::Check(logFile); !log) {
            PrintError(Say(Sentences::AndThen, {log.error().chopped(1), untouched}));
            return ExitCode::kBadFile;
        }
    // `--force` becomes the prompter's answer-Yes setting, so the document's questions are
    // answered Yes without input.
    Workspace ws(env, parser.isSet(force));
    if (const int status = Open(ws, file); status != ExitCode::kOk)
        return status;

    WriteWorkflow::Job job;
    // Turning the document into radio records may throw `CodecError`. That is reported as a
    // problem of the file, with the bad-file status and nothing written.
    try {
        job.records = ws.doc.RadioRecords();
    } catch (const CodecError& e) {
        PrintError(Say(Sentences::CliFileProblem,
                       {MessageText::Path(file), e.message(), Say(Sentences::NothingWritten)}));
        return ExitCode::kBadFile;
    }
    // The rules of the radio services: warnings, or with --check the end, before
    // the port is opened.
    const CodeplugCheck::Outcome checked =
        CodeplugCheck::RunShipped(ws.doc.Capture(), ws.ctx.all().AppDir, env.language);
    for (const CodeplugCheck::Finding& f : checked.findings)
        PrintError(Say(Sentences::CheckWarning, {f.text}));
    if (parser.isSet(checkOption) && !checked.findings.empty()) {
        PrintError(Say(Sentences::AndThen, {Say(Sentences::CheckStopsWrite), untouched}));
        return ExitCode::kFindings;
    }
    // The port name stays as given for messages (`shown`, `shownPort`), while the trace heading
    // and the job's port use its described form.
    const QString name = parser.value(PortOption());
    const PortNames names(ws.ctx.all());
    job.models = &ws.ctx.models();
    job.bands = &ws.ctx.bands();
    job.model = ws.ctx.all().CurrentModel;
    job.backup = parser.isSet(backupOption);
    job.verify = parser.isSet(verifyOption);
    if (job.backup)
        job.backups = BackupFiles::AtPath(parser.value(backupOption), row);
    job.logFile = logFile;
    job.traceFile = parser.value(TraceOption());
    job.traceHeading = TraceHeading(names.Described(name));
    job.port = names.Described(name);
    job.shownPort = name;
    // `--repeat-auto` gives `Automatic`, `--repeat` alone gives `OnRequest`, and no row option
    // gives `Once`.
    job.next = parser.isSet(autoOption) ? WriteWorkflow::Next::Automatic
               : row                    ? WriteWorkflow::Next::OnRequest
                                        : WriteWorkflow::Next::Once;
    job.names = FieldNames::English();
    job.texts = Texts(env);
    job.unit = unit;
    // `texts` refers into `job`, which lives until `run` returns, so the lambdas below may keep
    // it.
    const WorkflowTexts& texts = job.texts;
    const QString shown = MessageText::Quoted(name);

    PortSessionRunner runner(name, names, ws.ctx.texts(), texts);
    WriteWorkflow workflow(runner, ws.prompter, ws.ctx.texts(), job);
    // Every progress and result line goes to standard error with the command's prefix.
    const auto say = [](const QString& sentence) {
        PrintError(QStringLiteral("qx7-cli write: ") + sentence);
    };
    // Only in a row: when the unit line's `Last()` is below `UnitLine::kLastNumber`, that last
    // number is told before writing starts.
    if (row && unit && unit->Last() < UnitLine::kLastNumber)
        say(Say(Sentences::UnitLast,
                {"--unit", MessageText::Quoted(unit->Text()), QString::number(unit->Last())}));
    QEventLoop loop;
    SignalWatch watch;
    ProgressBar bar;
    int lastStatus = ExitCode::kOk;
    bool interrupted = false; // a signal stopped a radio in the middle of its steps
    std::optional<Answers> answers;
    // Standard input is read only with `--repeat`. Any line but "q" (in any case) asks for the
    // next radio, Enter included; "q" or the end of the input finishes the row.
    if (job.next == WriteWorkflow::Next::OnRequest)
        answers.emplace([&workflow](std::optional<QString> line) {
            if (line && line->compare(QLatin1String("q"), Qt::CaseInsensitive) != 0)
                workflow.NextRadio();
            else
                workflow.Finish(); // q, or the end of the input
        });
    // A caught signal asks the workflow to stop; the signal number is read again after the loop to
    // choose the exit status.
    QObject::connect(&watch, &SignalWatch::caught, &workflow, [&workflow] { workflow.Stop(); });
    QObject::connect(&workflow, &WriteWorkflow::progressChanged, &loop,
                     [&bar](int value, int maximum) { bar.Show(value, maximum); });
    QObject::connect(&workflow, &WriteWorkflow::stepStarted, &loop,
                     [&bar, &texts](WriteWorkflow::Step step) {
                         bar.Start(RadioResult::StepText(texts, step));
                     });
    // The bar is ended before the backup's path is printed.
    QObject::connect(&workflow, &WriteWorkflow::backupKept, &loop, [&](const QString& path) {
        bar.Finish();
        say(texts.Fill(WorkflowTexts::BackupKept, {MessageText::Path(path)}));
    });
    // The backup path is cleared from a copy so the result sentence does not repeat what
    // `backupKept` already said. A port failure is prefixed with the port error text. `lastStatus`
    // and `interrupted` are overwritten by each radio, so after the loop they describe only the
    // last radio.
    QObject::connect(&workflow, &WriteWorkflow::radioEnded, &loop, [&](const RadioResult& r) {
        bar.Finish();
        // The backup was told as it was kept.
        RadioResult told = r;
        told.backupFile.clear();
        const QString sentence = told.Sentence(texts, shown);
        say(r.kind == RadioResult::Kind::PortFailed ? ws.ctx.texts().LPortError + u' ' + sentence
                                                    : sentence);
        if (!r.unit.isEmpty())
            say(texts.Fill(WorkflowTexts::RowRadioUnit,
                           {QString::number(r.radio), r.Word(texts), MessageText::Quoted(r.unit)}));
        else if (row)
            say(texts.Fill(WorkflowTexts::RowRadio, {QString::number(r.radio), r.Word(texts)}));
        lastStatus = statusOf(r);
        interrupted = r.kind == RadioResult::Kind::Interrupted;
    });
    // Prints the counts so far and the prompt, then waits for one line of input.
    QObject::connect(&workflow, &WriteWorkflow::nextRadioWanted, &loop, [&] {
        say(texts.Fill(WorkflowTexts::RowCount, {QString::number(workflow.WrittenCount()),
                                                 QString::number(workflow.FailedCount()),
                                                 QString::number(workflow.Radios())}) +
            u' ' + texts[WorkflowTexts::NextRadio]);
        answers->Ask();
    });
    QObject::connect(&workflow, &WriteWorkflow::radioStillThere, &loop,
                     [&] { say(texts[WorkflowTexts::TakeRadioOff]); });
    QObject::connect(&workflow, &WriteWorkflow::waitingForRadio, &loop, [&] {
        say(texts.Fill(WorkflowTexts::WaitingForRadio, {shown}) +
            QStringLiteral(" (Ctrl+C stops)"));
    });
    // `Start` may finish the workflow before the loop runs. `Ended` is checked so that `exec` is
    // not entered after `finished` was already emitted, which would leave the loop waiting with
    // nothing to quit it.
    QObject::connect(&workflow, &WriteWorkflow::finished, &loop, &QEventLoop::quit);
    workflow.Start();
    if (!workflow.Ended())
        loop.exec();
    // Ends any bar still shown when the loop returns.
    bar.Finish();

    // The row summary reuses the `RowCount` text minus its last character, together with the time
    // waited in milliseconds.
    if (row)
        say(Say(Sentences::CliRowWaited,
                {texts
                     .Fill(WorkflowTexts::RowCount, {QString::number(workflow.WrittenCount()),
                                                     QString::number(workflow.FailedCount()),
                                                     QString::number(workflow.Radios())})
                     .chopped(1),
                 QString::number(workflow.WaitedMs())}));
    if (!workflow.RowEnd().isEmpty())
        say(workflow.RowEnd());
    if (!workflow.OutputTrouble().isEmpty())
        say(workflow.OutputTrouble());
    // As the shell reports a program a signal stopped; a row ended while it waited
    // for the next radio ends as any row does.
    if (watch.Caught() != 0 && (interrupted || !row))
        return 128 + watch.Caught();
    // When the log or trace could not be written, the result is the not-logged status if at least
    // one radio was written, and the bad-file status otherwise.
    if (!workflow.OutputTrouble().isEmpty())
        return workflow.WrittenCount() > 0 ? ExitCode::kNotLogged : ExitCode::kBadFile;
    // In a row, one failed radio is enough for the session-failed status.
    if (row)
        return workflow.FailedCount() > 0 ? ExitCode::kSessionFailed : ExitCode::kOk;
    // A single write exits with its radio's status; without any `radioEnded`, this stays `kOk`.
    return lastStatus;
}
