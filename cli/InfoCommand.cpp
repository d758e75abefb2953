// SPDX-License-Identifier: GPL-3.0-or-later
#include "InfoCommand.h"

#include "ExitCode.h"
#include "Workspace.h"

#include <QCommandLineParser>

// Reads one data file and prints a summary of its header and codeplug. Nothing is written.
int InfoCommand::run(const QStringList& args, const CliEnvironment& env) {
    QCommandLineParser parser;
    if (!ParseArgs(parser, *this, args, 1))
        return ExitCode::kUsage;
    const QString path = parser.positionalArguments().first();
    Workspace ws(env);
    DataFile::Contents d;
    if (const int status = Read(ws, path, &d); status != ExitCode::kOk)
        return status;
    int inUse = 0;
    // A slot counts only when it tests true, so 12 filled slots out of 128 print "channels in use:
    // 12 of 128".
    for (const auto& c : d.codeplug.channels)
        inUse += c ? 1 : 0;
    // The band text is trimmed, so padding stored with it does not show.
    PrintOut(QStringLiteral("file: %1\nmodel: %2 %3\nband: %4\nsaved: %5\nchannels in use: %6 "
                            "of %7\n")
                 .arg(path, d.codeplug.model->Code, d.codeplug.model->Name,
                      d.codeplug.bandText.trimmed(), d.header.date)
                 .arg(inUse)
                 .arg(d.codeplug.channels.size()));
    return ExitCode::kOk;
}
