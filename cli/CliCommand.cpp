// SPDX-License-Identifier: GPL-3.0-or-later
#include "CliCommand.h"

#include "ProgressBar.h"
#include "base/MessageText.h"
#include "base/Sentences.h"

#include <QCommandLineParser>

#include <cerrno>
#include <cstdio>
#include <cstring>

// The sentence is encoded in the local 8-bit encoding for the terminal, while PrintOut writes
// UTF-8.
void PrintError(const QString& sentence) {
    ProgressBar::EndLine(); // a message never shares a line with a bar
    std::fputs(sentence.toLocal8Bit().constData(), stderr);
    std::fputc('\n', stderr);
}

namespace {

/** The system's reason of the first failed write to standard output; 0 while none failed. */
int g_outputError = 0;

// Only the first failure is kept. A failed call that left errno at 0 still records EIO, so
// g_outputError is nonzero after any failure.
void noteOutput(bool written) {
    if (!written && g_outputError == 0)
        g_outputError = errno != 0 ? errno : EIO;
}

} // namespace

void PrintOut(const QString& text) {
    const QByteArray bytes = text.toUtf8();
    // errno is cleared before each call so that a value left by earlier, unrelated code is not
    // taken as this call's reason.
    errno = 0;
    noteOutput(std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout) ==
               static_cast<size_t>(bytes.size()));
    errno = 0;
    // Flushing after every piece keeps standard output in order with the standard error lines
    // around it.
    noteOutput(std::fflush(stdout) == 0);
}

// ferror also catches failures of earlier writes that did not report themselves. Closing stdout
// reports errors that surface only on close. After the fclose, stdout may not be used again, so
// this is the last output step.
Result<void> FinishOutput() {
    errno = 0;
    noteOutput(std::fflush(stdout) == 0 && !std::ferror(stdout));
    errno = 0;
    noteOutput(std::fclose(stdout) == 0);
    if (g_outputError == 0)
        return Result<void>::Ok();
    return Result<void>::Failure(
        Say(Sentences::CliStdout, {QString::fromLocal8Bit(std::strerror(g_outputError))}));
}

const QCommandLineOption& OutputOption() {
    // The option is built once on first use. Every command adds this same object and later queries
    // it with parser.value(OutputOption()), so -o and --output are looked up alike.
    static const QCommandLineOption output({"o", "output"}, "Write to FILE.", "FILE");
    return output;
}

QString KnownFormat(const QString& command, const QString& given) {
    // Matching ignores case, so "CSV" gives "csv". An empty return means the error is already
    // printed.
    const QString kind = given.toLower();
    if (kind == "json" || kind == "csv")
        return kind;
    PrintError(Say(Sentences::CliFormat, {command, MessageText::Quoted(given)}));
    return {};
}

bool ParseArgs(QCommandLineParser& parser, const CliCommand& command, const QStringList& args,
               int positional) {
    // A single-dash word such as -ics205 is read as --ics205, not as a run of one-letter flags.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // QCommandLineParser::parse skips the first element as the program name, so one is put in
    // front of the arguments.
    if (!parser.parse(QStringList{"qx7-cli " + command.name()} + args)) {
        QString why = parser.errorText();
        // Trailing periods are removed from Qt's error text before it is quoted inside the usage
        // sentence.
        while (why.endsWith('.'))
            why.chop(1);
        PrintError(Say(Sentences::CliBadOption,
                       {command.name(), MessageText::Quoted(why, 200), command.synopsis()}));
        return false;
    }
    // Both too many and too few arguments are refused; a count of 1 uses the singular sentence.
    if (parser.positionalArguments().size() != positional) {
        PrintError(Say(positional == 1 ? Sentences::CliArgCount1 : Sentences::CliArgCount,
                       {command.name(), command.synopsis(), QString::number(positional)}));
        return false;
    }
    return true;
}

bool OutputsApart(const QList<FileClash::Role>& inputs, const QList<FileClash::Role>& outputs,
                  const QString& consequence) {
    const QString clash = FileClash::Check(inputs, outputs);
    // An empty clash text means no output coincides with an input or with another output.
    if (clash.isEmpty())
        return true;
    // The clash sentence's last character is dropped so that it and the consequence join into one
    // sentence.
    PrintError(Say(Sentences::AndThen, {clash.chopped(1), consequence}));
    return false;
}
